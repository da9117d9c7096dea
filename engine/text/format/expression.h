#pragma once

#include <string_view>

namespace qlx {

/// The value of the expression of an arithmetic field. "*", "/", "%" and "^" have one precedence, above "+" and "-"; a
/// sign binds tighter than all of them. Any text has a value: what is missing or is no number counts as 0, 0/0 is 1,
/// and other divisions by zero give a huge number.
double evalExpression(std::string_view text);

}  // namespace qlx

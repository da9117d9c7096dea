#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qlx {

/// A built-in symbol, as an "img" tag names it.
struct SymbolSpec {
    int shapeCode = 0;
    std::vector<int> polygon;  ///< Only for the custom shape.
};

/// Reads "@name" with its parameters, as in "@star(7)". Nothing when it is not the name of a symbol.
std::optional<SymbolSpec> parseSymbolSpec(std::string_view text);

}  // namespace qlx

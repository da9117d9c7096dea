#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qlx {

/// What a work limit refuses: a thing that would have `value` of its `unit`s where `bound` is the most allowed (the
/// least, for `refuseBelow`). Every refusal of a count or a size is written from one, so that each names the value and
/// the bound the same way.
struct Refusal {
    std::string_view what;  // the thing asked for, as the start of a sentence: "A random table"
    std::int64_t value;
    std::string_view unit;  // what is counted, in the plural: "values"
    std::int64_t bound;
};

/// The refusal's text: "A random table of 300000000 values is refused: the most is 268435456."
std::string refusalText(const Refusal& refusal);

/// Throws `Exception` (the class that the operation's contract gives, such as `std::length_error` or
/// `RefusedAllocation`) with `refusalText`.
template <class Exception>
[[noreturn]] void refuse(const Refusal& refusal) {
    throw Exception(refusalText(refusal));
}

/// Throws as `refuse` does where the value passes the bound, before any of the work that it counts is done.
template <class Exception>
void refuseAbove(const Refusal& refusal) {
    if (refusal.value > refusal.bound) refuse<Exception>(refusal);
}

/// The text of a refusal whose `bound` is the least allowed: "A random table of -1 rows is refused: the least is 0."
std::string refusalBelowText(const Refusal& refusal);

/// Throws `Exception` with `refusalBelowText` where the value falls short of the bound.
template <class Exception>
void refuseBelow(const Refusal& refusal) {
    if (refusal.value < refusal.bound) throw Exception(refusalBelowText(refusal));
}

}  // namespace qlx

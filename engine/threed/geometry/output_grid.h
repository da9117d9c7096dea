#pragma once

#include <cstdint>
#include <span>

namespace qlx {

/// Positions beyond this, in either direction, are moved onto it: that keeps the geometric predicates exact.
inline constexpr int kMaxGridPosition = 1 << 29;

/// A regular grid that is filled by interpolation. The element (c, r), at index r * xCount + c, lies at the position
/// (c * step, r * step). Elements that the data does not cover keep their value.
struct OutputGrid {
    std::span<double> values;
    int xCount = 0;
    int step = 1;

    /// A grid that is not valid is left alone.
    bool isValid() const { return xCount >= 1 && step >= 1 && rowCount() >= 1; }
    std::int64_t rowCount() const { return static_cast<std::int64_t>(values.size()) / xCount; }
    double* row(std::int64_t index) const { return values.data() + index * xCount; }
};

}  // namespace qlx

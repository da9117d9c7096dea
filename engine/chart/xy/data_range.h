#pragma once

#include <algorithm>
#include <functional>

#include "engine/base/numeric.h"

namespace qlx {

/// The values that an axis must show. It starts out empty.
struct DataRange {
    double min = NoValue;
    double max = -NoValue;

    bool isEmpty() const { return !(min <= max); }
    bool hasBothSigns() const { return min < 0 && max > 0; }

    void include(const DataRange& other) {
        min = std::min(min, other.min);
        max = std::max(max, other.max);
    }

    bool operator==(const DataRange&) const = default;
};

/// Centres the ranges on zero as the SymmetryMode bits ask. An empty range stays empty.
void applySymmetry(DataRange& x, DataRange& y, int symmetryMode);

/// The part of a range that a logarithmic scale can show. Of a range across zero the longer side stays. An end at zero
/// moves to four decades from the other end, or closer to zero if the data has values there: the two functions give
/// the data's smallest positive and largest negative value, and are called only when that is needed.
DataRange logarithmicPart(DataRange range, const std::function<double()>& minPositive,
                          const std::function<double()>& maxNegative);

}  // namespace qlx

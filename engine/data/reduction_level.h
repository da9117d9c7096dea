#pragma once

#include <vector>

#include "engine/base/arrays.h"

namespace qlx {

/// One step of an accelerator's ladder: the points of a series that still matter when x is cut into buckets.
///
/// Each bucket keeps its lowest and highest points. Where the line breaks, at missing values or a jump of x over a
/// whole bucket, the points on both sides and the first missing one are kept too.
class ReductionLevel {
public:
    explicit ReductionLevel(double bucketWidth) : bucketWidth_(bucketWidth) {}

    /// Takes in what was added to the level below, or to the raw points where `below` is null. `x` is at least as long
    /// as `y`. Only the last bucket is scanned again.
    void update(DoubleArray x, DoubleArray y, const ReductionLevel* below);

    double bucketWidth() const { return bucketWidth_; }

    /// The raw indexes of the points kept, ascending.
    const std::vector<int>& indexes() const { return indexes_; }

private:
    double bucketWidth_;
    std::vector<int> indexes_;
    /// The source position at which the last, still open bucket starts.
    int consumed_ = 0;
    /// How many of the indexes belong to closed buckets.
    int committed_ = 0;
};

}  // namespace qlx

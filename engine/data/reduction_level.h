#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/numeric.h"

namespace qlx {

/// One step of an accelerator's ladder: the points of a series that still matter when x is cut into buckets.
///
/// Each bucket keeps its lowest and highest points. Where the line breaks, at missing values or a jump of x over a
/// whole bucket, the points on both sides and the first missing one are kept too.
///
/// Where a level keeps the same points as the one below, as it does wherever every other value is missing, it holds
/// none of its own: the first positions that are alike are only counted.
class ReductionLevel {
public:
    /// `below` is the level that this one reduces further, or null for the raw points. It stays where it is for as
    /// long as this level lives.
    ReductionLevel(double bucketWidth, const ReductionLevel* below) : bucketWidth_(bucketWidth), below_(below) {}
    ReductionLevel(const ReductionLevel&) = delete;
    ReductionLevel& operator=(const ReductionLevel&) = delete;

    /// Takes in what was added to the level below, or to the raw points. `x` is at least as long as `y`. Only the last
    /// bucket is scanned again.
    void update(DoubleArray x, DoubleArray y);

    /// Makes its own copy of what it shares beyond the first `unchanged` positions of the level below, before that
    /// level scans its last bucket again.
    void keepBeyond(int unchanged);

    double bucketWidth() const { return bucketWidth_; }

    /// How many points it keeps, and how many of them belong to closed buckets and stay as they are.
    int count() const { return shared_ + countOf(own_); }
    int committed() const { return committed_; }

    /// The raw index of the point kept at `position`, below `count()`. The raw indexes ascend.
    int at(int position) const;

    /// The first position whose raw index is at least `index`; `count()` when there is none.
    int lowerBound(int index) const;

    /// Calls `visit(position, rawIndex)` for each position from `from` up to `to`.
    template <class Visit>
    void forEach(int from, int to, Visit&& visit) const {
        if (from < shared_) {
            const int end = std::min(to, shared_);
            if (below_) {
                below_->forEach(from, end, visit);
            } else {
                forEachRaw(from, end, visit);
            }
            from = end;
        }
        for (int position = from; position < to; ++position) visit(position, own_[position - shared_]);
    }

private:
    /// A point of the source, and where it stands there.
    struct Source {
        int point;
        int position;
    };
    friend struct OpenBucket;

    template <class Visit>
    static void forEachRaw(int from, int to, Visit&& visit) {
        for (int position = from; position < to; ++position) visit(position, position);
    }

    int sourceAt(int position) const { return below_ ? below_->at(position) : position; }

    void keep(Source source);
    /// Drops what lies beyond the first `count` points, and shares again what is alike.
    void cutTo(int count, int sourceCount);

    double bucketWidth_;
    const ReductionLevel* below_;
    /// The first points, those at the same positions as in the level below.
    int shared_ = 0;
    std::vector<int> own_;
    /// The source position at which the last, still open bucket starts.
    int consumed_ = 0;
    /// How many of the points belong to closed buckets.
    int committed_ = 0;
};

}  // namespace qlx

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
/// Where a level keeps a long run of the points of the one below, one after the other, as it does wherever the line
/// breaks at most points, it refers to that run instead of holding a copy.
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

    /// Makes its own copy of what it refers to beyond the first `unchanged` points of the level below, before that
    /// level scans its last bucket again.
    void keepBeyond(int unchanged);

    double bucketWidth() const { return bucketWidth_; }

    /// How many points it keeps, and how many of them belong to closed buckets and stay as they are.
    int count() const { return count_; }
    int committed() const { return committed_; }

    /// The raw index of the point kept at `position`, below `count()`. The raw indexes ascend.
    int at(int position) const;

    /// The first position whose raw index is at least `index`; `count()` when there is none.
    int lowerBound(int index) const;

    /// Calls `visit(rawIndex)` for each position from `from` up to `to`, in order.
    template <class Visit>
    void forEach(int from, int to, Visit& visit) const {
        if (from >= to) return;
        for (auto run = runAt(from); from < to; ++run) {
            const int end = std::min(to, run->start + run->length);
            const int first = run->from + (from - run->start);
            const int last = first + (end - from);
            if (run->shared) {
                forEachInSource(first, last, visit);
            } else {
                for (int i = first; i < last; ++i) visit(own_[i]);
            }
            from = end;
        }
    }

private:
    /// A point of the source, and where it stands there.
    struct Source {
        int point;
        int position;
    };
    friend struct OpenBucket;

    /// Positions `start` up to `start + length` of the level: from position `from` on, of the source where `shared`,
    /// else of the points that it holds itself.
    struct Run {
        int start;
        int length;
        int from;
        bool shared;
    };

    std::vector<Run>::const_iterator runAt(int position) const {
        return std::upper_bound(runs_.begin(), runs_.end(), position,
                                [](int value, const Run& run) { return value < run.start; }) -
               1;
    }

    template <class Visit>
    void forEachInSource(int from, int to, Visit& visit) const {
        if (below_) {
            below_->forEach(from, to, visit);
        } else {
            for (int point = from; point < to; ++point) visit(point);
        }
    }

    void keep(Source source);
    /// Drops what lies beyond the first `count` points.
    void cutTo(int count);

    double bucketWidth_;
    const ReductionLevel* below_;
    std::vector<Run> runs_;
    std::vector<int> own_;
    int count_ = 0;
    /// How many points kept last stand one after the other in the source, and where the last of them stands.
    int streak_ = 0;
    int lastSource_ = -1;
    /// The source position at which the last, still open bucket starts.
    int consumed_ = 0;
    /// How many of the points belong to closed buckets.
    int committed_ = 0;
};

}  // namespace qlx

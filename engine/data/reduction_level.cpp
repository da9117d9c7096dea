#include "engine/data/reduction_level.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// The bucket of missing values, far from any real one.
constexpr std::int64_t kMissing = INT64_MIN / 2;
constexpr int kNone = -1;

/// So many points kept one after the other in the source are referred to rather than copied. A run takes the room of
/// four copies, and many short ones would make the walk through the levels below slower than the copies.
constexpr int kLeastSharedRun = 32;

constexpr int kScanBlock = 4096;

}  // namespace

/// The points of the bucket being scanned that may have to be kept.
struct OpenBucket {
    using Source = ReductionLevel::Source;
    static constexpr Source kNoPoint{kNone, kNone};

    std::int64_t number = kMissing;
    Source first = kNoPoint;  // only after a break
    Source lowest = kNoPoint;
    Source highest = kNoPoint;
    Source last = kNoPoint;

    void writeTo(ReductionLevel& level, bool beforeBreak) const {
        if (first.point != kNone) level.keep(first);
        if (number == kMissing || last.point == kNone) return;
        const bool lowestFirst = lowest.point < highest.point;
        const Source earlier = lowestFirst ? lowest : highest;
        const Source later = lowestFirst ? highest : lowest;
        if (earlier.point != first.point) level.keep(earlier);
        if (later.point != earlier.point) level.keep(later);
        if (beforeBreak && last.point != later.point) level.keep(last);
    }
};

void ReductionLevel::update(DoubleArray x, DoubleArray y) {
    const int sourceCount = below_ ? below_->count() : y.len;
    if (sourceCount < 1) return;
    const auto bucketOf = [&, scale = 1 / bucketWidth_](int point) {
        return x[point] == NoValue || y[point] == NoValue ? kMissing : truncToInt((x[point] - x[0]) * scale);
    };

    cutTo(committed_);
    OpenBucket bucket;
    if (consumed_ >= 1 && consumed_ <= sourceCount) {
        bucket.number = bucketOf(below_ ? below_->at(consumed_ - 1) : consumed_ - 1);
    }

    // The points of the source are fetched a block at a time, so that the scan itself is a plain loop.
    std::array<int, kScanBlock> points;
    for (int start = consumed_, end = start; start < sourceCount; start = end) {
        end = start + std::min(kScanBlock, sourceCount - start);  // no sum beyond the count, which may be INT_MAX
        int* next = points.data();
        const auto fetch = [&](int point) { *next++ = point; };
        forEachInSource(start, end, fetch);
        for (int position = start; position < end; ++position) {
            const int point = points[static_cast<std::size_t>(position - start)];
            const std::int64_t number = bucketOf(point);
            const Source source{point, position};
            if (number != bucket.number) {
                const bool adjacent = std::abs(number - bucket.number) == 1;
                bucket.writeTo(*this, !adjacent);
                bucket = {number, adjacent ? OpenBucket::kNoPoint : source, source, source, source};
                consumed_ = position;
                committed_ = count_;
            } else if (number != kMissing) {
                if (bucket.last.point == kNone || y[point] > y[bucket.highest.point]) bucket.highest = source;
                if (bucket.last.point == kNone || y[point] < y[bucket.lowest.point]) bucket.lowest = source;
                bucket.last = source;
            }
        }
    }
    if (bucket.number != kMissing) bucket.writeTo(*this, true);
}

void ReductionLevel::keepBeyond(int unchanged) {
    // Positions in the source ascend with those of the level, so what reaches beyond is at its end.
    int firstBeyond = count_;
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
        if (!run->shared) continue;
        if (run->from + run->length <= unchanged) break;
        firstBeyond = run->start + std::max(0, unchanged - run->from);
    }
    if (firstBeyond == count_) return;

    std::vector<int> copied;
    const auto copy = [&](int point) { copied.push_back(point); };
    forEach(firstBeyond, count_, copy);
    cutTo(firstBeyond);
    runs_.push_back({count_, countOf(copied), countOf(own_), false});
    own_.insert(own_.end(), copied.begin(), copied.end());
    count_ += countOf(copied);
}

int ReductionLevel::at(int position) const {
    const Run& run = *runAt(position);
    const int offset = run.from + (position - run.start);
    if (!run.shared) return own_[offset];
    return below_ ? below_->at(offset) : offset;
}

int ReductionLevel::lowerBound(int index) const {
    int low = 0;
    int high = count_;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (at(middle) < index) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

void ReductionLevel::keep(Source source) {
    streak_ = source.position == lastSource_ + 1 ? streak_ + 1 : 1;
    lastSource_ = source.position;
    ++count_;
    if (!runs_.empty() && runs_.back().shared && runs_.back().from + runs_.back().length == source.position) {
        ++runs_.back().length;
        return;
    }
    if (runs_.empty() || runs_.back().shared) runs_.push_back({count_ - 1, 0, countOf(own_), false});
    own_.push_back(source.point);
    ++runs_.back().length;

    // A streak of copies lies within the last run, which holds them: they become a reference.
    if (streak_ < kLeastSharedRun) return;
    Run& copies = runs_.back();
    copies.length -= kLeastSharedRun;
    own_.resize(own_.size() - kLeastSharedRun);
    if (copies.length == 0) runs_.pop_back();
    runs_.push_back({count_ - kLeastSharedRun, kLeastSharedRun, source.position - (kLeastSharedRun - 1), true});
}

void ReductionLevel::cutTo(int count) {
    while (!runs_.empty() && runs_.back().start >= count) {
        if (!runs_.back().shared) own_.resize(static_cast<std::size_t>(runs_.back().from));
        runs_.pop_back();
    }
    if (!runs_.empty() && runs_.back().start + runs_.back().length > count) {
        Run& run = runs_.back();
        run.length = count - run.start;
        if (!run.shared) own_.resize(static_cast<std::size_t>(run.from + run.length));
    }
    count_ = count;
    streak_ = 0;
    lastSource_ = -1;
}

}  // namespace qlx

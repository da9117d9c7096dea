#include "engine/data/reduction_level.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// The bucket of missing values, far from any real one.
constexpr std::int64_t kMissing = INT64_MIN / 2;
constexpr int kNone = -1;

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

    cutTo(committed_, sourceCount);
    OpenBucket bucket;
    if (consumed_ >= 1 && consumed_ <= sourceCount) bucket.number = bucketOf(sourceAt(consumed_ - 1));

    const auto scan = [&](int position, int point) {
        const std::int64_t number = bucketOf(point);
        const Source source{point, position};
        if (number != bucket.number) {
            const bool adjacent = std::abs(number - bucket.number) == 1;
            bucket.writeTo(*this, !adjacent);
            bucket = {number, adjacent ? OpenBucket::kNoPoint : source, source, source, source};
            consumed_ = position;
            committed_ = count();
        } else if (number != kMissing) {
            if (bucket.last.point == kNone || y[point] > y[bucket.highest.point]) bucket.highest = source;
            if (bucket.last.point == kNone || y[point] < y[bucket.lowest.point]) bucket.lowest = source;
            bucket.last = source;
        }
    };
    if (below_) {
        below_->forEach(consumed_, sourceCount, scan);
    } else {
        forEachRaw(consumed_, sourceCount, scan);
    }
    if (bucket.number != kMissing) bucket.writeTo(*this, true);
}

void ReductionLevel::keepBeyond(int unchanged) {
    if (!below_ || shared_ <= unchanged) return;  // the raw points stay
    std::vector<int> copied;
    copied.reserve(static_cast<std::size_t>(shared_ - unchanged) + own_.size());
    below_->forEach(unchanged, shared_, [&](int, int point) { copied.push_back(point); });
    copied.insert(copied.end(), own_.begin(), own_.end());
    own_ = std::move(copied);
    shared_ = unchanged;
}

int ReductionLevel::at(int position) const {
    const ReductionLevel* level = this;
    while (level && position < level->shared_) level = level->below_;
    return level ? level->own_[position - level->shared_] : position;
}

int ReductionLevel::lowerBound(int index) const {
    int low = 0;
    int high = count();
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
    if (own_.empty() && source.position == shared_) {
        ++shared_;
    } else {
        own_.push_back(source.point);
    }
}

void ReductionLevel::cutTo(int count, int sourceCount) {
    if (count <= shared_) {
        shared_ = count;
        own_.clear();
        return;
    }
    own_.resize(static_cast<std::size_t>(count - shared_));
    int alike = 0;
    while (alike < countOf(own_) && shared_ + alike < sourceCount && own_[alike] == sourceAt(shared_ + alike)) ++alike;
    own_.erase(own_.begin(), own_.begin() + alike);
    shared_ += alike;
}

}  // namespace qlx

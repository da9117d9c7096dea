#include "engine/data/reduction_level.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// The bucket of missing values, far from any real one.
constexpr std::int64_t kMissing = INT64_MIN / 2;
constexpr int kNone = -1;

/// The points of the bucket being scanned that may have to be kept.
struct OpenBucket {
    std::int64_t number = kMissing;
    int first = kNone;  // only after a break
    int lowest = kNone;
    int highest = kNone;
    int last = kNone;

    void writeTo(std::vector<int>& indexes, bool beforeBreak) const {
        if (first != kNone) indexes.push_back(first);
        if (number == kMissing || last == kNone) return;
        const auto [earlier, later] = std::minmax(lowest, highest);
        if (earlier != first) indexes.push_back(earlier);
        if (later != earlier) indexes.push_back(later);
        if (beforeBreak && last != later) indexes.push_back(last);
    }
};

}  // namespace

void ReductionLevel::update(DoubleArray x, DoubleArray y, const ReductionLevel* below) {
    const int sourceCount = below ? countOf(below->indexes_) : y.len;
    if (sourceCount < 1) return;
    const auto pointAt = [below](int position) { return below ? below->indexes_[position] : position; };
    const auto bucketOf = [&, scale = 1 / bucketWidth_](int point) {
        return x[point] == NoValue || y[point] == NoValue ? kMissing : truncToInt((x[point] - x[0]) * scale);
    };

    indexes_.resize(committed_);
    OpenBucket bucket;
    if (consumed_ >= 1 && consumed_ <= sourceCount) bucket.number = bucketOf(pointAt(consumed_ - 1));

    for (int position = consumed_; position < sourceCount; ++position) {
        const int point = pointAt(position);
        const std::int64_t number = bucketOf(point);
        if (number != bucket.number) {
            const bool adjacent = std::abs(number - bucket.number) == 1;
            bucket.writeTo(indexes_, !adjacent);
            bucket = {number, adjacent ? kNone : point, point, point, point};
            consumed_ = position;
            committed_ = countOf(indexes_);
        } else if (number != kMissing) {
            if (bucket.last == kNone || y[point] > y[bucket.highest]) bucket.highest = point;
            if (bucket.last == kNone || y[point] < y[bucket.lowest]) bucket.lowest = point;
            bucket.last = point;
        }
    }
    if (bucket.number != kMissing) bucket.writeTo(indexes_, true);
}

}  // namespace qlx

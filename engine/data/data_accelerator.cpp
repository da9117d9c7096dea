/*
 * Keeps, for each series over one shared x array, a ladder of ever coarser levels, and answers
 * drawing requests from the level that suits the zoom. New or grown data goes through `update`,
 * which refreshes the existing levels and adds coarser ones while the last still has too many
 * points. `setSubsetRange` turns an x range into raw indexes, from which `reduce` picks a level
 * and copies the values at its points. Every override locks the mutex, which is not recursive, so
 * the private helpers rely on the lock and must not take it.
 */
#include "engine/data/data_accelerator.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "engine/base/numeric.h"
#include "engine/data/reduction_level.h"

namespace qlx {
namespace {

/// Levels are added until one has no more points than this.
constexpr int kFewEnoughPoints = 2000;
constexpr int kPointsInFirstBucket = 4;
constexpr int kPixelsInBucket = 2;
constexpr int kDefaultPixels = 1000;
constexpr int kNotSet = -1;

/// A y series and its ladder, in which each level has buckets twice as wide as the one before.
class AcceleratedSeries {
public:
    DoubleArray values() const { return y_; }

    /// `x` is at least as long as `y`.
    void update(DoubleArray x, DoubleArray y) {
        // A shorter array cannot continue the old one, so its ladder is built anew. One at least
        // as long keeps its levels and counts as the old data continued.
        if (y.len < y_.len) levels_.clear();
        y_ = y;
        // Each level scans its last bucket again, so what the one above refers to of it must be copied first.
        for (std::size_t i = 1; i < levels_.size(); ++i) levels_[i].keepBeyond(levels_[i - 1].committed());
        for (ReductionLevel& level : levels_) level.update(x, y_);
        for (double width = nextBucketWidth(x); width != 0; width = nextBucketWidth(x)) {
            levels_.emplace_back(width, levels_.empty() ? nullptr : &levels_.back());
            levels_.back().update(x, y_);
        }
    }

    /// The coarsest level whose buckets are no wider than `gap`; null for the raw points.
    const ReductionLevel* levelFor(double gap) const {
        // Widths double along the ladder, so the level before the first too wide one is the
        // coarsest that fits. With widths 4, 8, 16 and a gap of 10 that is the level of 8; if none
        // is too wide, it is the last.
        const auto tooWide = std::find_if(levels_.begin(), levels_.end(),
                                          [gap](const ReductionLevel& level) { return level.bucketWidth() > gap; });
        return tooWide == levels_.begin() ? nullptr : &tooWide[-1];
    }

private:
    /// 0 when no further level is needed, or none would help: each gap keeps its points in every level.
    double nextBucketWidth(DoubleArray x) const {
        if ((levels_.empty() ? y_.len : levels_.back().count()) <= kFewEnoughPoints) return 0;
        const double span = std::abs(x[y_.len - 1] - x[0]);
        if (!std::isfinite(span)) return 0;
        // Four average spacings: 1,000,001 points over a span of 1,000,000 start with buckets 4
        // wide, followed by 8, 16 and so on. If all x are equal this is 0, which also ends the
        // ladder.
        if (levels_.empty()) return kPointsInFirstBucket * (span / (y_.len - 1));
        // A bucket wider than the whole span has nothing left to merge, so doubling stops even if
        // many points remain.
        return levels_.back().bucketWidth() > span ? 0 : 2 * levels_.back().bucketWidth();
    }

    DoubleArray y_;
    /// Each level refers to the one before it, so they stay where they are made.
    std::deque<ReductionLevel> levels_;
};

class DataAcceleratorImpl final : public DataAccelerator {
public:
    explicit DataAcceleratorImpl(DoubleArray x) : x_(x) {}

    void addDataSeries(const char* id, const double* data, int len) override {
        const std::lock_guard lock(mutex_);
        // The series is cut to the length of x, because the levels and `reduce` use one index for
        // both arrays.
        if (!isEmptyText(id)) return series_[id].update(x_, {data, std::min(len, x_.len)});

        x_ = {data, len};
        for (auto& [name, series] : series_) {
            if (series.values().len > x_.len) series.update(x_, {series.values().data, x_.len});
        }
    }

    void extendLength(int len) override {
        const std::lock_guard lock(mutex_);
        // The pointers stay the same, so each array must already hold `len` values where it lies.
        // x grows first because the series read it up to their new length.
        x_ = {x_.data, len};
        for (auto& [name, series] : series_) series.update(x_, {series.values().data, x_.len});
    }

    void setSubsetRange(double xStart, double xEnd, int resolution) override {
        const std::lock_guard lock(mutex_);
        const double a = indexOfX(xStart);
        const double b = indexOfX(xEnd);
        // Rounding outwards takes in the points on either side of the range, so that lines reach
        // its edges. With x values 0, 10, 20, 30 the range 12 to 18 has the indexes 1.2 and 1.8
        // and gives the points 1 to 2.
        subsetStart_ = floorToInt(std::min(a, b));
        subsetEnd_ = ceilToInt(std::max(a, b));
        subsetWidth_ = std::abs(xEnd - xStart);
        resolution_ = resolution;
    }

    void getReducedXData(std::vector<double>& out, const char* seriesId, int pixels) const override {
        const std::lock_guard lock(mutex_);
        const AcceleratedSeries* const series = find(seriesId);
        out = series ? reduce(*series, x_, pixels) : std::vector<double>();
    }

    void getReducedYData(std::vector<double>& out, const char* seriesId, int pixels) const override {
        const std::lock_guard lock(mutex_);
        const AcceleratedSeries* const series = find(seriesId);
        out = series ? reduce(*series, series->values(), pixels) : std::vector<double>();
    }

    double getSubsetIndex(double x) const override {
        const std::lock_guard lock(mutex_);
        // `std::clamp` needs ordered bounds, and with empty x data the first index is 0 but the
        // last is -1.
        return std::clamp<double>(indexOfX(x), std::min(firstIndex(), lastIndex()),
                                  std::max(firstIndex(), lastIndex()));
    }

    double getXValue(int i) const override {
        const std::lock_guard lock(mutex_);
        return x_.valueOr(i, NoValue);
    }

    double getYValue(const char* seriesId, int i) const override {
        const std::lock_guard lock(mutex_);
        const AcceleratedSeries* const series = find(seriesId);
        return series ? series->values().valueOr(i, NoValue) : NoValue;
    }

private:
    int firstIndex() const { return std::max(subsetStart_, 0); }
    int lastIndex() const { return subsetEnd_ == kNotSet ? x_.len - 1 : subsetEnd_; }

    const AcceleratedSeries* find(const char* id) const {
        const auto found = series_.find(orEmpty(id));
        return found == series_.end() ? nullptr : &found->second;
    }

    // Interpolates between neighbours: 15 between x[0] = 10 and x[1] = 20 gives 1 - 5 / 10 = 0.5.
    // Values outside the data give the first or last index, and empty data gives -1.
    double indexOfX(double value) const {
        const auto above = static_cast<int>(std::lower_bound(x_.begin(), x_.end(), value) - x_.begin());
        if (above == x_.len) return x_.len - 1;
        if (above == 0 || x_[above] == value) return above;
        return above - (x_[above] - value) / (x_[above] - x_[above - 1]);
    }

    /// The elements of `values` at the points of the series that are drawn.
    std::vector<double> reduce(const AcceleratedSeries& series, DoubleArray values, int pixels) const {
        const int width = resolution_ > 0 ? resolution_ : pixels > 0 ? pixels : kDefaultPixels;
        // The gap is the x distance that two pixels cover: a range of 100,000 on 1,000 pixels
        // gives 200, so of the widths 4, 8, 16 and so on, 128 is chosen.
        const ReductionLevel* const level = series.levelFor(kPixelsInBucket * subsetWidth_ / width);
        if (!level) {
            const int last = std::min(lastIndex(), series.values().len - 1);
            if (last < firstIndex()) return {};
            return {values.begin() + firstIndex(), values.begin() + last + 1};
        }

        const int kept = level->count();
        if (kept == 0) return {};
        // Turns a raw index into a position among the kept points. The limit keeps the range
        // inside the level when no kept point follows. Using it for the last index too takes in
        // the first kept point at or after the subset's end, so the line runs on to the edge.
        const auto firstAtLeast = [&](int index) { return std::min(level->lowerBound(index), kept - 1); };
        std::vector<double> reduced;
        const auto add = [&](int point) { reduced.push_back(values[point]); };
        level->forEach(firstAtLeast(firstIndex()), firstAtLeast(lastIndex()) + 1, add);
        return reduced;
    }

    mutable std::mutex mutex_;
    DoubleArray x_;
    std::map<std::string, AcceleratedSeries, std::less<>> series_;
    int subsetStart_ = kNotSet;
    int subsetEnd_ = kNotSet;
    // While this is 0 the gap is 0 too, so no level is fine enough and the raw points are handed
    // out.
    double subsetWidth_ = 0;
    int resolution_ = 0;
};

}  // namespace

std::unique_ptr<DataAccelerator> createDataAccelerator(const double* xData, int len) {
    return std::make_unique<DataAcceleratorImpl>(DoubleArray(xData, len));
}

}  // namespace qlx

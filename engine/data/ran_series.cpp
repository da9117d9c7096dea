/*
 * Fills series with random or date values, either in a caller's buffer or in one that the object
 * keeps. The random operations share one generator, so their numbers depend on the seed and on the
 * draws made before. Date series draw nothing and leave that sequence as it was.
 */
#include "engine/data/ran_series.h"

#include <algorithm>
#include <cmath>

#include "engine/data/random_fill.h"

namespace qlx {
namespace {

std::span<double> writable(double* data, int len) {
    return {data, DoubleArray(data, len).size()};
}

/// Adds to each value the mean of its neighbours to the left and above.
void accumulateRows(std::span<double> values, std::size_t width) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (i < width) {
            values[i] += values[i - 1];
        } else {
            // The first column has no left neighbour in its row and takes the value above alone.
            // The width cannot be 0 here, since a surface of that width has no values to visit.
            values[i] += i % width == 0 ? values[i - width] : (values[i - width] + values[i - 1]) / 2;
        }
    }
}

void stretch(std::span<double> values, double minValue, double maxValue) {
    const double smallest = arrayMin(values);
    const double largest = arrayMax(values);
    // Values from -1 to 3 stretched to 0 to 10 get scale 2.5 and offset 2.5. When all values are
    // equal the scale is not used and each becomes the midpoint.
    const double scale = (maxValue - minValue) / (largest - smallest);
    for (double& value : values) {
        value = largest == smallest ? (minValue + maxValue) / 2 : scale * value + (minValue - scale * smallest);
    }
}

class RanSeriesImpl final : public RanSeries {
public:
    explicit RanSeriesImpl(int seed) : random_(seed) {}

    void fillSeries(double* data, int len, double startValue, double minDelta, double maxDelta, double lowerLimit,
                    double upperLimit) override {
        fillWalk(writable(data, len), random_, startValue, minDelta, maxDelta, {lowerLimit, upperLimit});
    }

    void fillSeries(double* data, int len, double minValue, double maxValue) override {
        fillUniform(writable(data, len), random_, minValue, maxValue);
    }

    void fillDateSeries(double* data, int len, double startTime, double tickInc, bool weekDayOnly) override {
        fillDates(writable(data, len), startTime, tickInc, weekDayOnly);
    }

    DoubleArray getSeries(int len, double startValue, double minDelta, double maxDelta, double lowerLimit,
                          double upperLimit) override {
        fillWalk(newResult(len), random_, startValue, minDelta, maxDelta, {lowerLimit, upperLimit});
        return results_.back();
    }

    DoubleArray getSeries(int len, double minValue, double maxValue) override {
        fillUniform(newResult(len), random_, minValue, maxValue);
        return results_.back();
    }

    DoubleArray getDateSeries(int len, double startTime, double tickInc, bool weekDayOnly) override {
        fillDates(newResult(len), startTime, tickInc, weekDayOnly);
        return results_.back();
    }

    DoubleArray get2DSeries(int xLen, int yLen, double minValue, double maxValue) override {
        // Two negative lengths would multiply to a positive count, so either one is passed on as
        // -1, which allocateSeries refuses.
        const std::span<double> values = newResult(xLen < 0 || yLen < 0 ? -1 : std::int64_t{xLen} * yLen);
        fillUniform(values, random_, -1, 1);
        accumulateRows(values, xLen);
        stretch(values, minValue, maxValue);
        return values;
    }

    /// By Marsaglia's polar method, which yields two values at a time.
    DoubleArray getNormalSeries(int len, double mean, double standardDeviation) override {
        const std::span<double> values = newResult(len);
        for (std::size_t i = 0; i < values.size();) {
            const double x = 2 * random_.nextUnit() - 1;
            const double y = 2 * random_.nextUnit() - 1;
            const double square = y * y + x * x;
            // A point outside the unit circle, or at its centre, where the logarithm is not
            // finite, is dropped and both numbers are drawn again.
            if (square > 1 || square == 0) continue;
            const double factor = std::sqrt(-2 * std::log(square) / square) * standardDeviation;
            values[i++] = factor * x + mean;
            // An odd length leaves the last second value unused; it is not kept for the next call.
            if (i < values.size()) values[i++] = factor * y + mean;
        }
        return values;
    }

private:
    // The outer vector may move its elements as it grows, but a moved vector keeps its buffer, so
    // spans handed out earlier stay valid.
    std::span<double> newResult(std::int64_t count) { return results_.emplace_back(allocateSeries(count)); }

    IsaacRandom random_;
    std::vector<std::vector<double>> results_;
};

}  // namespace

std::unique_ptr<RanSeries> createRanSeries(int seed) {
    return std::make_unique<RanSeriesImpl>(seed);
}

}  // namespace qlx

#include "engine/data/moving_window.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/data/array_math.h"
#include "engine/data/statistics.h"

namespace qlx {
namespace {

using Series = std::vector<double>;
using Ring = std::vector<double>;

constexpr double N = NoValue;

/// The windowed procedure step by step: a ring of k slots set to 0, a counter of the values taken, and the window's
/// value computed from the whole ring at each step once it is full.
Series plainWindows(Series series, std::int64_t k, const std::function<double(const Ring&)>& valueOf) {
    if (k < 2) return series;
    Ring ring(static_cast<std::size_t>(std::min<std::int64_t>(k, std::ssize(series))), 0.0);
    if (k > std::ssize(series)) ring.clear();  // no window fills
    std::int64_t taken = 0;
    for (double& x : series) {
        if (x == NoValue) continue;
        if (!ring.empty()) ring[static_cast<std::size_t>(taken % k)] = x;
        ++taken;
        x = taken < k ? NoValue : valueOf(ring);
    }
    return series;
}

/// The percentile rule on a copy of the ring, step by step: the k-th value by partial selection, and the smallest of
/// those after it where the rank falls between two. Which of equal values (zeros of both signs, NaNs) lands at the
/// rank is the selection's own.
double plainPercentile(Ring values, double p) {
    const double clamped = p > 100 ? 100 : (p > 0 ? p : 0);
    const double x = static_cast<double>(values.size() - 1) * clamped / 100;
    const auto k = static_cast<std::ptrdiff_t>(std::floor(x));
    std::nth_element(values.begin(), values.begin() + k, values.end(), sortsBefore);
    const double lower = values[static_cast<std::size_t>(k)];
    if (x == static_cast<double>(k)) return lower;
    const double upper = *std::min_element(values.begin() + k + 1, values.end(), sortsBefore);
    return (x - static_cast<double>(k)) * upper + (1 - x + static_cast<double>(k)) * lower;
}

double plainMax(const Ring& values) {
    double largest = -NoValue;
    for (const double v : values) {
        if (v > largest && v != NoValue) largest = v;
    }
    return largest;
}

double plainMin(const Ring& values) {
    double smallest = NoValue;
    for (const double v : values) {
        if (v < smallest) smallest = v;
    }
    return smallest;
}

/// Equal to the bit, so that the sign of a zero and an infinity count.
void expectSameBits(const Series& actual, const Series& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(actual[i]), std::bit_cast<std::uint64_t>(expected[i]))
            << what << " at " << i << ": " << actual[i] << " for " << expected[i];
    }
}

/// Equal to the bit, except that the sign of a zero or a NaN may differ: which of those equal values lands at a rank
/// is the selection's own choice, and a chart writes either zero as 0.
void expectSameValues(const Series& actual, const Series& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const bool signOpen =
            (actual[i] == 0 && expected[i] == 0) || (std::isnan(actual[i]) && std::isnan(expected[i]));
        if (signOpen) continue;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(actual[i]), std::bit_cast<std::uint64_t>(expected[i]))
            << what << " at " << i << ": " << actual[i] << " for " << expected[i];
    }
}

/// Short series drawn from few values, so that windows hold repeats, zeros of both signs, gaps, NaN and infinities.
Series randomSeries(std::mt19937& random, std::size_t length) {
    static const Series kValues{1,    2,        2.5,       -3,  0,       -0.0, 1e308, -NoValue, N,  N,   NAN,
                                -NAN, INFINITY, -INFINITY, 0.1, 1.0 / 3, 7,    7,     7,        -2, 4.25};
    std::uniform_int_distribution<std::size_t> pick(0, kValues.size() - 1);
    Series series(length);
    for (double& value : series) value = kValues[pick(random)];
    return series;
}

/// The moving extremes and percentiles of `series` against the ring's, for each percentile of `ps`.
void expectOrderStatistics(const Series& series, std::int64_t k, const Series& ps, const std::string& what) {
    Series actual = series;
    movingMaximum(actual, k);
    expectSameBits(actual, plainWindows(series, k, plainMax), what + ", max");
    actual = series;
    movingMinimum(actual, k);
    expectSameBits(actual, plainWindows(series, k, plainMin), what + ", min");
    for (const double p : ps) {
        actual = series;
        movingPercentile(actual, k, p);
        expectSameValues(actual, plainWindows(series, k, [p](const Ring& ring) { return plainPercentile(ring, p); }),
                         what + ", percentile " + std::to_string(p));
    }
}

TEST(MovingWindow, OrderStatisticsAreThoseOfTheWholeRing) {
    std::mt19937 random(39);
    const Series percentiles{0, 12.5, 25, 30, 33.3, 50, 70, 99.9, 100, 150, -5, NAN};
    for (int round = 0; round < 300; ++round) {
        const Series series = randomSeries(random, static_cast<std::size_t>(round % 41));
        for (std::int64_t k = 0; k <= std::ssize(series) + 2; ++k) {
            const double p = percentiles[static_cast<std::size_t>(round + k) % percentiles.size()];
            expectOrderStatistics(series, k, {p}, "round " + std::to_string(round) + ", window " + std::to_string(k));
        }
    }
}

TEST(MovingWindow, LongWindowsKeepTheirOrderAsTheySlide) {
    std::mt19937 random(7);
    Series series = randomSeries(random, 1500);
    std::uniform_int_distribution<int> draw(-50, 50);
    for (double& value : series) value = draw(random) % 3 == 0 ? value : draw(random) / 4.0;
    for (const std::int64_t k : {2, 17, 64, 65, 200, 1499, 1500}) {
        expectOrderStatistics(series, k, {0.0, 50.0, 37.5, 100.0}, "window " + std::to_string(k));
    }
}

/// The plain sums of the moments, as they stood before the scaled ones.
double plainMean(const Series& values) {
    double sum = 0;
    for (const double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

double plainDeviation(const Series& values) {
    double sum = 0;
    double squares = 0;
    for (const double v : values) {
        sum += v;
        squares += v * v;
    }
    const double n = static_cast<double>(values.size());
    const double spread = n * squares - sum * sum;
    return spread <= 0 ? 0 : std::sqrt(spread) / n;
}

TEST(MovingWindow, OrdinaryMomentsAreThoseOfThePlainSums) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> magnitude(-30, 30);
    for (int round = 0; round < 200; ++round) {
        Series values(static_cast<std::size_t>(1 + round % 23));
        for (double& v : values) v = std::ldexp(magnitude(random), static_cast<int>(magnitude(random) * 6));
        const auto math = createArrayMath(values);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(math->avg()), std::bit_cast<std::uint64_t>(plainMean(values)));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(math->stdDev()), std::bit_cast<std::uint64_t>(plainDeviation(values)));

        const std::int64_t k = 1 + round % 5;
        Series moved = values;
        movingStandardDeviation(moved, k);
        Series average = values;
        movingMean(average, k);
        for (std::size_t i = static_cast<std::size_t>(k - 1); k > 1 && i < values.size(); ++i) {
            // The plain running sums: the newest added first, the oldest taken away after.
            double sum = 0;
            double squares = 0;
            for (std::size_t j = 0; j <= i; ++j) {
                sum += values[j];
                squares += values[j] * values[j];
                if (j + 1 >= static_cast<std::size_t>(k) && j < i) {
                    sum -= values[j + 1 - k];
                    squares -= values[j + 1 - k] * values[j + 1 - k];
                }
            }
            const double spread = static_cast<double>(k) * squares - sum * sum;
            const double deviation = spread <= 0 ? 0 : std::sqrt(spread) / static_cast<double>(k);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(moved[i]), std::bit_cast<std::uint64_t>(deviation)) << i;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(average[i]),
                      std::bit_cast<std::uint64_t>(sum / static_cast<double>(k)))
                << i;
        }
    }
}

// Worked by hand: the mean of 9, 8 and 7 (times 1e307) is 8; the population deviation is 1e307 times the square root
// of 2/3; of 9 and -9 it is 9; of 9, 9 and 7 the mean is 25/3; a window of 9 and 8 has the deviation 0.5, and one of 9
// and 9 the mean 9.
TEST(MovingWindow, MomentsOfValuesWhoseSumsPassTheLargestDouble) {
    const Series values{9e307, 8e307, 7e307};
    const auto math = createArrayMath(values);
    EXPECT_DOUBLE_EQ(math->avg(), 8e307);
    EXPECT_NEAR(math->stdDev(), 8.164965809277260e306, 1e294);
    EXPECT_DOUBLE_EQ(createArrayMath(Series{9e307, -9e307})->stdDev(), 9e307);
    EXPECT_DOUBLE_EQ(createArrayMath(Series{9e307, 9e307, 7e307, N})->avg(), 8.333333333333333e307);

    Series moved = values;
    movingStandardDeviation(moved, 2);
    EXPECT_THAT(moved, testing::ElementsAre(N, testing::DoubleNear(5e306, 1e294), testing::DoubleNear(5e306, 1e294)));
    Series average{9e307, 9e307, 7e307, -7e307};
    movingMean(average, 2);
    EXPECT_THAT(average, testing::ElementsAre(N, testing::DoubleEq(9e307), testing::DoubleEq(8e307),
                                              testing::DoubleNear(0, 1e293)));  // what the running sums leave

    // An infinite value has no finite mean or deviation.
    EXPECT_EQ(createArrayMath(Series{1, INFINITY})->avg(), INFINITY);
    EXPECT_TRUE(std::isnan(createArrayMath(Series{1, INFINITY})->stdDev()));
}

// Worked by hand. Once the huge values have left, the windows {1, 3} and {3, 5} have the mean 2 and 4 and the
// deviation 1, though the running sums passed the largest double on the way; a finite running sum stays as it ran, and
// a NaN keeps it NaN, as before.
TEST(MovingWindow, SumsThatPassedTheLargestDoubleAreTakenAfreshOnceTheirValuesLeave) {
    Series average{9e307, 9e307, 1, 3, 5};
    movingMean(average, 2);
    EXPECT_THAT(average, testing::ElementsAre(N, 9e307, 4.5e307, 2, 4));
    Series deviation{9e307, 9e307, 1, 3, 5};
    movingStandardDeviation(deviation, 2);
    EXPECT_THAT(deviation, testing::ElementsAre(N, 0, testing::DoubleEq(4.5e307), 1, 1));
    deviation = {1e200, 1, 3, 5};  // only the squares pass it
    movingStandardDeviation(deviation, 2);
    EXPECT_THAT(deviation, testing::ElementsAre(N, testing::DoubleEq(5e199), 1, 1));

    average = {1e200, 1, 3};  // the plain sum lost the 1 but stayed finite
    movingMean(average, 2);
    EXPECT_THAT(average, testing::ElementsAre(N, 5e199, 1.5));
    average = {NAN, 1e308, 1e308, 1, 3};
    movingMean(average, 2);
    EXPECT_EQ(average[0], N);
    EXPECT_TRUE(std::ranges::all_of(average.begin() + 1, average.end(), [](double v) { return std::isnan(v); }));
}

}  // namespace
}  // namespace qlx

#include "engine/data/lowess.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/limits.h"
#include "tests/support/address_space_limit.h"

namespace qlx {
namespace {

using Series = std::vector<double>;

/// The method step by step, as plainly as it is described: every fit shares its weights out, turns them into those
/// of a straight line and sums the y values with them; the residuals are partially sorted for their median.
template <class Real = double>
Series plainLowess(const Series& xd, const Series& yd, double f, int iteration) {
    using S = std::vector<Real>;
    const S x(xd.begin(), xd.end()), y(yd.begin(), yd.end());
    const int n = static_cast<int>(x.size());
    if (n < 2) return yd;
    const int N = std::clamp(iteration, 0, 50);
    f = std::clamp(f, 0.0, 1.0);
    const int ns = std::max(2, std::min(n, static_cast<int>(std::trunc(f * n + 1e-7))));
    S ys(x.size()), rw(x.size()), w(x.size());

    const auto localFit = [&](Real xs, int nleft, int nright, bool robust, Real& value) {
        const Real h = std::max(xs - x[nleft], x[nright] - xs);
        const Real h9 = 0.999 * h, h1 = 0.001 * h;
        Real a = 0;
        int j = nleft;
        for (; j < n; ++j) {
            w[j] = 0;
            const Real r = std::abs(x[j] - xs);
            if (r <= h9) {
                w[j] = r <= h1 ? 1 : std::pow(1 - std::pow(r / h, 3), 3);
                if (robust) w[j] *= rw[j];
                a += w[j];
            } else if (x[j] > xs) {
                break;
            }
        }
        const int nrt = j - 1;
        if (a <= 0) return false;
        for (j = nleft; j <= nrt; ++j) w[j] /= a;
        if (h > 0) {
            a = 0;
            for (j = nleft; j <= nrt; ++j) a += w[j] * x[j];
            Real b = xs - a, c = 0;
            for (j = nleft; j <= nrt; ++j) c += w[j] * (x[j] - a) * (x[j] - a);
            if (std::sqrt(c) > 0.001 * (x[nrt] - x[nleft])) {
                b /= c;
                for (j = nleft; j <= nrt; ++j) w[j] *= b * (x[j] - a) + 1;
            }
        }
        value = 0;
        for (j = nleft; j <= nrt; ++j) value += w[j] * y[j];
        return true;
    };

    for (int pass = 0; pass <= N; ++pass) {
        int nleft = 0, nright = ns - 1, last = -1, i = 0;
        for (;;) {
            while (nright < n - 1 && x[i] - x[nleft] > x[nright + 1] - x[i]) ++nleft, ++nright;
            if (!localFit(x[i], nleft, nright, pass > 0, ys[i])) ys[i] = y[i];
            if (last < i - 1) {
                for (int j = last + 1; j < i; ++j) {
                    const Real a = (x[j] - x[last]) / (x[i] - x[last]);
                    ys[j] = a * ys[i] + (1 - a) * ys[last];
                }
            }
            last = i;
            const Real cut = x[last];
            int j = last + 1;
            for (; j < n; ++j) {
                if (x[j] > cut) break;
                if (x[j] == x[last]) ys[j] = ys[last], last = j;
            }
            i = std::max(last + 1, j - 1);
            if (last >= n - 1) break;
        }
        if (pass == N) break;
        for (int k = 0; k < n; ++k) rw[k] = w[k] = std::abs(y[k] - ys[k]);
        std::partial_sort(rw.begin(), rw.begin() + n / 2 + 1, rw.end());
        const Real cmad = 3 * (rw[n - n / 2 - 1] + rw[n / 2]);
        const Real c9 = 0.999 * cmad, c1 = 0.001 * cmad;
        for (int k = 0; k < n; ++k) {
            const Real r = w[k];
            rw[k] = r <= c1 ? 1 : r <= c9 ? std::pow(1 - std::pow(r / cmad, 2), 2) : 0;
        }
    }
    return Series(ys.begin(), ys.end());
}

/// Against the method in long double, and in double as it is described, relative to the spread of the y values. The
/// fit sums about the point's x, where the method sums about the weighted centre, whose rounding it carries into the
/// slope: of the two, the fit keeps the closer to the method in long double.
void expectNearPlain(const Series& x, const Series& y, double f, int iteration) {
    const Series plain = plainLowess(x, y, f, iteration);
    const Series precise = plainLowess<long double>(x, y, f, iteration);
    const Series actual = fitLowess(x, y, f, iteration);
    const auto [lowest, highest] = std::ranges::minmax(y);
    const double spread = std::max(1.0, highest - lowest);
    ASSERT_EQ(actual.size(), plain.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (std::isnan(precise[i]) && std::isnan(plain[i]) && std::isnan(actual[i])) continue;  // a slope of 0 / 0
        ASSERT_NEAR(actual[i], precise[i], 1e-11 * spread)
            << "point " << i << " of " << x.size() << ", f " << f << ", passes " << iteration;
        ASSERT_NEAR(actual[i], plain[i], 1e-8 * spread) << "point " << i;
    }
}

// Random ordinary series: x ascending with ties and gaps, on a small scale and on the scale of chart times, y with a
// trend, noise and outliers; every smoothness from windows of 2 points to all of them, with and without robustness.
TEST(Lowess, AgreesWithThePlainMethodOnRandomSeries) {
    std::mt19937_64 random(44);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 60; ++round) {
        const int n = 2 + static_cast<int>(random() % (round < 40 ? 60 : 700));
        const double start = round % 3 == 0 ? 6.4e10 : -50 * unit(random);
        const double step = round % 3 == 0 ? 3600 : 0.1 + unit(random);
        Series x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
        double at = start;
        for (int i = 0; i < n; ++i) {
            const double draw = unit(random);
            if (i > 0 && draw > 0.15) at += step * (draw < 0.95 ? 1 : 20 * draw);  // ties, steps and gaps
            x[i] = at;
            y[i] = 0.02 * i + 5 * std::sin(i * 0.1) + unit(random) + (unit(random) < 0.05 ? 40 : 0);
        }
        // Windows of 2 points, or of 3 with ties, reproduce most points exactly, and so do a few points in all, so that
        // the median residual is 0 and a weight of 0 or 1 hangs on whether a residual is exactly 0: which no
        // reordering of the sums keeps. Such fits are left to the tests of the array calculator.
        const double f = round % 5 == 0 ? 0 : round % 5 == 1 ? 1 : std::max(4.0 / n, unit(random));
        expectNearPlain(x, y, f, f == 0 || n < 20 ? 0 : static_cast<int>(random() % 4));
    }
}

// The order of the pairs is kept, so x values that fall back make the scan pass over points, and a fit weigh points
// beyond its window until the first one to the right of its reach.
TEST(Lowess, AgreesWithThePlainMethodOnUnsortedSeries) {
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 30; ++round) {
        const int n = 2 + static_cast<int>(random() % 400);
        Series x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            x[i] = round % 2 == 0 ? std::floor(unit(random) * 50) : i + (unit(random) < 0.2 ? -30 * unit(random) : 0);
            y[i] = std::cos(i * 0.3) + unit(random);
        }
        expectNearPlain(x, y, unit(random), 0);  // a fit of 0 / 0 gives NaN, whose residual has no place in the order
    }
    expectNearPlain({5, 4, 3, 2, 1, 0}, {1, 3, 2, 5, 4, 6}, 0.5, 1);
}

// Each pass weighs every window, a step a point, and each fit takes 16 steps of its own: 300,000 points in windows of
// all of them, 20,000 in 51 passes and 5,000,000 in windows of 2 in 51 passes are refused, with their steps, before
// any fit. Points of one x share one fit, which weighs them all once.
TEST(Lowess, RefusesMoreWorkThanItsBoundBeforeAnyFit) {
    const auto refusal = [](const Series& x, double f, int iteration) {
        try {
            fitLowess(x, Series(x.size(), 1), f, iteration);
        } catch (const std::length_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    Series positions(300'000);
    for (int i = 0; i < 300'000; ++i) positions[i] = i;
    // Each fit weighs from the first point to the last within its reach to the right.
    const auto steps = [](std::int64_t n) {
        std::int64_t total = 0;
        for (std::int64_t i = 0; i < n; ++i) {
            total +=
                std::min(n, i + static_cast<std::int64_t>(0.999 * static_cast<double>(std::max(i, n - 1 - i))) + 1);
        }
        return total + 16 * n;
    };
    const std::string bound = " steps is refused: the most is " + std::to_string(kMaxLowessSteps) + ".";
    EXPECT_EQ(refusal(positions, 1, 0), "A LOWESS fit of " + std::to_string(steps(300'000)) + bound);
    const Series first(positions.begin(), positions.begin() + 20'000);
    EXPECT_EQ(refusal(first, 1, 50), "A LOWESS fit of " + std::to_string(51 * steps(20'000)) + bound);
    Series many(5'000'000);
    for (int i = 0; i < 5'000'000; ++i) many[i] = i;
    // Windows of 2 points: each fit weighs the point before and its own, the first its own alone.
    EXPECT_EQ(refusal(many, 0, 50),
              "A LOWESS fit of " + std::to_string(51 * (18 * std::int64_t{5'000'000} - 1)) + bound);
    EXPECT_EQ(fitLowess(Series(300'000, 7.0), positions, 1, 0), Series(300'000, 149'999.5));
    EXPECT_EQ(fitLowess(positions, positions, 0, 0), positions);  // each window of 2 weighs the point alone
}

// Where the step count is all that refuses a fit, it is counted before the fit takes its working arrays, three doubles
// a point: a long series refused with little room left is refused with its steps, not as memory that ran out.
TEST(Lowess, IsRefusedBeforeItTakesItsWorkingArrays) {
    constexpr int kCount = 1 << 23;  // 64 MiB of doubles for each array
    Series x(kCount);
    for (int i = 0; i < kCount; ++i) x[i] = i;
    const Series y(kCount, 1.0);
    const std::uint64_t inUse = test::addressSpaceInUse();
    if (!test::addressSpaceCanBeLimited() || inUse == 0) GTEST_SKIP() << "the address space cannot be limited here";
    std::string refusal;
    {
        // Room for a pass's record of where each fit ends, an int a point, and not for two arrays of doubles.
        const test::AddressSpaceLimit limit{inUse + (std::uint64_t{96} << 20)};
        try {
            fitLowess(x, y, 0.25, 0);
        } catch (const std::length_error& error) {
            refusal = error.what();
        } catch (const std::bad_alloc&) {
            refusal = "out of memory";
        }
    }
    EXPECT_THAT(refusal, testing::EndsWith(" steps is refused: the most is " + std::to_string(kMaxLowessSteps) + "."));
}

}  // namespace
}  // namespace qlx

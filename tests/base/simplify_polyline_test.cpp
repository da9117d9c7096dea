/*
 * Checks which points of a polyline survive simplification, for small cases and for a long zigzag.
 */
#include "engine/base/simplify_polyline.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

using Series = std::vector<double>;

// The kept points are moved to the front and their number returned; the copies protect the
// caller's series.
Series keptX(Series xs, Series ys, double tolerance) {
    xs.resize(simplifyPolyline(xs, ys, tolerance));
    return xs;
}

TEST(SimplifyPolyline, DropsWhatIsWithinTheTolerance) {
    EXPECT_EQ(keptX({0, 1, 2}, {0, 0.1, 0}, 0.5), (Series{0, 2}));
    EXPECT_EQ(keptX({0, 1, 2}, {0, 0.1, 0}, 0.05), (Series{0, 1, 2}));
    EXPECT_EQ(keptX({0, 1, 2, 3}, {0, 0, NoValue, 0}, 0), (Series{0, 1, 3}));
    EXPECT_EQ(keptX({0, 5, 2}, {0, 0, 0}, 0.5), (Series{0, 5, 2}));  // it runs past the chord's end
}

TEST(SimplifyPolyline, TakesAMillionPoints) {
    Series xs(1'000'001);
    Series ys(xs.size());
    for (int i = 0; i < countOf(xs); ++i) {
        xs[i] = i;
        // The zigzag turns every 250,000 points, so just the turns and both ends should remain.
        ys[i] = std::abs(i % 500'000 - 250'000);
    }
    EXPECT_EQ(keptX(xs, ys, 0.5), (Series{0, 250'000, 500'000, 750'000, 1'000'000}));
}

}  // namespace
}  // namespace qlx

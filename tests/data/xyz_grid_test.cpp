/*
 * Checks that prepareXYZData works in place, turning a full grid into axes and row-ordered values
 * but merely compacting other points.
 */
#include "engine/data/xyz_grid.h"

#include <gtest/gtest.h>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

TEST(XYZGrid, SortsACompleteGridByRowThenColumn) {
    // The third point lacks y and is dropped; six remain, filling 3 columns by 2 rows.
    Values x{3, 1, 9, 2, 1, 3, 2}, y{20, 10, NoValue, 20, 20, 10, 10}, z{6, 1, 9, 5, 4, 3, 2};
    Values w{60, 10, 90, 50, NoValue, 30, 20};
    prepareXYZData(x, y, z, w);
    EXPECT_EQ(x, (Values{1, 2, 3}));
    EXPECT_EQ(y, (Values{10, 20}));
    EXPECT_EQ(z, (Values{1, 2, 3, 4, 5, 6}));
    // A missing w keeps its point.
    EXPECT_EQ(w, (Values{10, 20, 30, NoValue, 50, 60}));
}

TEST(XYZGrid, OnlyCompactsScatteredPoints) {
    // The last case has 2 by 2 points, but repeats two places.
    const std::pair<Values, Values> cases[] = {
        {{5, 5, 5, 5}, {1, 2, 3, 4}}, {{1, 2, 3, 4}, {5, 5, 5, 5}}, {{0, 0, 1, 1}, {0, 0, 1, 1}}};
    for (const auto& [xs, ys] : cases) {
        Values x = xs, y = ys, z{NoValue, 1, 2, 3, 4}, w;
        x.insert(x.begin(), 7);
        y.insert(y.begin(), 7);
        prepareXYZData(x, y, z, w);
        // Length stays five, padded with NoValue.
        EXPECT_EQ(x, (Values{xs[0], xs[1], xs[2], xs[3], NoValue}));
        EXPECT_EQ(z, (Values{1, 2, 3, 4, NoValue}));
    }
}

}  // namespace
}  // namespace qlx

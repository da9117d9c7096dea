/*
 * Checks the triangulation of scattered points and the resampling of grids against results known
 * beforehand. Triangulations are compared with a listed one, counted, or measured by their area;
 * interpolated values are compared with a plane, which a linear rule reproduces wherever it has
 * data. The final test gives random grids both to interpolateGrid and to a plain second
 * implementation written out here, and expects the two to agree. Output buffers are usually filled
 * with a marker first, so that elements left alone can be told from written ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/base/numeric.h"
#include "engine/threed/geometry/grid_resampling.h"
#include "engine/threed/geometry/triangulation.h"

namespace qlx {
namespace {

using Ints = std::vector<int>;
using Doubles = std::vector<double>;
using Triangles = std::vector<std::array<int, 3>>;

// Sorts the corners within each triangle and then the list, so that results compare equal whatever
// order they were found in. The turning direction of a triangle is lost by this.
Triangles sortedTriangles(const Ints& x, const Ints& y) {
    Triangles triangles = Triangulation(x, y).triangles();
    for (auto& triangle : triangles) std::ranges::sort(triangle);
    std::ranges::sort(triangles);
    return triangles;
}

// 0.25 and 0.5 are exact in binary, so whole coordinates give exact heights and a difference comes
// from the interpolation alone.
double plane(int x, int y) {
    return 3 + 0.25 * x - 0.5 * y;
}

// Point i is (kX[i], kY[i]), and the expected triangles name points by that index.
const Ints kX = {612, 972, 64,  199, 581, 482, 951, 664, 159, 315, 786, 472,
                 467, 719, 351, 298, 837, 740, 218, 558, 689, 678, 424, 975};
const Ints kY = {250, 946, 189, 179, 349, 230, 670, 115, 896, 858, 2,   541,
                 106, 257, 416, 453, 468, 927, 258, 187, 670, 946, 922, 880};

TEST(Triangulation, AgreesWithSciPyAtAnyScale) {
    // scipy.spatial.Delaunay(points).simplices
    const Triangles expected = {
        {0, 4, 5},    {0, 4, 13},   {0, 5, 19},   {0, 7, 13},   {0, 7, 19},   {1, 17, 21}, {1, 17, 23}, {2, 3, 12},
        {2, 3, 18},   {2, 8, 15},   {2, 10, 12},  {2, 15, 18},  {3, 5, 12},   {3, 5, 18},  {4, 5, 14},  {4, 11, 14},
        {4, 11, 20},  {4, 13, 16},  {4, 16, 20},  {5, 12, 19},  {5, 14, 18},  {6, 10, 16}, {6, 16, 20}, {6, 17, 20},
        {6, 17, 23},  {7, 10, 12},  {7, 10, 13},  {7, 12, 19},  {8, 9, 15},   {8, 9, 22},  {9, 11, 15}, {9, 11, 22},
        {10, 13, 16}, {11, 14, 15}, {11, 20, 22}, {14, 15, 18}, {17, 20, 21}, {20, 21, 22}};
    EXPECT_EQ(sortedTriangles(kX, kY), expected);

    // Shifting and scaling leave a Delaunay triangulation as it is, but the coordinates now span
    // up to 956 million. Products of two differences no longer fit 32 bits, and the fourth-degree
    // terms of an in-circle test no longer fit 64.
    Ints x = kX;
    Ints y = kY;
    for (Ints* positions : {&x, &y}) {
        for (int& position : *positions) position = (position - 500) * 1'000'000;
    }
    EXPECT_EQ(sortedTriangles(x, y), expected);
}

TEST(Triangulation, CopesWithDegeneratePoints) {
    EXPECT_TRUE(sortedTriangles({}, {}).empty());
    EXPECT_TRUE(sortedTriangles({4, 4, 4}, {1, 1, 1}).empty());
    EXPECT_TRUE(sortedTriangles({0, 1, 2, 3, 4, 5, 6}, {0, 2, 4, 6, 8, 10, 12}).empty());
    // Four points on one circle allow either diagonal; the expected one joins point 1 at (0, 1)
    // and point 2 at (1, 0).
    EXPECT_EQ(sortedTriangles({0, 0, 1, 1}, {0, 1, 0, 1}), (Triangles{{0, 1, 2}, {1, 2, 3}}));
    // Points 0 and 2 coincide at (5, 5); the triangle names the first of them.
    EXPECT_EQ(sortedTriangles({5, 0, 5, 0}, {5, 0, 5, 9}), (Triangles{{0, 1, 3}}));
    // The corners of the whole int range around one inner point give four triangles. A side is
    // 2^32 - 1 long, more than an int holds.
    EXPECT_EQ(sortedTriangles({INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0}, {INT_MIN, INT_MAX, INT_MIN, INT_MAX, 1}).size(),
              4u);
}

TEST(Triangulation, TilesASquareFullOfCollinearAndCocircularPoints) {
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        // The corners come first, so the hull is the full square in each round, even in the first
        // two, which add no points.
        Ints x = {0, 0, 7, 7};
        Ints y = {0, 7, 0, 7};
        // Up to 99 points fall on 64 lattice places, so the late rounds are certain to hold
        // duplicates.
        for (int i = 0; i < round / 2; ++i) {
            x.push_back(static_cast<int>(random() % 8));
            y.push_back(static_cast<int>(random() % 8));
        }
        const IntArray px = x;
        const IntArray py = y;
        int doubledArea = 0;
        for (const auto& [a, b, c] : sortedTriangles(x, y)) {
            // The cross product is twice the signed area, and the sign depends on the turn that
            // sorting has lost. The sum is a whole number, so it can be compared exactly: a gap
            // alone lowers it below 98, an overlap alone raises it.
            doubledArea += std::abs((px[b] - px[a]) * (py[c] - py[a]) - (py[b] - py[a]) * (px[c] - px[a]));
        }
        ASSERT_EQ(doubledArea, 2 * 7 * 7) << round;
    }
}

TEST(Triangulation, FillsOneTriangleWhicheverWayItTurns) {
    for (const int apex : {0, 4}) {
        Doubles out(25, NoValue);
        Triangulation(Ints{0, 2, 4}, Ints{4 - apex, apex, 4 - apex}).interpolate(Doubles(3, 0.1), {out, 5, 1}, true);
        // With the apex at (2, 4), the rows from the base up hold 5, 3, 3, 1 and 1 grid points,
        // edges included; the other triangle is its mirror image. The comparison is exact, so a
        // constant has to come back without rounding.
        EXPECT_EQ(std::ranges::count(out, 0.1), 13);
        EXPECT_EQ(std::ranges::count(out, NoValue), 12);
    }
}

TEST(Triangulation, ReproducesAPlane) {
    Doubles z;
    for (std::size_t i = 0; i < kX.size(); ++i) z.push_back(plane(kX[i], kY[i]));
    // The smooth variant only approaches the gradient in its four sweeps; z spans 540.
    for (const auto& [smooth, tolerance] : {std::pair(false, 1e-9), {true, 0.5}}) {
        Doubles out(100 * 100, NoValue);
        Triangulation(kX, kY).interpolate(z, {out, 100, 10}, smooth);
        // Element 0 is the point (0, 0), left of all input points. Element 5050 is (500, 500),
        // well inside; checking it keeps the loop below, which skips missing values, from passing
        // on an empty result.
        EXPECT_EQ(out[0], NoValue);
        EXPECT_NE(out[5050], NoValue);
        for (int i = 0; i < countOf(out); ++i) {
            const double value = DoubleArray(out)[i];
            if (value == NoValue) continue;
            ASSERT_NEAR(value, plane(i % 100 * 10, i / 100 * 10), tolerance);
        }
    }
}

TEST(GridResampling, ReproducesAPlaneInEveryDirection) {
    // Bits 1 and 2 reverse the x and y positions, bit 4 picks the smooth rule. z is filled after
    // the reversal, so it follows the positions in the order given.
    for (int variant = 0; variant < 8; ++variant) {
        Ints x = {-7, 3, 4, 20, 20, 33};
        Ints y = {6, 9, 24, 41, 50, 70};
        if (variant & 1) std::ranges::reverse(x);
        if (variant & 2) std::ranges::reverse(y);
        Doubles z;
        for (const int row : y) {
            for (const int column : x) z.push_back(plane(column, row));
        }
        // The output covers 0 to 40 both ways. Input columns end at 33, so 36 and 40 stay empty;
        // input rows begin at 6, so 0 and 4 do. The repeated 20 makes a segment without width.
        Doubles out(11 * 11, NoValue);
        interpolateGrid(x, y, z, {out, 11, 4}, (variant & 4) != 0);
        for (int i = 0; i < countOf(out); ++i) {
            const int column = i % 11 * 4;
            const int row = i / 11 * 4;
            ASSERT_NEAR(DoubleArray(out)[i], column <= 33 && row >= 6 ? plane(column, row) : NoValue, 1e-12) << variant;
        }
    }
}

TEST(GridResampling, SmoothCurveHasBlendedTangentsAndStraightEnds) {
    // Squares: the middle segment is exact; the outer ones end without curvature.
    const Ints positions = {0, 2, 4, 6};
    const Doubles squares = {0, 4, 16, 36};
    // The first segment rises by 4, and its end tangent is the mean of 4 and 12, which is 8. The
    // cubic 2t + 2t^3 has that slope at t = 1 and no curvature at t = 0; at t = 0.5 it gives 1.25.
    const Doubles expected = {0, 1.25, 4, 9, 16, 25.25, 36};
    Doubles row(7);
    interpolateGrid(positions, Ints{0}, squares, {row, 7, 1}, true);
    EXPECT_EQ(row, expected);
    Doubles column(7);
    interpolateGrid(Ints{0}, positions, squares, {column, 1, 1}, true);
    EXPECT_EQ(column, expected);
}

TEST(GridResampling, SingleLinesGoToTheNearestGridLine) {
    Doubles out(9, 0);
    // At step 10, position 7 is nearest to column 1 and 16 to row 2, which is element 2 * 3 + 1 =
    // 7.
    interpolateGrid(Ints{7}, Ints{16}, Doubles{5}, {out, 3, 10}, false);
    EXPECT_EQ(out, (Doubles{0, 0, 0, 0, 0, 0, 0, 5, 0}));
}

/// The resampling as its steps are written: every input row is resampled along x first.
Doubles plainGridResampling(Ints x, Ints y, Doubles z, Doubles out, int xCount, int step, bool smooth) {
    const int n = countOf(x);
    const int m = countOf(y);
    // z holds n values for each y, row after row. The reference lets the reversals below move
    // whole rows through pointers.
    const auto at = [&](int i, int j) -> double& { return z[static_cast<std::size_t>(j * n + i)]; };
    // From here on x ascends and y descends. Only the ends are compared, so the positions must
    // already be in order one way or the other.
    if (x.back() < x.front()) {
        std::ranges::reverse(x);
        for (int j = 0; j < m; ++j) std::reverse(&at(0, j), &at(0, j) + n);
    }
    if (y.back() > y.front()) {
        std::ranges::reverse(y);
        for (int j = 0; j < m / 2; ++j) std::swap_ranges(&at(0, j), &at(0, j) + n, &at(0, m - 1 - j));
    }
    const int rows = countOf(out) / xCount;
    const int maxX = (xCount - 1) * step;
    const int maxY = (rows - 1) * step;
    // Input that misses the output on one side leaves it untouched. This also keeps the nearest
    // column of a single x within the buffer.
    if (y.front() < 0 || y.back() > maxY || x.front() > maxX || x.back() < 0) return out;
    const auto ceilOf = [&](int p) { return static_cast<int>(std::ceil(double(p) / step)); };
    const auto nearest = [&](int p) { return static_cast<int>(std::floor((p + step / 2) / double(step))); };
    // A lone x fills its nearest column only in linear mode. In smooth mode the range c0 to c1 is
    // empty unless x lies on a grid line: 7 at step 10 gives 1 to 0.
    const bool single = n == 1 && !smooth;
    const int c0 = single ? nearest(x.front()) : std::max(0, ceilOf(x.front()));
    const int c1 = single ? c0 : std::min(x.back() / step, xCount - 1);
    // Skips rows beyond the last output line but keeps the closest one, which the first segment
    // needs. With maxY 40 and y 70, 50, 41, 24 it stops at 41.
    int first = 0;
    while (first + 1 < m && y[first] > maxY && y[first + 1] >= maxY) ++first;

    // The segment rule between entries k and k + 1 of positions p, with the values f; entries before `from` and past
    // the end are missing.
    const auto rule = [&](const Ints& p, int k, int from, const auto& f, int position) {
        // Along y both h and position - p[k] are negative, so t still runs from 0 to 1. The
        // callers skip segments where h is 0.
        const double h = p[k + 1] - p[k];
        const double t = (position - p[k]) / h;
        const double rise = f(k + 1) - f(k);
        if (!smooth) return (position - p[k]) * rise / h + f(k);
        const bool hasD1 = k > from && p[k - 1] != p[k];
        const bool hasD2 = k + 2 < countOf(p) && p[k + 2] != p[k + 1];
        double d1 = 0;
        double d2 = 0;
        if (hasD1) {
            const double h0 = p[k] - p[k - 1];
            // The nearer the neighbour, the more its slope counts: h = 2 and h0 = 6 give it a
            // weight of 2 / 8. Tangents are per unit of t, hence the factor h / h0.
            const double w = std::abs(h) / (std::abs(h0) + std::abs(h));
            d1 = w * (f(k) - f(k - 1)) * h / h0 + (1 - w) * rise;
        }
        if (hasD2) {
            const double h2 = p[k + 2] - p[k + 1];
            const double w = std::abs(h) / (std::abs(h2) + std::abs(h));
            d2 = w * (f(k + 2) - f(k + 1)) * h / h2 + (1 - w) * rise;
        }
        // In each case a + b + c equals rise, so the curve meets f(k + 1) at t = 1. Without
        // neighbours it is a straight line; with one, the curvature 2b + 6at is zero at the end
        // that has none.
        double a = 0, b = 0, c = rise;
        if (hasD1 && hasD2) {
            a = d1 + d2 - 2 * rise, b = 3 * rise - 2 * d1 - d2, c = d1;
        } else if (hasD1) {
            a = (d1 - rise) / 2, b = -3 * (d1 - rise) / 2, c = d1;
        } else if (hasD2) {
            a = (d2 - rise) / 2, b = 0, c = 1.5 * rise - 0.5 * d2;
        }
        return f(k) + c * t + b * t * t + a * t * t * t;
    };

    std::vector<Doubles> buffers(static_cast<std::size_t>(m), Doubles(static_cast<std::size_t>(xCount)));
    for (int j = 0; j < m; ++j) {
        Doubles& buffer = buffers[static_cast<std::size_t>(j)];
        const auto f = [&](int i) { return at(i, j); };
        int i = 0;
        for (; i + 1 < n && x[i] <= maxX; ++i) {
            if (x[i] == x[i + 1] || x[i + 1] <= 0) continue;
            // The range leaves out the line at x[i + 1], which belongs to the next segment; so of
            // two equal positions the later one supplies the value.
            for (int c = std::max(0, ceilOf(x[i])); c < std::min(ceilOf(x[i + 1]), xCount); ++c)
                buffer[static_cast<std::size_t>(c)] = rule(x, i, 0, f, c * step);
        }
        // i is now the last column or the first one past maxX. A last column lying on a grid line
        // was left out of the ranges above and is filled here.
        const int column = nearest(x[i]);
        if ((n == 1 || (x[i] <= maxX && x[i] % step == 0)) && column >= 0 && column < xCount)
            buffer[static_cast<std::size_t>(column)] = f(i);
    }
    const auto write = [&](int r, int c, double value) { out[static_cast<std::size_t>(r * xCount + c)] = value; };
    int j = first;
    for (; j + 1 < m && y[j] >= 0; ++j) {
        if (y[j] != y[j + 1] && y[j] > 0) {
            // y descends, so the lower row index comes from y[j + 1]. If that position lies on a
            // grid line, the line is written again later from the input row itself.
            for (int r = std::max(0, ceilOf(y[j + 1])); r < std::min(ceilOf(y[j]), rows); ++r) {
                for (int c = c0; c <= c1; ++c) {
                    const auto f = [&](int k) { return buffers[static_cast<std::size_t>(std::min(k, m - 1))][c]; };
                    write(r, c, rule(y, j, first, f, r * step));
                }
            }
        }
        if (y[j] % step == 0 && y[j] / step < rows)
            for (int c = c0; c <= c1; ++c) write(y[j] / step, c, buffers[static_cast<std::size_t>(j)][c]);
    }
    const int r = nearest(y[j]);
    if ((m == 1 || y[j] % step == 0) && r >= 0 && r < rows)
        for (int c = c0; c <= c1; ++c) write(r, c, buffers[static_cast<std::size_t>(j)][c]);
    return out;
}

// Random grids whose rows and columns stand closer than the output's, at its lines, apart, repeated, beyond it, in
// either order: each must give what the steps give, to the rounding of their sums.
TEST(GridResampling, FollowsThePlainStepsOnOrdinaryGrids) {
    std::mt19937 random(116);
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const auto positions = [&](int count, int step) {
        // Starts up to one step before the origin. About three gaps in four are at most half a
        // step and may be 0; the others reach almost three steps.
        Ints p{below(4 * step) - step};
        while (countOf(p) < count) p.push_back(p.back() + (below(4) == 0 ? below(3 * step) : below(step / 2 + 1)));
        if (below(2) == 0) std::ranges::reverse(p);
        return p;
    };
    for (int round = 0; round < 2000; ++round) {
        const int step = 1 + below(12);
        const int xCount = 1 + below(9);
        const int rows = 1 + below(9);
        const Ints x = positions(1 + below(7), step);
        const Ints y = positions(1 + below(30), step);
        Doubles z(x.size() * y.size());
        for (double& value : z) value = below(1000) / 8.0;
        const bool smooth = below(2) == 0;
        // Both functions start from the same fill, so an element that only one of them writes
        // shows up as a difference.
        const Doubles fill(static_cast<std::size_t>(xCount * rows), -1);
        const Doubles expected = plainGridResampling(x, y, z, fill, xCount, step, smooth);
        Doubles out = fill;
        interpolateGrid(x, y, z, {out, xCount, step}, smooth);
        for (std::size_t k = 0; k < out.size(); ++k) {
            ASSERT_NEAR(out[k], expected[k], 1e-9 * (1 + std::abs(expected[k])))
                << "round " << round << ", element " << k << (smooth ? ", smooth" : ", linear");
        }
    }
}

}  // namespace
}  // namespace qlx

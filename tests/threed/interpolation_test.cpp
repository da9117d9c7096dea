#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/base/numeric.h"
#include "engine/threed/geometry/grid_resampling.h"
#include "engine/threed/geometry/triangulation.h"

namespace qlx {
namespace {

using Ints = std::vector<int>;
using Doubles = std::vector<double>;
using Triangles = std::vector<std::array<int, 3>>;

Triangles sortedTriangles(const Ints& x, const Ints& y) {
    Triangles triangles = Triangulation(x, y).triangles();
    for (auto& triangle : triangles) std::ranges::sort(triangle);
    std::ranges::sort(triangles);
    return triangles;
}

double plane(int x, int y) {
    return 3 + 0.25 * x - 0.5 * y;
}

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
    EXPECT_EQ(sortedTriangles({0, 0, 1, 1}, {0, 1, 0, 1}), (Triangles{{0, 1, 2}, {1, 2, 3}}));
    EXPECT_EQ(sortedTriangles({5, 0, 5, 0}, {5, 0, 5, 9}), (Triangles{{0, 1, 3}}));
    EXPECT_EQ(sortedTriangles({INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0}, {INT_MIN, INT_MAX, INT_MIN, INT_MAX, 1}).size(),
              4u);
}

TEST(Triangulation, TilesASquareFullOfCollinearAndCocircularPoints) {
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        Ints x = {0, 0, 7, 7};
        Ints y = {0, 7, 0, 7};
        for (int i = 0; i < round / 2; ++i) {
            x.push_back(static_cast<int>(random() % 8));
            y.push_back(static_cast<int>(random() % 8));
        }
        const IntArray px = x;
        const IntArray py = y;
        int doubledArea = 0;
        for (const auto& [a, b, c] : sortedTriangles(x, y)) {
            doubledArea += std::abs((px[b] - px[a]) * (py[c] - py[a]) - (py[b] - py[a]) * (px[c] - px[a]));
        }
        ASSERT_EQ(doubledArea, 2 * 7 * 7) << round;
    }
}

TEST(Triangulation, FillsOneTriangleWhicheverWayItTurns) {
    for (const int apex : {0, 4}) {
        Doubles out(25, NoValue);
        Triangulation(Ints{0, 2, 4}, Ints{4 - apex, apex, 4 - apex}).interpolate(Doubles(3, 0.1), {out, 5, 1}, true);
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
    for (int variant = 0; variant < 8; ++variant) {
        Ints x = {-7, 3, 4, 20, 20, 33};
        Ints y = {6, 9, 24, 41, 50, 70};
        if (variant & 1) std::ranges::reverse(x);
        if (variant & 2) std::ranges::reverse(y);
        Doubles z;
        for (const int row : y) {
            for (const int column : x) z.push_back(plane(column, row));
        }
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
    interpolateGrid(Ints{7}, Ints{16}, Doubles{5}, {out, 3, 10}, false);
    EXPECT_EQ(out, (Doubles{0, 0, 0, 0, 0, 0, 0, 5, 0}));
}

}  // namespace
}  // namespace qlx

#include "engine/threed/geometry/contour_tracer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

using Doubles = std::vector<double>;

double tracedLength(const Doubles& grid, int width, double level, FlatMode mode) {
    ContourTracer tracer(grid, width);
    tracer.traceLevel(level, mode);
    double length = 0;
    for (const Polyline& line : tracer.polylines()) {
        for (std::size_t i = 1; i < line.x.size(); ++i) {
            length += std::hypot(line.x[i] - line.x[i - 1], line.y[i] - line.y[i - 1]);
        }
    }
    return length;
}

TEST(ContourTracer, ContoursOfAConeAreCircles) {
    Doubles cone;
    for (int i = 0; i < 101 * 101; ++i) cone.push_back(std::hypot(i % 101 - 50, i / 101 - 50));
    ContourTracer tracer(cone, 101);
    for (const double radius : {5.0, 16.3, 25.0, 49.5}) {  // the whole ones pass through grid points
        tracer.traceLevel(radius, FlatMode::kAtOrAbove);
        const std::vector<Polyline> lines = tracer.polylines();
        ASSERT_EQ(lines.size(), 1u) << radius;
        EXPECT_TRUE(lines[0].endsMeet());
        for (std::size_t i = 0; i < lines[0].x.size(); ++i) {
            EXPECT_NEAR(std::hypot(lines[0].x[i] - 50, lines[0].y[i] - 50), radius, 0.07);
        }
    }
}

TEST(ContourTracer, SaddlesCornersHolesAndFlats) {
    EXPECT_EQ(tracedLength({1, -1, -1, 1}, 2, 0, FlatMode::kExact), 2);
    EXPECT_EQ(tracedLength({0, 1, 1, 1}, 2, 0, FlatMode::kExact), 0);
    EXPECT_EQ(tracedLength({1, -1, 1, NoValue}, 2, 0, FlatMode::kExact), 0);
    EXPECT_EQ(tracedLength(Doubles(20 * 20, 7), 20, 7, FlatMode::kExact), 4 * 19);

    // A terrace one cell wide: the mode picks its lower edge, its upper edge or both.
    const Doubles terrace = {-1, 0, 0, 1, -1, 0, 0, 1};
    EXPECT_EQ(tracedLength(terrace, 4, 0, FlatMode::kExact), 4);
    EXPECT_EQ(tracedLength(terrace, 4, 0, FlatMode::kAtOrAbove), 3);
    EXPECT_EQ(tracedLength(terrace, 4, 0, FlatMode::kAtOrBelow), 3);
}

TEST(SegmentJoiner, JoinsAChainInAnyOrderAndDirection) {
    std::mt19937 random(1);
    std::vector<int> starts = {-4, -3, -2, -1, 0, 1, 2, 3};
    for (int round = 0; round < 100; ++round) {
        std::ranges::shuffle(starts, random);
        SegmentJoiner joiner;
        for (const int start : starts) {
            if (random() % 2) joiner.addSegment(start, -start, start + 0.01, -start);  // rounds to a point
        }
        for (const int start : starts) {
            const int from = start + static_cast<int>(random() % 2);
            const int to = 2 * start + 1 - from;
            joiner.addSegment(from, -from, to, -to);
        }
        std::vector<Polyline> lines = joiner.polylines({.offsetY = 10, .swapXY = true});
        ASSERT_EQ(lines.size(), 1u);
        if (lines[0].x[0] > 10) std::ranges::reverse(lines[0].x);
        EXPECT_EQ(lines[0].x, (Doubles{6, 7, 8, 9, 10, 11, 12, 13, 14}));
    }
}

}  // namespace
}  // namespace qlx

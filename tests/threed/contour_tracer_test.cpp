/*
 * Traces contour lines through grids of values and compares them with shapes known in advance and
 * with a second, plain tracer. PlainTracer finds the segments cell by cell and passes them to a
 * SegmentJoiner; the random test then demands the same polylines, point for point, from a
 * ContourTracer built with a list of levels and from one built without. Comparing whole point
 * lists also covers the order and direction of the joined lines, not just their shape. The random
 * generators have fixed seeds, so a failure repeats.
 */
#include "engine/threed/geometry/contour_tracer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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
        // A new level replaces the lines of the one before; otherwise the count below would grow
        // with each radius.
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
    // The saddle is crossed at all four edge midpoints and gives two lines of length 1. A level
    // that touches just one corner gives none, nor does a cell with a missing corner. The flat
    // grid is outlined along its border, four sides of 19 cells.
    EXPECT_EQ(tracedLength({1, -1, -1, 1}, 2, 0, FlatMode::kExact), 2);
    EXPECT_EQ(tracedLength({0, 1, 1, 1}, 2, 0, FlatMode::kExact), 0);
    EXPECT_EQ(tracedLength({1, -1, 1, NoValue}, 2, 0, FlatMode::kExact), 0);
    EXPECT_EQ(tracedLength(Doubles(20 * 20, 7), 20, 7, FlatMode::kExact), 4 * 19);

    // A terrace one cell wide: the mode picks its lower edge, its upper edge or both.
    const Doubles terrace = {-1, 0, 0, 1, -1, 0, 0, 1};
    // The flat cell's top and bottom lie on the border of the grid and count in every mode, which
    // makes 2. kAtOrAbove adds the edge beside -1, kAtOrBelow the edge beside 1 and kExact both,
    // hence 3, 3 and 4.
    EXPECT_EQ(tracedLength(terrace, 4, 0, FlatMode::kExact), 4);
    EXPECT_EQ(tracedLength(terrace, 4, 0, FlatMode::kAtOrAbove), 3);
    EXPECT_EQ(tracedLength(terrace, 4, 0, FlatMode::kAtOrBelow), 3);
}

/// The tracer's walk as its rules state it, step by step: the blocks whose range holds the level, and in them every
/// cell, its segments handed to a joiner in the order found.
class PlainTracer {
public:
    // The grid and the joiner are kept by reference and must outlive the tracer; the caller reads
    // the lines from the joiner after trace.
    PlainTracer(const Doubles& grid, int width, SegmentJoiner& joiner)
        : z_(grid), w_(width), rows_(static_cast<int>(grid.size()) / width), joiner_(joiner) {}

    void trace(double level, FlatMode mode) {
        level_ = level;
        mode_ = mode == FlatMode::kExact ? 0 : mode == FlatMode::kAtOrBelow ? -1 : 1;
        joiner_.clearPaths();
        for (int j = 0; j < (rows_ + 15) / 16; ++j) {
            for (int i = 0; i < (w_ + 15) / 16; ++i) {
                // A block has up to 16 cells but 17 points a side, because neighbouring blocks
                // share a row or column of points. Points 0 to 16 and 16 to 32 give the cells 1 to
                // 16 and 17 to 32, so no cell is missed or walked twice.
                const int x0 = 16 * i, x1 = std::min(16 * i + 17, w_), y0 = 16 * j, y1 = std::min(16 * j + 17, rows_);
                // The limits start crossed over, so a block of nothing but holes keeps least above
                // greatest and fails the range test below.
                double least = 1.7e300, greatest = -1.7e300;
                for (int y = y0; y < y1; ++y) {
                    for (int x = x0; x < x1; ++x) {
                        if (z(x, y) == NoValue) continue;
                        least = std::min(least, z(x, y));
                        greatest = std::max(greatest, z(x, y));
                    }
                }
                if (!(least <= level && level <= greatest)) continue;
                for (int r = y0 + 1; r < y1; ++r) {
                    for (int c = x0 + 1; c < x1; ++c) cell(c, r);
                }
            }
        }
    }

private:
    double z(int x, int y) const { return z_[static_cast<std::size_t>(y * w_ + x)]; }
    void add(double x1, double y1, double x2, double y2) { joiner_.addSegment(x1, y1, x2, y2); }
    static int sign(double v, double level) { return v > level ? 1 : v < level ? -1 : 0; }
    static bool between(double level, double a, double b) { return std::min(a, b) <= level && level <= std::max(a, b); }

    // Decides whether an edge lying on the level is drawn, given the values p and q on the far
    // side of the neighbouring cell. If both are on the level too, the neighbour continues the
    // plateau and the edge is hidden. Otherwise mode -1 wants neither value below the level, mode
    // 1 neither above it, and a hole shows the edge.
    bool flatEdgeVisible(double p, double q) const {
        const double L = level_;
        if (mode_ == 0) return !(p == L && q == L);
        if (p == NoValue || q == NoValue) return true;
        if (mode_ == -1) return p >= L && q >= L && !(p == L && q == L);
        return p <= L && q <= L && !(p == L && q == L);
    }
    // The test of r comes first: in the top row of cells r - 2 would be -1, outside the grid.
    bool aboveVisible(int c, int r) const { return r < 2 || flatEdgeVisible(z(c - 1, r - 2), z(c, r - 2)); }
    bool leftVisible(int c, int r) const { return c < 2 || flatEdgeVisible(z(c - 2, r - 1), z(c - 2, r)); }

    void cell(int c, int r) {
        const double L = level_;
        const double tl = z(c - 1, r - 1), tr = z(c, r - 1), bl = z(c - 1, r), br = z(c, r);
        if (tl == NoValue || tr == NoValue || bl == NoValue || br == NoValue) return;
        // Linear interpolation: with c = 1, tl = 0, tr = 4 and level 1, xTop is 1 - (-3 / -4) =
        // 0.25. Where both ends are equal the quotient is infinite or NaN, so a branch may use a
        // crossing only if the ends of its edge differ.
        const double xTop = c - (L - tr) / (tl - tr), xBot = c - (L - br) / (bl - br);
        const double yLeft = r - (L - bl) / (tl - bl), yRight = r - (L - br) / (tr - br);
        const int nEq = (tl == L) + (tr == L) + (bl == L) + (br == L);
        const int nUp = (tl > L) + (tr > L) + (bl > L) + (br > L);
        if (nEq == 0) {
            if (nUp == 0 || nUp == 4) return;
            // The left edge needs no test, since the level crosses an even number of edges: three
            // crossings here imply the fourth, a saddle, and a single one means that the line ends
            // on the left.
            const bool top = between(L, tl, tr), right = between(L, tr, br), bottom = between(L, bl, br);
            if (top && right && bottom) {
                add(xBot, r, xTop, r - 1);
                add(c - 1, yLeft, c, yRight);
            } else if (top && right) {
                add(c, yRight, xTop, r - 1);
            } else if (top && bottom) {
                add(xBot, r, xTop, r - 1);
            } else if (top) {
                add(c - 1, yLeft, xTop, r - 1);
            } else if (right && bottom) {
                add(c, yRight, xBot, r);
            } else if (right) {
                add(c - 1, yLeft, c, yRight);
            } else if (bottom) {
                add(c - 1, yLeft, xBot, r);
            }
            return;
        }
        if (nEq == 1) {
            if (nUp == 0 || nUp == 3) return;
            const int sTL = sign(tl, L), sTR = sign(tr, L), sBL = sign(bl, L), sBR = sign(br, L);
            // A corner on the level has sign 0 and its crossing falls on the corner itself, for
            // instance yLeft = r - 1 when tl == L. Where neither of these two tests holds, the
            // line cuts off the corner opposite the one on the level.
            if (sTL == sTR || sBL == sBR) {
                add(c - 1, yLeft, c, yRight);
            } else if (sTL == sBL || sTR == sBR) {
                add(xBot, r, xTop, r - 1);
            } else if (tl == L) {
                add(c, yRight, xBot, r);
            } else if (tr == L) {
                add(c - 1, yLeft, xBot, r);
            } else if (bl == L) {
                add(c, yRight, xTop, r - 1);
            } else {
                add(c - 1, yLeft, xTop, r - 1);
            }
            return;
        }
        if (nEq == 2) {
            // Set when the mode may leave this cell's edge out. In the terrace with kAtOrAbove,
            // the cell from 0 to 1 has nUp 2, looks beyond its left edge, finds the plateau and
            // does not draw the edge.
            const bool check = (mode_ == -1 && nUp == 0) || (mode_ == 1 && nUp == 2);
            // Only top and left edges are drawn here, so that an edge shared by two cells is added
            // once, by the lower or right one.
            if (tl == L && tr == L) {
                if (!check || aboveVisible(c, r)) add(c - 1, r - 1, c, r - 1);
            } else if (tl == L && bl == L) {
                if (!check || leftVisible(c, r)) add(c - 1, r - 1, c - 1, r);
            }
            // The other two corners now lie on opposite sides, so a line runs from the middle of
            // the level edge to the crossing opposite, or along the diagonal.
            if (nUp == 1) {
                if (tl == L && tr == L) add(xBot, r, c - 0.5, r - 1);
                if (tl == L && bl == L) add(c - 1, r - 0.5, c, yRight);
                if (tl == L && br == L) add(c - 1, r - 1, c, r);
                if (tr == L && br == L) add(c - 1, yLeft, c, r - 0.5);
                if (tr == L && bl == L) add(c - 1, r, c, r - 1);
                if (bl == L && br == L) add(c - 0.5, r, xTop, r - 1);
            }
        } else if (nEq == 3) {
            const bool check = (mode_ == -1 && nUp == 0) || (mode_ == 1 && nUp == 1);
            if (tl == L && tr == L && (!check || aboveVisible(c, r))) add(c - 1, r - 1, c, r - 1);
            if (tl == L && bl == L && (!check || leftVisible(c, r))) add(c - 1, r - 1, c - 1, r);
        } else {
            if (aboveVisible(c, r)) add(c - 1, r - 1, c, r - 1);
            if (leftVisible(c, r)) add(c - 1, r - 1, c - 1, r);
        }
        // No cell below will draw this edge as its top: there is none, or it has a hole and
        // returns early. The row test has to come first, as r + 1 may lie outside the grid.
        if (bl == L && br == L && (r == rows_ - 1 || z(c - 1, r + 1) == NoValue || z(c, r + 1) == NoValue)) {
            add(c - 1, r, c, r);
        }
        if (tr == L && br == L && (c >= w_ - 1 || z(c + 1, r - 1) == NoValue || z(c + 1, r) == NoValue)) {
            add(c, r - 1, c, r);
        }
    }

    const Doubles& z_;
    int w_;
    int rows_;
    SegmentJoiner& joiner_;
    double level_ = 0;
    int mode_ = 0;
};

TEST(ContourTracer, TracesAsTheRulesSayInAnyOrderOfLevels) {
    // Ordinary grids: smooth or rough, with plateaus and values on the levels, with or without holes, in shapes that
    // cut blocks anywhere; levels traced in any order, again, and beside levels that the tracer was not told of.
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + static_cast<int>(random() % 45);
        const int rows = 1 + static_cast<int>(random() % 45);
        const bool rough = round % 2 == 0;
        const bool steps = round % 3 == 0;
        Doubles grid;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < width; ++x) {
                double v = rough ? static_cast<double>(random() % 1000) / 100 : 5 + 4 * std::sin(x / 7.0 + y / 5.0);
                // Values in halves fall exactly on every second of the quarter-step levels below,
                // which puts plateaus on the level.
                if (steps) v = std::floor(v * 2) / 2;
                if (round % 4 == 1 && random() % 20 == 0) v = NoValue;
                grid.push_back(v);
            }
        }
        Doubles told;
        for (double level = 0; level <= 10; level += 0.25) told.push_back(level);
        std::ranges::shuffle(told, random);
        told.resize(told.size() / 2);
        Doubles traced = told;
        traced.push_back(3.14159);  // not told
        traced.push_back(told.front());
        std::ranges::shuffle(traced, random);

        // Told of the levels and not: the walk through the crossed cells and the walk through the blocks.
        ContourTracer toldTracer(grid, width, told);
        ContourTracer untoldTracer(grid, width);
        SegmentJoiner plain;
        PlainTracer walk(grid, width, plain);
        for (const double level : traced) {
            const FlatMode mode =
                std::array{FlatMode::kExact, FlatMode::kAtOrBelow, FlatMode::kAtOrAbove}[random() % 3];
            walk.trace(level, mode);
            const std::vector<Polyline> expected = plain.polylines();
            for (ContourTracer* tracer : {&toldTracer, &untoldTracer}) {
                tracer->traceLevel(level, mode);
                const std::vector<Polyline> actual = tracer->polylines();
                ASSERT_EQ(actual.size(), expected.size()) << round << " " << level;
                for (std::size_t i = 0; i < expected.size(); ++i) {
                    ASSERT_EQ(actual[i].x, expected[i].x) << round << " " << level << " " << i;
                    ASSERT_EQ(actual[i].y, expected[i].y) << round << " " << level << " " << i;
                }
            }
        }
    }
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
            // The other end of the same unit segment: start -4 and from -3 give -4.
            const int to = 2 * start + 1 - from;
            joiner.addSegment(from, -from, to, -to);
        }
        std::vector<Polyline> lines = joiner.polylines({.offsetY = 10, .swapXY = true});
        ASSERT_EQ(lines.size(), 1u);
        // The direction may depend on the order of joining, so a line that starts at 14 is turned
        // round.
        if (lines[0].x[0] > 10) std::ranges::reverse(lines[0].x);
        EXPECT_EQ(lines[0].x, (Doubles{6, 7, 8, 9, 10, 11, 12, 13, 14}));
    }
}

TEST(SegmentJoiner, ClearedPathsLeaveNoOpenEndBehind) {
    // Segments on a small lattice meet at many points, three or four at a time, and close loops: after each clear the
    // joiner must join as a new one does.
    std::mt19937 random(2);
    SegmentJoiner reused;
    for (int round = 0; round < 200; ++round) {
        SegmentJoiner fresh;
        reused.clearPaths();
        for (int i = 0; i < 1 + round * 3; ++i) {
            // Only 72 different segments exist, so the later rounds, with up to 598, also add the
            // same segment again.
            const double x = static_cast<double>(random() % 6), y = static_cast<double>(random() % 6);
            const bool across = random() % 2 == 0;
            for (SegmentJoiner* joiner : {&fresh, &reused})
                joiner->addSegment(x, y, across ? x + 1 : x, across ? y : y + 1);
        }
        const std::vector<Polyline> expected = fresh.polylines();
        const std::vector<Polyline> actual = reused.polylines();
        ASSERT_EQ(actual.size(), expected.size()) << round;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(actual[i].x, expected[i].x) << round;
            ASSERT_EQ(actual[i].y, expected[i].y) << round;
        }
    }
}

}  // namespace
}  // namespace qlx

/*
 * Draws small shapes and checks the pixels they leave, either against values worked out by hand or
 * against a second renderer that must reach the same picture by another route. Fills collect edges
 * in the renderer's shape and then paint it, while lines, rectangles and triangles are drawn by
 * single calls. Pixels that triangles cover in part are held as samples until they are committed,
 * so those tests commit before they read such pixels. The randomised tests use fixed seeds and
 * report the round, so a failure can be repeated.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <random>

#include "engine/raster/segment.h"
#include "tests/raster/renderer.h"

namespace qlx::test {
namespace {

// Joins each corner to the next, and the last back to the first through the remainder, so the
// outline is closed. Both lists must have the same length.
void addPolygon(DrawBMP::BMPShape& shape, const Doubles& xs, const Doubles& ys) {
    for (size_t i = 0; i < xs.size(); ++i) {
        const size_t next = (i + 1) % xs.size();
        shape.addLine(xs[i], ys[i], xs[next], ys[next], kTransparent, false);
    }
}

// Adds up the opaque share of each pixel, so a smooth edge counts in part: a transparency of 128
// adds 127 / 255, about half a pixel.
double coveredArea(const DrawBMP& renderer) {
    double area = 0;
    for (const Color pixel : pixelsOf(renderer)) area += 1 - (pixel >> 24) / 255.0;
    return area;
}

// A transparency is sixteen times the uncovered sixteenths, with a fully clear pixel at 255: 3, 8
// and 13 uncovered sixteenths give 48, 128 and 208.
TEST(EdgeFill, CoversBySixteenths) {
    const auto square = makeRenderer(7, 7);
    // The sides run through the centres of columns 1 and 5, which are therefore half covered. Row
    // 1, at the top, is filled and row 5, at the bottom, is not, so shapes stacked on each other
    // do not share a row.
    square->polygon(Doubles{1, 5.0004, 5, 1}, Doubles{1.0004, 1, 5, 5}, kTransparent, kBlack);
    EXPECT_EQ(sketchOf(*square), (Rows{".......", ".+###+.", ".+###+.", ".+###+.", ".+###+.", ".......", "......."}));
    EXPECT_EQ(transparenciesOfRow(*square, 1), (Ints{255, 128, 0, 0, 0, 128, 255}));

    // An edge of slope 3 meets row 1 at x = 3. A pixel further is 1 / sqrt(10) deeper: 13, 8 and 3 sixteenths.
    const auto wedge = makeRenderer(7, 3);
    wedge->polygon(Doubles{-9, 0, 6, -9}, Doubles{0, 0, 2, 2}, kTransparent, kBlack);
    EXPECT_EQ(transparenciesOfRow(*wedge, 1), (Ints{0, 0, 48, 128, 208, 255, 255}));
}

TEST(EdgeFill, InteriorOnlyAndAliased) {
    const auto renderer = makeRenderer(5, 5);
    // The edges stay in the shape after a fill, so the three fills below paint the same square
    // without adding it again.
    addPolygon(renderer->shape(), {0, 4, 4, 0}, {0, 0, 4, 4});
    renderer->setAntiAlias(false, 0);
    renderer->shape().fill(kBlack, false, true);
    renderer->setAntiAlias(true, 0);
    // Interior only leaves out the pixels on the outline: columns 0 and 4 and row 0 stay black.
    // Row 4, where the lower edge lies, was not filled in the first place.
    renderer->shape().fill(kRed, true, true);
    EXPECT_EQ(sketchOf(*renderer), (Rows{"#####", "#rrr#", "#rrr#", "#rrr#", "....."}));

    renderer->setClipRect(0, 2, 4, 2);
    renderer->shape().fill(kBlue, true, true);
    EXPECT_EQ(sketchOf(*renderer)[2], "#bbb#") << "the clip's first row is not the shape's";
}

// Crossings are paired from the left. Row 20 meets the edges near x = 9.5, 13.3, 26.7 and 30.5, so
// the spans between the first two and the last two are filled, and x = 20 falls in the gap.
TEST(EdgeFill, LeavesTheMiddleOfAStarEmpty) {
    const auto renderer = makeRenderer(41, 41);
    renderer->polygon(Doubles{20, 32, 1, 39, 8}, Doubles{0, 36, 14, 14, 36}, kTransparent, kBlack);
    EXPECT_EQ(renderer->getPixel(20, 8), kBlack);
    EXPECT_EQ(renderer->getPixel(20, 20), kTransparent);
}

// Twenty level edges meet no row and add no pixel, but they raise the count from 7 to 27, past the
// twenty above which the fill picks its edges from a sorted list. Both ways must agree.
TEST(EdgeFill, ManyEdgesGiveThePixelsOfFew) {
    std::mt19937 random(3);
    for (int round = 0; round < 100; ++round) {
        Doubles xs(7);
        Doubles ys(7);
        // Quarter steps from -5 to 24.75, so corners fall on pixel centres and also beyond every
        // side of the bitmap.
        for (Doubles* values : {&xs, &ys}) std::ranges::generate(*values, [&] { return random() % 120 / 4.0 - 5; });
        const auto few = makeRenderer(20, 20);
        const auto many = makeRenderer(20, 20);
        for (int i = 0; i < 20; ++i) many->shape().addLine(0, i, 5, i, kTransparent, false);
        for (DrawBMP* renderer : {few.get(), many.get()}) {
            addPolygon(renderer->shape(), xs, ys);
            renderer->shape().fill(0x40FF0000, false, true);
        }
        ASSERT_EQ(pixelsOf(*few), pixelsOf(*many)) << round;
    }
}

// The fill passes by the rows between two straight edges too close to cover a pixel. An edge far to the right of the
// bitmap, over the rows of the shape, crosses each row last and unpaired, so it changes no pixel; but it makes the fill
// sweep every row.
void expectRowsPassedByOnlyWhereBlank(const std::function<void(DrawBMP::BMPShape&)>& addEdges, double top,
                                      double bottom, bool interiorOnly, bool antiAlias, bool dashed, int round) {
    const auto swept = makeRenderer(64, 64);
    const auto passed = makeRenderer(64, 64);
    for (DrawBMP* renderer : {swept.get(), passed.get()}) {
        renderer->setAntiAlias(antiAlias, 0);
        renderer->dashLineColor(kDynamicColor, 0x40FF0000, 0x02010301);
        addEdges(renderer->shape());
        // A square that starts below the top of the shape, and level edges that meet no row: with more than twenty
        // edges, those that the rows meet are found from a list sorted by their tops.
        if (round % 4 == 2) {
            addPolygon(renderer->shape(), {40.5, 52.5, 52.5, 40.5}, {top + 3.5, top + 3.5, top + 9.5, top + 9.5});
            if (round % 8 == 2) {
                for (int i = 0; i < 20; ++i) renderer->shape().addLine(0, i, 5, i, kTransparent, false);
            }
        }
    }
    // Only this renderer gets the far edge. It has to span all the rows of the shape, from top to
    // bottom, or some of them could still be passed by and the comparison would prove less.
    swept->shape().addLine(1e4, top, 1e4, bottom, kTransparent, true);
    // A dash counts each pixel that it is asked for, drawn or not.
    const Color fill = dashed ? kDynamicColor : 0x40FF0000;
    for (DrawBMP* renderer : {swept.get(), passed.get()}) renderer->shape().fill(fill, interiorOnly, true);
    ASSERT_EQ(pixelsOf(*passed), pixelsOf(*swept)) << round;
}

// Builds thin sectors, closed by a chord or by an arc, and hands them to the comparison above with
// their vertical extent. Angles are in degrees, clockwise from the top, as the sine and the
// negated cosine show.
TEST(EdgeFill, SliversPassByOnlyRowsThatTheyLeaveUncovered) {
    std::mt19937 random(6);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    for (int round = 0; round < 400; ++round) {
        const double cx = uniform(0, 60);
        const double cy = uniform(0, 60);
        const double radius = uniform(2, 90);
        const double start = uniform(0, 360);
        // The exponent is uniform, not the angle, so tiny sweeps come up as often as large ones:
        // the range runs from 0.0001 to about 32 degrees.
        const double sweep = std::pow(10, uniform(-4, 1.5));  // degrees: from far below a pixel to several
        // A sector that runs past 360 ends at a smaller angle than it starts: 350 plus 20 gives
        // 10. The tests for top and bottom below rely on this.
        const double end = std::fmod(start + sweep, 360);
        const auto pointAt = [&](double angle) {
            const double radians = angle * std::numbers::pi / 180;
            return std::pair{cx + radius * std::sin(radians), cy - radius * std::cos(radians)};
        };
        const auto [xa, ya] = pointAt(start);
        const auto [xb, yb] = pointAt(end);
        const bool arc = round % 2;
        const bool exact = round % 4 == 1;
        const auto addSector = [&](DrawBMP::BMPShape& shape) {
            if (arc) {
                shape.addArc(cx, cy, radius, radius, start, end, xa, ya, xb, yb, kTransparent, false);
            } else {
                shape.addLine(xa, ya, xb, yb, kTransparent, false);
            }
            shape.addLine(xb, yb, cx, cy, kTransparent, exact);
            shape.addLine(cx, cy, xa, ya, kTransparent, exact);
        };
        // An arc through 0 or 180 degrees reaches further up or down than its end points. From 350
        // to 10 it touches cy - radius, which neither end does, so the extent has to be taken from
        // the circle.
        const bool passesTop = arc && end < start;
        const bool passesBottom = arc && (end < start ? start < 180 || end > 180 : start < 180 && end > 180);
        const double top = passesTop ? cy - radius : std::min({cy, ya, yb});
        const double bottom = passesBottom ? cy + radius : std::max({cy, ya, yb});
        // The remainders by 3, 5 and 7 mix interior only, smoothing and dashes with both kinds of
        // sector, instead of tying an option to one kind.
        expectRowsPassedByOnlyWhereBlank(addSector, top, bottom, round % 3 == 0, round % 5 != 0, round % 7 == 3, round);
    }
}

// Each pair gives an arc that crosses the top, the bottom, both or neither at least once in the
// list, and a chord closes it. The area is compared with that of an elliptical segment, a b (s -
// sin s) / 2 for a sweep s in radians.
TEST(EdgeFill, ArcsAreCutAtTopAndBottom) {
    const auto pointAt = [](double angle) {
        const double radians = angle * std::numbers::pi / 180;
        return std::pair{50 + 40 * std::sin(radians), 40 - 30 * std::cos(radians)};
    };
    for (const auto& [start, end] : {std::pair{20, 160}, {90, 270}, {300, 60}, {100, 50}, {300, 250}, {200, 0}}) {
        const auto renderer = makeRenderer(100, 80);
        const auto [xa, ya] = pointAt(start);
        const auto [xb, yb] = pointAt(end);
        renderer->shape().addArc(50, 40, 40, 30, start, end, xa, ya, xb, yb, kTransparent, false);
        renderer->shape().addLine(xb, yb, xa, ya, kTransparent, true);
        renderer->shape().fill(kBlack, false, true);
        // Adding 360 before the remainder keeps a sweep over the top positive: 300 to 60 gives 120
        // degrees, and an expected area of about 737.
        const double sweep = (end - start + 360) % 360 * std::numbers::pi / 180;
        EXPECT_NEAR(coveredArea(*renderer), 40 * 30 * (sweep - std::sin(sweep)) / 2, 45) << start << " to " << end;
    }
}

// A line at y = 2.25 lies three quarters in row 2 and one quarter in row 3, hence 63 and 191
// between the ends. The end pixels are weaker: 63 becomes 126 and 191 becomes 221.
TEST(Lines, ShareTheirCoverageBetweenRowsAndWeakenTheirEnds) {
    const auto thin = makeRenderer(4, 5);
    thin->line(0, 2.25, 3, 2.25, kBlack, 1);
    EXPECT_EQ(transparenciesOfRow(*thin, 1), (Ints{255, 255, 255, 255}));
    EXPECT_EQ(transparenciesOfRow(*thin, 2), (Ints{126, 63, 63, 126}));
    EXPECT_EQ(transparenciesOfRow(*thin, 3), (Ints{221, 191, 191, 221}));

    const auto wide = makeRenderer(6, 4);
    // Width 3 around x = 2.25 spans 0.75 to 3.75, and pixel 1 spans 0.5 to 1.5. So column 1 is
    // covered by three quarters, columns 2 and 3 in full and column 4 by one quarter.
    wide->line(2.25, 3, 2.25, 0, kBlack, 3);
    EXPECT_EQ(transparenciesOfRow(*wide, 1), (Ints{255, 63, 0, 0, 191, 255}));

    const auto translucent = makeRenderer(3, 1);
    translucent->line(0, 0, 2, 0, 0x40000000, 1);
    EXPECT_EQ(transparenciesOfRow(*translucent, 0), (Ints{128, 64, 128}));
}

// An even width cannot be centred on a row of pixels, so the extra one goes to the left as seen
// along the line. Going right from (0, 1) that is row 0; going left from (3, 1) it is row 2.
TEST(Lines, EvenWidthsLeanLeftOfTheirDirection) {
    const auto renderer = makeRenderer(10, 3);
    renderer->line(0, 1, 1, 1, kRed, 2);
    renderer->line(3, 1, 2, 1, kGreen, 2);
    renderer->line(5, 0, 5, 2, kBlue, 2);
    renderer->line(9, 2, 9, 0, kBlack, 2);
    EXPECT_EQ(sketchOf(*renderer), (Rows{"rr...bb.##", "rrgg.bb.##", "..gg.bb.##"}));
}

// Covers the extremes: a line without length marks the pixel nearest to it, (4, 1); an end at
// -1e300 still draws the part inside the bitmap; and a NaN coordinate draws nothing.
TEST(Lines, DiagonalsPointsAndFarEnds) {
    const auto renderer = makeRenderer(6, 4);
    renderer->line(0, 0, 2, 2, kBlack, 1);
    renderer->line(4.3, 0.6, 4.3, 0.6, kRed, 1);
    renderer->line(-1e300, 3, 3, 3, kBlue, 1);
    renderer->line(0, 0, NAN, 2, kGreen, 1);
    EXPECT_EQ(sketchOf(*renderer), (Rows{"#.....", ".#..r.", "..#...", "bbbb.."}));
}

// The small bitmap is a window on the large one, shifted by 20 in both directions, and its line is
// drawn from the other end. Being cut at the window's border must not shift the remaining pixels.
TEST(Lines, ClippingAndDirectionDoNotMoveThem) {
    std::mt19937 random(4);
    const auto any = [&] { return static_cast<double>(random() % 60); };
    for (int round = 0; round < 400; ++round) {
        const double x1 = any(), y1 = any(), x2 = any(), y2 = any();
        const auto whole = makeRenderer(60, 60);
        const auto part = makeRenderer(20, 20);
        for (DrawBMP* renderer : {whole.get(), part.get()}) renderer->setAntiAlias(round % 2, 0);
        whole->line(x1, y1, x2, y2, kBlack, 1);
        part->line(x2 - 20, y2 - 20, x1 - 20, y1 - 20, kBlack, 1);
        // Two pixels along each border of the window are left out of the comparison.
        for (int y = 2; y < 18; ++y) {
            for (int x = 2; x < 18; ++x) {
                // A rounding error may tip a smooth line by one sixteenth.
                ASSERT_NEAR(part->getPixel(x, y) >> 24, whole->getPixel(x + 20, y + 20) >> 24, 16) << round;
            }
        }
    }
}

// A line of one pixel in a plain colour has a walk of its own; one in a brush of that same colour everywhere takes
// the walk of every other line.
TEST(Lines, ThinPlainLinesGiveThePixelsOfBrushedOnes) {
    std::mt19937 random(7);
    // Steps of a sixteenth from -8 to just under range - 8. With 56 and 46 the ends lie up to 8
    // pixels outside the 40 by 30 bitmap on every side.
    const auto any = [&](int range) { return static_cast<double>(random() % (range * 16)) / 16 - 8; };
    // Opaque, translucent, almost opaque and clear words. They serve both as the line's colour and
    // as the background, since blending depends on both.
    const auto anyColor = [&]() -> Color {
        const Color rgb = random() & 0xFFFFFF;
        switch (random() % 4) {
            case 0: return rgb;
            case 1: return rgb | static_cast<Color>(1 + random() % 254) << 24;
            case 2: return rgb | 0x01000000;
            default: return kTransparent;
        }
    };
    for (int round = 0; round < 400; ++round) {
        Colors background(40 * 30);
        std::ranges::generate(background, anyColor);
        const auto plain = makeRenderer(40, background);
        const auto brushed = makeRenderer(40, background);
        const Color color = anyColor();
        // Both stops, at 0 and 256, have the same colour, so the brush yields that colour at every
        // pixel wherever its axis lies.
        brushed->gradientColor(kDynamicColor, 0, 0, 1, 0,
                               Ints{0, static_cast<int>(color), 256, static_cast<int>(color)}, false);
        const double x1 = any(56), y1 = any(46), x2 = any(56), y2 = any(46);
        for (DrawBMP* renderer : {plain.get(), brushed.get()}) {
            renderer->setAntiAlias(round % 7 != 0, 0);
            if (round % 3 == 0) renderer->setClipRect(5, 3, 30, 25);
        }
        plain->line(x1, y1, x2, y2, color, 1);
        brushed->line(x1, y1, x2, y2, kDynamicColor, 1);
        ASSERT_EQ(pixelsOf(*plain), pixelsOf(*brushed)) << round;
    }
}

// Alone, the level segment fills columns 0 to 3 of rows 1 to 5, and the upright one starts at row
// 3. Pixel (4, 2) belongs to neither: it comes from the join that rounds the outer corner.
TEST(Lines, RightAnglesGetAJoin) {
    const auto renderer = makeRenderer(7, 7);
    renderer->lineSegment(0, 3, 3, 3, kBlack, 5);
    renderer->lineSegment(3, 3, 3, 6, kBlack, 5);
    EXPECT_EQ(sketchOf(*renderer), (Rows{".......", "####...", "#####..", "######.", "######.", "######.", ".#####."}));

    renderer->setBgColor(kTransparent);
    renderer->setLastSegment(0, 3, 3, 3, 5);
    // Clearing paints over the remembered segment in the background colour. The segment drawn next
    // gets no join to it, or (4, 2) would be black again in row 2.
    renderer->clearLastSegment();
    renderer->lineSegment(3, 3, 3, 6, kBlack, 5);
    EXPECT_EQ(sketchOf(*renderer)[2], ".......");
}

// The colours are given as left, top, right and bottom, and the level sides own the corners. The
// coordinates 0.4 and 3.5 round to columns 0 and 4.
TEST(Rectangles, EachSideHasItsColor) {
    const auto renderer = makeRenderer(5, 4);
    renderer->rect(0.4, 0, 3.5, 3, {}, {kRed, kGreen, kBlue, kBlack}, kWhite);
    EXPECT_EQ(sketchOf(*renderer), (Rows{"ggggg", "rwwwb", "rwwwb", "#####"}));

    const auto flat = makeRenderer(3, 1);
    // Top and bottom fall on the same row here. It must be blended once, since a second pass would
    // leave less than 128.
    flat->rect(0, 0, 2, 0, {}, EdgeColors::all(0x80000000), kTransparent);
    EXPECT_EQ(transparenciesOfRow(*flat, 0), (Ints{128, 128, 128}));
}

// Square rectangles drawn together leave the pixels of each drawn in turn: narrow ones in opaque colours, which are
// painted by their columns from the last, among others, over any background, within any clip and line width, and
// over the super-pixels of a triangle.
TEST(Rectangles, TogetherTheyLeaveThePixelsOfEachInTurn) {
    std::mt19937 random(5);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto color = [&]() -> Color {
        const unsigned kind = random() % 10;
        const Color palette[] = {kRed, kGreen, kBlue, kBlack};
        return kind < 6   ? palette[random() % 4]
               : kind < 8 ? Color(random() & kWhite)
               : kind < 9 ? 0x80FF00FF
                          : kTransparent;
    };
    for (int round = 0; round < 400; ++round) {
        Colors background(24 * 16);
        for (Color& pixel : background) pixel = round % 3 ? kWhite : random() % 2 ? random() & kWhite : 0x40336699;
        const auto together = makeRenderer(24, background);
        const auto inTurn = makeRenderer(24, background);
        for (DrawBMP* renderer : {together.get(), inTurn.get()}) {
            renderer->setClipRect(round % 4, round % 5, 23 - round % 3, 15 - round % 6);
            renderer->setLineWidth(round % 7 ? 1 : 2);
            if (round % 11 == 0) renderer->exactPolygon(Doubles{2.3, 9.7, 5.1}, Doubles{1.2, 4.4, 13.8}, kBlue);
        }
        std::vector<DrawBMP::SquareRect> rects(1 + random() % 60);
        for (DrawBMP::SquareRect& rect : rects) {
            const double x = uniform(-3, 26);
            // One rectangle in five is up to 8 wide, and a negative width puts x2 to the left of
            // x1. The corners must therefore be accepted in either order, as y2 may lie above y1
            // too.
            const double width = random() % 5 ? uniform(0, 3.5) : uniform(-8, 8);
            const double y = uniform(-4, 20);
            rect = {x, y, x + width, random() % 4 ? uniform(-4, 20) : y, color(), random() % 4 ? color() : kRed};
            if (random() % 5 == 0) rect.fillColor = rect.edgeColor;
            inTurn->rect(rect.x1, rect.y1, rect.x2, rect.y2, {}, EdgeColors::all(rect.edgeColor), rect.fillColor);
        }
        together->squareRects(rects);
        // Compared before the commit and again after it: rounds with a triangle still hold
        // samples, and a difference in those might show only once they are averaged.
        ASSERT_EQ(pixelsOf(*together), pixelsOf(*inTurn)) << round;
        together->commitSuperPixels();
        inTurn->commitSuperPixels();
        ASSERT_EQ(pixelsOf(*together), pixelsOf(*inTurn)) << round;
    }
}

// The fill is a brush that belongs to the parent, passed to the child as a colour word. The
// rounded corner blends blue into red, and doing so must not change what that word stands for in
// the child.
TEST(Rectangles, CornerShadingHidesNoBrushOfTheParent) {
    const auto parent = makeRenderer(1, 1);
    const Color green = parent->zoneColor(kDynamicColor, false, 0, kGreen, kGreen);
    const auto child = createDrawBMP(nullptr, parent.get());
    child->enableSubDraw();
    child->setSize(30, 30, kTransparent);
    child->rect(0, 0, 29, 29, {10, 0, 0, 0}, {kRed, kBlue, kRed, kRed}, green);
    EXPECT_EQ(child->getPixel(15, 15), kGreen);
    EXPECT_EQ(child->getColorAt(green, 0, 0), kGreen);
    EXPECT_EQ(child->getPixel(0, 0), kTransparent);
    // (4, 2) and (2, 4) lie on the arc, two and four tenths of the way from the top colour to the left one.
    EXPECT_NEAR(child->getPixel(4, 2) & 0xFF, 204, 14);
    // The blend follows the depth, y out of the radius of 10, so blue keeps 0.8 of 255 at (4, 2),
    // or 204, and 0.6 here, or 153. Blending by angle would give about 150 at (4, 2), outside the
    // tolerance.
    EXPECT_NEAR(child->getPixel(2, 4) & 0xFF, 153, 14);
}

TEST(FloodFills, StayInsideTheirRegion) {
    const auto renderer = makeRenderer(5, {kWhite, kBlack, kWhite, kWhite, kWhite,  //
                                           kWhite, kBlack, kWhite, kBlack, kWhite,  //
                                           kWhite, kRed, kBlack, kWhite, kWhite});
    // The brush is white on row 0, the colour being replaced. Pixel (2, 1) is reached only by way
    // of that row, so the fill has to pass through pixels whose colour it does not change, and
    // still come to an end.
    renderer->floodFill(3, 2, renderer->zoneColor(kDynamicColor, true, 0, kGreen, kWhite));
    EXPECT_EQ(sketchOf(*renderer), (Rows{"w#www", "w#g#g", "wr#gg"}));
    // This fill stops at black alone, so it crosses from white into the red pixel at (1, 2). The
    // column on the left is closed off by black everywhere else.
    renderer->fillToBorder(0, 0, 0x80000000, kBlack);
    EXPECT_EQ(sketchOf(*renderer), (Rows{"+#www", "+#g#g", "++#gg"}));
    EXPECT_EQ(renderer->getPixel(0, 2), 0x808080U);
}

// The square's sides run through pixel centres. Pixel (4, 2) has 8 of 16 samples black, which
// gives 0x80, and the corner (4, 4) has 4, which leaves 255 * 12 / 16, or 0xBF.
TEST(Triangles, AverageTheirSamplesWithoutSeams) {
    const auto renderer = makeRenderer(6, 6, kWhite);
    renderer->exactPolygon(Doubles{1, 4, 4, 1}, Doubles{1, 1, 4, 4}, kBlack);
    EXPECT_EQ(renderer->getPixel(2, 2), kBlack) << "the halves complete each other at once";
    renderer->commitSuperPixels();
    EXPECT_EQ(sketchOf(*renderer), (Rows{"wwwwww", "w++++w", "w+##+w", "w+##+w", "w++++w", "wwwwww"}));
    EXPECT_EQ(renderer->getPixel(4, 2), 0x808080U);
    EXPECT_EQ(renderer->getPixel(4, 4), 0xBFBFBFU);
}

// Red covers the left half of pixel (1, 1), then green its upper half, replacing four red samples.
// The rectangle comes before the commit, so its blue has to reach the waiting samples too.
TEST(Triangles, OverlapSampleBySample) {
    const auto renderer = makeRenderer(3, 3, kBlack);
    renderer->exactPolygon(Doubles{-9, 1, 1, -9}, Doubles{-9, -9, 9, 9}, kRed);
    renderer->exactPolygon(Doubles{-9, 9, 9, -9}, Doubles{-9, -9, 1, 1}, kGreen);
    renderer->rect(0, 0, 2, 2, {}, EdgeColors::all(0x800000FF), 0x800000FF);
    renderer->commitSuperPixels();
    // Eight green, four red and four black samples, each under 127 / 256 of blue.
    EXPECT_EQ(renderer->getPixel(1, 1), 0x20407FU);
}

// Brightness falls by 1 / 16 a column and is constant down a column. At x = 4 it is 0.75 of 200,
// or 0x96, and at x = 2 it is 0.875 of 200, or 0xAF; (6, 6) lies beyond the slanted side.
TEST(Triangles, InterpolateBrightness) {
    for (const bool antiAlias : {true, false}) {
        const auto renderer = makeRenderer(9, 9);
        renderer->setAntiAlias(antiAlias, 0);
        renderer->gouraudTriangle(0, 0, 1, 8, 0, 0.5, 0, 8, 1, 0xC8C8C8);
        EXPECT_EQ(renderer->getPixel(4, 1), 0x969696U);
        EXPECT_EQ(renderer->getPixel(2, 4), 0xAFAFAFU);
        EXPECT_EQ(renderer->getPixel(6, 6), kTransparent);
    }
}

// The limit in vector instructions must give what the clamp gives, bit for bit: beside the limits, for zeros of
// either sign, for infinities and for NaN.
TEST(Triangles, LimitTheirCoordinatesAsTheClampDoes) {
    const double far = raster::kFarthestCoordinate;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double value :
         {0.0, -0.0, 1.5, -1.5, far, -far, std::nextafter(far, 0.0), std::nextafter(far, 2 * far),
          std::nextafter(-far, 0.0), std::nextafter(-far, -2 * far), 1e300, -1e300, infinity, -infinity, nan, -nan}) {
        const double limited = raster::limitCoordinate(value);
        const double clamped = raster::limitCoordinateByClamp(value);
        // Comparing bits tells 0.0 from -0.0, which == holds equal, and lets a NaN match itself,
        // which == does not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(limited), std::bit_cast<std::uint64_t>(clamped)) << value;
    }
}

// The radii go to the top left and the bottom right corner, so the picture must stay the same when
// turned by 180 degrees, which reading the pixels backwards checks.
TEST(Background, RoundsEachCornerByItsRadius) {
    const auto renderer = makeRenderer(40, 40, kRed);
    renderer->roundCorners(16, 0, 16, 0, kTransparent);
    EXPECT_EQ((Colors{renderer->getPixel(0, 0), renderer->getPixel(39, 0), renderer->getPixel(0, 39)}),
              (Colors{kTransparent, kRed, kRed}));
    const Colors pixels = pixelsOf(*renderer);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), pixels.rbegin()));
    // The arc runs through pixel centres and is itself drawn, which makes the radius 16.5.
    EXPECT_NEAR(1600 - coveredArea(*renderer), 2 * 16.5 * 16.5 * (1 - std::numbers::pi / 4), 8);
}

// The bitmap grows by the offset, from 2 by 2 to 4 by 3, and the picture moves down a row because
// the shadow rises. The clear pixel casts no shadow and shows the white background, as (3, 1)
// does.
TEST(Background, HardShadowIsACopyOfTheShape) {
    const auto renderer = makeRenderer(2, {kRed, kRed, kRed, kTransparent});
    renderer->applyDropShadow(kBlack, 2, -1, 0, kWhite);
    EXPECT_EQ(sketchOf(*renderer), (Rows{"ww##", "rr#w", "rwww"}));
}

/// One pass of a Gaussian blur along the rows of a square, tap by tap, which also transposes it.
Ints blurAndTranspose(const Ints& values, int size, int radius) {
    // Taps beyond an end repeat the end value. At radius 1 the weights are 1353, 10000 and 1353,
    // so 255, 255, 0 gives 227 in the middle, the division cutting off the fraction. The radius
    // must not be zero, as the weight divides by it.
    Ints blurred(values.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int sum = 0;
            int total = 0;
            for (int i = -radius; i <= radius; ++i) {
                const auto weight = static_cast<int>(std::lround(10000 * std::exp(-2.0 * i * i / (radius * radius))));
                sum += weight * values[y * size + std::clamp(x + i, 0, size - 1)];
                total += weight;
            }
            blurred[x * size + y] = sum / total;
        }
    }
    return blurred;
}

// Predicts the shadow's transparency from that of the picture, surrounded by a clear margin as
// wide as the radius, because the blur spreads that far.
TEST(Background, SoftShadowIsAGaussianBlur) {
    constexpr int kSide = 6;
    std::mt19937 random(5);
    for (int radius = 1; radius < 6; ++radius) {
        const int size = kSide + 2 * radius;
        Colors picture(kSide * kSide);
        Ints mask(size * size, 255);
        for (int i = 0; i < kSide * kSide; ++i) {
            picture[i] = random() % 2 ? 0 : random() % 256 << 24;
            mask[(i / kSide + radius) * size + i % kSide + radius] = static_cast<int>(picture[i] >> 24);
        }
        // The first pass blurs the rows and swaps the axes; the second blurs what were the columns
        // and swaps them back.
        mask = blurAndTranspose(blurAndTranspose(mask, size, radius), size, radius);

        // The shadow falls clear of the picture.
        const auto renderer = makeRenderer(kSide, picture);
        // The blur reaches radius pixels back towards the picture, so an offset of kSide + radius
        // makes the mask begin at column kSide, just past it.
        renderer->applyDropShadow(kBlack, kSide + radius, 0, radius, kTransparent);
        for (int i = 0; i < size * size; ++i) {
            ASSERT_EQ(renderer->getPixel(kSide + i % size, i / size) >> 24, static_cast<Color>(mask[i])) << radius;
        }
    }
}

}  // namespace
}  // namespace qlx::test

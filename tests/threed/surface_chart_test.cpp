/*
 * Draws small surface charts and checks them by the colour of single pixels, by the data values
 * read back at a pixel, or by the message of a refusal. The fixture's chart has two flat colours,
 * so a pixel shows at once on which side of 5 its value lies. Typically a test sets data and
 * options, after which colorAt and valuesAt draw the chart and look up a data position. Tests that
 * try several cases call reset() in between, since settings would otherwise carry over. The
 * closing test feeds random and extreme data to charts of its own.
 */
#include "engine/threed/surface/surface_chart.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <tuple>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/base/refused_allocation.h"
#include "engine/chart/axis/color_axis.h"
#include "engine/chart/axis/mark.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/grid_values.h"
#include "tests/support/one_attribute_handler.h"

namespace qlx {
namespace {

using test::OneAttribute;
using test::tabulate;
using testing::DoubleNear;
using testing::HasSubstr;
using testing::Pointwise;
using Doubles = std::vector<double>;

constexpr Color kRed = 0xFF0000;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0x0000FF;
constexpr Color kYellow = 0xFFFF00;
constexpr Color kWhite = 0xFFFFFF;

// Six positions, so a grid with this side both ways holds 36 values, row by row with x running
// fastest.
const Doubles kSide{0, 2, 4, 6, 8, 10};

// Runs from 1 at (0, 0) to 9 at (10, 10), inside the z axis. Being linear, it has the same value
// at a point whichever samples it is interpolated from.
double slope(double x, double y) {
    return 0.6 * x + 0.2 * y + 1;
}

/// A box without walls whose axes run from 0 to 10, seen from above. The surface is unlit: red below 5, blue above.
class SurfaceChartTest : public testing::Test {
protected:
    SurfaceChartTest() { reset(); }

    void reset() {
        chart = createSurfaceChart(300, 300);
        chart->setPlotRegion(150, 150, 200, 200, 100);
        chart->setViewAngle(90, 0);
        chart->setPerspective(0);
        chart->setWallVisibility(false, false, false);
        // Ambient light alone at full strength keeps the colours of the scale unchanged, so pixels
        // can be compared for equality.
        chart->setLighting(1, 0, 0, 8);
        for (Axis* axis : {chart->xAxis(), chart->yAxis(), chart->zAxis()}) axis->setLinearScale(0, 10, 5);
        chart->colorAxis()->setColorScale(Doubles{0, kRed, 5, kBlue, 10});
    }

    void setSlope() { chart->setData(kSide, kSide, tabulate(kSide, kSide, slope)); }

    // Each call draws the chart before it asks for coordinates, so they match the picture. z
    // matters once the view is tilted; from straight above, without perspective, each height falls
    // on the same pixel.
    Color colorAt(double x, double y, double z = 0) {
        DrawArea* area = chart->makeChart();
        return area->getPixel(chart->getXCoor(x, y, z), chart->getYCoor(x, y, z));
    }

    // Gives x, y, z and the value that colours the surface, or nothing where the pixel misses it.
    Doubles valuesAt(double x, double y, double z = 0) {
        chart->makeChart();
        return chart->getValuesAtPixel(chart->getXCoor(x, y, z), chart->getYCoor(x, y, z)).toVector();
    }

    std::unique_ptr<SurfaceChart> chart;
};

TEST_F(SurfaceChartTest, EveryFormOfDataReproducesAPlane) {
    const Doubles descending{10, 7, 4, 0};
    const Doubles unsorted{4, 10, 0, 7};
    Doubles withHole = tabulate(kSide, kSide, slope);
    // Element 14 is column 2 of row 2, the point (4, 4).
    withHole[14] = NAN;
    Doubles counted(11);
    // Without x the columns count from 0, so eleven of them reach the axis end at 10.
    std::iota(counted.begin(), counted.end(), 0);
    struct Case {
        const char* name;
        Doubles x, y, z;
        int samples = 0;
    };
    // The last two cases have as many z values as x and y values, so they are separate points;
    // grids would need 25 and 9 values. Their heights follow slope too: 4.4 = 0.6 * 4 + 0.2 * 5 +
    // 1.
    const Case cases[] = {
        {"grid", kSide, kSide, tabulate(kSide, kSide, slope)},
        {"resampled", kSide, unsorted, tabulate(kSide, unsorted, slope), 17},
        {"descending", descending, kSide, tabulate(descending, kSide, slope)},
        {"unsorted", unsorted, descending, tabulate(unsorted, descending, slope)},
        {"without x", {}, kSide, tabulate(counted, kSide, slope)},
        {"with a hole", kSide, kSide, withHole},
        {"scattered", {0, 10, 0, 10, 4}, {0, 0, 10, 10, 5}, {1, 7, 3, 9, 4.4}},
        {"three points", {0, 10, 0}, {0, 0, 10}, {1, 7, 3}},
    };
    for (const Case& c : cases) {
        reset();
        chart->setData(c.x, c.y, c.z);
        chart->setInterpolation(c.samples, -1, false);
        // slope(3, 2) is 1.8 + 0.4 + 1 = 3.2. It is expected twice because z also serves as the
        // colour value when no W is given.
        EXPECT_THAT(valuesAt(3, 2), Pointwise(DoubleNear(0.01), Doubles{3, 2, 3.2, 3.2})) << c.name;
        EXPECT_EQ(colorAt(3, 2), kRed) << c.name;
        EXPECT_THAT(valuesAt(11, 2), testing::IsEmpty()) << c.name;
    }
}

TEST_F(SurfaceChartTest, ColoursChangeWithinATriangleAndFollowW) {
    const Doubles ends{0, 10};
    chart->setData(ends, ends, Doubles{0, 10, 0, 10});
    EXPECT_EQ(colorAt(4.8, 2), kRed);
    EXPECT_EQ(colorAt(5.2, 2), kBlue);

    reset();
    // The missing W at (0, 0) has to act as 0, the z there, for W to equal y over the square. The
    // colours then divide along y = 5, while z still follows x.
    chart->setData(ends, ends, Doubles{0, 10, 0, 10}, Doubles{NoValue, 0, 10, 10});
    EXPECT_EQ(colorAt(8, 4.8), kRed);
    EXPECT_EQ(colorAt(2, 5.2), kBlue);
    EXPECT_THAT(valuesAt(3, 7), Pointwise(DoubleNear(0.01), Doubles{3, 7, 3, 7}));
}

// From -9e307 at x = 0 to 9e307 at x = 10 the values change by more than the largest double; 0 lies at x = 5.
TEST_F(SurfaceChartTest, ColoursOfValuesThatSpanMoreThanTheLargestDouble) {
    const Doubles ends{0, 10};
    chart->zAxis()->setLinearScale(-9e307, 9e307, 3e307);
    chart->colorAxis()->setColorScale(Doubles{-9e307, kRed, 0, kBlue, 9e307});
    chart->setData(ends, ends, Doubles{-9e307, 9e307, -9e307, 9e307});
    // The value at x = 4.8 is 0.04 * -9e307 = -3.6e306, just below the change of colour at 0.
    EXPECT_EQ(colorAt(4.8, 2), kRed);
    EXPECT_EQ(colorAt(5.2, 2), kBlue);
    EXPECT_EQ(colorAt(9, 8), kBlue);
}

TEST_F(SurfaceChartTest, LightsEachSideAsItIsTold) {
    // A level surface seen from 30 degrees above or below meets the light at cos 60.
    struct Case {
        double elevation;
        void (*setBack)(SurfaceChart&);
        double red;
    };
    // The front gives 0.5 + 0.6 * cos 60 = 0.8, and a back colour must not alter it. By default
    // the back has half of that, 0.4; with its own lighting it has 0.1 + 0.2 * 0.5 = 0.2; with its
    // own colour it shows that colour unlit.
    const Case cases[] = {
        {30, [](SurfaceChart& c) { c.setBackSideColor(0x110000); }, 0.8 * 255},
        {-30, [](SurfaceChart&) {}, 0.4 * 255},
        {-30, [](SurfaceChart& c) { c.setBackSideLighting(0.1, 0.2, 0, 8); }, 0.2 * 255},
        {-30, [](SurfaceChart& c) { c.setBackSideColor(0x110000); }, 0x11},
    };
    for (const int mode : {kSmoothShading, kTriangularShading, kRectangularShading}) {
        for (const Case& c : cases) {
            reset();
            chart->setViewAngle(c.elevation, 20);
            chart->setShadingMode(mode);
            chart->setLighting(0.5, 0.6, -1, -1);
            c.setBack(*chart);
            chart->setData(kSide, kSide, Doubles(36, 2));
            // Red sits in the top byte of the colour, so the tolerance of 0x10000 is one level of
            // red.
            EXPECT_NEAR(colorAt(5, 5, 2), std::round(c.red) * 0x10000, 0x10000) << mode << " " << c.red;
        }
    }
}

TEST_F(SurfaceChartTest, LinesLieWhereTheyBelongWhicheverWayTheAxesRun) {
    const Doubles uneven{0, 1, 3, 10};
    for (const bool reversed : {false, true}) {
        reset();
        chart->xAxis()->setReverse(reversed);
        chart->setData(uneven, uneven, tabulate(uneven, uneven, slope));
        chart->xAxis()->addMark(2, kGreen)->setLineWidth(3);
        chart->zAxis()->addMark(8, kYellow)->setLineWidth(3);
        // This line is at y = 1 + (7 - 3) * 0.5 = 3 where x is 7, between the nodes of the uneven
        // grid.
        chart->addSurfaceLine(Doubles{3, 9}, Doubles{1, 4}, 0x111111, 3);
        // The -1 puts the line on the back, so from above (8, 6) keeps the surface's blue: its
        // value is 4.8 + 1.2 + 1 = 7.
        chart->addSurfaceLine(Doubles{0, 10}, Doubles{6, 6}, 0x222222, 3, -1);
        // The corners come in descending order. (5, 8) is the middle of the zone and (4, 8) lies
        // on its border.
        chart->addSurfaceZone(6, 9, 4, 7, 0x333333, 0x444444, 3);
        EXPECT_EQ(colorAt(2, 5), kGreen);
        // slope(9, 8) is 5.4 + 1.6 + 1 = 8, so the z mark passes here as a contour.
        EXPECT_EQ(colorAt(9, 8), kYellow);
        EXPECT_EQ(colorAt(7, 3), 0x111111u);
        EXPECT_EQ(colorAt(8, 6), kBlue) << "a line for the back";
        EXPECT_EQ(colorAt(5, 8), 0x333333u);
        EXPECT_EQ(colorAt(4, 8), 0x444444u);
    }
}

TEST_F(SurfaceChartTest, ARidgeHidesTheLinesBehindItOnEitherSide) {
    for (const double elevation : {20, -20}) {
        reset();
        // Seen from below, the level part lies at the top and the ridge hangs down from it, so the
        // ridge points towards the viewer in both views.
        const double ground = elevation > 0 ? 0 : 10;
        chart->setViewAngle(elevation, 0);
        chart->setBackSideBrightness(1);
        // The ridge stands on the left half only.
        chart->setData(kSide, kSide, tabulate(kSide, kSide, [&](double x, double y) {
                           return y == 4 && x < 5 ? 10 - ground : ground;
                       }));
        chart->yAxis()->addMark(9, kGreen)->setLineWidth(3);
        EXPECT_EQ(colorAt(8, 9, ground), kGreen);
        EXPECT_NE(colorAt(2, 9, ground), kGreen);
        // The pixel of the hidden point belongs to the near slope of the ridge, which climbs from
        // y = 2 to y = 4, and that is the y read back.
        EXPECT_LT(valuesAt(2, 9, ground).at(1), 4);
    }
}

TEST_F(SurfaceChartTest, TheProjectionLiesOnTheFloorAndWiresLeaveCellsOpen) {
    for (const double elevation : {20, -20}) {
        reset();
        // The projection lies on the end of the box away from the viewer, and the level surface is
        // put at the other end. Its value is therefore 10 seen from above and 0 from below, which
        // gives the projection blue or red.
        const double floor = elevation > 0 ? 0 : 10;
        chart->setViewAngle(elevation, 0);
        chart->setData(kSide, kSide, Doubles(36, 10 - floor));
        chart->addXYProjection();
        chart->xAxis()->addMark(3, kGreen)->setLineWidth(3);
        EXPECT_EQ(colorAt(5, 5, floor), elevation > 0 ? kBlue : kRed);
        EXPECT_EQ(colorAt(3, 5, floor), kGreen);
    }
    for (const int mode : {kTriangularFrame, kRectangularFrame}) {
        reset();
        setSlope();
        chart->setShadingMode(mode, 3);
        EXPECT_EQ(colorAt(10, 5), kBlue);
        // (1, 1) is the middle of the first cell. A triangular frame draws a diagonal through it;
        // a rectangular one leaves the background visible.
        EXPECT_EQ(colorAt(1, 1), mode == kTriangularFrame ? kRed : kWhite);
    }
}

TEST_F(SurfaceChartTest, AFineTexturedSurfaceKeepsItsColoursAfterItsChartHasGone) {
    setSlope();
    chart->setInterpolation(300);
    chart->setSurfaceTexture(chart->patternColor(std::vector{static_cast<int>(kTransparent)}, 1));
    chart->addSurfaceZone(1, 1, 2, 2, kGreen);
    // This reference keeps the drawing alive when the chart is destroyed on the next line; the
    // pixels are read only after that.
    const Ref<DrawArea> area{chart->makeChart()};
    chart.reset();
    // The next dynamic colour shows how many are taken: the number has to stay small although the
    // surface is sampled 300 times along an axis.
    EXPECT_LT(area->allocDynamicColor(), kDynamicColor + 16);
    // Data 0 to 10 spans 200 pixels around 150, so a unit is 20 pixels: (80, 220) is the data
    // point (1.5, 1.5) inside the zone, (110, 210) is (3, 2) and (230, 70) is (9, 9).
    EXPECT_EQ(area->getPixel(80, 220), kGreen);
    EXPECT_EQ(area->getPixel(110, 210), kRed);
    EXPECT_EQ(area->getPixel(230, 70), kBlue);
}

TEST_F(SurfaceChartTest, FillsItsDynamicArea) {
    setSlope();
    chart->makeChart();
    // The marker dynamic=' is 9 characters long, and stoi stops at the quote after the number.
    const auto idOf = [](const std::string& map) { return std::stoi(map.substr(map.find("dynamic='") + 9)); };
    // The second image map takes a new id, which makes this one out of date; a lookup with it must
    // return -1. With the current id, 0 means the chart beside the surface and 1 the surface.
    const int oldId = idOf(chart->getHTMLImageMap("u"));
    const std::string map = chart->getHTMLImageMap("u", "{none}");
    EXPECT_THAT(map, testing::AllOf(HasSubstr("0,0,299,299"), HasSubstr("href=\"u\"")));

    OneAttribute handler("{x|1} {yy|1} {={z}*2|1} {other}");
    EXPECT_EQ(chart->lookupLayerAt(oldId, 110, 210, handler), -1);
    EXPECT_EQ(chart->lookupLayerAt(idOf(map), 10, 10, handler), 0);
    EXPECT_EQ(chart->lookupLayerAt(idOf(map), 110, 210, handler), 1);
    // At (3, 2) z is 3.2, which the expression doubles. A name that is not known stays in the text
    // as written.
    EXPECT_EQ(handler.text, "3.0 2.0 6.4 {other}");
}

// Sixteen million samples took 5.9 GB for a PNG and 7.5 GB for an SVG with mesh lines; beyond the bound of samples
// the surface is refused with its count before any is sampled, as are its own samples of a grid with a hole.
TEST_F(SurfaceChartTest, ASurfaceOfTooManySamplesIsRefusedWithItsCount) {
    const test::AddressSpaceLimit limit{std::uint64_t{4} << 30};
    // Returns the message of a refusal, or "drawn". Another exception, such as a plain failure to
    // allocate, is not caught and fails the test.
    const auto refusalOf = [&](int format) -> std::string {
        try {
            chart->makeChart(format);
        } catch (const RefusedAllocation& refused) {
            return refused.what();
        }
        return "drawn";
    };
    const auto refusal = [](const char* samples) {
        return std::string("A resampled surface of ") + samples + " samples is refused: the most is 2097152.";
    };
    const Doubles side{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto wave = [](double x, double y) { return 5 + 4 * std::sin(x) * std::cos(y / 2); };
    // The products are 4096 * 4096, then INT_MAX squared, where -1 rows means as many as columns
    // and the count needs 64 bits, and 1048577 * 2, which is just 2 above the bound.
    for (const auto& [columns, rows, text] :
         {std::tuple{4096, 4096, refusal("16777216")}, std::tuple{INT_MAX, -1, refusal("4611686014132420609")},
          std::tuple{(1 << 20) + 1, 2, refusal("2097154")}}) {
        reset();
        chart->setData(side, side, tabulate(side, side, wave));
        chart->setInterpolation(columns, rows);
        chart->setSurfaceDataGrid(kGreen);
        EXPECT_EQ(refusalOf(kSVG), text) << columns << " by " << rows;
    }
    // An ordinary size must still be drawn, so the bound does not refuse resampling as such.
    reset();
    chart->setData(side, side, tabulate(side, side, wave));
    chart->setInterpolation(40, 40);
    EXPECT_EQ(refusalOf(kSVG), "drawn");
    EXPECT_FALSE(chart->getValuesAtPixel(150, 150).empty());

    // A grid with a hole is resampled at its own size, here 1500 by 1500 over the axes' 0 to 10.
    Doubles wide(1500);
    for (std::size_t i = 0; i < wide.size(); ++i) wide[i] = static_cast<double>(i) / 150;
    Doubles z(wide.size() * wide.size(), 1.0);
    // One missing value is enough to have the whole grid resampled.
    z[7] = NoValue;
    reset();
    chart->setData(wide, wide, z);
    EXPECT_EQ(refusalOf(kPNG), refusal("2250000"));

    // A complete grid is drawn as it is given: one of 5000 by 5000 ran to 4.9 GB and then ran out of memory, naming no
    // size. Beyond the bound of its vertices it is refused with their count before any is placed.
    Doubles columns(3073);
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i] = static_cast<double>(i) / 400;
    // One position fewer than the columns: 3073 * 3072 is 9440256, exactly one row of 3072 above
    // the bound of 3072 * 3072.
    const Doubles rows(columns.begin(), columns.end() - 1);
    reset();
    chart->setData(columns, rows, Doubles(columns.size() * rows.size(), 1.0));
    EXPECT_EQ(refusalOf(kPNG), "A surface grid of 9440256 points is refused: the most is 9437184.");

    // A data grid, a projection, a texture and a zone more than double what each vertex records, and the bound falls
    // by as much: 3072 * 3072 * 370 / 870 vertices, rounded down.
    const Doubles half(columns.begin(), columns.begin() + 2100);
    // 2100 * 2100 is 4410000, which is below the bound of a bare grid; it is the options set here
    // that lead to the refusal.
    reset();
    chart->setData(half, half, Doubles(half.size() * half.size(), 1.0));
    chart->setSurfaceDataGrid(kGreen);
    chart->addXYProjection();
    chart->setSurfaceTexture(0x80FFFFFF);
    chart->addSurfaceZone(1, 1, 2, 2, 0x80FF0000, kTransparent, 1);
    EXPECT_EQ(refusalOf(kPNG), "A surface grid of 4410000 points is refused: the most is 4013515.");
}

TEST(SurfaceChartInput, AnyDataGivesAChart) {
    // The first seven are small ordinary numbers. Two rounds in three draw from these alone; each
    // third round draws from the whole list, with missing, infinite and huge values.
    const double values[] = {0, 1, 2, 3, 4, 5, -1, 1e-300, NoValue, NAN, INFINITY, 1e308, -1e308};
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        const auto series = [&](unsigned longest) {
            // Lengths start at 0 and are drawn separately, so x, y, z and w seldom fit together.
            Doubles result(random() % (longest + 1));
            for (double& value : result) value = values[random() % (round % 3 ? 7 : std::size(values))];
            return result;
        };
        const auto chart = createSurfaceChart(80, 60);
        const Doubles x = series(6), y = series(6), z = series(30), w = series(3);
        chart->setData(x, y, z, w);
        const int samples = std::array{0, 0, 5, INT_MAX}[random() % 4];
        chart->setInterpolation(samples);
        chart->setShadingMode(round % 5);
        // The angles run far past a full turn: round 299 gives 2093 and 3289 degrees.
        chart->setViewAngle(round * 7, round * 11);
        chart->setContourColor(kSameAsMainColor);
        chart->setSurfaceAxisGrid(kRed);
        chart->setSurfaceDataGrid(kBlue);
        chart->addXYProjection(round % 2 ? 0 : INT_MIN);
        chart->addSurfaceLine(x, y, kGreen, 1);
        chart->addSurfaceZone(0, 0, values[round % std::size(values)], 2, kGreen, kRed);
        try {
            // The format changes every five rounds while the shading mode changes every round, so
            // each mode is drawn in both formats.
            EXPECT_FALSE(chart->makeChart(std::array{kBMP, kSVG}[round / 5 % 2]).empty());
        } catch (const RefusedAllocation&) {
            EXPECT_EQ(samples, INT_MAX);  // where data is resampled
        }
        // Runs after a refused drawing as well, so a lookup must also cope with a chart that was
        // never finished.
        chart->getValuesAtPixel(40, 30);
    }
}

}  // namespace
}  // namespace qlx

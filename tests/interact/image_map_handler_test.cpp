/*
 * Feeds HTML image maps to a handler and checks which area answers for a point and which
 * attributes that area then yields. A handler is built from the map's text, asked for a point with
 * getHotSpot, and then read by key or by index, so what it yields belongs to the last point asked.
 * Areas marked dynamic need a chart passed along with the point, which decides whether it is hit
 * and supplies the values. Handwritten maps cover shapes, decoding and precedence; maps made by a
 * surface chart cover the dynamic areas.
 */
#include "engine/interact/image_map_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/chart/axis/axis.h"
#include "engine/chart/base/multi_chart.h"
#include "engine/threed/surface/surface_chart.h"
#include "tests/support/grid_values.h"

namespace qlx {
namespace {

/// "key=value|" for each attribute of the area under the point.
std::string attributesAt(const std::string& map, double x, double y) {
    const auto handler = createImageMapHandler(map.c_str());
    // Must come before the keys are read, as it selects the area they describe. The number it
    // returns is not needed here.
    handler->getHotSpot(x, y);
    std::string text;
    // The keys are numbered from 0, and a null key marks the end.
    for (int i = 0; handler->getKey(i); ++i)
        text.append(handler->getKey(i)).append("=").append(handler->getValue(i)) += '|';
    return text;
}

// The result is the number of the tag, counted from 1 with `<map>` included, so the first area is
// 2. Its corners are given in reverse order and still span -15 to 10. On the circle, (23, 14) lies
// 3 and 4 from the centre, exactly the radius 5, and counts as inside; (24, 14) falls through to
// the triangle, whose seventh coordinate is left over. The dynamic area, 5, is passed over without
// a chart, so (400, 400) reaches 6.
TEST(ImageMapHandler, FindsTheFirstAreaThatContainsThePoint) {
    const auto handler = createImageMapHandler(
        "<map><area coords=\"10, 10, -15, -20\"><area COORDS='20,10,5'><area coords=0,0,100,0,0,100,7>"
        "<area coords=\"0,0,500,500\" dynamic=\"1\"><area coords=\"2000000000,0,2000000000\"></map>");
    const struct {
        double x, y;
        int tag;
    } cases[] = {{0, 0, 2},  {-15, -20, 2}, {10.4, 10, 2}, {23, 14, 3},   {24, 14, 4},
                 {0, 99, 4}, {0, 100, 0},   {400, 400, 6}, {-1e300, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(handler->getHotSpot(c.x, c.y), c.tag) << c.x << ", " << c.y;
    // The last point asked hit nothing, so there is no value to read.
    EXPECT_EQ(handler->getValue("path"), nullptr);
    EXPECT_EQ(createImageMapHandler(nullptr)->getHotSpot(0, 0), 0);

    // One unit beyond the border of the largest circle, which doubles cannot tell.
    const auto circle = createImageMapHandler("<area coords=\"0,0,2147483647\">");
    // The squared radius is about 4.6e18, where neighbouring doubles are 512 apart, so the 1 added
    // by y = 1 would vanish in them.
    EXPECT_EQ(circle->getHotSpot(2147483647, 0), 1);
    EXPECT_EQ(circle->getHotSpot(2147483647, 1), 0);
    EXPECT_EQ(circle->getHotSpot(-2147483647, -1), 0);
}

// A repeated key, compared without regard to case, keeps its first place and takes the last value:
// X=1 and x=2 give x=2. A query may even replace the path. Malformed escapes such as %4g stay as
// written, and only decimal character references are decoded, one too large becoming U+FFFD.
// Quoted text neither ends the tag nor sets attributes, so "dynamic=1" within a title or a link
// leaves the area static.
TEST(ImageMapHandler, DecodesLinksAndTitles) {
    const struct {
        const char* attributes;
        const char* expected;
    } cases[] = {
        {R"(href="a.html?X=1&y=%41%e9+&&z&x=2")", "path=a.html|x=2|y=Aé+|z=|coords=0,0,9|title=|"},
        {R"(href="a?path=b&p=%4g%4" title='5 &#60; &lt; &#x41; &#99999999999;')",
         "path=b|p=%4g%4|coords=0,0,9|title=5 < &lt; &#x41; \uFFFD|"},
        {R"(href="a?subtitle=x" title='a > b <*br*> dynamic=1')",
         "path=a|subtitle=x|coords=0,0,9|title=a > b <*br*> dynamic=1|"},
        {R"(href=a?dynamic=1 subtitle=x)", "path=a|dynamic=1|coords=0,0,9|title=|"},
    };
    for (const auto& c : cases) {
        // The circle around (0, 0) contains the point asked. The title of the following tag must
        // not leak into the area, whose own missing title reads as empty.
        EXPECT_EQ(attributesAt(std::string("<area coords=\"0,0,9\" ") + c.attributes + " /><p title=no>", 0, 0),
                  c.expected);
    }
}

// Both areas contain (2, 2), but (8, 8) lies only in the second. Having been there, the pointer
// stays in area 2, unless that area links to "!yields", when the first one wins again. The 200
// small circles only make the map large; they touch neither point.
TEST(ImageMapHandler, InALargeMapThePointerStaysInItsArea) {
    for (const auto& [link, tag] : {std::pair("plain", 2), {"!yields", 1}}) {
        std::string map = std::string("<area coords=0,0,5,5><area coords=0,0,9,9 href=") + link + ">";
        for (int i = 0; i < 200; ++i) map += "<area coords=50,50,1>";
        const auto handler = createImageMapHandler(map.c_str());
        handler->getHotSpot(8, 8);
        EXPECT_EQ(handler->getHotSpot(2, 2), tag);
    }
}

/// A plane z = x + y over 0 to 10, seen from above, so that the point (x, y) lies at known pixels.
std::unique_ptr<SurfaceChart> planeSeenFromAbove() {
    auto chart = createSurfaceChart(300, 300);
    chart->setPlotRegion(150, 150, 200, 200, 100);
    chart->setViewAngle(90, 0);
    // With perspective, higher points would be drawn further from the centre, and the pixel would
    // depend on z as well.
    chart->setPerspective(0);
    for (Axis* axis : {chart->xAxis(), chart->yAxis()}) axis->setLinearScale(0, 10, 5);
    chart->zAxis()->setLinearScale(0, 20, 5);
    const std::vector<double> side{0, 5, 10};
    chart->setData(side, side, test::tabulate(side, side, [](double x, double y) { return x + y; }));
    chart->makeChart();
    return chart;
}

TEST(ImageMapHandler, TheChartResolvesItsDynamicAreas) {
    const auto chart = planeSeenFromAbove();
    // z is 8 because the point must lie on the plane: 2 + 6.
    const double x = chart->getXCoor(2, 6, 8), y = chart->getYCoor(2, 6, 8);
    const std::string map = chart->getHTMLImageMap("detail.html", "", "title='{x|0}, {y|0}: {z|0}'");
    // The joined text is a temporary that ends with this statement, while the handler is used long
    // after it. The added area covers the whole chart and so catches whatever the chart declines.
    const auto handler = createImageMapHandler((map + "<area coords=\"0,0,300,300\" href=\"later\">").c_str());

    EXPECT_EQ(handler->getHotSpot(x, y, chart.get()), 1);
    EXPECT_STREQ(handler->getValue("path"), "detail.html");
    EXPECT_NEAR(std::stod(handler->getValue("x")), 2, 0.2);
    // As z is x + y, the errors of both add up, hence twice the tolerance of x.
    EXPECT_NEAR(std::stod(handler->getValue("z")), 8, 0.4);
    EXPECT_STREQ(handler->getValue("title"), "<*qlpml*>2, 6: 8");

    // Off the surface the chart declines, and so does a handler given no chart: the later area answers.
    EXPECT_EQ(handler->getHotSpot(3, 3, chart.get()), 2);
    EXPECT_EQ(handler->getHotSpot(x, y), 2);
    EXPECT_STREQ(handler->getValue("path"), "later");

    // In a multi-chart the area is moved with the chart, and the chart is asked at its own pixels.
    const auto sheet = MultiChart::create(400, 400);
    sheet->addChart(100, 50, chart.get());
    sheet->makeChart();
    const auto inSheet = createImageMapHandler(sheet->getHTMLImageMap("detail.html", "", "title='{z|0}'"));
    EXPECT_EQ(inSheet->getHotSpot(x + 100, y + 50, sheet.get()), 1);
    EXPECT_STREQ(inSheet->getValue("title"), "<*qlpml*>8");
    // At the chart's own pixels, without the offset of (100, 50), nothing may answer.
    EXPECT_EQ(inSheet->getHotSpot(x, y, sheet.get()), 0);
}

}  // namespace
}  // namespace qlx

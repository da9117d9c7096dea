// Whatever the data and the scale settings, a chart ends with a picture; the time limit of the test run catches a hang.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/base/multi_chart.h"
#include "engine/chart/xy/bar_layer.h"
#include "engine/chart/xy/data_set.h"
#include "engine/chart/xy/inter_line_layer.h"
#include "engine/chart/xy/line_layer.h"
#include "engine/chart/xy/plot_area.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A named change to the scales of a chart that already has its layers; the name tells in a failure
// which case gave no picture.
struct ScaleCase {
    const char* name;
    std::function<void(XYChart&)> apply;
};

// Values that break simple range arithmetic. 1e308 and -1e308 are both finite, yet their
// difference exceeds the largest double, so the range between them becomes infinite.
const std::vector<std::vector<double>> kData{
    {}, {5}, {NAN, NAN}, {kInfinity, -kInfinity, 3}, {1e308, -1e308}, {0, -5, -1e-300}, {NoValue, 2}};

// Limits that coincide, cross zero on a logarithmic scale or are not finite, and steps that ask
// for too many ticks. From 0 to 10 a step of 1e-300 would mean 1e301 ticks, so a loop that simply
// adds the step would never end.
const std::vector<ScaleCase> kScales{
    {"automatic", [](XYChart&) {}},
    {"equal limits", [](XYChart& c) { c.yAxis()->setLinearScale(5, 5, 1); }},
    {"equal open limits", [](XYChart& c) { c.yAxis()->setLinearScale(5, 5); }},
    {"not finite", [](XYChart& c) { c.yAxis()->setLinearScale(-kInfinity, NAN, 1); }},
    {"huge", [](XYChart& c) { c.yAxis()->setLinearScale(-1e308, 1e308, 1e-308); }},
    {"log automatic", [](XYChart& c) { c.yAxis()->setLogScale(); }},
    {"log across zero", [](XYChart& c) { c.yAxis()->setLogScale(0, 100, 10); }},
    {"log negative", [](XYChart& c) { c.yAxis()->setLogScale(-1, -1e308, 1.5e308); }},
    {"log open", [](XYChart& c) { c.yAxis()->setLogScale(NoValue, 1000); }},
    {"step 0", [](XYChart& c) { c.yAxis()->setLinearScale(0, 10, 0, 0); }},
    {"tiny step", [](XYChart& c) { c.yAxis()->setLinearScale(0, 10, 1e-300, 1e-300); }},
    {"date step 0", [](XYChart& c) { c.xAxis()->setDateScale(6e10, 6e10 + 1, 0); }},
    {"tiny date step", [](XYChart& c) { c.xAxis()->setDateScale(6e10, 6e10 + 1, 1e-9, 1e-10); }},
    {"huge dates", [](XYChart& c) { c.xAxis()->setDateScale(0, 1e308, 1e300); }},
    {"min tick", [](XYChart& c) { c.yAxis()->setMinTickInc(1e308); }},
    {"dense ticks", [](XYChart& c) { c.yAxis()->setTickDensity(1, 1); }},
    {"zone and mark",
     [](XYChart& c) {
         // The zones reach far past any scale, one of them with an end that is not a number, and
         // the mark lies at infinity; none of these has a pixel of its own.
         c.yAxis()->addZone(50, 1e12, 0xFF0000);
         c.yAxis()->addMark(kInfinity, 0xFF0000, "mark");
         c.xAxis()->addZone(-1e308, NAN, 0xFF);
     }},
    {"synchronised",
     [](XYChart& c) {
         // A slope of 1e308 overflows for most partner values, and a slope of 0 maps them all to
         // 0, so it cannot be inverted.
         c.yAxis2()->syncAxis(c.yAxis(), 1e308, -kInfinity);
         c.xAxis2()->syncScale(c.xAxis(), 0, 0);
     }},
};

TEST(BadInput, EveryChartEndsQuicklyWithAPicture) {
    // Two plot sizes, 18 scales and 7 data sets make 252 charts, each built afresh so that no
    // state passes from one case to the next.
    for (const bool emptyPlot : {false, true}) {
        for (const ScaleCase& scale : kScales) {
            for (const std::vector<double>& data : kData) {
                const auto chart = XYChart::create(200, 150);
                // A plot of width and height 0 leaves no pixels to spread a scale over, and a
                // factor of pixels per value turns into 0.
                chart->setPlotArea(30, 10, emptyPlot ? 0 : 150, emptyPlot ? 0 : 120);
                chart->addBarLayer(data);
                // The data also serves as x values, so the horizontal scale meets the same
                // troublesome numbers.
                chart->addLineLayer(data)->setXData(data);
                scale.apply(*chart);
                EXPECT_FALSE(chart->makeChart(kPNG).empty()) << scale.name;
                // The model and the image map walk the layers and axes on their own after
                // painting, and must cope with the same values.
                EXPECT_NE(chart->getChartModel(), nullptr);
                EXPECT_NE(chart->getHTMLImageMap("u"), nullptr);
            }
        }
    }
}

/// Every operation that takes a part of another chart: each must let go of it when that chart dies.
TEST(BadInput, PartsOfAChartThatDiedAreNotUsed) {
    const auto chart = XYChart::create(200, 150);
    PlotArea* plot = chart->setPlotArea(30, 10, 150, 120);
    LineLayer* own = chart->addLineLayer(std::vector<double>{1, 3, 2}, 0xFF);
    // Declared outside the block so that it outlives the chart added to it.
    auto multi = MultiChart::create(300, 300);
    {
        // This chart lives only until the end of the block, and the output below is made after its
        // death.
        const auto other = XYChart::create(200, 150);
        LineLayer* foreign = other->addLineLayer(std::vector<double>{4, 5, 6}, 0xFF00);
        // Laying out and painting the chart first means that its axes and layers are handed over
        // in their finished state.
        other->makeChart();
        chart->yAxis2()->syncAxis(other->yAxis(), 2);
        chart->xAxis2()->copyAxis(other->xAxis());
        chart->addAxis(kLeft, 40)->syncScale(other->yAxis());
        plot->setGridAxis(other->xAxis(), other->yAxis());
        plot->moveGridBefore(foreign);
        plot->moveLayerBefore(foreign, own);
        own->moveFront(foreign);
        own->setUseYAxis(other->yAxis());
        own->alignLayer(foreign, 0);
        chart->addInterLineLayer(foreign->getLine(), own->getLine(), 0x80FF0000);
        // A zone colour depends on the axis that places its threshold, so a colour can hold on to
        // a foreign axis just as a layer does. The next line adds a foreign layer to that.
        plot->setBackground(chart->yZoneColor(2, 0xFF0000, 0xFF, other->yAxis()));
        own->getDataSet(0)->setDataColor(chart->zoneColor(foreign, other->yAxis(), 2, 0xFF0000, 0xFF));
        multi->addChart(0, 0, other.get());
        multi->setMainChart(other.get());
    }
    EXPECT_FALSE(chart->makeChart(kPNG).empty());
    EXPECT_NE(chart->getHTMLImageMap("u"), nullptr);
    EXPECT_NE(chart->getChartModel(), nullptr);
    EXPECT_FALSE(multi->makeChart(kPNG).empty());
    // The dead chart was both the only member and the main chart, so the map is empty, but still a
    // string and not null.
    EXPECT_STREQ(multi->getHTMLImageMap("u"), "");
}

}  // namespace
}  // namespace qlx

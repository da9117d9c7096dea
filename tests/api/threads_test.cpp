// Separate charts on separate threads share only the process-wide tables: the font driver, the global resources, the
// settings, the object ids and each data accelerator's series; and a surface registered for the process, which every
// chart shows. The thread sanitizer judges them.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "abc/angular_meter.h"
#include "abc/axis.h"
#include "abc/contour_layer.h"
#include "abc/data_accelerator.h"
#include "abc/draw_area.h"
#include "abc/finance_simulator.h"
#include "abc/functions.h"
#include "abc/linear_meter.h"
#include "abc/multi_chart.h"
#include "abc/pie_chart.h"
#include "abc/polar_chart.h"
#include "abc/pyramid_chart.h"
#include "abc/ran_series.h"
#include "abc/ran_table.h"
#include "abc/surface_chart.h"
#include "abc/three_d_scatter_chart.h"
#include "abc/tree_map_chart.h"
#include "abc/tree_map_node.h"
#include "abc/xy_chart.h"
#include "engine/base/image_format.h"
#include "engine/base/settings.h"
#include "engine/base/surface_lock.h"

namespace qlx::test {
namespace {

using Doubles = std::vector<double>;

constexpr int kThreads = 6;
constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int kWhite = 0xFFFFFF;
constexpr int kSameColor = -1;
constexpr int kTransparentColor = static_cast<int>(0xFF000000);
constexpr int kPoints = 2000;
constexpr int kSeed = 3;
/// The nine formats, the model, the metrics and the image map.
constexpr std::size_t kOutputsPerChart = 12;

const std::vector<double> kValues = {3, 5, 2, 6, 4, 7};
const std::vector<const char*> kLabels = {"Ag", "\u05D0\u05D1", "\u4E00\u4E8C", "d", "e", "f"};

/// Text in an installed font, in font files found by name, with a fallback for other scripts, and with pictures named
/// as resources of the chart, of this thread and of the process, as bytes and as a surface.
std::string titleOf(int thread) {
    return "<*font=Liberation Serif bold*>Ag <*font=none.ttf;times.ttf*>\u05D0\u05D1 <*font=WenQuanYi Micro Hei*>"
           "\u4E00 <*img=@/stamp*><*img=@/shared*><*img=@/sharedArea*><*img=@/thread" +
           std::to_string(thread) + "*><*img=@circle,size=5,color=3366CC*><*img=@circle,size=5,color=3366CC*>";
}

/// The charts that one thread draws, and the parts of the multi-chart, which are drawn only through it.
struct Charts {
    std::vector<std::unique_ptr<abc::BaseChart>> drawn;
    std::vector<std::unique_ptr<abc::BaseChart>> parts;
};

template <class Chart>
Chart& add(std::vector<std::unique_ptr<abc::BaseChart>>& charts) {
    charts.push_back(std::make_unique<Chart>(kWidth, kHeight, kWhite, kTransparentColor, 0));
    return static_cast<Chart&>(*charts.back());
}

void addXYCharts(std::vector<std::unique_ptr<abc::BaseChart>>& charts, abc::DataAccelerator& shared,
                 const std::string& ownSeries, abc::RanTable& table) {
    abc::XYChart& layers = add<abc::XYChart>(charts);
    layers.setPlotArea(20, 10, 130, 90, kWhite, -1, kTransparentColor, 0xCCCCCC, 0xCCCCCC);
    layers.addBarLayer(kValues, 0x3366CC, "bars", 3);
    layers.addLineLayer(kValues, 0xCC3333, "line", 0);
    layers.addSplineLayer(kValues, 0x33CC33, "spline");
    layers.addStepLineLayer(kValues, 0x999933, "steps");
    layers.addAreaLayer(kValues, 0x80336699, "area", 0);
    layers.addTrendLayer(kValues, 0x000000, "trend", 0);
    layers.addBoxWhiskerLayer(kValues, Doubles{1, 2, 1, 2, 1, 2}, Doubles{8, 8, 8, 8, 8, 8}, Doubles{0, 0, 0, 0, 0, 0},
                              {}, 0x808080, kSameColor, kSameColor);
    layers.xAxis()->setLabels(kLabels);
    layers.addLegend(20, 0, false, "arial.ttf", 7);

    abc::XYChart& market = add<abc::XYChart>(charts);
    market.setPlotArea(20, 10, 130, 90, kWhite, -1, kTransparentColor, -1, -1);
    const std::vector<double> high = table.getCol(1).toVector();
    const std::vector<double> low = table.getCol(2).toVector();
    const std::vector<double> open = table.getCol(3).toVector();
    const std::vector<double> close = table.getCol(4).toVector();
    market.addCandleStickLayer(high, low, open, close, 0x00FF00, 0xFF0000, kSameColor);
    market.addHLOCLayer(high, low, open, close, 0x000000);
    market.addLineLayer(&shared, "shared", 0x0000FF, "shared");
    market.addLineLayer(&shared, ownSeries.c_str(), 0xFF00FF, "own");

    abc::XYChart& contour = add<abc::XYChart>(charts);
    contour.setPlotArea(20, 10, 130, 90, kWhite, -1, kTransparentColor, -1, -1);
    contour.addContourLayer(Doubles{0, 1, 2, 0, 1, 2, 0, 1, 2}, Doubles{0, 0, 0, 1, 1, 1, 2, 2, 2},
                            Doubles{1, 2, 1, 2, 5, 2, 1, 2, 1});
    contour.addDiscreteHeatMapLayer(Doubles{1, 2, 3, 4}, 2);
}

Charts chartsOfEveryType(int thread, abc::DataAccelerator& shared, const std::string& ownSeries) {
    Charts charts;
    abc::RanTable table(kSeed, 5, 30);
    table.setCol(0, 0, 1);
    table.setHLOCCols(1, 100, -5, 5, 50, 150);
    addXYCharts(charts.drawn, shared, ownSeries, table);

    abc::PieChart& pie = add<abc::PieChart>(charts.drawn);
    pie.setPieSize(80, 60, 40);
    pie.setData(kValues, kLabels);

    abc::PolarChart& polar = add<abc::PolarChart>(charts.drawn);
    polar.setPlotArea(80, 60, 50, kWhite, 0x000000, 1);
    polar.addAreaLayer(kValues, 0x806666FF, "area");
    polar.addSplineLineLayer(kValues, 0xFF0000, "spline");

    abc::AngularMeter& dial = add<abc::AngularMeter>(charts.drawn);
    dial.setMeter(80, 70, 50, -135, 135);
    dial.setScale(0, 100, 20, 10, 5);
    dial.addZone(60, 100, 0xFF0000, kSameColor);
    static_cast<abc::BaseMeter&>(dial).addPointer(42, 0x000080, kSameColor);

    abc::LinearMeter& bar = add<abc::LinearMeter>(charts.drawn);
    bar.setMeter(10, 30, 140, 30, 0, false);
    bar.setScale(0, 100, 25, 5, 1);
    bar.addBar(0, 60, 0x33AA33, 0, 0);

    abc::TreeMapChart& tree = add<abc::TreeMapChart>(charts.drawn);
    tree.setPlotArea(5, 5, 150, 110);
    tree.getRootNode()->setData(kValues, kLabels, {});

    abc::PyramidChart& pyramid = add<abc::PyramidChart>(charts.drawn);
    pyramid.setPyramidSize(80, 60, 50, 100);
    pyramid.setData(kValues, kLabels);

    abc::SurfaceChart& surface = add<abc::SurfaceChart>(charts.drawn);
    surface.setPlotRegion(80, 60, 60, 60, 40);
    abc::RanSeries random(kSeed);
    surface.setData(Doubles{0, 1, 2, 3}, Doubles{0, 1, 2, 3}, random.get2DSeries(4, 4, 0, 10).toVector());

    abc::ThreeDScatterChart& scatter = add<abc::ThreeDScatterChart>(charts.drawn);
    scatter.setPlotRegion(80, 60, 60, 60, 40);
    const std::vector<double> xs = random.getNormalSeries(20, 0, 1).toVector();
    const std::vector<double> ys = random.getSeries(20, 0, 1).toVector();
    const std::vector<double> zs = random.getSeries(20, 5, -1, 1, 0, 10).toVector();
    scatter.addScatterGroup(xs, ys, zs, "points", 1, 5, 0x3366CC, kSameColor);

    abc::MultiChart& sheet = add<abc::MultiChart>(charts.drawn);
    addXYCharts(charts.parts, shared, ownSeries, table);
    for (int i = 0; i < 2; ++i) sheet.addChart(0, 60 * i, charts.parts[static_cast<std::size_t>(i)].get());
    sheet.setMainChart(charts.parts.front().get());

    for (const auto& chart : charts.drawn) {
        chart->addTitle(titleOf(thread).c_str(), "arial.ttf", 8, 0x000000, kTransparentColor, kTransparentColor);
    }
    return charts;
}

/// How each output begins, by format code; the listing may begin with anything.
const std::array<std::string_view, 9> kSignatures = {
    "\x89PNG", "GIF8", "\xFF\xD8", std::string_view("\0\0", 2), "BM", "<?xml", "\x1F\x8B", "%PDF-", ""};

/// What a chart gives in each format, and its model, metrics and image map; empty for output of the wrong kind. The
/// vector formats name their objects by process-wide ids, so of them only their kind is kept.
std::vector<std::string> outputsOf(abc::BaseChart& chart) {
    std::vector<std::string> outputs;
    for (int format = kPNG; format <= kAGF; ++format) {
        const MemBlock bytes = chart.makeChart(format);
        const std::string_view text(bytes.data, bytes.size());
        if (text.empty() || !text.starts_with(kSignatures[static_cast<std::size_t>(format)])) {
            outputs.emplace_back();
        } else {
            outputs.emplace_back(format <= kBMP ? text : "some");
        }
    }
    const auto textOf = [](const char* text) { return std::string(text ? text : ""); };
    outputs.push_back(textOf(chart.getChartModel()));
    outputs.push_back(textOf(chart.getChartMetrics()));
    // The dynamic areas are numbered by process-wide ids.
    outputs.emplace_back(textOf(chart.getHTMLImageMap("x", "", "", 0, 0)).empty() ? "" : "some");
    return outputs;
}

/// Every chart in every format, with a picture and a data series of this thread's own that look like those of every
/// other thread.
std::vector<std::string> drawEverything(int thread, abc::DataAccelerator& shared) {
    abc::DrawArea own;
    own.setSize(4, 4, 0x00FF00);
    const std::string ownId = "thread" + std::to_string(thread);
    abc::setResourceGlobal(ownId.c_str(), &own);

    const std::string ownSeries = "series" + std::to_string(thread);
    std::vector<double> ownValues(kPoints);
    abc::RanSeries(kSeed).fillSeries(ownValues.data(), kPoints, 50, -1, 1, 0, 100);
    shared.addDataSeries(ownSeries.c_str(), ownValues.data(), kPoints);
    shared.setSubsetRange(100, 1900, 0);

    abc::FinanceSimulator prices(kSeed, abc::chartTime(2024, 1, 1, 0, 0, 0), abc::chartTime(2024, 3, 1, 0, 0, 0),
                                 86400);
    const std::vector<double> closing = prices.getCloseData().toVector();

    std::vector<std::string> outputs = {
        std::string(reinterpret_cast<const char*>(closing.data()), closing.size() * sizeof(double))};
    const Charts charts = chartsOfEveryType(thread, shared, ownSeries);
    for (const auto& chart : charts.drawn) {
        const MemBlock picture = own.outGIF();
        const std::string stamp(picture.begin(), picture.end());
        chart->setResource("stamp", MemBlock(stamp));
        for (std::string& output : outputsOf(*chart)) outputs.push_back(std::move(output));
        chart->setResource("stamp", MemBlock());
    }
    abc::setResourceGlobal(ownId.c_str(), static_cast<abc::DrawArea*>(nullptr));
    return outputs;
}

TEST(Threads, SeparateChartsDrawTheSameOnEveryThread) {
    static_assert(kPNG == 0 && kBMP == 4 && kAGF == 8, "the formats are drawn in the order of their codes");
    std::vector<double> x(kPoints);
    std::iota(x.begin(), x.end(), 0);
    std::vector<double> y(kPoints);
    abc::RanSeries(7).fillSeries(y.data(), kPoints, 50, -1, 1, 0, 100);
    abc::DataAccelerator shared(x.data(), kPoints);
    shared.addDataSeries("shared", y.data(), kPoints);

    // What all threads show is registered twice: as the bytes of a picture, and as the surface itself, whose symbols
    // it renders where it is shown.
    abc::DrawArea sharedPicture;
    sharedPicture.setSize(12, 6, 0xFF0000);
    sharedPicture.text("<*img=@circle,size=5,color=00FF00*><*img=@circle,size=5,color=00FF00*>", "arial.ttf", 8, 0, 0,
                       0);
    const MemBlock sharedBytes = sharedPicture.outPNG();
    abc::setResourceGlobal("shared", sharedBytes);
    abc::setResourceGlobal("sharedArea", &sharedPicture);

    std::vector<std::vector<std::string>> outputs(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back(
                [&, thread] { outputs[static_cast<std::size_t>(thread)] = drawEverything(thread, shared); });
        }
    }
    abc::setResourceGlobal("shared", MemBlock());
    abc::setResourceGlobal("sharedArea", static_cast<abc::DrawArea*>(nullptr));

    const std::vector<std::string>& first = outputs.front();
    ASSERT_EQ(first.size(), 1 + 12 * kOutputsPerChart);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const bool imageMap = i > 0 && i % kOutputsPerChart == 0;
        EXPECT_TRUE(!first[i].empty() || imageMap) << "output " << i;  // a meter has no image map
    }
    for (const std::vector<std::string>& drawn : outputs) {
        for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(drawn[i], first[i]) << "output " << i;
    }
}

/// The PNGs of charts that each show a picture of their own in their titles, as `setResource` registers it for them.
std::vector<std::string> chartsWithPicturesOfTheirOwn() {
    std::vector<std::string> drawn;
    for (int i = 0; i < 3; ++i) {
        abc::DrawArea own;
        own.setSize(8, 8, 0x3366CC + 0x110000 * i);
        abc::XYChart chart(kWidth, kHeight, kWhite, kTransparentColor, 0);
        chart.setResource("own", &own);
        chart.addTitle("Ag <*img=@/own*> \u4E00", "arial.ttf", 8, 0x000000, kTransparentColor, kTransparentColor);
        chart.setPlotArea(20, 20, 130, 80, kWhite, -1, kTransparentColor, 0xCCCCCC, 0xCCCCCC);
        chart.addAreaLayer(kValues, 0x80336699, "area", 0);
        chart.addLineLayer(kValues, 0xCC3333, "line", 0);
        const MemBlock png = chart.makeChart(kPNG);
        drawn.emplace_back(png.begin(), png.end());
    }
    return drawn;
}

TEST(Threads, ChartsWithPicturesOfTheirOwnWaitForNoOtherSurface) {
    const std::vector<std::string> alone = chartsWithPicturesOfTheirOwn();
    ASSERT_FALSE(alone.front().empty());

    // As if another thread drew a surface of its own all along: charts that do not show it go on meanwhile.
    const Ref<DrawArea> other = DrawArea::create();
    std::vector<std::future<std::vector<std::string>>> drawn;
    {
        const SurfaceLock drawingOther(*other);
        for (int thread = 0; thread < 8; ++thread) {
            drawn.push_back(std::async(std::launch::async, chartsWithPicturesOfTheirOwn));
        }
        // Only a guard against waiting for ever, generous on any machine; the charts are done long before.
        const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        for (auto& charts : drawn) {
            EXPECT_EQ(charts.wait_until(guard), std::future_status::ready) << "a chart waits for another's surface";
        }
    }
    for (auto& charts : drawn) EXPECT_EQ(charts.get(), alone);
}

}  // namespace
}  // namespace qlx::test

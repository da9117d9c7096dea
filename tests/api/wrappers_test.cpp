// Who owns a wrapper, and when asking again gives the same one. The sanitizers judge what is freed twice or never.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abc/angular_axis.h"
#include "abc/array_math.h"
#include "abc/axis.h"
#include "abc/data_set.h"
#include "abc/draw_area.h"
#include "abc/line_layer.h"
#include "abc/markup_table.h"
#include "abc/multi_chart.h"
#include "abc/polar_chart.h"
#include "abc/polar_layer.h"
#include "abc/text_box.h"
#include "abc/ttf_text.h"
#include "abc/xy_chart.h"
#include "engine/base/image_format.h"

namespace qlx::test {
namespace {

// The value passes the largest int, so the cast keeps its bits and gives the negative number
// -16777216.
constexpr int kTransparentColor = static_cast<int>(0xFF000000);
constexpr double kValues[] = {1, 3, 2};

// The plot area reaches x = 30 + 150 = 180 and y = 20 + 100 = 120, inside the 200 by 150 chart.
// The caller owns the chart, so a test can end it before its own end, as AChartsPartsDieWithIt
// does with reset.
std::unique_ptr<abc::XYChart> newChart() {
    auto chart = std::make_unique<abc::XYChart>(200, 150, static_cast<int>(0xFFFF0000), kTransparentColor, 0);
    chart->setPlotArea(30, 20, 150, 100, -1, -1, kTransparentColor, -1, -1);
    return chart;
}

std::vector<double> valuesOf(abc::ArrayMath& math) {
    // Copied into a vector at once, so that what a test compares does not hang on how long the
    // calculator's own array lasts.
    const DoubleArray values = math.result();
    return {values.data, values.data + values.len};
}

TEST(Wrappers, CopiesOfACalculatorNeverShareIt) {
    abc::ArrayMath original{DoubleArray(kValues)};
    abc::ArrayMath copy(original);
    // Starts with one value, so the assignment below has to change the length to three as well as
    // the values.
    abc::ArrayMath assigned{DoubleArray(kValues, 1)};
    assigned = original;
    // A second name for the same object, so the next line assigns it to itself. The values must
    // outlive that.
    const abc::ArrayMath& same = assigned;
    assigned = same;
    // Both changes come after the copies were made. Had the copy shared the original's values, its
    // first would be (1 + 1) * 2 = 4 instead of 1 * 2 = 2, and the untouched third object would no
    // longer read 1, 3, 2.
    original.addValue(1);
    copy.mulValue(2);
    EXPECT_EQ(valuesOf(original), (std::vector<double>{2, 4, 3}));
    EXPECT_EQ(valuesOf(copy), (std::vector<double>{2, 6, 4}));
    EXPECT_EQ(valuesOf(assigned), (std::vector<double>{1, 3, 2}));
}

TEST(Wrappers, PartsAskedForAgainAreTheSameWrapper) {
    const auto chart = newChart();
    // The values given here become data set 0 of the layer, which is why the one added further
    // down is found at index 1.
    abc::LineLayer* const line = chart->addLineLayer(DoubleArray(kValues), -1, "a", 0);
    EXPECT_EQ(chart->getLayer(0), line) << "the layer that addLineLayer made";
    EXPECT_EQ(chart->getLayer(1), nullptr);
    EXPECT_EQ(chart->yAxis(), chart->yAxis());
    EXPECT_EQ(chart->getPlotArea(), chart->getPlotArea());
    // Adding is not asking again: equal arguments still make a second title.
    EXPECT_NE(chart->addTitle("t", nullptr, 10, -1, -1, -1), chart->addTitle("t", nullptr, 10, -1, -1, -1));

    abc::DataSet* const added = line->addDataSet(DoubleArray(kValues), -1, "b");
    EXPECT_EQ(line->getDataSet(1), added);
    EXPECT_EQ(line->getDataSet(0), line->getDataSet(0));
    abc::Axis* const dataSetAxis = line->getDataSet(0)->getUseYAxis();
    EXPECT_EQ(line->getDataSet(0)->getUseYAxis(), dataSetAxis);
    // Two levels are compared. The data set gives one wrapper however often it is asked, while
    // viewOf shows that the engine axis behind it is the chart's own y axis.
    EXPECT_EQ(abc::Axis::viewOf(dataSetAxis), abc::Axis::viewOf(chart->yAxis())) << "a wrapper of the data set's own";

    // Taken before the chart is made, so the two lines below show that making the chart and
    // starting the dynamic layer keep the pointer a caller already holds.
    abc::DrawArea* const area = chart->getDrawArea();
    EXPECT_EQ(chart->makeChart(), area);
    EXPECT_EQ(chart->initDynamicLayer(), area);
}

TEST(Wrappers, APolarChartHandsOutANewWrapperOfItsAxesEachCall) {
    abc::PolarChart chart(200, 200, static_cast<int>(0xFFFF0000), kTransparentColor, 0);
    abc::Axis* const radial = chart.radialAxis();
    EXPECT_NE(chart.radialAxis(), radial);
    // The first wrapper is read here after further calls to radialAxis, so a new wrapper must not
    // end the ones handed out earlier.
    EXPECT_EQ(abc::Axis::viewOf(chart.radialAxis()), abc::Axis::viewOf(radial)) << "of the one engine axis";
    EXPECT_NE(chart.angularAxis(), chart.angularAxis());
    abc::PolarLineLayer* const layer = chart.addLineLayer(DoubleArray(kValues), -1, "a");
    layer->setLineWidth(2);
    // The scale is set through yet another wrapper, which is not kept. Making the chart then runs
    // the engine while the wrappers from the calls above still belong to the chart.
    chart.radialAxis()->setLinearScale(0, 4, 1, 0);
    EXPECT_GT(chart.makeChart(kPNG).len, 0);
}

TEST(Wrappers, WhatTheEngineDoesNotHaveIsNull) {
    const auto chart = newChart();
    // The smallest int is written as a subtraction because 2147483648 does not fit an int.
    // Negating it would give a wider type, and the braced list needs one type throughout.
    for (const int side : {0, 1, 5, 9, -2147483647 - 1}) EXPECT_EQ(chart->addAxis(side, 0), nullptr) << side;
    // Side 4 with the same chart gives an axis, so the nulls above come from the side that was
    // asked for.
    EXPECT_NE(chart->addAxis(4, 10), nullptr);
    abc::QlpMLTable* const table = chart->addTable(10, 10, 7, 2, 2);
    // Cell (5, 0) lies outside this table and gives null, while (1, 1) below is one of its cells.
    EXPECT_EQ(table->getCell(5, 0), nullptr);
    EXPECT_NE(table->getCell(1, 1), table->getCell(1, 1)) << "a new wrapper each call";
    // Asked before makeLabelTable, since that call gives the axis a table.
    EXPECT_EQ(chart->yAxis()->getLabelTable(), nullptr);
    EXPECT_NE(chart->yAxis()->makeLabelTable(), nullptr);
}

TEST(Wrappers, AMultiChartOwnsNoneOfItsCharts) {
    const auto member = newChart();
    member->addLineLayer(DoubleArray(kValues), -1, "a", 0);
    {
        // The inner scope ends the multi-chart while its member is still held by the test. If it
        // deleted the member, the last makeChart would use a dead chart and the unique_ptr would
        // free it a second time.
        abc::MultiChart multi(400, 300, static_cast<int>(0xFFFF0000), kTransparentColor, 0);
        // A null chart is accepted and not counted: after two calls to addChart the count is 1,
        // and index 0 is the chart from the second call.
        multi.addChart(0, 0, nullptr);
        multi.addChart(200, 100, member.get());
        multi.setMainChart(member.get());
        EXPECT_EQ(multi.getChartCount(), 1);
        EXPECT_EQ(multi.getChart(0), member.get());
        EXPECT_GT(multi.makeChart(kPNG).len, 0);
    }
    EXPECT_GT(member->makeChart(kPNG).len, 0);
}

TEST(Wrappers, AChartsPartsDieWithIt) {
    auto chart = newChart();
    abc::QlpMLTable* const table = chart->addTable(10, 10, 7, 2, 2);
    table->getCell(0, 0)->setText("cell");
    // The style is set twice on one axis, so the second call meets whatever the first one left,
    // and both must be freed once.
    chart->yAxis()->setLabelStyle(nullptr, 9, -1, 0);
    chart->yAxis()->setLabelStyle(nullptr, 9, -1, 0);
    chart->addLineLayer(DoubleArray(kValues), -1, "a", 0)->getDataSet(0)->setDataSymbol(1, 7, -1, -1, 1);
    EXPECT_GT(chart->makeChart(kPNG).len, 0);
    // Ends the chart while table still points into it. The parts are freed here and not by the
    // test, so table must not be used after this line.
    chart.reset();
}

/// The bytes of what `draw` paints on a small white surface.
template <class Draw>
std::string drawn(Draw draw) {
    abc::DrawArea area;
    area.setSize(120, 40, 0xFFFFFF);
    draw(area);
    const MemBlock bytes = area.outBMP();
    // The string takes its copy before area is destroyed on return, so two results can be compared
    // after both surfaces are gone.
    return {reinterpret_cast<const char*>(bytes.data), static_cast<size_t>(bytes.len)};
}

TEST(Wrappers, TheUtf16TextOverloadsDrawWhatTheUtf8OnesDraw) {
    // The text mixes lengths: its 7 characters are 7 units in UTF-16 but 11 bytes in UTF-8, as the
    // two accented letters take 2 bytes and the last character 3. An overload that mistook one
    // count for the other would draw something else.
    const char* const utf8 = "Gr\u00FC\u00DFe \u65E5";
    const char16_t* const utf16 = u"Gr\u00FC\u00DFe \u65E5";
    const std::string expected = drawn([&](abc::DrawArea& area) { area.text(utf8, nullptr, 11, 4, 8, 0x203040); });
    // Compared with an untouched surface first, because overloads that drew nothing would pass the
    // equalities below. The comparison sits inside ASSERT_FALSE, so a failure does not print the
    // image bytes.
    ASSERT_FALSE(expected == drawn([](abc::DrawArea&) {})) << "no text was drawn";
    EXPECT_TRUE(drawn([&](abc::DrawArea& area) { area.drawTextW(utf16, nullptr, 11, 4, 8, 0x203040); }) == expected);
    EXPECT_TRUE(drawn([&](abc::DrawArea& area) { area.textW(utf16, nullptr, 11)->draw(4, 8, 0x203040, 7); }) ==
                drawn([&](abc::DrawArea& area) { area.text(utf8, nullptr, 11)->draw(4, 8, 0x203040, 7); }));
    // Both branches pass the same arguments after the text, so a difference in the bytes can come
    // only from the overload.
    const auto turned = [&](abc::DrawArea& area, bool wide) {
        if (wide) {
            area.drawTextW(utf16, nullptr, 0, 11, 11, 20, false, 60, 20, 0x203040, 5);
        } else {
            area.text(utf8, nullptr, 0, 11, 11, 20, false, 60, 20, 0x203040, 5);
        }
    };
    EXPECT_TRUE(drawn([&](abc::DrawArea& area) { turned(area, true); }) ==
                drawn([&](abc::DrawArea& area) { turned(area, false); }));
    EXPECT_TRUE(
        drawn([&](abc::DrawArea& area) { area.textW(utf16, nullptr, 0, 11, 11, 20, false)->draw(4, 8, 0, 7); }) ==
        drawn([&](abc::DrawArea& area) { area.text(utf8, nullptr, 0, 11, 11, 20, false)->draw(4, 8, 0, 7); }));
}

TEST(Wrappers, AChartsGradientFromPairsIsItsGradientFromAnArray) {
    const int stops[] = {0, 0xFF0000, 0x80, 0x00FF00, 0x100, 0x0000FF};
    // The same three pairs of position and colour as above, plus a closing pair. A bare pointer
    // carries no length, so position 0x101, one past the last position 0x100, marks the end.
    const int terminated[] = {0, 0xFF0000, 0x80, 0x00FF00, 0x100, 0x0000FF, 0x101, 0};
    const auto paint = [&](bool fromPairs) {
        const auto chart = newChart();
        // The colour is asked of the very chart whose background it then paints, so each run makes
        // a chart of its own.
        const int color = fromPairs ? chart->gradientColorPtr(terminated, 30, 1, 10, 10)
                                    : chart->gradientColor(IntArray(stops), 30, 1, 10, 10);
        chart->setBackground(color, -1, 0);
        const MemBlock bytes = chart->makeChart(kBMP);
        return std::string(reinterpret_cast<const char*>(bytes.data), static_cast<size_t>(bytes.len));
    };
    EXPECT_TRUE(paint(true) == paint(false));
}

}  // namespace
}  // namespace qlx::test

// Who owns a wrapper, and when asking again gives the same one. The sanitizers judge what is freed twice or never.
#include <gtest/gtest.h>

#include <memory>

#include "abc/axis.h"
#include "abc/data_set.h"
#include "abc/draw_area.h"
#include "abc/line_layer.h"
#include "abc/markup_table.h"
#include "abc/multi_chart.h"
#include "abc/text_box.h"
#include "abc/xy_chart.h"
#include "engine/base/image_format.h"

namespace qlx::test {
namespace {

constexpr int kTransparentColor = static_cast<int>(0xFF000000);
constexpr double kValues[] = {1, 3, 2};

std::unique_ptr<abc::XYChart> newChart() {
    auto chart = std::make_unique<abc::XYChart>(200, 150, static_cast<int>(0xFFFF0000), kTransparentColor, 0);
    chart->setPlotArea(30, 20, 150, 100, -1, -1, kTransparentColor, -1, -1);
    return chart;
}

TEST(Wrappers, PartsAskedForAgainAreTheSameWrapper) {
    const auto chart = newChart();
    abc::LineLayer* const line = chart->addLineLayer(DoubleArray(kValues), -1, "a", 0);
    EXPECT_EQ(chart->getLayer(0), line) << "the layer that addLineLayer made";
    EXPECT_EQ(chart->getLayer(1), nullptr);
    EXPECT_EQ(chart->yAxis(), chart->yAxis());
    EXPECT_EQ(chart->getPlotArea(), chart->getPlotArea());
    EXPECT_NE(chart->addTitle("t", nullptr, 10, -1, -1, -1), chart->addTitle("t", nullptr, 10, -1, -1, -1));

    abc::DataSet* const added = line->addDataSet(DoubleArray(kValues), -1, "b");
    EXPECT_EQ(line->getDataSet(1), added);
    EXPECT_EQ(line->getDataSet(0), line->getDataSet(0));
    abc::Axis* const dataSetAxis = line->getDataSet(0)->getUseYAxis();
    EXPECT_EQ(line->getDataSet(0)->getUseYAxis(), dataSetAxis);
    EXPECT_EQ(abc::Axis::viewOf(dataSetAxis), abc::Axis::viewOf(chart->yAxis())) << "a wrapper of the data set's own";

    abc::DrawArea* const area = chart->getDrawArea();
    EXPECT_EQ(chart->makeChart(), area);
    EXPECT_EQ(chart->initDynamicLayer(), area);
}

TEST(Wrappers, WhatTheEngineDoesNotHaveIsNull) {
    const auto chart = newChart();
    for (const int side : {0, 1, 5, 9, -2147483647 - 1}) EXPECT_EQ(chart->addAxis(side, 0), nullptr) << side;
    EXPECT_NE(chart->addAxis(4, 10), nullptr);
    abc::QlpMLTable* const table = chart->addTable(10, 10, 7, 2, 2);
    EXPECT_EQ(table->getCell(5, 0), nullptr);
    EXPECT_NE(table->getCell(1, 1), table->getCell(1, 1)) << "a new wrapper each call";
    EXPECT_EQ(chart->yAxis()->getLabelTable(), nullptr);
    EXPECT_NE(chart->yAxis()->makeLabelTable(), nullptr);
}

TEST(Wrappers, AMultiChartOwnsNoneOfItsCharts) {
    const auto member = newChart();
    member->addLineLayer(DoubleArray(kValues), -1, "a", 0);
    {
        abc::MultiChart multi(400, 300, static_cast<int>(0xFFFF0000), kTransparentColor, 0);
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
    chart->yAxis()->setLabelStyle(nullptr, 9, -1, 0);
    chart->yAxis()->setLabelStyle(nullptr, 9, -1, 0);
    chart->addLineLayer(DoubleArray(kValues), -1, "a", 0)->getDataSet(0)->setDataSymbol(1, 7, -1, -1, 1);
    EXPECT_GT(chart->makeChart(kPNG).len, 0);
    chart.reset();
}

}  // namespace
}  // namespace qlx::test

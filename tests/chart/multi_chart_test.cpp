#include "engine/chart/base/multi_chart.h"

#include <gtest/gtest.h>

#include "engine/base/draw_area.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx {
namespace {

std::unique_ptr<XYChart> panel(Color background) {
    auto chart = XYChart::create(200, 100, background);
    chart->setPlotArea(30, 10, 150, 70);
    return chart;
}

TEST(MultiChart, LaterChartsCoverEarlierOnes) {
    const auto red = panel(0xFF0000);
    const auto blue = panel(0x0000FF);
    const auto multi = MultiChart::create(300, 200);
    multi->addChart(0, 0, red.get());
    multi->addChart(0, 0, nullptr);
    multi->addChart(50, 50, blue.get());
    DrawArea* area = multi->makeChart();
    EXPECT_EQ(multi->getChartCount(), 2);
    EXPECT_EQ(area->getPixel(49, 55), 0xFF0000u);
    EXPECT_EQ(area->getPixel(50, 55), 0x0000FFu);
    EXPECT_EQ(area->getPixel(250, 55), 0xFFFFFFu);
}

TEST(MultiChart, ViewportIsThatOfTheMainChart) {
    const auto upper = panel(0);
    const auto lower = panel(0);
    const auto outsider = panel(0);
    const auto multi = MultiChart::create(300, 300);
    multi->addChart(0, 0, upper.get());
    multi->addChart(20, 200, lower.get());
    multi->makeChart();
    const struct {
        BaseChart* main;
        const char* metrics;
    } cases[] = {{nullptr, "w=300&h=300&vl=0&vt=0&vw=299&vh=299"},
                 {lower.get(), "w=300&h=300&vl=50&vt=210&vw=150&vh=70"},
                 {multi.get(), "w=300&h=300&vl=30&vt=10&vw=170&vh=270"},
                 {outsider.get(), "w=300&h=300&vl=30&vt=10&vw=150&vh=70"}};
    for (const auto& c : cases) {
        multi->setMainChart(c.main);
        EXPECT_EQ(multi->getChart(-1), c.main);
        EXPECT_STREQ(multi->getChartMetrics(), c.metrics);
    }
}

TEST(MultiChart, NestedOffsetsAddUpUntilEitherSideDies) {
    auto leaf = MultiChart::create(10, 10);
    const auto inner = MultiChart::create(50, 50);
    auto outer = MultiChart::create(100, 100);
    inner->addChart(5, 5, leaf.get());
    inner->setMainChart(leaf.get());
    outer->addChart(10, 20, inner.get());
    EXPECT_EQ(leaf->getAbsOffsetY(), 25);
    EXPECT_STREQ(outer->getChartModel(),
                 R"({"charts":[{"x":10,"y":20,"c":{"charts":[{"x":15,"y":25,"c":{"charts":[]}}]}}]})");

    outer.reset();
    EXPECT_EQ(leaf->getAbsOffsetY(), 5);
    leaf.reset();
    inner->makeChart();
    EXPECT_EQ(inner->getChart(0), nullptr);
    EXPECT_STREQ(inner->getChartMetrics(), "w=50&h=50&vl=0&vt=0&vw=49&vh=49");
}

TEST(MultiChart, ChartsThatContainEachOtherStillAnswer) {
    const auto first = MultiChart::create(40, 40);
    const auto second = MultiChart::create(40, 40);
    first->addChart(1, 1, first.get());
    first->addChart(2, 2, second.get());
    second->addChart(3, 3, first.get());
    first->setMainChart(second.get());
    second->setMainChart(first.get());
    EXPECT_FALSE(first->makeChart(kPNG).empty());
    EXPECT_STREQ(first->getHTMLImageMap("page"), "");
    EXPECT_STREQ(first->getChartMetrics(), "w=40&h=40&vl=5&vt=5&vw=39&vh=39");
    EXPECT_NE(first->getChartModel(), nullptr);
    EXPECT_EQ(second->getAbsOffsetX(), 5);
}

}  // namespace
}  // namespace qlx

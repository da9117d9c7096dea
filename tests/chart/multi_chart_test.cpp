/*
 * Builds charts out of other charts and checks how they are painted, measured, described and taken
 * apart. The links are bare pointers in both directions, so the tests destroy charts on either
 * side and expect the other to forget them. A chart can be linked as a sub-chart, as the main
 * chart or as both, and either kind counts towards the bound on nesting. The last tests build
 * chains right up to that bound, check that one more link is refused, and run the recursive
 * operations on the longest chain.
 */
#include "engine/chart/base/multi_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/limits.h"
#include "engine/chart/xy/bar_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "tests/chart/chain_links.h"
#include "tests/support/occurrences.h"
#include "tests/support/small_stack.h"

namespace qlx {
namespace {

// The plot area differs from the chart's own rectangle on all sides, so a viewport taken from the
// wrong one shows up in the numbers.
std::unique_ptr<XYChart> panel(Color background) {
    auto chart = XYChart::create(200, 100, background);
    chart->setPlotArea(30, 10, 150, 70);
    return chart;
}

// The text is compared whole, so a change to the wording or to the bound must be made here too.
constexpr const char* kTooDeep = "A chain of 101 multi-charts is refused: the most is 100.";

TEST(MultiChart, LaterChartsCoverEarlierOnes) {
    const auto red = panel(0xFF0000);
    const auto blue = panel(0x0000FF);
    const auto multi = MultiChart::create(300, 200);
    multi->addChart(0, 0, red.get());
    // A null chart is skipped and does not count, which is why two charts are expected below.
    multi->addChart(0, 0, nullptr);
    multi->addChart(50, 50, blue.get());
    DrawArea* area = multi->makeChart();
    EXPECT_EQ(multi->getChartCount(), 2);
    // The blue panel covers x from 50 to 249, so 49 is still red and 250 shows the white of the
    // multi-chart.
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
    // With no main chart the viewport is the whole image. The lower panel gives its plot area
    // moved by its offset: 20 + 30 = 50 and 200 + 10 = 210. The multi-chart itself gives the union
    // of both plot areas, from 30 to 200 across and from 10 to 280 down. A chart that was not
    // added has no offset, so its plot area is used unmoved.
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
    // Positions in the model are absolute: the leaf is given at 10 + 5 and 20 + 5, not at its 5, 5
    // within the inner chart.
    EXPECT_STREQ(outer->getChartModel(),
                 R"({"charts":[{"x":10,"y":20,"c":{"charts":[{"x":15,"y":25,"c":{"charts":[]}}]}}]})");

    // Once the outer chart is gone, only the offset within the inner one is left. The inner chart
    // must drop its link to the dead parent, or this call would follow it.
    outer.reset();
    EXPECT_EQ(leaf->getAbsOffsetY(), 5);
    leaf.reset();
    inner->makeChart();
    // The dead leaf leaves both places it was held in, as sub-chart and as main chart, so the
    // viewport falls back to the whole 50 x 50 image.
    EXPECT_EQ(inner->getChart(0), nullptr);
    EXPECT_STREQ(inner->getChartMetrics(), "w=50&h=50&vl=0&vt=0&vw=49&vh=49");
}

TEST(MultiChart, ChartsThatContainEachOtherStillAnswer) {
    const auto first = MultiChart::create(40, 40);
    const auto second = MultiChart::create(40, 40);
    // A chart added to itself and a pair that hold each other make loops, which a plain walk down
    // the sub-charts or up the parents would follow without end.
    first->addChart(1, 1, first.get());
    first->addChart(2, 2, second.get());
    second->addChart(3, 3, first.get());
    first->setMainChart(second.get());
    second->setMainChart(first.get());
    EXPECT_FALSE(first->makeChart(kPNG).empty());
    EXPECT_STREQ(first->getHTMLImageMap("page"), "");
    // The walk adds 2 for the second chart and 3 for the first one inside it, then meets a chart
    // it is already in and stops at 5. The offset of the second chart adds up the same way.
    EXPECT_STREQ(first->getChartMetrics(), "w=40&h=40&vl=5&vt=5&vw=39&vh=39");
    EXPECT_NE(first->getChartModel(), nullptr);
    EXPECT_EQ(second->getAbsOffsetX(), 5);
}

// A chain of multi-charts, each held by the next as a sub-chart or as its main chart, however a program links it: the
// link that would make it longer than the bound is refused, and changes nothing.
TEST(MultiChart, NoOrderOfLinkingMakesAChainLongerThanTheBound) {
    static_assert(kMaxChartNesting == 100);
    for (const bool asMainChart : {false, true}) {
        for (const std::vector<int>& order : test::linkOrders(kMaxChartNesting)) {
            std::vector<std::unique_ptr<MultiChart>> charts;
            // One chart more than the bound, so that linking them all would need 100 links and
            // give a chain of 101.
            for (int i = 0; i <= kMaxChartNesting; ++i) charts.push_back(MultiChart::create(10, 10));
            const auto link = [&](int i) {
                if (asMainChart) {
                    charts[i]->setMainChart(charts[i - 1].get());
                } else {
                    charts[i]->addChart(0, 0, charts[i - 1].get());
                }
            };
            // All links but the last of the order are made first. Whichever is left over joins two
            // pieces, so the check has to count the charts both above and below it.
            for (auto i = order.begin(); i + 1 != order.end(); ++i) link(*i);
            MultiChart& last = *charts[order.back()];
            EXPECT_EQ(test::refusalOf([&] { link(order.back()); }), kTooDeep) << asMainChart << " " << order[0];
            EXPECT_EQ(last.getChartCount(), 0);
            EXPECT_EQ(last.getChart(-1), nullptr);
        }
    }
}

// A link that goes no longer counts: a main chart replaced (unless it is also a sub-chart) and a multi-chart that
// dies each shorten the chain that they were on, and a link that was refused before is then made.
TEST(MultiChart, LinksThatGoNoLongerLengthenTheChain) {
    std::vector<std::unique_ptr<MultiChart>> charts;
    for (int i = 0; i <= kMaxChartNesting; ++i) charts.push_back(MultiChart::create(10, 10));
    // Joins charts 0 to 99 into a chain of exactly 100, the longest allowed; chart 100 stays out.
    for (int i = 1; i < kMaxChartNesting; ++i) charts[i]->setMainChart(charts[i - 1].get());
    const auto holdLast = [&] { charts.back()->setMainChart(charts[kMaxChartNesting - 1].get()); };
    EXPECT_EQ(test::refusalOf(holdLast), kTooDeep);

    // Chart 49 is now held twice by chart 50. Clearing the main chart takes away one hold, and the
    // chain keeps its length.
    charts[50]->addChart(0, 0, charts[49].get());
    charts[50]->setMainChart(nullptr);
    EXPECT_EQ(test::refusalOf(holdLast), kTooDeep) << "still held as a sub-chart";

    // Charts 0 to 10 and 60 to 100 now make a chain of 11 + 41 = 52, well within the bound.
    charts[60]->setMainChart(charts[10].get());
    EXPECT_EQ(test::refusalOf(holdLast), "") << "the chain through 60 now begins at 10";
    charts.back()->setMainChart(nullptr);

    // Puts the full chain back, so the refusal returns.
    charts[60]->setMainChart(charts[59].get());
    EXPECT_EQ(test::refusalOf(holdLast), kTooDeep);
    // With chart 30 gone, the chain that ends at chart 100 starts at 31 and has 70 charts.
    charts[30].reset();
    EXPECT_EQ(test::refusalOf(holdLast), "");
    EXPECT_EQ(charts.back()->getChart(-1), charts[kMaxChartNesting - 1].get());
}

// Multi-charts nested as deep as a program likes, each the one chart of the next: the chain stops at the bound, and
// all that stands is laid out, drawn and asked about on the stack of a host's thread. Deeper, the recursions through
// the levels overflowed that stack, and painting took time that grew with the square of the depth.
TEST(MultiChart, TheDeepestNestingDrawsAndAnswersOnTheStackOfAHostThread) {
    const auto leaf = panel(0xFF0000);
    leaf->addLegend(40, 0);
    const double values[] = {1, 3, 2};
    leaf->addBarLayer(DoubleArray(values, 3), 0x00FF00, "bars");
    std::vector<std::unique_ptr<MultiChart>> charts;
    std::string refusal;
    BaseChart* inner = leaf.get();
    // The second condition only ends the loop should no link be refused.
    while (refusal.empty() && charts.size() < 20'000) {
        auto outer = MultiChart::create(220, 120);
        // Only the innermost level is shifted, so the leaf lies at 10, 10 however many levels
        // surround it.
        const int offset = charts.empty() ? 10 : 0;
        refusal = test::refusalOf([&] {
            outer->addChart(offset, offset, inner);
            outer->setMainChart(inner);
            // Reached only when both links were made, so a refused level is not kept and the list
            // holds just the accepted ones.
            inner = charts.emplace_back(std::move(outer)).get();
        });
    }
    EXPECT_EQ(refusal, kTooDeep);
    EXPECT_EQ(charts.size(), kMaxChartNesting);

    MultiChart& top = *charts.back();
    std::string map, leafMap, model, metrics;
    Color leafPixel = 0;
    Color outerPixel = 0;
    int svgLength = 0;
    int pdfLength = 0;
    // Results are copied out and checked after the run, which leaves only the chart work on the
    // small stack.
    test::runOnStackOf(test::kHostThreadStack, [&] {
        DrawArea* area = top.makeChart();
        leafPixel = area->getPixel(12, 12);
        outerPixel = area->getPixel(5, 5);
        svgLength = top.makeChart(kSVG).len;
        pdfLength = top.makeChart(kPDF).len;
        map = top.getHTMLImageMap("page");
        leafMap = leaf->getHTMLImageMap("page", "", "", 10, 10);
        model = top.getChartModel();
        metrics = top.getChartMetrics();
    });
    EXPECT_EQ(leafPixel, 0xFF0000u);
    EXPECT_EQ(outerPixel, 0xFFFFFFu);
    EXPECT_GT(svgLength, 0);
    EXPECT_GT(pdfLength, 0);
    // One area for each of the three bars. The map must equal the leaf's own map shifted by 10,
    // 10, so no level adds or repeats areas.
    EXPECT_EQ(test::occurrences(map, "<area"), 3);
    EXPECT_EQ(map, leafMap);
    EXPECT_EQ(test::occurrences(model, R"("charts":[)"), kMaxChartNesting);
    EXPECT_EQ(test::occurrences(model, R"({"x":10,"y":10,"c":)"), 1);
    EXPECT_EQ(metrics, "w=220&h=120&vl=40&vt=20&vw=150&vh=70");
    EXPECT_EQ(leaf->getAbsOffsetX(), 10);
}

}  // namespace
}  // namespace qlx

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "engine/base/draw_area.h"
#include "engine/base/effects.h"
#include "engine/chart/xy/box_whisker_layer.h"
#include "engine/chart/xy/candle_stick_layer.h"
#include "engine/chart/xy/hloc_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/box/base_box_layer_impl.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

constexpr Color kRed = 0xFF0000;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0x0000FF;
constexpr Color kWhite = 0xFFFFFF;

/// Four items on a plot area from (20, 20) to (180, 180): item i is centred at x = 40 + 40 i, and value v lies at
/// y = 180 - v. The grid is off.
class BoxLayers : public testing::Test {
protected:
    BoxLayers() { restart(); }

    /// A chart renders once: a new one for each look.
    void restart() {
        chart = XYChart::create(200, 200, kWhite);
        chart->setPlotArea(20, 20, 160, 160, kWhite, -1, kTransparent, kTransparent, kTransparent);
        chart->xAxis()->setLinearScale(-0.5, 3.5, 1);
        chart->xAxis()->setIndent(false);
        chart->yAxis()->setLinearScale(0, 160, 40);
    }

    Color pixel(int x, int y) { return chart->makeChart()->getPixel(x, y) & 0xFFFFFF; }
    static const BaseBoxLayerImpl& impl(BaseBoxLayer* layer) { return dynamic_cast<const BaseBoxLayerImpl&>(*layer); }

    std::unique_ptr<XYChart> chart;
};

TEST_F(BoxLayers, ItemWidthsFollowTheGapOrTheFixedWidth) {
    BoxWhiskerLayer* layer = chart->addBoxLayer(Values{50, 60, 70, 80}, Values{10, 20, 30, 40});
    chart->layout();
    struct Case {
        double gap;
        int width;
        int left;
        int right;
    };
    // 40 pixels an item: a gap of 0.9 leaves 4 pixels, which draw as 3; 0.85 leaves 6, drawn 6.
    for (const Case& c : {Case{NoValue, 7, 3, 3}, Case{NoValue, 8, 4, 3}, Case{NoValue, 1, 0, 0}, Case{0.9, 0, 1, 1},
                          Case{0.85, 0, 3, 2}, Case{0.2, 0, 15, 15}, Case{1.5, 0, 0, 0}}) {
        if (c.gap == NoValue) {
            layer->setDataWidth(c.width);
        } else {
            layer->setDataWidth(99);
            layer->setDataGap(c.gap);
        }
        const ItemHalfWidths widths = impl(layer).computeItemHalfWidths();
        EXPECT_EQ(widths.left, c.left) << c.gap << " " << c.width;
        EXPECT_EQ(widths.right, c.right) << c.gap << " " << c.width;
    }
}

TEST_F(BoxLayers, RoundedCornersAreStoredByCount) {
    BoxWhiskerLayer* layer = chart->addBoxLayer(Values{1}, Values{0});
    layer->setRoundedCorners(5, kUnset, kUnset, kUnset);
    EXPECT_EQ(impl(layer).storedCorners(), (BoxCorners{5, 5, 5, 5}));
    layer->setRoundedCorners(5, 6, kUnset, kUnset);
    EXPECT_EQ(impl(layer).storedCorners(), (BoxCorners{5, 6, 5, 6}));
    layer->setRoundedCorners(1, 2, 3, kUnset);
    EXPECT_EQ(impl(layer).storedCorners(), (BoxCorners{2, 3, 1, kUnset}));
}

TEST_F(BoxLayers, BoxesWhiskersAndMarks) {
    BoxWhiskerLayer* layer = chart->addBoxWhiskerLayer(Values{100, 100}, Values{60, 60}, Values{140, 140},
                                                       Values{20, 20}, Values{80}, kGreen, kBlue, kGreen);
    layer->setDataWidth(21);
    DrawArea* area = chart->makeChart();
    EXPECT_EQ(area->getPixel(40, 90) & 0xFFFFFF, kGreen);  // inside the box
    EXPECT_EQ(area->getPixel(40, 50) & 0xFFFFFF, kBlue);   // the whisker above it
    EXPECT_EQ(area->getPixel(45, 50) & 0xFFFFFF, kWhite);
    EXPECT_EQ(area->getPixel(45, 100) & 0xFFFFFF, kBlue);   // the median, in the whisker colour
    EXPECT_EQ(area->getPixel(85, 100) & 0xFFFFFF, kGreen);  // the second item has no median
}

TEST_F(BoxLayers, BoxColorsOfTheirOwnAndAShortListAfterTheLegend) {
    BoxWhiskerLayer* layer =
        chart->addBoxWhiskerLayer2(Values{100, 100, 100}, Values{60, 60, 60}, {}, {}, {},
                                   IntArray(std::vector<int>{int(kRed), int(kBlue)}), 0.5, StringArray());
    layer->setDataWidth(21);
    // Resolving the colours gives data set 0 the first box colour, red. The shorter list that follows leaves the
    // second and third boxes to that colour, since the colours were resolved once.
    chart->layoutLegend();
    layer->setBoxColors(IntArray(std::vector<int>{int(kGreen)}), StringArray());
    EXPECT_EQ(pixel(40, 100), kGreen);
    EXPECT_EQ(pixel(80, 100), kRed);
    EXPECT_EQ(pixel(120, 100), kRed);
    layer->setBoxColor(9, kRed);  // outside the items: ignored
    // The chart has no legend and no symbols, so the first icon is shape 0 of its surface. Asked again, a box keeps
    // its icon, and the next box's is shape 1.
    EXPECT_EQ(layer->getLegendIcon(3), nullptr);
    EXPECT_STREQ(layer->getLegendIcon(1), "<*img=@@0*>");
    EXPECT_STREQ(layer->getLegendIcon(1), "<*img=@@0*>");
    EXPECT_STREQ(layer->getLegendIcon(0), "<*img=@@1*>");
}

// A lit box with a hidden edge gives its edge to the fill and grows by it; one without height is all edge, which
// must then keep the fill rather than vanish.
TEST_F(BoxLayers, AFlatLitBoxIsDrawnInItsFill) {
    for (const int effect : {barLighting(1, 1), softLighting()}) {
        restart();
        BoxWhiskerLayer* layer = chart->addBoxLayer(Values{50}, Values{50}, kGreen);
        layer->setDataWidth(21);
        layer->setBorderColor(kTransparent, effect);
        // The radii grow with the box; the largest one stays the largest.
        BoxWhiskerLayer* tall = chart->addBoxLayer(Values{0, 100}, Values{0, 60}, kGreen);
        tall->setDataWidth(21);
        tall->setBorderColor(kTransparent, effect);
        tall->setRoundedCorners(INT_MAX);
        EXPECT_NE(pixel(40, 130), kWhite) << effect;
        EXPECT_EQ(pixel(40, 128), kWhite) << effect;
        EXPECT_NE(pixel(80, 100), kWhite) << effect;
    }
}

TEST_F(BoxLayers, TheHotSpotCoversAllValuesAndHasALeastHeight) {
    BoxWhiskerLayer* layer = chart->addBoxWhiskerLayer(Values{100, 50}, Values{60, 50}, Values{140, 50}, Values{20, 50},
                                                       {}, kGreen, kBlue, kGreen);
    layer->setDataWidth(200);
    chart->layout();
    EXPECT_STREQ(layer->getImageCoor(0, 0, 0), "shape=\"rect\" coords=\"20,40,139,160\"");
    EXPECT_STREQ(layer->getImageCoor(1, 0, 0), "shape=\"rect\" coords=\"20,128,179,133\"");
    EXPECT_EQ(layer->getImageCoor(2, 0, 0), nullptr);
    const std::string map = layer->getHTMLImageMap("u", nullptr, nullptr, 0, 0);
    EXPECT_NE(map.find("u?x=0&xLabel=&top=100&bottom=60&max=140&min=20&med="), std::string::npos) << map;
}

TEST_F(BoxLayers, CandlesRiseFallAndCloseBelowThePreviousClose) {
    const auto addCandles = [&] {
        CandleStickLayer* layer =
            chart->addCandleStickLayer(Values{150, 150, 150, 150}, Values{10, 10, 10, 10}, Values{40, 120, 60, NoValue},
                                       Values{120, 40, 50, 100}, kGreen, kRed, kBlue);
        layer->setDataWidth(21);
        return layer;
    };
    addCandles();
    DrawArea* area = chart->makeChart();
    EXPECT_EQ(area->getPixel(40, 100) & 0xFFFFFF, kGreen);  // rising
    EXPECT_EQ(area->getPixel(80, 100) & 0xFFFFFF, kRed);    // falling
    EXPECT_EQ(area->getPixel(40, 50) & 0xFFFFFF, kBlue);    // the shadow, in data set 1's edge colour
    EXPECT_EQ(area->getPixel(165, 80) & 0xFFFFFF, kBlue);   // no open: a flat body at the close, edged

    restart();
    addCandles()->setExtraColors(kBlue, kDefaultColor, 0x808080, kDefaultColor, 130);
    area = chart->makeChart();
    EXPECT_EQ(area->getPixel(40, 100) & 0xFFFFFF, kBlue);     // closes below the lead value
    EXPECT_EQ(area->getPixel(80, 100) & 0xFFFFFF, 0x808080);  // falls and closes below the previous close
    EXPECT_EQ(area->getPixel(120, 125) & 0xFFFFFF, kRed);     // falls, but closes above the previous close
}

TEST_F(BoxLayers, HLOCColourMethodsNeverDrawInTheTransparentWord) {
    const auto addItems = [&](int method, Color rise, Color fall) {
        HLOCLayer* layer = chart->addHLOCLayer(Values{150, 150, 150}, Values{10, 10, 10}, Values{40, 120, 60},
                                               Values{120, 40, 80}, kBlue);
        layer->setDataWidth(21);
        layer->setLineWidth(3);
        layer->setColorMethod(method, rise, fall);
        return chart->makeChart();
    };
    DrawArea* area = addItems(kHLOCOpenClose, kGreen, kDefaultColor);
    EXPECT_EQ(area->getPixel(40, 100) & 0xFFFFFF, kGreen);
    EXPECT_EQ(area->getPixel(80, 100) & 0xFFFFFF, kGreen);  // falls, in the rise colour for want of a fall colour
    restart();
    area = addItems(kHLOCUpDown, kDefaultColor, kRed);
    EXPECT_EQ(area->getPixel(80, 100) & 0xFFFFFF, kRed);    // closes below 120
    EXPECT_EQ(area->getPixel(120, 100) & 0xFFFFFF, kBlue);  // closes above 40, in data set 0's colour
}

TEST_F(BoxLayers, HLOCDataMayComeAsPointers) {
    const double high[] = {150, 140};
    const double low[] = {10, 20};
    HLOCLayer* layer = chart->addHLOCLayer(2, high, low, nullptr, nullptr, kBlue);
    EXPECT_EQ(layer->getDataSetCount(), 4);
    EXPECT_EQ(layer->getDataSet(1)->getValue(1), 20);
    EXPECT_EQ(layer->getDataSet(2)->getValue(0), NoValue);
}

TEST_F(BoxLayers, HLOCTicksPointOpenLeftAndCloseRightUnlessTheAxisRunsBackwards) {
    HLOCLayer* layer =
        chart->addHLOCLayer(Values{150}, Values{10}, Values{40}, Values{120}, kGreen, kDefaultColor, -1, -NoValue);
    layer->setDataWidth(21);
    layer->setLineWidth(3);
    layer->getDataSet(2)->setDataColor(kRed);
    layer->getDataSet(3)->setDataColor(kBlue);
    DrawArea* area = chart->makeChart();
    EXPECT_EQ(area->getPixel(35, 140) & 0xFFFFFF, kRed);
    EXPECT_EQ(area->getPixel(45, 60) & 0xFFFFFF, kBlue);
    EXPECT_EQ(area->getPixel(45, 140) & 0xFFFFFF, kWhite);
}

TEST_F(BoxLayers, ASwappedChartExchangesTheHotSpotAndTheBoxes) {
    chart->swapXY(true);
    BoxWhiskerLayer* layer = chart->addBoxLayer(Values{100}, Values{60}, kGreen);
    layer->setDataWidth(21);
    DrawArea* area = chart->makeChart();
    const std::string coords = layer->getImageCoor(0, 0, 0);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(coords.c_str(), "shape=\"rect\" coords=\"%d,%d,%d,%d\"", &x1, &y1, &x2, &y2), 4) << coords;
    EXPECT_EQ(x1, 80);  // the values run along the screen's x
    EXPECT_EQ(x2, 120);
    EXPECT_EQ(y2 - y1, 20);
    EXPECT_EQ(area->getPixel(100, (y1 + y2) / 2) & 0xFFFFFF, kGreen);
}

}  // namespace
}  // namespace qlx

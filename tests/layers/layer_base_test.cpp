/*
 * Checks what chart layers share, through a layer type that paints nothing and reports plain
 * rectangles as its hot spots. The fixture puts one such layer on a chart with fixed scales, so
 * that expected pixels can be worked out by hand. A test adds data sets and options, lays out the
 * chart where scales or totals matter, and then reads positions, ranges, labels, the image map or
 * the JSON model. The point selector and the curve painter are tested at the end without a chart.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "engine/base/draw_area.h"
#include "engine/base/line_obj.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/data/data_accelerator.h"
#include "engine/layers/base/curve_painter.h"
#include "engine/layers/base/layer_impl.h"
#include "engine/layers/base/point_selector.h"
#include "engine/text/format/json_writer.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

/// The layer base with the least that a layer type adds.
class BareLayer final : public LayerImpl {
public:
    using LayerImpl::legendOrderKey;

    // Gives each point a rectangle of its own, 10 pixels from the next point across and from the
    // next set down: point 1 of set 0 has 10,0 to 15,5. A test may replace it to try other shapes.
    std::function<HotSpot(int dataSet, int point)> shape = [](int dataSet, int point) {
        return HotSpot{10 * point, 10 * dataSet, 10 * point + 5, 10 * dataSet + 5};
    };

    // Asks the layer for its own pixels, so a layer aligned to itself comes back here while its
    // pixel is being worked out. One x unit is 10 pixels, which makes the offset of set 3 equal to
    // 13.
    int getDataSetOffset(int dataSet) const override { return getXCoor(1) - getXCoor(0) + dataSet; }

private:
    void paintData() override {}
    HotSpot getItemShape(int dataSet, int point) override { return shape(dataSet, point); }
};

/// A plot area of 100 x 200 pixels at (50, 20) that shows x from 0 to 10 and y from 0 to 100.
class LayerBase : public testing::Test {
protected:
    // One x unit is 10 pixels and one y unit is 2, or 20 and 1 once the axes are swapped.
    LayerBase() {
        chart_->setPlotArea(50, 20, 100, 200);
        chart_->xAxis()->setLinearScale(0, 10, 1);
        chart_->yAxis()->setLinearScale(0, 100, 10);
    }

    void addSets(std::initializer_list<Values> sets) {
        for (const Values& values : sets) layer_.addDataSet(values);
    }

    Values positionsAt(int point) const {
        Values positions;
        for (const auto& set : layer_.data().sets()) positions.push_back(set->getPosition(point));
        return positions;
    }

    std::string label(const char* text, int dataSet, int point) const {
        return layer_.expandLabel(text, {dataSet, point, layer_.getValue(dataSet, point)}, kEscapeNone);
    }

    std::string model() {
        chart_->layout();
        JsonWriter writer;
        layer_.writeChartModel(writer);
        return writer.text();
    }

    // The chart owns the layer and must be declared before the reference taken from it. After
    // chart_.reset() the reference must not be used.
    std::unique_ptr<XYChart> chart_ = XYChart::create(300, 300);
    BareLayer& layer_ = *chart_->addLayer(std::make_unique<BareLayer>());
};

TEST_F(LayerBase, PositionsCombineWithinAGroup) {
    addSets({{3, 0, 1}, {-2, 0, std::numeric_limits<double>::quiet_NaN()}, {4, 0, -3}});
    layer_.addDataGroup("second");
    addSets({{5}});
    // Positive and negative values stack apart: 4 stands on 3 and makes 7, while -2 stays below
    // zero. The second group starts again from zero.
    EXPECT_EQ(positionsAt(0), (Values{3, -2, 7, 5}));
    layer_.setDataCombineMethod(kCombinePercentage);
    // Three zeros get equal shares, here cut to whole numbers. The second group has no value at
    // this point.
    EXPECT_EQ(positionsAt(1), (Values{33, 66, 100, NoValue}));
    // Shares go by size without the sign: 1 of 1 + 3 is 25. NaN counts as a missing value and
    // takes no share.
    EXPECT_EQ(positionsAt(2), (Values{25, NoValue, 100, NoValue}));
    layer_.setDataCombineMethod(kCombineSide);
    EXPECT_EQ(positionsAt(0), (Values{3, -2, 4, 5}));
}

// Their sums pass the largest double: a stack ends there, and shares are those of any equal values.
TEST_F(LayerBase, SumsAndSharesOfValuesNearTheLargestDouble) {
    const double huge = std::numeric_limits<double>::max();
    addSets({{huge, 1e308}, {huge, 1e308}});
    layer_.addDataSet(Values{2 * 1e307, 1e308}, 0, "C");
    layer_.setDataCombineMethod(kCombineStack);
    EXPECT_EQ(positionsAt(1), (Values{1e308, huge, huge}));
    EXPECT_EQ(layer_.getMaxY(nullptr), huge);
    layer_.setDataCombineMethod(kCombinePercentage);
    chart_->layout();
    EXPECT_THAT(positionsAt(1), testing::Pointwise(testing::DoubleEq(), Values{100.0 / 3, 200.0 / 3, 100}));
    // Of all values together: 1e308 / (2 x 1.797...e308 + 2e307 + 3e308).
    EXPECT_EQ(label("{percent} {accPercent} {gpercent}", 1, 1), "33.33 66.67 14.72");
    // 2e307 of 2 x 1.797e308 + 2e307, about 3.795e308, is 5.27 percent.
    EXPECT_EQ(label("{percent} {accPercent}", 2, 0), "5.27 100.00");
}

TEST_F(LayerBase, RangesFollowTheCombineMethodAndTheAxis) {
    const auto yRange = [&](const Axis* axis) { return std::pair(layer_.getMinY(axis), layer_.getMaxY(axis)); };
    addSets({{5, -2}, {3, 0}});
    layer_.addDataGroup("right");
    layer_.addDataSet(Values{7, NoValue})->setUseYAxis(true);
    // The null axis stands for the main y axis. The top is the stack of 5 and 3, and the set on
    // the second axis is left out.
    EXPECT_EQ(yRange(nullptr), std::pair(-2.0, 8.0));
    EXPECT_EQ(yRange(chart_->yAxis2()), std::pair(0.0, 7.0));
    // Taken from the values as given, since the stack itself stands at 5 and 8.
    EXPECT_EQ(layer_.getMinPositiveY(nullptr), 3);
    layer_.setDataCombineMethod(kCombineOverlay);
    EXPECT_EQ(yRange(nullptr), std::pair(-2.0, 5.0));
    // No set uses this axis, so the range comes back empty, with its minimum above its maximum.
    EXPECT_EQ(yRange(chart_->xAxis()), std::pair(NoValue, -NoValue));
    layer_.setDataCombineMethod(kCombinePercentage);
    EXPECT_EQ(yRange(nullptr), std::pair(0.0, 100.0));
    EXPECT_EQ(layer_.getMaxNegativeX(), -NoValue);
}

TEST_F(LayerBase, XValuesComeFromAnArrayAnIntervalOrTheIndex) {
    addSets({{1, 2, 3}});
    EXPECT_EQ(layer_.getMaxX(), 2);
    layer_.setXData(20, 10);
    // Three points over the interval from 20 down to 10 put the middle one at 15. The minimum is
    // 10 although the interval was given from its larger end.
    EXPECT_EQ(layer_.getXPosition(1), 15);
    EXPECT_EQ(layer_.getMinX(), 10);
    layer_.setXData(Values{4, 6});
    // The array is shorter than the data, so the third point has no x value, and the maximum
    // passes over it.
    EXPECT_EQ(layer_.getXPosition(2), NoValue);
    EXPECT_EQ(layer_.getMaxX(), 6);
}

TEST_F(LayerBase, PixelsAreInTheLayersFrame) {
    chart_->swapXY();
    layer_.set3D(-1, 2);
    chart_->layout();
    EXPECT_EQ(layer_.frame().depthX, 5);
    // The depth of 5 and the gap of 2.
    EXPECT_EQ(layer_.getDepthOffsetY(), 7);
    // The swapped x axis runs along the 200 pixels of height, and its zero lies at the far end of
    // the frame.
    EXPECT_EQ(layer_.getXCoor(0), layer_.frame().left + 200);
    // The y axis now runs along the 100 pixels of width: 30 of 100 from the left edge at 50 is 80.
    EXPECT_EQ(layer_.getYCoor(30), 80);
    EXPECT_EQ(layer_.getYCoor(1e300), kMaxLayerPixel);
}

TEST_F(LayerBase, AlignmentSurvivesACycleAndADeadLayer) {
    chart_->layout();
    layer_.alignLayer(&layer_, 3);
    // Without a guard against the cycle this call would never return.
    EXPECT_EQ(layer_.getXCoor(0), 50 + 13);
    // The temporary chart takes its layer with it at the end of this statement, so the next call
    // must not follow the alignment.
    layer_.alignLayer(XYChart::create(10, 10)->addLayer(std::make_unique<BareLayer>()), 0);
    EXPECT_EQ(layer_.getXCoor(0), 50);
}

TEST_F(LayerBase, FindsTheNearestPointOnTheScale) {
    addSets({{1, 1, 1, 1, 1}});
    layer_.setXData(Values{4, -1, NoValue, 2, 30});
    chart_->layout();
    // Only 2 and 4 lie on the scale, at pixels 70 and 90. Pixel 80 is as far from both, and 2
    // wins. Far outside the plot area the answer is still one of these two, never -1 or 30.
    EXPECT_EQ(layer_.getNearestXValue(80), 2);
    EXPECT_EQ(layer_.getNearestXValue(81), 4);
    EXPECT_EQ(layer_.getNearestXValue(-500), 2);
    EXPECT_EQ(layer_.getNearestXValue(500), 4);
    EXPECT_EQ(layer_.getXIndexOf(2.5, 0), -1);
    // The tolerance is inclusive: 2 is exactly 0.5 away.
    EXPECT_EQ(layer_.getXIndexOf(2.5, 0.5), 3);
}

TEST_F(LayerBase, AnAcceleratedSetDrawsReducedValuesAndAnswersRawOnes) {
    Values x(100000), y(x.size(), 1);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i) / 10000;
    // A single spike, which the reduction must keep for the maximum to be right.
    y[54321] = 99;
    auto accelerator = createDataAccelerator(x.data(), countOf(x));
    accelerator->addDataSeries("y", y.data(), countOf(y));
    accelerator->setSubsetRange(0, 10, 0);
    const DataSet* set = layer_.addDataSet(accelerator.get(), "y", kDefaultColor, nullptr);
    chart_->layout();
    EXPECT_LT(layer_.data().maxPointCount(), 5000);
    EXPECT_EQ(layer_.getMaxY(nullptr), 99);
    // The index found is that of the raw data, not of the reduced points.
    EXPECT_EQ(set->getValue(layer_.getXIndexOf(x[54321], 1e-9)), 99);
    accelerator.reset();
    // The set does not keep the accelerator alive, and without it answers with missing values.
    EXPECT_EQ(set->getValue(0), NoValue);
}

TEST_F(LayerBase, TemplatesKnowTotalsAndShares) {
    layer_.addDataGroup("G");
    layer_.addDataSet(Values{30, 0, 3});
    layer_.addDataSet(Values{10, 0, -3}, 0, "B");
    layer_.addDataGroup("H");
    addSets({{60}});
    const char* names[] = {"Mon"};
    chart_->xAxis()->setLabels(names);
    layer_.addExtraField(names);
    chart_->layout();

    EXPECT_EQ(label("{value} {value0} {accValue} {totalValue} {percent} {accPercent|0} {gpercent|1}", 1, 0),
              "10 30 40 40 25.00 100 10.0");
    // Two zeros share equally, as their positions do.
    EXPECT_EQ(label("{percent} {accPercent}", 0, 1), "50.00 50.00");
    // Unlike positions, label shares divide by the signed sum, and 3 - 3 leaves nothing to divide
    // by.
    EXPECT_EQ(label("{percent} {accPercent}", 0, 2), "[undef] [undef]");
    EXPECT_EQ(label("{x} {xLabel} {field0} {dataSet} {dataGroupName} {layerId}", 2, 0), "0 Mon Mon 2 H 0");
    // Names that need one particular set or group stay as written when the label is for all sets.
    EXPECT_EQ(label("{totalValue} {dataSetName} {dataSet} {dataGroup}", kAllDataSets, 0),
              "100 B {dataSet} {dataGroup}");
    EXPECT_EQ(label("{totalValue} {dataGroupName}", dataGroupId(1), 0), "60 H");
    EXPECT_EQ(LayerLegend(layer_, 1).text("{dataSetName} {value} {x}", 0), "B 0 {x}");
}

// A sum of values that passes the largest double shows as the largest double of its sign, as the top of their stack
// stands there; one that passes it only on the way shows as what it is.
TEST_F(LayerBase, TotalsBeyondTheLargestDoubleStayFinite) {
    const double half = 0x1p1023;
    addSets({{1e308, -1e308, half}, {1e308, -1e308, half}, {0, 0, -half}});
    chart_->layout();
    EXPECT_EQ(label("{accValue|G3} {totalValue|G3}", 1, 0), "1.8E308 1.8E308");
    EXPECT_EQ(label("{accValue|G3} {totalValue|G3}", 1, 1), "-1.8E308 -1.8E308");
    // Half and half make 2^1024, just past the largest double, and the last set brings the total
    // back to 2^1023.
    EXPECT_EQ(label("{accValue|G3} {totalValue|G3}", 1, 2), "1.8E308 8.99E307");
    EXPECT_EQ(label("{totalValue|G3}", kAllDataSets, 0), "1.8E308");
}

TEST_F(LayerBase, LabelStylesFallBackInOrder) {
    addSets({{1}, {2}});
    EXPECT_FALSE(layer_.mayHaveLabels(0));
    layer_.setDataLabelFormat("layer");
    layer_.setAggregateLabelFormat("aggregate");
    layer_.getDataSet(1)->setDataLabelStyle("bold");
    // The index lies far beyond the single point of the set, so a custom label does not depend on
    // a point being there.
    layer_.addCustomDataLabel(0, 1 << 20, "custom", nullptr, 8, 0, 0);
    layer_.addCustomAggregateLabel(3, "third", nullptr, 8, 0, 0);

    EXPECT_STREQ(layer_.getLabelStyle(0, 1 << 20).getText(), "custom");
    EXPECT_STREQ(layer_.getLabelStyle(1, 0).getText(), "layer");
    // Styles merge setting by setting: the font comes from the set and the text from the layer.
    EXPECT_EQ(layer_.getLabelStyle(1, 0).settings().font, "bold");
    EXPECT_STREQ(layer_.getLabelStyle(dataGroupId(0), 3).getText(), "third");
    EXPECT_STREQ(layer_.getLabelStyle(dataGroupId(0), 2).getText(), "aggregate");
}

TEST_F(LayerBase, LegendOrderAndIcons) {
    addSets({{1}, {2}});
    EXPECT_EQ(layer_.legendOrderKey(0), 10010);
    layer_.setLegendOrder(kReverseLegend, 5);
    EXPECT_EQ(layer_.legendOrderKey(0), 25);
    EXPECT_EQ(layer_.getLegendIcon(2), nullptr);

    const std::string icon = layer_.getLegendIcon(1);
    EXPECT_EQ(icon, layer_.getDataSet(1)->getLegendIcon());
    // Holds the surface past the end of the chart, for the last check.
    const Ref<DrawArea> area(chart_->makeChart());
    area->text(icon.c_str(), nullptr, 8, 0, 0, 0);
    EXPECT_EQ(area->getPixel(4, 4), 0x33FF33u);
    chart_.reset();
    // The icon text refers to the chart's objects, and once they are gone it takes no room.
    EXPECT_EQ(area->text(icon.c_str(), nullptr, 8)->getWidth(), 0);
}

TEST_F(LayerBase, TheImageMapListsPointsBackwards) {
    layer_.addDataSet(Values{1, 2}, 0, "a b");
    layer_.addDataSet(Values{3});
    chart_->layout();
    // {default} stands for what the call to getHTMLImageMap passes, so the query becomes that of
    // the call with the value added.
    layer_.setHTMLImageMap("{default}", "{default}&v={value}", nullptr);
    EXPECT_STREQ(layer_.getHTMLImageMap("p", "n={dataSetName}", "{none}", 1, 0),
                 "<area shape=\"rect\" coords=\"11,0,16,5\" href=\"p?n=a%20b&v=2\" />\n"
                 "<area shape=\"rect\" coords=\"1,0,6,5\" href=\"p?n=a%20b&v=1\" />\n"
                 "<area shape=\"rect\" coords=\"1,10,6,15\" href=\"p?n=&v=3\" />\n");
    EXPECT_EQ(layer_.getImageCoor(1, 1, 0, 0), nullptr);
    layer_.setHTMLImageMap("{disable}", nullptr, nullptr);
    EXPECT_EQ(layer_.getHTMLImageMap("p", nullptr, nullptr, 0, 0), nullptr);
}

TEST_F(LayerBase, SliversBecomeRectanglesAndRepeatsAreDropped) {
    addSets({Values(50, 1)});
    // The corners span -4 to 2 across and 7 to 30 down. Cut off at pixel 0, that leaves 0,7 to
    // 2,30, and the fifty equal areas become one.
    layer_.shape = [](int, int) { return HotSpot{-4, 7, 2, 9, 1, 30}; };
    EXPECT_STREQ(layer_.getHTMLImageMap("p", "{none}", nullptr, 0, 0),
                 "<area shape=\"rect\" coords=\"0,7,2,30\" href=\"p\" />\n");
}

TEST_F(LayerBase, TheModelDescribesASparseLayerWhole) {
    layer_.addDataSet(Values{1, NoValue}, 0x0000FF, "a")->setUseYAxis(true);
    layer_.setXData(0, 8);
    EXPECT_EQ(model(), R"({"id":0,"minX":0,"maxX":8,"dss":2,)"
                       R"("dataSets":[{"id":"a","g":0,"color":255,"axis":3,"data":[1,null]}],"dcm":1})");
}

TEST_F(LayerBase, TheModelThinsASwappedLayerAndKeepsShortSetsInStep) {
    Values x(400, 0);
    x.back() = 10;
    layer_.setXData(x);
    layer_.addDataSet(Values{7}, 0);
    chart_->swapXY();
    // Of the 399 points at x = 0 one remains, beside the last at 10. The set has a value for the
    // first only, and null keeps its data as long as xValues.
    EXPECT_EQ(model(), R"({"id":0,"xValues":[0,10],)"
                       R"("dataSets":[{"id":"","g":0,"color":0,"axis":2,"data":[7,null]}],"dcm":1})");
}

TEST_F(LayerBase, AnEmptySetOfAThinnedModelStaysInStep) {
    Values x(400, 0);
    x.back() = 10;
    layer_.setXData(x);
    layer_.addDataSet(Values{}, 0);
    EXPECT_EQ(model(), R"({"id":0,"xValues":[0,10],)"
                       R"("dataSets":[{"id":"","g":0,"color":0,"axis":2,"data":[null,null]}],"dcm":1})");
}

TEST(PointSelector, KeepsCentresAndTheEdgesOfGaps) {
    PointSelector selector(10, 5);
    int index = 0;
    for (const double pixel : {9.4, 10.6, 10.8, 11.0, 11.4, 11.6, 12.0, 12.2, 12.4, 15.5}) selector.add(index++, pixel);
    // 11.0 and 12.0 lie nearest to the centres of their pixels. 10.6 and 12.4 stay as the first
    // and last points beside empty pixels, while 9.4 and 15.5 fall outside the range.
    EXPECT_EQ(selector.selection(), (std::vector{1, 3, 6, 8}));
}

TEST(CurvePainter, BreaksAtGapsSwapsAndRestoresTheClip) {
    struct BrokenLine final : LineObj {
        double getY(double x) override { return x > 10 && x < 20 ? NoValue : 5; }
    } curve;
    const Ref<DrawArea> area = DrawArea::create();
    area->setSize(60, 60, 0xFFFFFF);
    drawCurve(SwapXYDrawer(*area, true), curve, 0xFF0000, 0xFF0000, 1, {10, 2, 40, 20});
    // The curve counts from the corner of the rectangle: its x = 5, y = 5 is pixel 15, 7,
    // exchanged to 7, 15. Pixel 25 is its x = 15, inside the gap.
    EXPECT_EQ(area->getPixel(7, 15), 0xFF0000u);
    EXPECT_EQ(area->getPixel(7, 25), 0xFFFFFFu);
    EXPECT_EQ(area->getPixel(7, 40), 0xFF0000u);
    EXPECT_EQ(area->getClipRect().right, 59);
}

}  // namespace
}  // namespace qlx

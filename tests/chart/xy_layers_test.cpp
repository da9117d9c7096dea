// How the XY chart drives its layers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/base/z_order.h"
#include "engine/chart/xy/plot_area.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_impl.h"
#include "tests/chart/paint_log.h"

namespace qlx {
namespace {

/// A layer that draws nothing and logs what the chart asks of it.
class ProbeLayer final : public LayerImpl {
public:
    // Keeps a reference to the log, which must therefore outlive the layer.
    ProbeLayer(std::string& log, std::string name) : log_(log), name_(std::move(name)) {}

    void loadAcceleratedData(int pixelExtent) override { extents.push_back(pixelExtent); }
    void paintData() override { log_ += name_ + " "; }
    void afterPaint() override { log_ += "/" + name_ + " "; }
    // Returns the layer's name in place of a map, so that the chart's joined map spells out the
    // order of its layers.
    const char* getHTMLImageMap(const char*, const char*, const char*, int, int) override { return name_.c_str(); }
    HotSpot getItemShape(int, int) override { return {}; }

    std::vector<int> extents;

private:
    std::string& log_;
    std::string name_;
};

class XYLayersTest : public testing::Test {
protected:
    // The chart takes ownership and hands back a pointer of the probe's own type. Without values
    // the layer still receives a data set, an empty one.
    ProbeLayer* addLayer(const char* name, const std::vector<double>& values = {}) {
        ProbeLayer* layer = chart->addLayer(std::make_unique<ProbeLayer>(log, name));
        static_cast<Layer*>(layer)->addDataSet(values);
        return layer;
    }

    static std::vector<double> endsOf(const Axis* axis) { return {axis->getMinValue(), axis->getMaxValue()}; }

    // Declared before the chart so that it is destroyed after it, and after the layers that write
    // to it.
    std::string log;
    std::unique_ptr<XYChart> chart = XYChart::create(300, 260);
    PlotArea* plot = chart->setPlotArea(50, 20, 200, 180);
};

TEST_F(XYLayersTest, LayersAndFreeObjectsArePaintedInBands) {
    addLoggingObject(*chart, log, "front", kChartFrontZ);
    addLoggingObject(*chart, log, "grid", kGridLinesZ);
    addLoggingObject(*chart, log, "plot", kGridLinesZ - 1);
    addLayer("a");
    plot->moveGridBefore(addLayer("b"));
    addLayer("c");
    chart->makeChart();
    // Layers added later lie farther back, so c is painted before a. Moving the grid in front of b
    // leaves b alone behind it. The afterPaint() calls follow once the three layers are painted,
    // in the same order.
    EXPECT_EQ(log, "plot b grid c a /b /c /a front ");
}

TEST_F(XYLayersTest, MovingLayersReordersTheImageMapFrontFirst) {
    EXPECT_EQ(chart->getHTMLImageMap("page"), nullptr);
    Layer* a = addLayer("a");
    Layer* b = addLayer("b");
    Layer* c = addLayer("c");
    EXPECT_STREQ(chart->getHTMLImageMap("page"), "abc");
    // With a target, a layer moves to the place right behind or in front of it; without one, it
    // goes to the very back or front.
    a->moveBack(b);
    EXPECT_STREQ(chart->getHTMLImageMap("page"), "bac");
    c->moveFront(a);
    EXPECT_STREQ(chart->getHTMLImageMap("page"), "bca");
    b->moveBack();
    a->moveFront();
    EXPECT_STREQ(chart->getHTMLImageMap("page"), "acb");
    // getLayer() counts in the order of adding, whatever the moves, while getLayerByZ() counts
    // from the back.
    EXPECT_EQ(chart->getLayer(2), c);
    EXPECT_EQ(chart->getLayerByZ(0), b);
    EXPECT_EQ(chart->getLayerByZ(3), nullptr);
}

TEST_F(XYLayersTest, DepthsAddUpToTheBackPlane) {
    addLayer("a")->set3D(10, 2);
    addLayer("b")->set3D(5, 0);
    chart->setClipping(1);
    chart->layoutAxes();
    // The layers take 10 + 2 + 5 + 0 = 17 pixels of depth. The back plane shifts right and up by
    // that much: 250 + 17 = 267 and 20 - 17 = 3. The clipping margin then adds one pixel on every
    // side.
    EXPECT_EQ(chart->yAxis2()->getX(), 267);
    EXPECT_EQ(chart->xAxis2()->getY(), 3);
    const ClipRect clip = plot->getFrameRect().value();
    EXPECT_EQ((std::vector{clip.left, clip.top, clip.right, clip.bottom}), (std::vector{49, 2, 268, 201}));
}

TEST_F(XYLayersTest, AxesAreScaledOnceFromLoadedData) {
    ProbeLayer* layer = addLayer("a", {3, 8, 5, 7});
    chart->layoutAxes();
    EXPECT_EQ(layer->extents, std::vector{200});
    // Without x values of their own, four points stand at 0 to 3, and the second x-axis takes over
    // the same scale.
    EXPECT_EQ(endsOf(chart->xAxis()), (std::vector<double>{0, 3}));
    EXPECT_EQ(endsOf(chart->xAxis2()), (std::vector<double>{0, 3}));
    EXPECT_EQ(chart->yAxis()->getMinValue(), 0);
    EXPECT_FALSE(chart->yAxis2()->isActive());

    addLayer("b", {1000});
    // The narrower plot area makes the layer load its data again for 150 pixels, but the scale
    // found by the first layout stays: the new value of 1000 does not stretch the y-axis.
    chart->setPlotArea(50, 20, 150, 180);
    chart->makeChart();
    EXPECT_EQ(layer->extents, (std::vector{200, 150}));
    EXPECT_LT(chart->yAxis()->getMaxValue(), 20);
}

TEST_F(XYLayersTest, LabelledAxisWidensToTheData) {
    const char* const labels[] = {"a", "b"};
    chart->xAxis()->setLabels(labels);
    addLayer("a", {1, 2, 3, 4, 5});
    chart->layoutAxes();
    // Two labels alone would end the axis at 1; the fifth point needs it to reach 4.
    EXPECT_EQ(endsOf(chart->xAxis()), (std::vector<double>{0, 4}));
}

TEST_F(XYLayersTest, PercentageLayerDecidesItsAxisAlone) {
    addLayer("a", {5000});
    addLayer("b", {1})->setDataCombineMethod(kCombinePercentage);
    chart->layoutAxes();
    // The 5000 of the other layer on this axis is left out of the scale.
    EXPECT_EQ(endsOf(chart->yAxis()), (std::vector<double>{0, 100}));
    EXPECT_STREQ(chart->yAxis()->getLabel(100), "100%");
}

TEST_F(XYLayersTest, EmptyLayerWithIndentKeepsFinitePixels) {
    addLayer("a");
    chart->indentXAxisByDefault();
    chart->layoutAxes();
    // An empty data set has no points from which to work out an indent, and the coordinate must
    // still be a finite number.
    EXPECT_TRUE(std::isfinite(chart->xValueToCoor(0)));
    EXPECT_EQ(chart->getNearestXValue(100), NoValue);
}

}  // namespace
}  // namespace qlx

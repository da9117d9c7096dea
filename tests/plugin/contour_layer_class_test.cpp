// The contour layer's host class and the XY chart's member that makes it.
#include "tests/support/host_test.h"

#include <functional>

#include <gmock/gmock.h>

#include "host/tables.h"

namespace qlx::test {
namespace {

using namespace standin;

// Fixture for layers whose surface is known in closed form, so expected values can be worked out
// from pixel positions instead of being read from a drawn chart.
class ContourLayerClass : public HostTest {
protected:
    // Tests here change the scale factor on the shared object, which does not belong to a single
    // chart. Setting it back to 1 keeps it from scaling the pixels of a later test, and it is done
    // before the base class tears the fixture down.
    void TearDown() override {
        host.shared().set("ScaleFactor", 1);
        HostTest::TearDown();
    }

    /// A layer of z = x over 0 ... 10 on a plot area of 200 x 200 pixels at (50, 50).
    Value newLayer(const Value& chart) {
        // These pixels go through the scale factor too, so a test must set the factor before it
        // calls this. At factor 1, x = 0 lies at pixel 50 and x = 10 at pixel 250, which is 20
        // pixels a unit.
        chart.call("setPlotArea", 50, 50, 200, 200);
        chart.call("xAxis").call("setLinearScale", 0, 10, 5);
        chart.call("yAxis").call("setLinearScale", 0, 10, 5);
        // The four z values run along x first, one row for each y: 0 and 10 at y = 0, then 0 and
        // 10 at y = 10. That makes z independent of y.
        return chart.call("addContourLayer", Doubles{0, 10}, Doubles{0, 10}, Doubles{0, 10, 0, 10});
    }
};

TEST_F(ContourLayerClass, EveryMemberHasPlainFlagsAndFourTraceOnlyTheirHandle) {
    for (const Method& method : host.classNamed("QlpContourLayerXRV").methods) {
        EXPECT_EQ(method.flags, 4u) << method.declaration;
    }

    // Four members trace only their handle line.
    const Value chart = host.create("QlpXYChartXRV", 300, 300);
    const Value layer = newLayer(chart);
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { layer.call("setZBounds", 1, 2); }, "handle"},
        {[&] { layer.call("setExactContour", true, false); }, "handle"},
        {[&] { layer.call("setExactContour"); }, "handle"},
        {[&] { layer.call("setContourLabelSpacing", 100, 10); }, "handle"},
        {[&] {
             layer.call("setZData", Doubles{1, 2, 3, 4});
         },
         "setZData"},
        {[&] { layer.call("setContourColor", Color{0xFF}, Color{0xFF00}); }, "setContourColor"},
    };
    // Each call gets a trace of its own, so the front entry belongs to that call. The assertion
    // keeps front() from being used on an empty trace, and only the start is compared because more
    // text may follow the tag.
    for (const auto& [call, tag] : cases) {
        host.startTrace();
        call();
        const Strings trace = host.stopTrace();
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.front().substr(0, tag.size()), tag);
    }
}

TEST_F(ContourLayerClass, KeepsItsColorAxisObjectUntilANewAxisIsPlaced) {
    const Value chart = host.create("QlpXYChartXRV", 300, 300);
    const Value layer = newLayer(chart);
    const Value axis = layer.call("colorAxis");
    // Identity is compared, not content: two reads must give the very same host object.
    EXPECT_TRUE(axis.is(layer.call("colorAxis")));
    const Value placed = layer.call("setColorAxis", 260, 50, 7, 200, 6);
    EXPECT_FALSE(placed.is(axis));
    // The object kept from the earlier read must give way to the placed one, or the host program
    // would go on changing an axis the layer no longer uses.
    EXPECT_TRUE(placed.is(layer.call("colorAxis")));
}

TEST_F(ContourLayerClass, PixelArgumentsAreScaled) {
    host.shared().set("ScaleFactor", 2);
    const Value chart = host.create("QlpXYChartXRV", 300, 300);
    const Value layer = newLayer(chart);  // engine pixels 100 ... 500 for z = 0 ... 10
    chart.call("makeChart", host.constant("kPNG"));
    // Host pixels (100, 100) to (200, 200) are engine pixels (200, 200) to (400, 400): 201 samples.
    const std::vector<double> section = layer.call("getCrossSection", 100, 100, 200, 200).asDoubles();
    // The line spans 200 engine pixels each way and both ends count, hence 201. Engine pixel 200
    // gives z = (200 - 100) / 400 * 10 = 2.5, and pixel 400 gives 7.5.
    ASSERT_EQ(section.size(), 201u);
    EXPECT_NEAR(section.front(), 2.5, 1e-9);
    EXPECT_NEAR(section.back(), 7.5, 1e-9);
    EXPECT_NEAR(layer.call("getZAtPixel", 150, 150).asDouble(), 5, 1e-9);
}

// An omitted minor width means "as the major width" at every scale: the sentinel reaches the engine unscaled.
TEST_F(ContourLayerClass, AnOmittedMinorWidthFollowsTheMajorWidth) {
    // The widths are a parameter pack so that a single width really is a call with the argument
    // left out. Each drawing starts from a new chart, so two results can differ only through the
    // factor and the widths.
    const auto drawn = [&](double scaleFactor, auto... widths) {
        host.shared().set("ScaleFactor", scaleFactor);
        const Value chart = host.create("QlpXYChartXRV", 300, 300);
        const Value layer = newLayer(chart);
        layer.call("colorAxis").call("setLinearScale", 0, 10, 5, 1);  // minor contours at 1, 2, 3, 4, 6 ...
        layer.call("setContourColor", 0x000000);
        layer.call("setContourWidth", widths...);
        return chart.call("makeChart", host.constant("kPNG")).asString();
    };
    for (const double scaleFactor : {1.0, 2.0}) {
        const std::string asMajor = drawn(scaleFactor, 3, 3);
        // This guards the comparison below: if no minor contours were drawn, every minor width
        // would give the same picture and the test would prove nothing.
        EXPECT_NE(drawn(scaleFactor, 3, 1), asMajor) << "the layer draws no minor contours";
        EXPECT_EQ(drawn(scaleFactor, 3), asMajor) << scaleFactor;
    }
}

TEST_F(ContourLayerClass, ReachesEveryPartOfTheLayer) {
    const Value chart = host.create("QlpXYChartXRV", 300, 300);
    chart.call("setPlotArea", 50, 50, 200, 200);
    chart.call("xAxis").call("setLinearScale", 0, 10, 5);
    chart.call("yAxis").call("setLinearScale", 0, 10, 5);
    const Doubles side{0, 10};
    const Value layer = chart.call("addContourLayer", side, side, Doubles{0, 10, 0, 10});
    EXPECT_EQ(layer.typeName(), "QlpContourLayerXRV");
    // The layer fetched by index must come back as the contour layer class, not as a more general
    // layer type.
    EXPECT_EQ(chart.call("getLayer", 0).typeName(), "QlpContourLayerXRV");

    const Value axis = layer.call("colorAxis");
    EXPECT_EQ(axis.typeName(), "QlpColorAxisXRV");
    const Value placed = layer.call("setColorAxis", 260, 50, host.constant("kTopLeft"), 200, host.constant("kRight"));
    EXPECT_EQ(placed.typeName(), "QlpColorAxisXRV");
    EXPECT_EQ(layer.call("addCustomContour", 5, 0xFF0000, 2, "five").typeName(), "QlpMarkXRV");
    EXPECT_EQ(layer.call("setContourLabelStyle", "arialbd.ttf", 9).typeName(), "QlpTextBoxXRV");
    layer.call("setContourLabelFormat", "{value}");
    layer.call("setContourLabelSpacing", 100, 10);
    layer.call("setContourColor", 0x000000);
    layer.call("setContourWidth", 2);
    layer.call("setExactContour");
    layer.call("setZBounds", 1, 9);
    layer.call("setSmoothInterpolation", false);
    EXPECT_FALSE(chart.call("makeChart", host.constant("kPNG")).asString().empty());

    // z = x, clamped to 9.
    EXPECT_DOUBLE_EQ(layer.call("getZAtPixel", 100, 150).asDouble(), 2.5);
    // The surface reaches 10 at x = 10, so the upper bound of 9 set above shows here. The pixel
    // query before it stays within the bounds: (100 - 50) / 200 * 10 = 2.5.
    EXPECT_DOUBLE_EQ(layer.call("getZAtValue", 10, 3).asDouble(), 9);
    EXPECT_EQ(layer.call("getCrossSection", 50, 150, 250, 150).asDoubles().size(), 201u);
}

}  // namespace
}  // namespace qlx::test

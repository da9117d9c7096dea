// A program run at ScaleFactor 2 must draw exactly what it draws at 1 with its pixel arguments doubled by hand.
#include <algorithm>
#include <functional>
#include <string_view>

#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
// Stands between two real values in LayerAndDataSet, where it leaves the gap that setGapColor
// needs in order to show.
constexpr double kNoValue = 1.7e308;

// Draws a step in two ways that must give the same bytes. At a ScaleFactor of 2 px returns its
// number unchanged and the plugin doubles it; at 1 px doubles it and the plugin passes it on, so
// px(80) ends as 160 either way. expectSamePictures sets the factor, makes a new target and runs
// the step for every render, so px must be called inside the lambdas, once the factor is known. A
// non-zero number that a step passes without px is thereby expected to stay unscaled.
class Scaling : public HostTest {
protected:
    using Step = std::function<void(const Value&)>;
    struct Case {
        // Labels a failure. The macros below also use it as the name of the member to call.
        const char* name;
        Step step;
    };

    void TearDown() override {
        setFactor(1);
        HostTest::TearDown();
    }

    void setFactor(double factor) {
        host.shared().set("ScaleFactor", factor);
        // Moves together with the shared setting. A test that sets ScaleFactor directly leaves
        // this value behind, and px would then no longer fit the factor.
        byHand_ = factor == 1 ? 2 : 1;
    }

    /// An argument that the plugin scales.
    template <class Number>
    Number px(Number pixels) const {
        // An int stays an int and a double stays a double, so the host gets the same argument
        // types at both factors.
        return pixels * byHand_;
    }

    Value newArea() {
        const Value area = host.create("QlpDrawAreaXRV");
        area.call("setSize", px(80), px(60));
        // The area is not left blank: calls such as move, rotate or merge need something drawn
        // before they can change the picture.
        area.call("rect", px(10), px(10), px(40), px(30), 0, 0x00CC00);
        return area;
    }

    Value newChart() {
        const Value chart = host.create("QlpXYChartXRV", px(260), px(180));
        // The right edge is at 40 + 160 = 200 and the bottom at 30 + 110 = 140. With the scale of
        // 0 to 4 below, one unit is 40 pixels across and 27.5 up; ResultsComeBackInHostPixels
        // relies on these numbers.
        chart.call("setPlotArea", px(40), px(30), px(160), px(110));
        for (const char* name : {"xAxis", "yAxis"}) {
            const Value axis = chart.call(name);
            axis.call("setLinearScale", 0, 4, 1, 0.5);
            restyleByHand(axis, true);
        }
        return chart;
    }

    /// What the plugin does to new axes at a factor of 2.
    void restyleByHand(const Value& axis, bool ticks) const {
        // byHand_ is 1 at a factor of 2, where the plugin has already enlarged the axis. Styling
        // it again would spoil the comparison.
        if (byHand_ == 1) return;
        // The size is 8 for each unit of the factor: 16 at 2 here, and 20 at 2.5 in the test of
        // new XY charts.
        axis.call("setLabelStyle", "", 16);
        if (ticks) axis.call("setTickWidth", 2);
    }

    Value newLegend(const Value& chart) {
        const Value legend = chart.call("addLegend", px(50), px(40), true, "", px(7));
        legend.call("addKey", "one", kRed);
        legend.call("addKey", "two", kBlue);
        return legend;
    }

    Value newText(const Value& chart) {
        const Value text = chart.call("addText", px(60), px(50), "A few short words", "", px(7));
        // With a filled background the extent of the box is visible, so a new size, margin or
        // corner shows even where the words stay put.
        text.call("setBackground", 0xFFFF00, 0);
        return text;
    }

    /// Also expects of each step that it shows in the picture at all.
    void expectSamePictures(const std::function<Value()>& create, std::initializer_list<Case> cases) {
        const auto render = [&](double factor, const Step& step) {
            // Must come before create(), which already passes sizes through px. In the other order
            // the target would be built for the factor of the previous render.
            setFactor(factor);
            const Value target = create();
            step(target);
            // A draw area is the image itself, whereas a chart has to be drawn by makeChart first.
            // BMP output then lets the pictures be compared as plain strings.
            return (target.typeName() == "QlpDrawAreaXRV" ? target : target.call("makeChart"))
                .call("outBMP")
                .asString();
        };
        // Rendered at 2, like the picture it is compared with below, so a difference comes from
        // the step and not from the factor.
        const std::string untouched = render(2, [](const Value&) {});
        for (const auto& [name, step] : cases) {
            const std::string scaled = render(2, step);
            // The size of the target takes part in the comparison too, as it is written into the
            // bitmap. Only the case's name is printed on failure, not the two long byte strings.
            EXPECT_TRUE(scaled == render(1, step)) << name << " is scaled wrongly";
            EXPECT_TRUE(scaled != untouched) << name << " changes nothing";
        }
    }

private:
    // Fits a factor of 1, the value that TearDown leaves behind.
    int byHand_ = 2;
};

/// A case that calls one member of the target, or of an object that is made from it.
#define CALL_ON(object, member, ...)                                                           \
    Case {                                                                                     \
        member, [&](const Value& target) { (object).call(member __VA_OPT__(, ) __VA_ARGS__); } \
    }
// The name target means the parameter of the lambda that CALL_ON opens, so the call reaches the
// object of the current render. Commas inside braces, as in Integers{0, 50, 50}, split the macro's
// arguments, but __VA_ARGS__ joins them again.
#define CALL(...) CALL_ON(target, __VA_ARGS__)

TEST_F(Scaling, DrawArea) {
    // Objects that a step needs, such as the second area of merge and clone, are made inside the
    // step and so at the same factor as the target. The numbers without px mark the exceptions:
    // the line width 3, the points of polygon, the 4 and 9 of cylinder, and the coordinates of
    // linearGradientColor, although those of radialGradientColor are scaled.
    expectSamePictures(
        [&] { return newArea(); },
        {
            CALL("resize", px(50), px(40)),
            CALL("Pixel", px(5), px(6), kRed),
            CALL("hline", px(5), px(60), px(7), kRed),
            CALL("vline", px(5), px(50), px(7), kRed),
            CALL("line", px(0.5), px(1.25), px(60.0), px(50.0), kRed, 3),
            CALL("arc", px(40), px(30), px(20), px(15), 10, 200, kRed),
            CALL("circle", px(40), px(30), px(20), px(15), kRed, kBlue),
            CALL("sector", px(40), px(30), px(20), px(15), 10, 200, kRed, kBlue),
            CALL("ring", px(40), px(30), px(20), px(15), px(9), px(6), kRed, kBlue),
            CALL("ringSector", px(40), px(30), px(20), px(15), px(9), px(6), 10, 200, kRed, kBlue),
            CALL("cylinder", px(40), px(30), px(20), px(15), 90, 270, 4, 9, kRed, kBlue),
            CALL("surface", px(10.0), px(40.0), px(50.0), px(45.0), 8, 9, kRed, kBlue),
            CALL("polygon", Integers{0, 50, 50}, Integers{0, 0, 50}, kRed, kBlue),
            CALL("fill", px(15), px(15), Color{kRed}),
            CALL("fill", px(15), px(15), kRed, 0),
            CALL("text", "Ag", "", px(9), px(30), px(35), kRed),
            CALL("text", "Ag", "", 0, px(9), px(12), 30, false, px(30), px(35), kRed),
            CALL_ON(target.call("text", "Ag", "", px(9)), "draw", px(30), px(35), kRed),
            CALL("merge", newArea(), px(20), px(25), 7, 100),
            CALL_ON(newArea(), "clone", target, px(20), px(25), 7),
            CALL_ON(newArea(), "clone", target, px(20), px(25), 7, px(30), px(20)),
            CALL("move", px(3.5), px(4.0)),
            CALL("rotate", 30),
            CALL("rotate", 30, kBlue, px(10), px(12)),
            CALL("sphereTransform", 90, 70),
            CALL("waveTransform", 20, 3),
            CALL("rect", 0, 0, px(70), px(50), 0,
                 target.call("radialGradientColor", px(30), px(20), px(25), px(15), kRed, kBlue)),
            CALL("rect", 0, 0, px(70), px(50), 0, target.call("linearGradientColor", 10, 10, 90, 60, kRed, kBlue)),
        });
}

TEST_F(Scaling, ChartAndItsBoxes) {
    // A text box, legend or table is made within its step, because each render starts from a new
    // chart. Not every size in pixels is scaled: the arguments of setKeySpacing and the last two
    // of setKeySize are expected to go through unchanged.
    expectSamePictures([&] { return newChart(); },
                       {
                           CALL("setSize", px(280), px(190)),
                           CALL("setRoundedFrame", kRed, px(12)),
                           CALL("setThickFrame", px(4), kRed),
                           CALL("setDropShadow", kRed, px(4), 0x7FFFFFFF, px(3)),
                           CALL("addTitle", "Title", "", px(9)),
                           CALL("addLine", px(5), px(6), px(100), px(90), kRed, px(2)),
                           CALL("packPlotArea", px(10), px(10), px(240), px(170)),
                           CALL_ON(newText(target), "setPos", px(10), px(20)),
                           CALL_ON(newText(target), "setSize", px(120), px(40)),
                           CALL_ON(newText(target), "setRoundedCorners", px(5)),
                           CALL_ON(newText(target), "setFontSize", px(9), px(5)),
                           CALL_ON(newText(target), "setMargin", px(1), px(2), px(3), px(4)),
                           CALL_ON(newText(target), "setTruncate", px(35), 2),
                           CALL_ON(newLegend(target), "setKeySize", px(20), -1, 4),
                           CALL_ON(newLegend(target), "setKeySpacing", 5, 9),
                           CALL_ON(newLegend(target), "addKey", 0, "line", kRed, px(2)),
                           CALL_ON(target.call("addTable", px(60), px(50), 7, 2, 2), "setCell", 0, 0, 2, 1, "wide"),
                       });
}

TEST_F(Scaling, AxisAndPlotArea) {
    // The same name can be treated differently by two classes: setMargin of a text box is scaled,
    // but setMargin of an axis is not, nor are the offsets of ticks and labels.
    expectSamePictures(
        [&] { return newChart(); },
        {
            CALL_ON(target.call("xAxis"), "setTickLength", px(6), px(3)),
            CALL_ON(target.call("xAxis"), "setTickWidth", px(3)),
            CALL_ON(target.call("xAxis"), "setTickOffset", 0.25),
            CALL_ON(target.call("xAxis"), "setLabelOffset", 0.25),
            CALL_ON(target.call("xAxis"), "setLabelGap", px(6)),
            CALL_ON(target.call("xAxis"), "setWidth", px(3)),
            CALL_ON(target.call("xAxis"), "setMargin", 10, 20),
            CALL_ON(target.call("xAxis"), "setOffset", 3, 7),
            CALL_ON(target.call("yAxis"), "setTitle", "Title", "", px(7)),
            CALL_ON(target.call("yAxis").call("addMark", 1.5, kRed, "Mark", "", px(7)), "setLineWidth", px(3)),
            CALL_ON(target.call("getPlotArea"), "setGridWidth", px(3)),
        });
}

TEST_F(Scaling, LayerAndDataSet) {
    // The layer belongs to the starting chart, so the untouched picture has the line as well and a
    // case on it shows just the change of style.
    const auto newChartWithLine = [&] {
        const Value chart = newChart();
        chart.call("addLineLayer", Doubles{1, 3, 2, 3.5});
        return chart;
    };
    const auto layer = [](const Value& chart) { return chart.call("getLayer", 0); };
    const auto dataSet = [&](const Value& chart) { return layer(chart).call("getDataSet", 0); };
    // xySize puts a width and a height into one argument, and both are still expected to be
    // doubled: 10 by 4 at a factor of 2 equals 20 by 8 at 1. The numbers of set3D and the picture
    // used as a symbol get no px.
    expectSamePictures(
        newChartWithLine,
        {
            CALL_ON(layer(target), "setLineWidth", px(3)),
            CALL_ON(layer(target), "set3D", 8, 2),
            CALL_ON(layer(target), "setDataLabelStyle", "", px(7)),
            CALL_ON(layer(target), "addCustomDataLabel", 0, 1, "Peak", "", px(7)),
            CALL_ON(dataSet(target), "setLineWidth", px(3)),
            CALL_ON(dataSet(target), "setDataSymbol", 2, px(7), kRed, kBlue, px(1)),
            CALL_ON(dataSet(target), "setDataSymbol", 1, host.shared().call("xySize", px(10), px(4)), kRed, kBlue,
                    px(1)),
            CALL_ON(dataSet(target), "setDataSymbol", picture({.width = 9, .height = 7})),
            CALL_ON(target.call("addLineLayer", Doubles{0.5, kNoValue, 2.5, 1}), "setGapColor", kRed),
            CALL_ON(target.call("addLineLayer", Doubles{0.5, kNoValue, 2.5, 1}), "setGapColor", kRed, px(3)),
        });
}

TEST_F(Scaling, ColorAxis) {
    const auto newSurface = [&] {
        const Value chart = host.create("QlpSurfaceChartXRV", px(260), px(180));
        chart.call("setPlotRegion", px(100), px(90), px(120), px(120), px(60));
        // Two x and two y values span a grid of 2 by 2, which the four z values fill.
        chart.call("setData", Doubles{0, 1}, Doubles{0, 1}, Doubles{0, 1, 2, 3});
        for (const char* name : {"xAxis", "yAxis", "zAxis"}) restyleByHand(chart.call(name), true);
        return chart;
    };
    const auto colorAxis = [&](const Value& chart) {
        const Value axis = chart.call("setColorAxis", px(200), px(30), 7, px(120), 6);
        // The filled and edged box makes rounded corners and box margins visible.
        axis.call("setBoundingBox", kBlue, kRed);
        // A colour axis is expected to get larger labels but to keep its tick width, unlike the
        // three axes above.
        restyleByHand(axis, false);
        return axis;
    };
    expectSamePictures(newSurface, {
                                       CALL_ON(colorAxis(target), "setRoundedCorners", px(10)),
                                       CALL_ON(colorAxis(target), "setRoundedCorners", px(10), px(2), 0, px(6)),
                                       CALL_ON(colorAxis(target), "setBoxMargin", px(9)),
                                       CALL_ON(colorAxis(target), "setAxisPos", px(20), px(40), 7),
                                   });
}

TEST_F(Scaling, PyramidChartAndLayer) {
    // Positions, sizes, line widths and font sizes are scaled; gaps, fractions, counts and brightness are not.
    const auto newPyramid = [&] {
        const Value chart = host.create("QlpPyramidChartXRV", px(300), px(240));
        // The cases below use other numbers than this starting state, for example 130, 110, 60,
        // 150 in setConeSize. A case that repeated the starting values would fail as changing
        // nothing.
        chart.call("setPyramidSize", px(120), px(120), px(70), px(160));
        chart.call("setViewAngle", 20, 10);
        chart.call("setData", Doubles{3, 2, 1}, Strings{"a", "b", "c"});
        chart.call("setRightLabel", "{label}", "arial.ttf", px(8.0));
        return chart;
    };
    // Index 1 is the middle one of three layers, so it has a join on both sides for the line and
    // gap settings to act on.
    const auto layer = [](const Value& chart) { return chart.call("getLayer", 1); };
    // The int and Color forms of a setting are separate members, so each has a case of its own, as
    // do the three lengths of setJoinLineGap. A form that forgot to scale its width would
    // otherwise go unnoticed.
    expectSamePictures(newPyramid,
                       {
                           CALL("setConeSize", px(130), px(110), px(60), px(150)),
                           CALL("setFunnelSize", px(130), px(110), px(60), px(150), 0.2, 0.3),
                           CALL("setPyramidSides", 6),
                           CALL("setLayerGap", 0.05),
                           CALL("setViewAngle", 30, 10, 5),
                           CALL("setLighting", 0.6, 0.4, 1, 8),
                           CALL("setGradientShading", 0.5, 1.5),
                           CALL("setJoinLine", kRed, px(3)),
                           CALL("setJoinLine", Color{kRed}, px(3)),
                           CALL("setLayerBorder", kRed, px(2)),
                           CALL("setLayerBorder", Color{kRed}, px(2)),
                           CALL("setJoinLineGap", 9),
                           CALL("setJoinLineGap", 9, 25),
                           CALL("setJoinLineGap", 9, 25, 8),
                           CALL("setCenterLabel", "{value}", "arial.ttf", px(9.0), kRed),
                           CALL("setCenterLabel", "{value}", "arial.ttf", px(9.0), Color{kRed}),
                           CALL("setLeftLabel", "{value}", "arial.ttf", px(9.0)),
                           CALL("setRightLabel", "{percent}", "arial.ttf", px(10.0)),
                           CALL_ON(layer(target), "setColor", Color{kRed}),
                           CALL_ON(layer(target), "setLayerGap", 0.05),
                           CALL_ON(layer(target), "setJoinLine", kRed, px(3)),
                           CALL_ON(layer(target), "setJoinLine", Color{kRed}, px(3)),
                           CALL_ON(layer(target), "setLayerBorder", kRed, px(2)),
                           CALL_ON(layer(target), "setLayerBorder", Color{kRed}, px(2)),
                           CALL_ON(layer(target), "setJoinLineGap", 9),
                           CALL_ON(layer(target), "setJoinLineGap", 9, 25),
                           CALL_ON(layer(target), "setJoinLineGap", 9, 25, 8),
                           CALL_ON(layer(target), "setCenterLabel", "{value}", "arial.ttf", px(9.0), kRed),
                           CALL_ON(layer(target), "setCenterLabel", "{value}", "arial.ttf", px(9.0), Color{kRed}),
                           CALL_ON(layer(target), "setLeftLabel", "{value}", "arial.ttf", px(9.0)),
                           CALL_ON(layer(target), "setRightLabel", "{value}", "arial.ttf", px(10.0)),
                       });
}

TEST_F(Scaling, ContourLayer) {
    const auto newContour = [&] {
        const Value chart = newChart();
        // newChart adds no layer, so this one has index 0, where the helper below looks for it.
        const Value layer = chart.call("addContourLayer", Doubles{0, 4}, Doubles{0, 4}, Doubles{0, 4, 1, 3});
        layer.call("setContourLabelStyle", "", px(8.0));
        return chart;
    };
    const auto layer = [](const Value& chart) { return chart.call("getLayer", 0); };
    // The layer's host object holds its colour axis's, so both are kept until the axis is styled.
    const auto placeColorAxis = [&](const Value& chart) {
        const Value contour = layer(chart);
        restyleByHand(contour.call("setColorAxis", px(205), px(30), 7, px(100), 6), false);
    };
    // setColorAxis is written as a plain Case because its step takes more than one call, which the
    // macros cannot express.
    expectSamePictures(newContour, {
                                       CALL_ON(layer(target), "setContourWidth", px(3)),
                                       CALL_ON(layer(target), "setContourWidth", px(3), px(2)),
                                       CALL_ON(layer(target), "setContourLabelFormat", "{value}"),
                                       CALL_ON(layer(target), "setContourLabelStyle", "", px(10.0), kRed),
                                       CALL_ON(layer(target), "addCustomContour", 2.5, kRed, 3, "mid", "", px(9.0)),
                                       Case{"setColorAxis", placeColorAxis},
                                   });
    // Label spacing and the shortest labelled contour are pixels too.
    expectSamePictures(
        [&] {
            const Value chart = newContour();
            // Spacing acts on labels, so they are switched on in the starting chart. That also
            // keeps them in the untouched picture, and the difference is then due to the spacing
            // alone.
            layer(chart).call("setContourLabelFormat", "{value}");
            return chart;
        },
        {CALL_ON(layer(target), "setContourLabelSpacing", px(40), px(10))});
}

TEST_F(Scaling, AnXYChartMadeAboveAFactorOf1HasLargerLabelsAndTicks) {
    // Takes ready numbers instead of using px, because px knows just a doubling and this test runs
    // at 2.5. The axes named in restyled are enlarged by hand.
    const auto draw = [&](double factor, int width, int height, int x, int y, const Strings& restyled) {
        host.shared().set("ScaleFactor", factor);
        const Value chart = host.create("QlpXYChartXRV", width, height);
        // Multiplying by 3 keeps both calls in step: 20 * 3 = 60 becomes 150 at 2.5, the same as
        // 50 * 3 at 1.
        chart.call("setPlotArea", x, y, x * 3, y * 3);
        for (const char* name : {"xAxis", "yAxis", "xAxis2", "yAxis2", "addAxis"}) {
            // The string_view makes this a comparison of text, where two const char* would compare
            // addresses. The 30 is the same at both factors, so the pictures agree only if the
            // plugin leaves it alone.
            const Value axis = std::string_view(name) == "addAxis" ? chart.call(name, 4, 30) : chart.call(name);
            axis.call("setLinearScale", 0, 4, 1);
            if (std::ranges::find(restyled, name) == restyled.end()) continue;
            axis.call("setLabelStyle", "", 20);
            axis.call("setTickWidth", 2);
        }
        return chart.call("makeChart").call("outBMP").asString();
    };
    const std::string enlarged = draw(2.5, 100, 50, 20, 10, {});
    host.shared().set("ScaleFactor", 1);
    EXPECT_TRUE(enlarged == draw(1, 250, 125, 50, 25, {"xAxis", "yAxis", "yAxis2", "addAxis"}))
        << "the offset of addAxis is not scaled";
    EXPECT_FALSE(enlarged == draw(1, 250, 125, 50, 25, {"xAxis", "yAxis", "xAxis2", "yAxis2", "addAxis"}))
        << "the second x axis keeps the engine's style";
    // Leaving out addAxis must break the match, which shows that an axis added later is enlarged
    // as well.
    EXPECT_FALSE(enlarged == draw(1, 250, 125, 50, 25, {"xAxis", "yAxis", "yAxis2"}));
    host.shared().set("ScaleFactor", 1.5);
    const PictureData picture = pictureData(host.create("QlpXYChartXRV", 101, 101).call("makeChartPicture"));
    // 101 * 1.5 is 151.5, so the size is cut down to a whole pixel; rounding would give 152.
    EXPECT_EQ(picture.width, 151);
    EXPECT_EQ(picture.height, 151);
}

TEST_F(Scaling, ResultsComeBackInHostPixels) {
    setFactor(2);
    const Value chart = newChart();
    const Value layer = chart.call("addLineLayer", Doubles{1, 3, 2, 3.5});
    const Value text = newText(chart);
    chart.call("layout");
    // At a factor of 2 px changes nothing, so newChart's own numbers apply: 40 + 160 = 200,
    // although the edge lies at 400 in the picture.
    EXPECT_EQ(chart.call("getPlotArea").call("getRightX").asInteger(), 200);
    EXPECT_EQ(text.call("getLeftX").asInteger(), 60);
    // One of four units along 160 pixels: 40 + 160 / 4 = 80.
    EXPECT_EQ(chart.call("getXCoor", 1).asInteger(), 80);
    // Two of four units up from the bottom edge: 140 - 110 / 2 = 85.
    EXPECT_EQ(chart.call("getYCoor", 2).asInteger(), 85);
    EXPECT_EQ(layer.call("getYCoor", 2, nullptr).asInteger(), 85);
    // The way back, with the argument in host pixels: (120 - 40) / 40 = 2.
    EXPECT_DOUBLE_EQ(chart.call("getXValue", 120).asDouble(), 2);
    // 125.5 lies at (125.5 - 40) / 40, about 2.14, and the nearest point of the line is at 2.
    EXPECT_DOUBLE_EQ(layer.call("getNearestXValue", 125.5).asDouble(), 2);
    // The exception to the test's name: the plot's left edge is 40 for the host and 80 once
    // doubled, and the axis returns the doubled one.
    EXPECT_EQ(chart.call("xAxis").call("getX").asInteger(), 80) << "an axis answers in engine pixels";
}

}  // namespace
}  // namespace qlx::test

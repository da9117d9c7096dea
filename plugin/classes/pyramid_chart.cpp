// QlpPyramidChartXRV: a pyramid, cone or funnel chart.
#include "abc/pyramid_chart.h"

#include "abc/pyramid_layer.h"
#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PyramidChart;
using Builder = ClassBuilder<PyramidChart, abc::BaseChart>;

constexpr int kUnsetGap = static_cast<int>(0x80000001);

std::unique_ptr<PyramidChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    return std::make_unique<PyramidChart>(width, height, bgColor, edgeColor, raisedEffect);
}

/// A negative size keeps the setting, so it is not scaled.
double labelSize(double fontSize) {
    return fontSize < 0 ? fontSize : scaled(fontSize);
}

void declareShape(Builder& c) {
    c.method<"setData(data() as double)">([](PyramidChart& chart, DoubleArray data) { chart.setData(data, {}); },
                                          tag("setData1"));
    c.method<"setData(data() as double, labels() as string)">(&PyramidChart::setData, tag("setData2"));
    c.method<"getLayer(layerNo as integer) as QlpPyramidLayerXRV">(&PyramidChart::getLayer);
    c.method<"setPyramidSize(cx as integer, cy as integer, radius as integer, height as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&PyramidChart::setPyramidSize));
    c.method<"setConeSize(cx as integer, cy as integer, radius as integer, height as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&PyramidChart::setConeSize));
    c.method<
        "setFunnelSize(cx as integer, cy as integer, radius as integer, height as integer, tubeRadius as double = 0.2, "
        "tubeHeight as double = 0.3)">(
        with<Pixels, Pixels, Pixels, Pixels, double, double>(&PyramidChart::setFunnelSize));
    c.method<"setPyramidSides(noOfSides as integer)">(&PyramidChart::setPyramidSides);
    c.method<"setLayerGap(layerGap as double)">(&PyramidChart::setLayerGap);
}

void declareView(Builder& c) {
    c.method<"setViewAngle(elevation as double, rotation as double = 0, twist as double = 0)">(
        &PyramidChart::setViewAngle);
    c.method<
        "setLighting(ambientIntensity as double = 0.5, diffuseIntensity as double = 0.5,specularIntensity as double = "
        "1, shininess as double = 8)">(&PyramidChart::setLighting);
    c.method<"setGradientShading(startBrightness as double, endBrightness as double)">(
        &PyramidChart::setGradientShading);
}

void declareLines(Builder& c) {
    c.method<"setJoinLine(ColorValue as integer|color, width as integer = -1)">(
        with<int, Pixels>(&PyramidChart::setJoinLine), tag(",setJoinLineC"));
    c.method<"setLayerBorder(ColorValue as integer|color, width as integer = -1)">(
        with<int, Pixels>(&PyramidChart::setLayerBorder), tag(",setLayerBorderC"));
    c.method<"setJoinLineGap(pyramidGap as integer)">(
        [](PyramidChart& chart, int gap) { chart.setJoinLineGap(gap, kUnsetGap, kUnsetGap); }, tag("setJoinLineGap1"));
    c.method<"setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)">(
        [](PyramidChart& chart, int gap, int margin) { chart.setJoinLineGap(gap, margin, kUnsetGap); },
        tag("setJoinLineGap2"));
    c.method<"setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)">(
        &PyramidChart::setJoinLineGap, tag("setJoinLineGap3"));
}

template <auto Setter>
abc::TextBox* setLabel(PyramidChart& chart, const char* labelTemplate, const char* font, double fontSize,
                       int fontColor) {
    return (chart.*Setter)(labelTemplate, font, labelSize(fontSize), fontColor);
}

void declareLabels(Builder& c) {
    c.method<
        "setCenterLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setCenterLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(setLabel<&PyramidChart::setCenterLabel>);
    c.method<
        "setRightLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setRightLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(setLabel<&PyramidChart::setRightLabel>);
    c.method<
        "setLeftLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setLeftLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(setLabel<&PyramidChart::setLeftLabel>);
}

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)">(create, tag("PyramidChartConstructor"));
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)">(create, tag("PyramidChartConstructor") | registeredLast);
    declareShape(c);
    declareView(c);
    declareLines(c);
    declareLabels(c);
}

const HostClass kClass("QlpPyramidChartXRV", "pyramidchart", declare);

}  // namespace
}  // namespace qlx::plugin

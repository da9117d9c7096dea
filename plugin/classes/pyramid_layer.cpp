// QlpPyramidLayerXRV: one layer of a pyramid, cone or funnel chart.
#include "abc/pyramid_layer.h"

#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PyramidLayer;

constexpr int kUnsetGap = static_cast<int>(0x80000001);

void declare(ClassBuilder<PyramidLayer>& c) {
    c.emptyConstructor();
    c.method<"setColor(ColorValue as integer|color)">(&PyramidLayer::setColor);
    c.method<"setLayerGap(layerGap as double)">(&PyramidLayer::setLayerGap);
    c.method<"setJoinLine(ColorValue as integer|color, width as integer = -1)">(
        with<int, Pixels>(&PyramidLayer::setJoinLine));
    c.method<"setLayerBorder(ColorValue as integer|color, width as integer = -1)">(
        with<int, Pixels>(&PyramidLayer::setLayerBorder));
    c.method<"setJoinLineGap(pyramidGap as integer)">(
        [](PyramidLayer& layer, int gap) { layer.setJoinLineGap(gap, kUnsetGap, kUnsetGap); }, tag("setJoinLineGap1"));
    c.method<"setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)">(
        [](PyramidLayer& layer, int gap, int margin) { layer.setJoinLineGap(gap, margin, kUnsetGap); },
        tag("setJoinLineGap2"));
    c.method<"setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)">(
        &PyramidLayer::setJoinLineGap, tag("setJoinLineGap3"));
    c.method<
        "setCenterLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setCenterLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(with<const char*, const char*, FontSize, int>(&PyramidLayer::setCenterLabel));
    c.method<
        "setRightLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setRightLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(with<const char*, const char*, FontSize, int>(&PyramidLayer::setRightLabel));
    c.method<
        "setLeftLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setLeftLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(with<const char*, const char*, FontSize, int>(&PyramidLayer::setLeftLabel));
}

const HostClass kClass("QlpPyramidLayerXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

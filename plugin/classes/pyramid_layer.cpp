// QlpPyramidLayerXRV: one layer of a pyramid, cone or funnel chart.
#include "abc/pyramid_layer.h"

#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PyramidLayer;

// The literal is an unsigned 2147483649, which the cast wraps to -2147483647. That lies far below
// -9999, so it falls in the range that the setJoinLineGap docs give to the chart's own setting,
// and no gap a script would want comes near it.
constexpr int kUnsetGap = static_cast<int>(0x80000001);

// A width taken through `with<..., Pixels>` is documented in pixels, a plain int in pixels of the
// image. Keep type and wording in step when a member changes, since the two units are kept apart
// throughout these declarations.
void declare(ClassBuilder<PyramidLayer>& c) {
    c.emptyConstructor();
    c.method<"setColor(ColorValue as integer|color)">(
        &PyramidLayer::setColor,
        doc("Sets the layer's colour; -1 keeps the setting, the layer's data colour at first."));
    // A fraction, not pixels: 0.05 on a solid 300 pixels high leaves 15 pixels above this layer.
    c.method<"setLayerGap(layerGap as double)">(
        &PyramidLayer::setLayerGap,
        doc("Sets the gap above this layer, as a fraction of the solid's height; kNoValue for the "
            "chart's."));
    c.method<"setJoinLine(ColorValue as integer|color, width as integer = -1)">(
        with<int, Pixels>(&PyramidLayer::setJoinLine),
        doc("Sets the colour and width of the line that joins this layer's side labels to the solid. "
            "`ColorValue`: -1 keeps the setting; `width`: pixels, negative keeps the setting."));
    c.method<"setLayerBorder(ColorValue as integer|color, width as integer = -1)">(
        with<int, Pixels>(&PyramidLayer::setLayerBorder),
        doc("Sets the colour and width of this layer's border. `ColorValue`: -1 keeps the setting; "
            "`width`: pixels, negative keeps the setting."));
    // The engine's method takes three gaps at once, so the shorter forms must pass something for
    // the rest. They pass kUnsetGap, which means the chart's value and not the layer's present
    // one: after (5, 10, 3), a call with 5 alone puts the margin and the text gap back to the
    // chart's.
    c.method<"setJoinLineGap(pyramidGap as integer)">(
        [](PyramidLayer& layer, int gap) { layer.setJoinLineGap(gap, kUnsetGap, kUnsetGap); },
        tag("setJoinLineGap1") |
            doc("Sets this layer's gap between the solid and its join line, in pixels of the image; -9999 or "
                "less for the chart's."));
    c.method<"setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)">(
        [](PyramidLayer& layer, int gap, int margin) { layer.setJoinLineGap(gap, margin, kUnsetGap); },
        tag("setJoinLineGap2") |
            doc("Sets this layer's gap between the solid and its join line and room between the solid's "
                "widest point and its side labels, in pixels of the image; -9999 or less for the chart's."));
    // Here the host supplies all three gaps, so the engine's method is bound without a lambda, and
    // a script that wants the chart's value for one of them passes -9999 or less itself.
    c.method<"setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)">(
        &PyramidLayer::setJoinLineGap,
        tag("setJoinLineGap3") |
            doc("Sets this layer's gap between the solid and its join line, room between the solid's widest "
                "point and its side labels, and gap between its join line and its label, in pixels of the "
                "image; -9999 or less for the chart's."));
    // Two signatures share one implementation. Defaults stand in the integer form alone, because
    // -1 is a number and not a colour; a call that leaves out any argument therefore matches the
    // first, and the colour form needs all four. The default size of 8 is a real size, so keeping
    // the present one takes an explicit negative number.
    c.method<
        "setCenterLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setCenterLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(
        with<const char*, const char*, FontSize, int>(&PyramidLayer::setCenterLabel),
        doc("Sets this layer's label on the solid, and returns its text box. `labelTemplate`: a template "
            "with the fields {label}, {value}, {percent} and {index}, \"\" for the chart's, \"{none}\" for "
            "none; `font`: \"\" for the default font; `fontSize`: points, a negative size keeps the "
            "setting; `fontColor`: -1 keeps the setting."));
    // Parameters, defaults and adapter types match those of setCenterLabel; a change to one of the
    // three label methods usually belongs in the other two.
    c.method<
        "setRightLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setRightLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(
        with<const char*, const char*, FontSize, int>(&PyramidLayer::setRightLabel),
        doc("Sets this layer's label in the column to the right, and returns its text box. "
            "`labelTemplate`: a template with the fields {label}, {value}, {percent} and {index}, \"\" for "
            "the chart's, \"{none}\" for none; `font`: \"\" for the default font; `fontSize`: points, a "
            "negative size keeps the setting; `fontColor`: -1 keeps the setting."));
    c.method<
        "setLeftLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setLeftLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(
        with<const char*, const char*, FontSize, int>(&PyramidLayer::setLeftLabel),
        doc("Sets this layer's label in the column to the left, and returns its text box. "
            "`labelTemplate`: a template with the fields {label}, {value}, {percent} and {index}, \"\" for "
            "the chart's, \"{none}\" for none; `font`: \"\" for the default font; `fontSize`: points, a "
            "negative size keeps the setting; `fontColor`: -1 keeps the setting."));
}

// Handing `declare` to this object is its one use in the file; without it the members above would
// reach no host class. The unnamed namespace lets other class files reuse both names.
const HostClass kClass("QlpPyramidLayerXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpPyramidChartXRV: a pyramid, cone or funnel chart.
#include "abc/pyramid_chart.h"

#include "abc/pyramid_layer.h"
#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PyramidChart;
using Builder = ClassBuilder<PyramidChart, abc::BaseChart>;

// As an int this is -2147483647, far below the -9999 at which setJoinLineGap starts to read a gap
// as "keep the setting". The shorter forms of that member pass it for the gaps that their caller
// did not give.
constexpr int kUnsetGap = static_cast<int>(0x80000001);

// Used by both constructors; the caller takes ownership of the chart.
std::unique_ptr<PyramidChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    return std::make_unique<PyramidChart>(width, height, bgColor, edgeColor, raisedEffect);
}

/// A negative size keeps the setting, so it is not scaled.
double labelSize(double fontSize) {
    // Only sizes below 0 pass unchanged: -1 stays -1, while 8 and also 0 go through `scaled`.
    return fontSize < 0 ? fontSize : scaled(fontSize);
}

void declareShape(Builder& c) {
    // Passes an empty label array to the two-argument setData, so both forms build layers in the
    // same way. The values 10 and -30 have magnitudes that sum to 40, which gives the layers 25
    // and 75 percent.
    c.method<"setData(data() as double)">(
        [](PyramidChart& chart, DoubleArray data) { chart.setData(data, {}); },
        tag("setData1") |
            doc("Replaces the layers with one for each value, from the base of the solid to its tip: the first "
                "value is the bottom layer of a pyramid or cone and the top layer of a funnel, which stands upside "
                "down. Each layer is as high as its value's magnitude; a layer of 0, NaN or kNoValue keeps its place "
                "but is not drawn. A label's {percent} is the layer's share of the sum of all layers' magnitudes."));
    // Since the layers are replaced, anything set on a layer obtained from getLayer has to be set
    // again on the new ones. Call this first and style single layers afterwards.
    c.method<"setData(data() as double, labels() as string)">(
        &PyramidChart::setData,
        tag("setData2") |
            doc("Replaces the layers with one for each value and label, from the base of the solid to its tip, "
                "as the form without labels does: the first value is the bottom layer of a pyramid or cone and the "
                "top layer of a funnel."));
    // After setData with three values the valid numbers are 0 to 2; -1 and 3 give nil, which the
    // caller has to check for.
    c.method<"getLayer(layerNo as integer) as QlpPyramidLayerXRV">(
        &PyramidChart::getLayer,
        doc("Returns the layer at `layerNo`, counted from 0 at the base of the solid (the top of a funnel); nil "
            "outside the layers."));
    // Changes place and size only, so it does not turn a cone or funnel back into a pyramid.
    c.method<"setPyramidSize(cx as integer, cy as integer, radius as integer, height as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&PyramidChart::setPyramidSize),
        doc("Places the solid with its centre at (`cx`, `cy`), of base `radius` and `height`, all in "
            "pixels; its shape stays as it is, a pyramid at first."));
    c.method<"setConeSize(cx as integer, cy as integer, radius as integer, height as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&PyramidChart::setConeSize),
        doc("Makes the solid a cone with its centre at (`cx`, `cy`), of base `radius` and `height`, all "
            "in pixels; a funnel stays one until setFunnelSize gives it `tubeRadius` and `tubeHeight` 0."));
    // The tube's measures are fractions, so they stay doubles while the other four go through
    // `Pixels`. With a radius of 100, a height of 200 and the defaults, the tube has a radius of
    // 20 and a height of 60. Passing 0 for both takes the tube away and ends the funnel.
    c.method<
        "setFunnelSize(cx as integer, cy as integer, radius as integer, height as integer, tubeRadius as double = 0.2, "
        "tubeHeight as double = 0.3)">(
        with<Pixels, Pixels, Pixels, Pixels, double, double>(&PyramidChart::setFunnelSize),
        doc("Makes the solid a funnel: a cone with its centre at (`cx`, `cy`), of `radius` and `height` "
            "in pixels, that narrows into a tube and stands upside down. `tubeRadius`, `tubeHeight`: the "
            "tube's as fractions of the cone's."));
    c.method<"setPyramidSides(noOfSides as integer)">(
        &PyramidChart::setPyramidSides,
        doc("Sets the number of the pyramid's sides, 4 at first; fewer than 2 make a cone."));
    // A fraction of the height, hence no `Pixels`: 0.1 on a solid 300 pixels high leaves 30 pixels
    // above each layer.
    c.method<"setLayerGap(layerGap as double)">(
        &PyramidChart::setLayerGap,
        doc("Sets the gap above each layer, as a fraction of the solid's height; 0 at first."));
}

void declareView(Builder& c) {
    // Leaving out `rotation` or `twist` sets it to 0 and does not keep it. To change the elevation
    // alone, pass kNoValue for the other two. Negative numbers are real angles here, so they
    // cannot mean "keep" as they do in setLighting.
    c.method<"setViewAngle(elevation as double, rotation as double = 0, twist as double = 0)">(
        &PyramidChart::setViewAngle,
        doc("Sets the direction from which the solid is seen, in degrees: `elevation` above the horizon, "
            "`rotation` about its upright axis, `twist` about the line of sight; 0 each at first, a flat "
            "view. kNoValue keeps an angle."));
    // An omitted argument resets its setting to the default shown. To change the shininess alone
    // to 20, call it with -1, -1, -1, 20.
    c.method<
        "setLighting(ambientIntensity as double = 0.5, diffuseIntensity as double = 0.5,specularIntensity as double = "
        "1, shininess as double = 8)">(
        &PyramidChart::setLighting,
        doc("Lights the faces of the solid: the intensities of the ambient, diffuse and specular light "
            "and the shininess of the highlight; a negative value keeps a setting."));
    // Neither argument has a default, so a caller who wants to change one side passes a negative
    // value for the other.
    c.method<"setGradientShading(startBrightness as double, endBrightness as double)">(
        &PyramidChart::setGradientShading,
        doc("Shades each face with a gradient from `endBrightness` on its right to `startBrightness` on "
            "its left (0.75 and 2 at first); 1 is the layer's colour itself, and a negative value keeps "
            "a setting."));
}

void declareLines(Builder& c) {
    // The tag list has one entry for each form: the empty one before the comma is for the integer
    // form, setJoinLineC for the colour form. A `ColorValue` of -1 with a width of 3 changes the
    // width alone, which only the integer form can express.
    c.method<"setJoinLine(ColorValue as integer|color, width as integer = -1)">(
        with<int, Pixels>(&PyramidChart::setJoinLine),
        tag(",setJoinLineC") |
            doc("Sets the colour and width of the lines that join the side labels to the solid. "
                "`ColorValue`: -1 keeps the setting (kLineColor at first); `width`: pixels, negative keeps "
                "the setting."));
    // Works like setJoinLine, with -1 as "keep" for colour and width. Borders are transparent at
    // first, so setting just a width shows nothing until a colour is given.
    c.method<"setLayerBorder(ColorValue as integer|color, width as integer = -1)">(
        with<int, Pixels>(&PyramidChart::setLayerBorder),
        tag(",setLayerBorderC") |
            doc("Sets the colour and width of the layers' borders. `ColorValue`: -1 keeps the setting "
                "(kTransparent at first); `width`: pixels, negative keeps the setting."));
    // The C++ setter takes three gaps, so the two shorter forms are lambdas that fill in
    // `kUnsetGap`. Filling in 0 would overwrite the margin and the text gap set by an earlier
    // call. The gaps are plain ints because they count pixels of the image.
    c.method<"setJoinLineGap(pyramidGap as integer)">(
        [](PyramidChart& chart, int gap) { chart.setJoinLineGap(gap, kUnsetGap, kUnsetGap); },
        tag("setJoinLineGap1") |
            doc("Sets the gap between the solid and a join line, in pixels of the image; -9999 or less keeps "
                "the setting."));
    // Leaves the text gap as it is; only the last argument is filled in.
    c.method<"setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)">(
        [](PyramidChart& chart, int gap, int margin) { chart.setJoinLineGap(gap, margin, kUnsetGap); },
        tag("setJoinLineGap2") |
            doc("Sets the gap between the solid and a join line and the room between the solid's widest "
                "point and the side labels, in pixels of the image; -9999 or less keeps a setting."));
    // Has all three arguments and so binds to the setter directly; a caller can still keep a
    // single gap by passing -9999 for it.
    c.method<"setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)">(
        &PyramidChart::setJoinLineGap,
        tag("setJoinLineGap3") |
            doc("Sets the gap between the solid and a join line, the room between the solid's widest point "
                "and the side labels, and the gap between a join line and its label, in pixels of the image; "
                "-9999 or less keeps a setting."));
}

// One adapter for the three label setters, which share a signature; the setter is a template
// argument, so each use becomes a function of its own that can be bound like a member. `fontSize`
// is taken as a raw double, not as the `FontSize` of the polar labels, so that `labelSize` can let
// a negative size through.
template <auto Setter>
abc::TextBox* setLabel(PyramidChart& chart, const char* labelTemplate, const char* font, double fontSize,
                       int fontColor) {
    // The brackets around `chart.*Setter` are required, since a call binds more tightly than `.*`.
    // The text box comes back as the raw pointer that the setter returned, and nothing here takes
    // ownership of it.
    return (chart.*Setter)(labelTemplate, font, labelSize(fontSize), fontColor);
}

void declareLabels(Builder& c) {
    // Leaving out `fontSize` sets 8 points, and only a negative size keeps the present one;
    // leaving out `fontColor` does keep it, as its default is -1. Restyling the returned text box
    // changes the centre labels of all layers that follow it.
    c.method<
        "setCenterLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setCenterLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(
        setLabel<&PyramidChart::setCenterLabel>,
        doc("Sets the label that every layer carries on the solid, and returns its text box, whose style "
            "the layers follow. `labelTemplate`: a template with the fields {label}, {value}, {percent} (the "
            "layer's share of the sum of all layers' magnitudes) and {index}, \"\" or \"{none}\" for none, though a layer's own label still shows; `font`: \"\" "
            "for the default font; `fontSize`: points, a negative size keeps the setting; `fontColor`: "
            "-1 keeps the setting."));
    // The font arguments behave as in setCenterLabel. The line to each label takes its colour and
    // width from setJoinLine and its gaps from setJoinLineGap.
    c.method<
        "setRightLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setRightLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(
        setLabel<&PyramidChart::setRightLabel>,
        doc("Sets the label that every layer carries in a column to the right, joined to it by a line, "
            "and returns its text box. `labelTemplate`: a template with the fields {label}, {value}, "
            "{percent} (its share of the sum of all layers' magnitudes) and {index}, \"\" or \"{none}\" for none, though a layer's own label still shows; "
            "`font`: \"\" for the default font; `fontSize`: points, a negative size keeps the setting; "
            "`fontColor`: -1 keeps the setting."));
    // Mirrors setRightLabel on the other side; apart from the setter and the side named in the
    // text the two are alike, so a change to one usually belongs in both.
    c.method<
        "setLeftLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = 8, fontColor as "
        "integer = -1) as QlpTextBoxXRV",
        "setLeftLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as "
        "QlpTextBoxXRV">(
        setLabel<&PyramidChart::setLeftLabel>,
        doc("Sets the label that every layer carries in a column to the left, joined to it by a line, "
            "and returns its text box. `labelTemplate`: a template with the fields {label}, {value}, "
            "{percent} (its share of the sum of all layers' magnitudes) and {index}, \"\" or \"{none}\" for none, though a layer's own label still shows; "
            "`font`: \"\" for the default font; `fontSize`: points, a negative size keeps the setting; "
            "`fontColor`: -1 keeps the setting."));
}

// Declares the constructors first and then the members group by group: shape, view, lines and
// labels.
void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)">(
        create, tag("PyramidChartConstructor") |
                    doc("Makes a pyramid chart of `width` by `height` pixels. `bgColor`: default kBackgroundColor, "
                        "the palette's background; `edgeColor`: default kTransparent, no edge; `raisedEffect`: as in "
                        "setBackground."));
    // Here width and height have no defaults, because the colours after them are required; only
    // `raisedEffect` can be left out.
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)">(
        create, tag("PyramidChartConstructor") | registeredLast |
                    doc("Makes a pyramid chart of `width` by `height` pixels. `raisedEffect`: as in setBackground."));
    declareShape(c);
    declareView(c);
    declareLines(c);
    declareLabels(c);
}

// `declare` runs only by way of this object, so a member missing from the groups above does not
// reach the host, even if `PyramidChart` has it.
const HostClass kClass("QlpPyramidChartXRV", "pyramidchart", declare);

}  // namespace
}  // namespace qlx::plugin

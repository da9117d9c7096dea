// QlpContourLayerXRV: a layer that colours the plot area by a value z and draws its contour lines.
#include "abc/contour_layer.h"

#include <cmath>

#include "abc/color_axis.h"
#include "abc/mark.h"
#include "abc/text_box.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::ContourLayer;
using Builder = ClassBuilder<ContourLayer, abc::Layer>;

// The discrete heat map layer has a constant with the same name and the same words. Both have
// internal linkage, so they do not clash, but a change to one has to be repeated in the other.
constexpr const char* kSetColorAxisDoc =
    "Places the layer's colour axis, a labelled colour bar, and returns it; the axis is drawn only once placed. `x`, "
    "`y`: pixels; `alignment`: the point of the axis's box that lies at (x, y), 1 to 9 as on a numeric keypad (7 its "
    "top-left corner); `length`: the bar's length in pixels; `orientation`: the side of the bar on which the labels "
    "stand, QlpBaseChartXRV.kLeft (4) or kRight (6) for an upright bar, kTop (8) or kBottom (2) for a level one.";

// The parameter types state the conversions, so this function is registered without `with`.
// std::trunc cuts toward zero: a size of 10.7 is passed on as 10, where rounding would give 11.
// `contourWidth` is a plain int and so stays unscaled.
abc::Mark* addCustomContour(ContourLayer& layer, double z, int contourColor, int contourWidth, TextOrNil label,
                            TextOrNil font, FontSize fontSize, int fontColor) {
    // The public interface takes a whole font size here.
    return layer.addCustomContour(z, contourColor, contourWidth, label, font, std::trunc(fontSize), fontColor);
}

void declareContours(Builder& c) {
    // The length of the array selects its meaning. With 3 x values and 2 y values, 6 numbers form
    // a grid whose index is 3 * row + column, so zData(4) belongs to x(1) and y(1).
    c.method<"setZData(zData() as double)">(
        &ContourLayer::setZData,
        doc("Sets the z values: one for each point (x(i), y(i)), or a grid of the x values by the y values, x running "
            "fastest, when there are as many as the grid needs; NoValue (1.7E308) marks a missing one."));
    // A value outside the range moves to the nearer bound and is not dropped: with bounds 0 and
    // 10, 12 becomes 10 and -3 becomes 0. NoValue means an open side here, but a missing point in
    // setZData.
    c.method<"setZBounds(minZ as double, maxZ as double)">(
        &ContourLayer::setZBounds,
        noTag | doc("Clamps the z values into the range from `minZ` to `maxZ`; NoValue (1.7E308) leaves a side open, "
                    "and QlpBaseChartXRV.kDataBound takes the data's own extreme."));
    c.method<"setSmoothInterpolation(b as boolean)">(
        &ContourLayer::setSmoothInterpolation,
        doc("Resamples the points onto the pixels smoothly (True, the default) or with flat planes between them."));
    // -1 means something different in each place. Passing &hFF0000 alone makes both kinds of line
    // red, while (-1, &hFF0000) leaves the major lines as they are and makes the minor ones red.
    c.method<"setContourColor(contourColor as integer, minorContourColor as integer = -1)",
             "setContourColor(contourColor as color, minorContourColor as color)">(
        &ContourLayer::setContourColor,
        doc("Sets the colours of the contour lines at the major and at the minor ticks of the colour axis, &h80000000 "
            "(half-transparent black) by default; &hFFFF0007 draws each line in its level's colour. `contourColor`: -1 "
            "keeps it; `minorContourColor`: -1 for `contourColor`."));
    c.method<"setContourWidth(contourWidth as integer, minorContourWidth as integer = -1)">(
        with<Pixels, PixelsOrDefault>(&ContourLayer::setContourWidth),
        doc("Sets the widths in pixels of the contour lines at the major and at the minor ticks, 1 by default; a "
            "negative width keeps the setting. `minorContourWidth`: -1 for `contourWidth`."));
    c.method<"setExactContour(contour as boolean, markContour as boolean)">(
        &ContourLayer::setExactContour,
        noTag | doc("Sets whether the contours, and those at the colour axis's marks, outline the flat regions that "
                    "lie exactly on their level."));
    // One flag is passed for both arguments of the longer form. The default belongs to this form
    // alone, so a call without arguments sets both to True.
    c.method<"setExactContour(contour as boolean = true)">(
        [](ContourLayer& layer, bool contour) { layer.setExactContour(contour, contour); },
        noTag | doc("Sets for the contours and those at the colour axis's marks alike whether they outline the flat "
                    "regions that lie exactly on their level."));
    // The defaults exist only in this signature; the C++ function has none. The seven arguments
    // must keep the same order in both places.
    c.method<
        "addCustomContour(z as double, contourColor as Integer, contourWidth as Integer, contourLabel as string, "
        "font as string = \"normal\", fontsize as double = 12, fontColor as integer = &hffff0002) as QlpMarkXRV">(
        addCustomContour,
        doc("Adds a contour line at `z` with a style and a label of its own, in place of a contour of the colour axis "
            "at that value, and returns it. `contourWidth`: pixels not scaled by ScaleFactor; `contourLabel`: its "
            "text, \"\" for none; `fontsize`: points, taken whole."));
}

void declareLabels(Builder& c) {
    c.method<"setContourLabelFormat(formatString as string)">(
        &ContourLayer::setContourLabelFormat,
        doc("Labels the contour lines with a template, in the palette's text colour unless a style gave another: "
            "{value} or {z} is the level, {label} its label on the colour axis; \"\" for {label}."));
    // This call turns the labels on, just as setContourLabelFormat does. A colour given here takes
    // precedence over the palette's text colour.
    c.method<
        "setContourLabelStyle(font as string = \"normal\", fontsize as double = 12, fontColor as integer = "
        "&hffff0002) as QlpTextBoxXRV">(
        with<TextOrNil, FontSize, int>(&ContourLayer::setContourLabelStyle),
        doc("Labels the contour lines in a font and returns the labels' style. `fontsize`: points; `fontColor`: "
            "kTransparent (&hFF000000) hides the labels."));
    // A negative `minContourLen` ties the limit to the text: a label 40 pixels wide then needs a
    // piece of contour 120 pixels long.
    c.method<"setContourLabelSpacing(labelSpacing as Integer, minContourLen as Integer)">(
        with<Pixels, Pixels>(&ContourLayer::setContourLabelSpacing),
        noTag | doc("Sets the distance in pixels between the labels along a contour, 300 by default, and the least "
                    "length in pixels of a piece of contour that is labelled, negative for three label widths."));
}

// The three readers return the surface as resampled onto the pixels, so they need the layout
// first. Their results also depend on setSmoothInterpolation and can differ from the numbers given
// to setZData.
void declareLookup(Builder& c) {
    c.method<"getZAtValue(x as double, y as double) as Double">(
        &ContourLayer::getZAtValue,
        doc("Returns the z value, as resampled, at the point of values (x, y) on the axes, once the chart is laid out; "
            "NoValue (1.7E308) where there is no data."));
    // Naming the argument types as Pixels lets the program ask in the same units in which it
    // placed the plot; getZAtValue takes axis values, which have nothing to do with ScaleFactor.
    c.method<"getZAtPixel(x as Integer, y as Integer) as Double">(
        with<Pixels, Pixels>(&ContourLayer::getZAtPixel),
        doc("Returns the z value, as resampled, at a pixel of the chart, once the chart is laid out; NoValue (1.7E308) "
            "where there is no data."));
    // The longer direction decides the count: a line from (10, 10) to (110, 40) runs 100 pixels
    // across and 30 down, so its values follow the 100.
    c.method<"getCrossSection(x0 as Integer, y0 as Integer, x1 as Integer, y1 as Integer) as Double()">(
        with<Pixels, Pixels, Pixels, Pixels>(&ContourLayer::getCrossSection),
        doc("Returns the z values along the line from pixel (x0, y0) to (x1, y1) of the chart, one for each pixel "
            "along its longer direction, once the chart is laid out."));
    // The key "colorAxis" is shared with setColorAxis, which replaces the object kept under it.
    // The two strings must stay the same, or this method could go on returning the object from
    // before.
    c.method<"colorAxis as QlpColorAxisXRV">(
        &ContourLayer::colorAxis,
        cached("colorAxis") | doc("Returns the layer's colour axis, which gives the z values their colours and the "
                                  "contour lines their levels."));
    c.method<
        "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, orientation as integer) as QlpColorAxisXRV">(
        setRestyledColorAxis<ContourLayer>, replacesCached("colorAxis") | doc(kSetColorAxisDoc));
}

void declare(Builder& c) {
    declareContours(c);
    declareLabels(c);
    declareLookup(c);
}

const HostClass kClass("QlpContourLayerXRV", "contourlayer", declare);

}  // namespace
}  // namespace qlx::plugin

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

abc::Mark* addCustomContour(ContourLayer& layer, double z, int contourColor, int contourWidth, TextOrNil label,
                            TextOrNil font, FontSize fontSize, int fontColor) {
    // The public interface takes a whole font size here.
    return layer.addCustomContour(z, contourColor, contourWidth, label, font, std::trunc(fontSize), fontColor);
}

void declareContours(Builder& c) {
    c.method<"setZData(zData() as double)">(&ContourLayer::setZData);
    c.method<"setZBounds(minZ as double, maxZ as double)">(&ContourLayer::setZBounds, noTag);
    c.method<"setSmoothInterpolation(b as boolean)">(&ContourLayer::setSmoothInterpolation);
    c.method<"setContourColor(contourColor as integer, minorContourColor as integer = -1)",
             "setContourColor(contourColor as color, minorContourColor as color)">(&ContourLayer::setContourColor);
    c.method<"setContourWidth(contourWidth as integer, minorContourWidth as integer = -1)">(
        with<Pixels, PixelsOrDefault>(&ContourLayer::setContourWidth));
    c.method<"setExactContour(contour as boolean, markContour as boolean)">(&ContourLayer::setExactContour, noTag);
    c.method<"setExactContour(contour as boolean = true)">(
        [](ContourLayer& layer, bool contour) { layer.setExactContour(contour, contour); }, noTag);
    c.method<
        "addCustomContour(z as double, contourColor as Integer, contourWidth as Integer, contourLabel as string, "
        "font as string = \"normal\", fontsize as double = 12, fontColor as integer = &hffff0002) as QlpMarkXRV">(
        addCustomContour);
}

void declareLabels(Builder& c) {
    c.method<"setContourLabelFormat(formatString as string)">(&ContourLayer::setContourLabelFormat);
    c.method<
        "setContourLabelStyle(font as string = \"normal\", fontsize as double = 12, fontColor as integer = "
        "&hffff0002) as QlpTextBoxXRV">(with<TextOrNil, FontSize, int>(&ContourLayer::setContourLabelStyle));
    c.method<"setContourLabelSpacing(labelSpacing as Integer, minContourLen as Integer)">(
        with<Pixels, Pixels>(&ContourLayer::setContourLabelSpacing), noTag);
}

void declareLookup(Builder& c) {
    c.method<"getZAtValue(x as double, y as double) as Double">(&ContourLayer::getZAtValue);
    c.method<"getZAtPixel(x as Integer, y as Integer) as Double">(with<Pixels, Pixels>(&ContourLayer::getZAtPixel));
    c.method<"getCrossSection(x0 as Integer, y0 as Integer, x1 as Integer, y1 as Integer) as Double()">(
        with<Pixels, Pixels, Pixels, Pixels>(&ContourLayer::getCrossSection));
    c.method<"colorAxis as QlpColorAxisXRV">(&ContourLayer::colorAxis, cached("colorAxis"));
    c.method<
        "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, orientation as integer) as QlpColorAxisXRV">(
        setRestyledColorAxis<ContourLayer>, replacesCached("colorAxis"));
}

void declare(Builder& c) {
    declareContours(c);
    declareLabels(c);
    declareLookup(c);
}

const HostClass kClass("QlpContourLayerXRV", "contourlayer", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpDrawAreaXRV: derived colours, dashes, gradients and patterns.
#include "abc/draw_area.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::DrawArea;
using Builder = ClassBuilder<DrawArea>;

void declareGradients(Builder& c) {
    c.method<
        "gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer|color, endColor as integer|color) as integer">(
        with<int, int, int, int, int, int>(&DrawArea::gradientColor));
    c.method<
        "gradientColor(colors() as integer|color, angle as double = 90, scale as double = 1.0, startX as integer = 0, "
        "startY as integer = 0) as integer">(with<IntArray, double, double, int, int>(&DrawArea::gradientColor),
                                             tag("gradientColor2i, gradientColor2c"));
    c.method<
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer|color, endColor as integer|color, periodic as boolean=false) as integer">(
        with<int, int, int, int, int, int, bool>(&DrawArea::linearGradientColor));
    c.method<
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "colors() as integer|color, periodic as boolean=false) as integer">(
        with<int, int, int, int, IntArray, bool>(&DrawArea::linearGradientColor),
        tag("linearGradientColor2i, linearGradientColor2c"));
    c.method<
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as integer|color, "
        "endColor as integer|color, periodic as boolean=false) as integer">(
        with<Pixels, Pixels, Pixels, Pixels, int, int, bool>(&DrawArea::radialGradientColor));
    c.method<
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, data() as integer, "
        "periodic as boolean=false) as integer">(
        with<Pixels, Pixels, Pixels, Pixels, IntArray, bool>(&DrawArea::radialGradientColor),
        tag("radialGradientColor2"));
    c.method<
        "angleGradientColor(cx as double, cy as double, a1 as double, a2 as double, r1 as double, r2 as double, "
        "c() as integer) as integer">(&DrawArea::angleGradientColor);
}

void declare(Builder& c) {
    c.method<"halfColor(c as integer) as integer">(&DrawArea::halfColor);
    c.method<"adjustBrightness(c as integer, brightness as double) as integer">(&DrawArea::adjustBrightness);
    c.method<"getARGBColor(c as integer) as integer">(&DrawArea::getARGBColor);
    c.method<"dashLineColor(colorvalue as integer|color, patternCode as integer = &h0505) as integer">(
        &DrawArea::dashLineColor);
    c.method<
        "patternColor(colors() as integer|color, height as integer, startX as integer = 0, "
        "startY as integer = 0) as integer">(with<IntArray, int, int, int>(&DrawArea::patternColor),
                                             tag("patternColori, patternColorc"));
    c.method<"patternColor(file as folderitem, startX as integer = 0, startY as integer = 0) as integer">(
        with<Path, int, int>(&DrawArea::patternColor), tag("patternColor2"));
    c.method<"setColorTable(colors() as integer|color, offset as integer)">(&DrawArea::setColorTable,
                                                                            tag("setColorTablei, setColorTablec"));
    declareGradients(c);
}

const HostClass kClass("QlpDrawAreaXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

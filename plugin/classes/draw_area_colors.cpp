// QlpDrawAreaXRV: derived colours, dashes, gradients and patterns.
#include "abc/draw_area.h"
#include "plugin/classes/gradient_colors.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::DrawArea;
using Builder = ClassBuilder<DrawArea>;

void declareGradients(Builder& c) {
    declareGradientColors(c);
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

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
    // The array alternates position and colour, so 0, red, 256, blue is two stops, at a1 and at
    // a2. The function is bound without a type list, and the centre and radii must be given in
    // final pixels.
    c.method<
        "angleGradientColor(cx as double, cy as double, a1 as double, a2 as double, r1 as double, r2 as double, "
        "c() as integer) as integer">(
        &DrawArea::angleGradientColor,
        doc("Returns a dynamic colour that changes with the angle around (`cx`, `cy`) from `a1` to `a2`, "
            "degrees clockwise from 12 o'clock. `c`: stops, position and colour pairs with positions from "
            "0 to 256 (an odd count gives hard-edged bands); `r1`, `r2`: the radii of the ring that the "
            "filled shapes occupy, where SVG and PDF output draw it. None of the values is scaled by "
            "ScaleFactor."));
}

void declare(Builder& c) {
    c.method<"halfColor(c as integer) as integer">(
        &DrawArea::halfColor,
        doc("Returns the colour `c` at half its brightness; a dynamic colour gives another dynamic "
            "colour."));
    c.method<"adjustBrightness(c as integer, brightness as double) as integer">(
        &DrawArea::adjustBrightness,
        doc("Returns the colour `c` darker for a `brightness` below 1 and lighter, towards white, above "
            "1; a dynamic colour gives another dynamic colour."));
    // For example, &hFFFF0003 gives entry 3 of the palette. Without a palette the result is the
    // number 3, which read as a colour is almost black, so setColorTable has to come first.
    c.method<"getARGBColor(c as integer) as integer">(
        &DrawArea::getARGBColor,
        doc("Returns the colour that `c` stands for: a palette colour &hFFFF0000 + i is looked up in the "
            "palette of setColorTable (a drawing area without one returns i), a metal colour becomes its "
            "gradient, and any other colour comes back unchanged."));
    // The default &h0505 is the bytes 0, 0, 5, 5: the first dash and gap are empty and the second
    // pair draws. &h05050205 gives 5 on, 5 off, 2 on, 5 off.
    c.method<"dashLineColor(colorvalue as integer|color, patternCode as integer = &h0505) as integer">(
        &DrawArea::dashLineColor,
        doc("Returns a dynamic colour that draws lines dashed in `colorvalue`. `patternCode`: four bytes, "
            "from the highest, give the pixels of dash, gap, dash and gap (&h0505 is 5 on, 5 off), as in "
            "QlpBaseChartXRV.kDashLine, kDotLine, kDotDashLine and kAltDashLine; 0 returns `colorvalue` "
            "itself."));
    // The type list picks one of the overloads of patternColor, whose bare address would be
    // ambiguous. The row length follows from the height: 12 colours with a height of 3 make rows
    // of 4. A wrong height therefore skews the tile instead of cropping it.
    c.method<
        "patternColor(colors() as integer|color, height as integer, startX as integer = 0, "
        "startY as integer = 0) as integer">(
        with<IntArray, int, int, int>(&DrawArea::patternColor),
        tag("patternColori, patternColorc") |
            doc("Returns a dynamic colour that tiles the pixels `colors`, rows of colours.Count / `height` "
                "each, from the point (`startX`, `startY`). The height and start point are pixels, not scaled "
                "by ScaleFactor."));
    c.method<"patternColor(file as folderitem, startX as integer = 0, startY as integer = 0) as integer">(
        with<Path, int, int>(&DrawArea::patternColor),
        tag("patternColor2") |
            doc("Returns a dynamic colour that tiles the image file `file` from the point (`startX`, "
                "`startY`). The start point is pixels, not scaled by ScaleFactor."));
    // Three colours at offset 8 fill entries 8 to 10, used afterwards as &hFFFF0008 to &hFFFF000A.
    // Passing &hFFFF0008 as the offset means the same.
    c.method<"setColorTable(colors() as integer|color, offset as integer)">(
        &DrawArea::setColorTable,
        tag("setColorTablei, setColorTablec") |
            doc("Writes `colors` into the palette from entry `offset` on, which the colours &hFFFF0000 + "
                "entry then stand for; an offset given as a palette colour counts as its entry."));
    declareGradients(c);
}

// The unnamed namespace keeps this kClass and declare apart from those of draw_area_images.cpp,
// which registers further members under the same class name.
const HostClass kClass("QlpDrawAreaXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

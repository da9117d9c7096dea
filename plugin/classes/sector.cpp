// QlpSectorXRV: one sector of a pie chart.
#include "abc/sector.h"

#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Sector;

void declare(ClassBuilder<Sector>& c) {
    c.emptyConstructor();
    // PixelsOrDefault marks a distance for which -1 is a code and not a length: with a radius of
    // 120 pixels, -1 moves the sector by 30. Since the default is -1, a call without arguments
    // does explode the sector.
    c.method<"setExplode(distance as integer = -1)">(
        with<PixelsOrDefault>(&Sector::setExplode),
        doc("Moves the sector out from the centre. `distance`: pixels, -1 for a quarter of the radius, 0 "
            "for none."));
    c.method<"setLabelFormat(formatString as string = \"\")">(
        with<TextOrNil>(&Sector::setLabelFormat),
        doc("Sets the template of the sector's label, with the fields of the chart's labels; \"\" for the "
            "chart's."));
    // The integer form writes its default colour as a literal, since a signature is a string and
    // cannot name kTextColor. A call made just to reach the text box still changes the style to 8
    // points, unless `fontsize` is negative.
    c.method<
        "setLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = &hffff0002) "
        "as QlpTextBoxXRV",
        "setLabelStyle(font as string, fontsize as double, fontcolor as color) as QlpTextBoxXRV">(
        with<TextOrNil, FontSize, int>(&Sector::setLabelStyle),
        doc("Gives the sector's label a font of its own, no longer the chart's, and returns its text "
            "box. `font`: \"\" for the default font; `fontsize`: points, a negative size keeps the chart's "
            "style; `fontcolor`: default kTextColor."));
    // &h8000 is 32768, so 32768 + 20 = 32788 asks for a side column 20 pixels out, 20 for a label
    // that far beyond the rim and -20 for one inside it.
    c.method<"setLabelPos(pos as integer, joinLineColor as integer = -1)",
             "setLabelPos(pos as integer, joinLineColor as color)">(
        &Sector::setLabelPos,
        tag(",setLabelPosC") |
            doc("Places the sector's label `pos` pixels of the image beyond the rim, or inside it when "
                "negative; &h8000 + a distance puts it in a column at the side instead. `joinLineColor`: of "
                "the line that joins the label to the sector, -1 for the chart's."));
    // Unlike in setLabelPos, a `pos` of -1 is the code for the chart's distance and not one pixel
    // inside the rim.
    c.method<"setLabelLayout(layoutMethod as integer, pos as integer = -1)">(
        &Sector::setLabelLayout,
        doc("Places the sector's label around the pie (QlpBaseChartXRV.kCircleLayout) or in a column at "
            "its side (kSideLayout), -1 for the chart's layout. `pos`: how far from the rim, in pixels "
            "of the image, -1 for the chart's."));
    // The default width is 1, not -1: leaving it out sets one pixel, and the chart's width must be
    // asked for with -1.
    c.method<"setJoinLine(joinLineColor as integer|color, joinLineWidth as integer = 1)">(
        &Sector::setJoinLine,
        doc("Sets the colour and width of the line that joins the sector's label to it. `joinLineWidth`: "
            "pixels of the image, -1 for the chart's."));
    // With one integer argument the other two colours stay as they are. The colour form has no
    // defaults and needs all three.
    c.method<"setColor(colorvalue as integer, edgeColor as integer = -1, joinLineColor as integer = -1)",
             "setColor(colorvalue as color, edgeColor as color, joinLineColor as color)">(
        &Sector::setColor,
        doc("Sets the colours of the sector, its edge and the line that joins its label to it; -1 keeps "
            "a colour, the sector's data colour at first."));
    // `edgeWidth` keeps its default in both forms, but `edgeColor` has one in the integer form
    // alone.
    c.method<"setStyle(shadingMethod as integer, edgeColor as integer = -1, edgeWidth as integer = -1)",
             "setStyle(shadingMethod as integer, edgeColor as color, edgeWidth as integer = -1)">(
        &Sector::setStyle,
        doc("Sets how the sector is shaded and edged. `shadingMethod`: one of the shadings of "
            "QlpPieChartXRV.setSectorStyle; `edgeWidth`: pixels of the image; -1 keeps a setting, the "
            "chart's at first."));
    // Needs a chart that is already laid out. The offsets suit an image placed inside a larger
    // area: with (10, 20), a point at (100, 50) is reported as (110, 70).
    c.method<"getImageCoor(offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<Pixels, Pixels>(&Sector::getImageCoor),
        doc("Returns the shape and coords attributes of the sector's area in an image map, moved by "
            "(`offsetX`, `offsetY`) pixels; \"\" for a missing value or before the chart is laid out."));
    c.method<"getLabelCoor(offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<Pixels, Pixels>(&Sector::getLabelCoor),
        doc("Returns the shape and coords attributes of the area of the sector's label in an image map, "
            "moved by (`offsetX`, `offsetY`) pixels; \"\" when the label is not shown."));
}

// Gives `declare` to the host class; the members above are reached through this object.
const HostClass kClass("QlpSectorXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

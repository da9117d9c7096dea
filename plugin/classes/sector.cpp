// QlpSectorXRV: one sector of a pie chart.
#include "abc/sector.h"

#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Sector;

void declare(ClassBuilder<Sector>& c) {
    c.emptyConstructor();
    c.method<"setExplode(distance as integer = -1)">(with<PixelsOrDefault>(&Sector::setExplode));
    c.method<"setLabelFormat(formatString as string = \"\")">(with<TextOrNil>(&Sector::setLabelFormat));
    c.method<
        "setLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = &hffff0002) "
        "as QlpTextBoxXRV",
        "setLabelStyle(font as string, fontsize as double, fontcolor as color) as QlpTextBoxXRV">(
        with<TextOrNil, FontSize, int>(&Sector::setLabelStyle));
    c.method<"setLabelPos(pos as integer, joinLineColor as integer = -1)",
             "setLabelPos(pos as integer, joinLineColor as color)">(&Sector::setLabelPos, tag(",setLabelPosC"));
    c.method<"setLabelLayout(layoutMethod as integer, pos as integer = -1)">(&Sector::setLabelLayout);
    c.method<"setJoinLine(joinLineColor as integer|color, joinLineWidth as integer = 1)">(&Sector::setJoinLine);
    c.method<"setColor(colorvalue as integer, edgeColor as integer = -1, joinLineColor as integer = -1)",
             "setColor(colorvalue as color, edgeColor as color, joinLineColor as color)">(&Sector::setColor);
    c.method<"setStyle(shadingMethod as integer, edgeColor as integer = -1, edgeWidth as integer = -1)",
             "setStyle(shadingMethod as integer, edgeColor as color, edgeWidth as integer = -1)">(&Sector::setStyle);
    c.method<"getImageCoor(offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<Pixels, Pixels>(&Sector::getImageCoor));
    c.method<"getLabelCoor(offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<Pixels, Pixels>(&Sector::getLabelCoor));
}

const HostClass kClass("QlpSectorXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

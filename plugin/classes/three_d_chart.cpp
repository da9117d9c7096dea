// QlpThreeDChartXRV: what the surface chart and the 3D scatter chart share.
#include "abc/three_d_chart.h"

#include "abc/color_axis.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::ThreeDChart;
using Builder = ClassBuilder<ThreeDChart, abc::BaseChart>;

void declareView(Builder& c) {
    c.method<"setPlotRegion(cx as integer, cy as integer, xWidth as integer, yDepth as integer, zHeight as integer)">(
        with<Pixels, Pixels, Pixels, Pixels, Pixels>(&ThreeDChart::setPlotRegion), noTag);
    c.method<"setViewAngle(elevation as double, rotation as double = 0, twist as double = 0)">(
        &ThreeDChart::setViewAngle, noTag);
    c.method<"setPerspective(perspective as double)">(&ThreeDChart::setPerspective, noTag);
    c.method<"getXCoor(xValue as double, yValue as double, zValue as double) as integer">(&ThreeDChart::getXCoor,
                                                                                          scaledResult);
    c.method<"getYCoor(xValue as double, yValue as double, zValue as double) as integer">(&ThreeDChart::getYCoor,
                                                                                          scaledResult);
    c.method<"getPlotRegionWidth as integer">(&ThreeDChart::getPlotRegionWidth, scaledResult);
    c.method<"getPlotRegionDepth as integer">(&ThreeDChart::getPlotRegionDepth, scaledResult);
    c.method<"getPlotRegionHeight as integer">(&ThreeDChart::getPlotRegionHeight, scaledResult);
    c.method<"getElevationAngle as double">(&ThreeDChart::getElevationAngle);
    c.method<"getRotationAngle as double">(&ThreeDChart::getRotationAngle);
}

void declareWalls(Builder& c) {
    c.method<"setWallVisibility(xyVisible as boolean, yzVisible as boolean, zxVisible as boolean)">(
        &ThreeDChart::setWallVisibility, noTag);
    c.method<
        "setWallColor(xyColor as integer, yzColor as integer = -1, zxColor as integer = -1, borderColor as integer = -1)",
        "setWallColor(xyColor as color, yzColor as color, zxColor as color, borderColor as color)">(
        &ThreeDChart::setWallColor, noTag);
    c.method<
        "setWallGrid(majorXGridColor as integer, majorYGridColor as integer = -1, majorZGridColor as integer = -1, minorXGridColor as integer = -1, minorYGridColor as integer = -1, minorZGridColor as integer = -1)",
        "setWallGrid(majorXGridColor as color, majorYGridColor as color, majorZGridColor as color, minorXGridColor as color, minorYGridColor as color, minorZGridColor as color)">(
        &ThreeDChart::setWallGrid, noTag);
    c.method<"setWallThickness(xyThickness as integer, yzThickness as integer = -1, zxThickness as integer = -1)">(
        &ThreeDChart::setWallThickness, noTag);
}

void declareAxes(Builder& c) {
    c.property<"xAxis as QlpAxisXRV">(&ThreeDChart::xAxis, cached("xAxis") | noTag);
    c.property<"yAxis as QlpAxisXRV">(&ThreeDChart::yAxis, cached("yAxis") | noTag);
    c.property<"zAxis as QlpAxisXRV">(&ThreeDChart::zAxis, cached("zAxis") | noTag);
    c.method<"setZAxisPos(pos as integer)">(&ThreeDChart::setZAxisPos, noTag);
    c.method<"colorAxis as QlpColorAxisXRV">(&ThreeDChart::colorAxis, cached("colorAxis") | noTag);
    c.method<
        "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, orientation as integer) as QlpColorAxisXRV">(
        setRestyledColorAxis<ThreeDChart>, replacesCached("colorAxis"));
}

void declare(Builder& c) {
    c.emptyConstructor();
    declareView(c);
    declareWalls(c);
    declareAxes(c);
}

const HostClass kClass("QlpThreeDChartXRV", "threedchart", declare);

}  // namespace
}  // namespace qlx::plugin

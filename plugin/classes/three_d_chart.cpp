// QlpThreeDChartXRV: what the surface chart and the 3D scatter chart share.
#include "abc/three_d_chart.h"

#include "abc/color_axis.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::ThreeDChart;
using Builder = ClassBuilder<ThreeDChart, abc::BaseChart>;

// Declares what 3D charts have in common, in three groups: the view of the box, its walls and its
// axes. declare runs the groups after an empty constructor, since a chart is made by a derived
// class. Lengths go in as Pixels and come back with scaledResult, while angles, codes and colours
// pass unconverted. The two colour axis members work on one cache entry, \"colorAxis\", so their
// keys must stay the same.
void declareView(Builder& c) {
    // The first two arguments are the centre of the box, not a corner as in the treemap's
    // setPlotArea. The sizes follow the axes, so the third length is the depth along y and the
    // upright height comes last.
    c.method<"setPlotRegion(cx as integer, cy as integer, xWidth as integer, yDepth as integer, zHeight as integer)">(
        with<Pixels, Pixels, Pixels, Pixels, Pixels>(&ThreeDChart::setPlotRegion),
        noTag | doc("Places the box of the chart: its centre at (`cx`, `cy`), `xWidth` wide along the x axis, "
                    "`yDepth` deep along the y axis and `zHeight` high along the z axis, all in pixels."));
    // setViewAngle(20) arrives as (20, 0, 0) and so also turns the starting rotation of 45 to 0.
    // setViewAngle(20, kNoValue, kNoValue) changes the elevation alone.
    c.method<"setViewAngle(elevation as double, rotation as double = 0, twist as double = 0)">(
        &ThreeDChart::setViewAngle,
        noTag | doc("Sets the direction from which the box is seen, in degrees: `elevation` above the floor (30 "
                    "at first), `rotation` about the upright axis (45 at first), `twist` about the line of "
                    "sight; kNoValue keeps an angle, but the defaults 0 set `rotation` and `twist` to 0."));
    // The value is a percentage, so it stays a plain double without pixel conversion.
    c.method<"setPerspective(perspective as double)">(
        &ThreeDChart::setPerspective,
        noTag | doc("Sets by how many percent the nearest edge of the box looks longer than one at its centre; 0 "
                    "is a parallel view, 12 at first."));
    // The three arguments are data values and go in unconverted; the result alone is a pixel
    // length and is marked scaledResult. As 0 can also be a real coordinate, it does not serve as
    // a test of whether the chart is laid out.
    c.method<"getXCoor(xValue as double, yValue as double, zValue as double) as integer">(
        &ThreeDChart::getXCoor,
        scaledResult |
            doc("Returns the x coordinate on the chart of a point of the data, in pixels; 0 before the chart "
                "is laid out."));
    c.method<"getYCoor(xValue as double, yValue as double, zValue as double) as integer">(
        &ThreeDChart::getYCoor,
        scaledResult |
            doc("Returns the y coordinate on the chart of a point of the data, in pixels; 0 before the chart "
                "is laid out."));
    // The three sizes of the box are set as Pixels, so their getters need scaledResult to report
    // in the same unit.
    c.method<"getPlotRegionWidth as integer">(
        &ThreeDChart::getPlotRegionWidth,
        scaledResult | doc("Returns the width of the box, along the x axis, in pixels."));
    c.method<"getPlotRegionDepth as integer">(
        &ThreeDChart::getPlotRegionDepth,
        scaledResult | doc("Returns the depth of the box, along the y axis, in pixels."));
    c.method<"getPlotRegionHeight as integer">(
        &ThreeDChart::getPlotRegionHeight,
        scaledResult | doc("Returns the height of the box, along the z axis, in pixels."));
    // Angles are not lengths, so this getter and the next go without scaledResult. The twist has
    // no getter beside them.
    c.method<"getElevationAngle as double">(&ThreeDChart::getElevationAngle,
                                            doc("Returns the elevation from which the box is seen, in degrees."));
    c.method<"getRotationAngle as double">(&ThreeDChart::getRotationAngle,
                                           doc("Returns the rotation from which the box is seen, in degrees."));
}

void declareWalls(Builder& c) {
    // The flags come in the order floor, side wall, back wall, as in the colour and thickness
    // setters: (True, False, False) leaves the floor alone.
    c.method<"setWallVisibility(xyVisible as boolean, yzVisible as boolean, zxVisible as boolean)">(
        &ThreeDChart::setWallVisibility,
        noTag | doc("Shows or hides the walls: the xy wall is the floor, the yz wall the side wall and the zx "
                    "wall the back wall."));
    // Two signatures share one engine method. The integer form can default to -1, but a colour has
    // no such value, so the colour form needs all four arguments. setWallColor(&hFFFFFF) arrives
    // as (&hFFFFFF, -1, -1, -1): the side wall takes the floor's white, the back wall takes the
    // side wall's, and the border keeps its colour.
    c.method<
        "setWallColor(xyColor as integer, yzColor as integer = -1, zxColor as integer = -1, borderColor as integer = -1)",
        "setWallColor(xyColor as color, yzColor as color, zxColor as color, borderColor as color)">(
        &ThreeDChart::setWallColor,
        noTag | doc("Sets the colours of the floor (xy), the side wall (yz) and the back wall (zx), and of their "
                    "border. A wall of -1 takes the colour of the one before it; a colour that is then still -1 "
                    "keeps what it was."));
    // The major colours are filled from left to right first, then the minor ones from their own
    // axis. With &hC0C0C0, -1, &h808080 and the rest left out, the major lines of x and y are
    // &hC0C0C0 and those of z &h808080, and the minor lines of each axis match its major ones.
    c.method<
        "setWallGrid(majorXGridColor as integer, majorYGridColor as integer = -1, majorZGridColor as integer = -1, minorXGridColor as integer = -1, minorYGridColor as integer = -1, minorZGridColor as integer = -1)",
        "setWallGrid(majorXGridColor as color, majorYGridColor as color, majorZGridColor as color, minorXGridColor as color, minorYGridColor as color, minorZGridColor as color)">(
        &ThreeDChart::setWallGrid,
        noTag | doc("Sets the colours of the grid lines on the walls at the major and the minor ticks of the x, "
                    "y and z axes. A major colour of -1 takes the one before it and a minor one of -1 its major "
                    "one; a colour that is then still -1 keeps what it was."));
    // The thickness counts pixels of the image, so it is bound without Pixels, unlike the sizes of
    // the box. (5, -1, 0) gives the floor 5, the side wall 5 and the back wall 0, because 0 is not
    // negative and counts as a set value.
    c.method<"setWallThickness(xyThickness as integer, yzThickness as integer = -1, zxThickness as integer = -1)">(
        &ThreeDChart::setWallThickness,
        noTag | doc("Sets the thickness of the floor (xy), the side wall (yz) and the back wall (zx), in pixels "
                    "of the image. A wall of -1 takes the thickness of the one before it; a negative thickness "
                    "keeps what it was."));
}

void declareAxes(Builder& c) {
    // Each of the three axes has a cache key of its own; a key used twice would mix up two axes.
    c.property<"xAxis as QlpAxisXRV">(&ThreeDChart::xAxis,
                                      cached("xAxis") | noTag | doc("The x axis, along the width of the box."));
    c.property<"yAxis as QlpAxisXRV">(&ThreeDChart::yAxis,
                                      cached("yAxis") | noTag | doc("The y axis, along the depth of the box."));
    c.property<"zAxis as QlpAxisXRV">(&ThreeDChart::zAxis,
                                      cached("zAxis") | noTag | doc("The z axis, upward along the height of the box."));
    // The position is a code, so no pixel conversion applies. An unknown code is not refused but
    // picks the nearer edge.
    c.method<"setZAxisPos(pos as integer)">(
        &ThreeDChart::setZAxisPos,
        noTag | doc("Chooses which of the two free upright edges of the walls carries the z axis: "
                    "QlpBaseChartXRV.kLeft the one on the left, kRight the one on the right, kBottom the farther "
                    "one, any other code the nearer one."));
    // The cache key must match the one in setColorAxis below. With different keys, this method
    // could go on returning an object from before that call.
    c.method<"colorAxis as QlpColorAxisXRV">(
        &ThreeDChart::colorAxis,
        cached("colorAxis") | noTag |
            doc("Returns the colour axis, which follows the z axis: setLinearScale and the like change nothing "
                "on it, and setColorScale only the colours. syncAxis(Nil) or copyAxis(Nil) gives it a scale of "
                "its own. A 3D scatter group whose fill colour is kSameAsMainColor colours each point by its z: to "
                "colour points by another value, put the points of each colour in a group of that colour. A "
                "surface chart given a fourth value (setData with `wData()`) colours by that, and its colour axis "
                "then scales on it. It is drawn once setColorAxis has placed it."));
    // This binds a template from restyling.h instead of the engine's own setter, so that the axis
    // is restyled as it is placed. The axis it returns replaces the cached one, and a later
    // colorAxis call then yields the same object.
    c.method<
        "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, orientation as integer) as QlpColorAxisXRV">(
        setRestyledColorAxis<ThreeDChart>,
        replacesCached("colorAxis") |
            doc("Places the colour axis and returns it. `x`, `y`: pixels; `alignment`: the point of the axis "
                "with its labels that lies at (`x`, `y`), 1 to 9 as on a numeric keypad; `length`: pixels; "
                "`orientation`: the side of its bar on which the labels stand, QlpBaseChartXRV.kLeft, "
                "kRight, kTop or kBottom."));
}

void declare(Builder& c) {
    // No create function is given here, so this class makes no chart by itself. The scatter chart,
    // whose builder names ThreeDChart as its base, declares constructors that do.
    c.emptyConstructor();
    declareView(c);
    declareWalls(c);
    declareAxes(c);
}

const HostClass kClass("QlpThreeDChartXRV", "threedchart", declare);

}  // namespace
}  // namespace qlx::plugin

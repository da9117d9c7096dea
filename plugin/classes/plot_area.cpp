// QlpPlotAreaXRV: the rectangle of an XY chart that holds the data, with its background and grid.
#include "abc/plot_area.h"

#include "abc/axis.h"
#include "abc/layer.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PlotArea;

void declare(ClassBuilder<PlotArea>& c) {
    c.emptyConstructor();
    c.method<"getLeftX as integer">(
        &PlotArea::getLeftX, scaledResult | doc("Returns the x coordinate in pixels of the plot area's left edge, as "
                                                "setPlotArea or packPlotArea placed it."));
    c.method<"getTopY as integer">(&PlotArea::getTopY,
                                   scaledResult | doc("Returns the y coordinate in pixels of the plot area's top "
                                                      "edge."));
    c.method<"getWidth as integer">(&PlotArea::getWidth,
                                    scaledResult | doc("Returns the width of the plot area in pixels."));
    c.method<"getHeight as integer">(&PlotArea::getHeight,
                                     scaledResult | doc("Returns the height of the plot area in pixels."));
    c.method<"getRightX as integer">(
        &PlotArea::getRightX, scaledResult | noTag |
                                  doc("Returns the x coordinate in pixels of the plot area's right edge: left plus "
                                      "width."));
    c.method<"getBottomY as integer">(
        &PlotArea::getBottomY, scaledResult | noTag |
                                   doc("Returns the y coordinate in pixels of the plot area's bottom edge: top plus "
                                       "height."));

    c.method<"setGridAxis(xGridAxis as QlpAxisXRV, yGridAxis as QlpAxisXRV)">(
        &PlotArea::setGridAxis,
        doc("Makes the grid lines follow the ticks of other axes, such as those of addAxis: the lines that stand on "
            "the x axis those of `xGridAxis`, and the lines that stand on the y axis those of `yGridAxis`; nil keeps "
            "the axis used now, at first xAxis (or xAxis2 when it has no ticks) and yAxis (or yAxis2)."));
    c.method<"moveGridBefore(layer as QlpLayerXRV=nil)">(
        &PlotArea::moveGridBefore,
        doc("Paints the grid in front of `layer` and of every layer behind it; nil puts it behind all layers, as by "
            "default."));
    c.method<
        "setGridColor(hGridColor as integer, vGridColor as integer = &hff000000, minorHGridColor as integer = -1, "
        "minorVGridColor as integer = -1)",
        "setGridColor(hGridColor as color, vGridColor as color, minorHGridColor as color, minorVGridColor as color)">(
        &PlotArea::setGridColor,
        tag(",setGridColorC") |
            doc("Sets the colours of the grid lines: `hGridColor` those at the major ticks of the y axis (level unless "
                "swapXY is on), `vGridColor` those at the x axis's, kTransparent (&hFF000000) for none and -1 for "
                "`hGridColor`; `minorHGridColor`, `minorVGridColor`: the lines at the minor ticks, -1 for their major "
                "lines' colour."));
    c.method<
        "setGridWidth(hGridWidth as integer, vGridWidth as integer = -1, minorHGridWidth as integer = -1, "
        "minorVGridWidth as integer = -1)">(
        with<PixelsOrDefault, PixelsOrDefault, PixelsOrDefault, PixelsOrDefault>(&PlotArea::setGridWidth),
        doc("Sets the widths in pixels of the grid lines, in the order of setGridColor, 1 by default. `vGridWidth`: -1 "
            "for `hGridWidth`; `minorHGridWidth`, `minorVGridWidth`: -1 for their major lines' width."));

    c.method<"setAltBgColor(horizontal as Boolean, color1 as integer, color2 as integer, edgeColor as integer = -1)",
             "setAltBgColor(horizontal as Boolean, color1 as color, color2 as color, edgeColor as color)">(
        &PlotArea::setAltBgColor,
        tag(",setAltBgColorC") |
            doc("Fills the plot area with bands that alternate between `color1` and `color2` from one major tick to "
                "the next: of the y axis, level bands, when `horizontal` is True, else of the x axis. `edgeColor`: the "
                "border, -1 for the palette's line colour (none when setAxisAtOrigin is on)."));
    c.method<
        "set4QBgColor(Q1Color as integer, Q2Color as integer, Q3Color as integer, Q4Color as integer, "
        "edgeColor as integer = -1)",
        "set4QBgColor(Q1Color as color, Q2Color as color, Q3Color as color, Q4Color as color, edgeColor as color)">(
        &PlotArea::set4QBgColor,
        tag(",set4QBgColorC") |
            doc("Gives each quadrant around the point where x and y are 0 a background colour of its own: `Q1Color` "
                "where both are positive, then anticlockwise `Q2Color` (x negative), `Q3Color` (both negative) and "
                "`Q4Color` (y negative). `edgeColor`: as for setAltBgColor."));
    c.method<"setBackground(colorvalue as integer, altBgColor as integer = -1, edgeColor as integer = -1)",
             "setBackground(colorvalue as color, altBgColor as color, edgeColor as color)">(
        with<int, int, int>(&PlotArea::setBackground),
        tag(",setBackgroundC") |
            doc("Sets the background colour of the plot area. `altBgColor`: a second colour for every other band "
                "between the y axis's major ticks, -1 for a plain background; `edgeColor`: as for setAltBgColor."));
    c.method<"setBackground(file as folderitem, align as integer = 5)">(
        with<Path, int>(&PlotArea::setBackground),
        tag("setBackground2") |
            doc("Shows an image file behind the data, placed on the plot area by `align`, 1 to 9 as on a numeric "
                "keypad (5 centred), or tiled over it for any other value."));
}

const HostClass kClass("QlpPlotAreaXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

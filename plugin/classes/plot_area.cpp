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
    c.method<"getLeftX as integer">(&PlotArea::getLeftX, scaledResult);
    c.method<"getTopY as integer">(&PlotArea::getTopY, scaledResult);
    c.method<"getWidth as integer">(&PlotArea::getWidth, scaledResult);
    c.method<"getHeight as integer">(&PlotArea::getHeight, scaledResult);
    c.method<"getRightX as integer">(&PlotArea::getRightX, scaledResult | noTag);
    c.method<"getBottomY as integer">(&PlotArea::getBottomY, scaledResult | noTag);

    c.method<"setGridAxis(xGridAxis as QlpAxisXRV, yGridAxis as QlpAxisXRV)">(&PlotArea::setGridAxis);
    c.method<"moveGridBefore(layer as QlpLayerXRV=nil)">(&PlotArea::moveGridBefore);
    c.method<
        "setGridColor(hGridColor as integer, vGridColor as integer = &hff000000, minorHGridColor as integer = -1, "
        "minorVGridColor as integer = -1)",
        "setGridColor(hGridColor as color, vGridColor as color, minorHGridColor as color, minorVGridColor as color)">(
        &PlotArea::setGridColor, tag(",setGridColorC"));
    c.method<
        "setGridWidth(hGridWidth as integer, vGridWidth as integer = -1, minorHGridWidth as integer = -1, "
        "minorVGridWidth as integer = -1)">(
        with<PixelsOrDefault, PixelsOrDefault, PixelsOrDefault, PixelsOrDefault>(&PlotArea::setGridWidth));

    c.method<"setAltBgColor(horizontal as Boolean, color1 as integer, color2 as integer, edgeColor as integer = -1)",
             "setAltBgColor(horizontal as Boolean, color1 as color, color2 as color, edgeColor as color)">(
        &PlotArea::setAltBgColor, tag(",setAltBgColorC"));
    c.method<
        "set4QBgColor(Q1Color as integer, Q2Color as integer, Q3Color as integer, Q4Color as integer, "
        "edgeColor as integer = -1)",
        "set4QBgColor(Q1Color as color, Q2Color as color, Q3Color as color, Q4Color as color, edgeColor as color)">(
        &PlotArea::set4QBgColor, tag(",set4QBgColorC"));
    c.method<"setBackground(colorvalue as integer, altBgColor as integer = -1, edgeColor as integer = -1)",
             "setBackground(colorvalue as color, altBgColor as color, edgeColor as color)">(
        with<int, int, int>(&PlotArea::setBackground), tag(",setBackgroundC"));
    c.method<"setBackground(file as folderitem, align as integer = 5)">(with<Path, int>(&PlotArea::setBackground),
                                                                        tag("setBackground2"));
}

const HostClass kClass("QlpPlotAreaXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

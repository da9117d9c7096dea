// QlpXYChartXRV: a chart with x and y axes. The members that add layers are in the xy_chart_*.cpp files.
#include "abc/xy_chart.h"

#include "abc/layer.h"
#include "abc/plot_area.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Axis;
using abc::XYChart;
using Builder = ClassBuilder<XYChart, abc::BaseChart>;

std::unique_ptr<XYChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    auto chart = std::make_unique<XYChart>(width, height, bgColor, edgeColor, raisedEffect);
    restyleAxes({chart->xAxis(), chart->yAxis(), chart->yAxis2()});
    return chart;
}

Axis* addAxis(XYChart& chart, int align, int offset) {
    Axis* const axis = chart.addAxis(align, offset);
    restyleAxes({axis});
    return axis;
}

void declareAxes(Builder& c) {
    c.property<"xAxis as QlpAxisXRV">(&XYChart::xAxis, cached("xAxis"));
    c.property<"yAxis as QlpAxisXRV">(&XYChart::yAxis, cached("yAxis"));
    c.property<"yAxis2 as QlpAxisXRV">(&XYChart::yAxis2, cached("yAxis2"));
    c.property<"xAxis2 as QlpAxisXRV">(&XYChart::xAxis2, cached("xAxis2"));
    c.method<"addAxis(align as integer, offset as integer) as QlpAxisXRV">(addAxis);
    c.method<"setAxisAtOrigin(originMode as integer = 3, symmetryMode as integer = 0)">(&XYChart::setAxisAtOrigin);
    c.method<"swapXY(value as boolean=true)">(&XYChart::swapXY);
    c.method<"setXAxisOnTop(value as boolean=true)">(&XYChart::setXAxisOnTop);
    c.method<"setYAxisOnRight(value as boolean=true)">(&XYChart::setYAxisOnRight);
    c.method<"syncYAxis(slope as double = 1, intercept as double = 0)">(&XYChart::syncYAxis);
    c.method<"layoutAxes">(&XYChart::layoutAxes);
}

void declarePlotArea(Builder& c) {
    c.method<
        "setPlotArea(x as integer, y as integer, width as integer, height as integer, "
        "bgColor as integer = &hff000000, altBgColor as integer = -1, edgeColor as integer = -1, "
        "hGridColor as integer = &hc0c0c0, vGridColor as integer = &hff000000) as QlpPlotAreaXRV",
        "setPlotArea(x as integer, y as integer, width as integer, height as integer, bgColor as color, "
        "altBgColor as color, edgeColor as color, hGridColor as color, vGridColor as color) as QlpPlotAreaXRV">(
        with<Pixels, Pixels, Pixels, Pixels, int, int, int, int, int>(&XYChart::setPlotArea));
    c.method<"getPlotArea as QlpPlotAreaXRV">(&XYChart::getPlotArea);
    c.method<
        "packPlotArea(leftX as integer, topY as integer, rightX as integer, bottomY as integer, "
        "minWidth as integer = 0, minHeight as integer = 0)">(
        with<Pixels, Pixels, Pixels, Pixels, Pixels, Pixels>(&XYChart::packPlotArea));
    c.method<"setClipping(margin as integer = 0)">(with<Pixels>(&XYChart::setClipping));
    c.method<"setTrimData(startPos as integer, len as integer = &h7fffffff)">(&XYChart::setTrimData);
    c.method<"getLayerCount as integer">(&XYChart::getLayerCount, noTag);
    c.method<"getLayer(i as integer) as QlpLayerXRV">(&XYChart::getLayer, noTag);
    c.method<"getLayerByZ(i as integer) as QlpLayerXRV">(&XYChart::getLayerByZ, noTag);
}

void declareCoordinates(Builder& c) {
    c.method<"getXCoor(value as double) as integer">(&XYChart::getXCoor, scaledResult);
    c.method<"getYCoor(value as double, yAxis as QlpAxisXRV=nil) as integer">(&XYChart::getYCoor, scaledResult);
    c.method<"getXValue(xCoor as integer) as double">(with<Pixels>(&XYChart::getXValue), noTag);
    c.method<"getNearestXValue(xCoor as double) as double">(with<RealPixels>(&XYChart::getNearestXValue), noTag);
    c.method<"getYValue(yCoor as integer, axis as QlpAxisXRV = nil) as double">(
        with<Pixels, Axis*>(&XYChart::getYValue), noTag);
    c.method<"xZoneColor(threshold as double, belowColor as integer|color, aboveColor as integer|color) as integer">(
        &XYChart::xZoneColor);
    c.method<
        "yZoneColor(threshold as double, belowColor as integer|color, aboveColor as integer|color, "
        "yAxis as QlpAxisXRV=nil) as integer">(&XYChart::yZoneColor);
    c.method<"xScaleColor(scale() as double) as Integer">(&XYChart::xScaleColor);
    c.method<"yScaleColor(scale() as double, yAxis as QlpAxisXRV = nil) as Integer">(&XYChart::yScaleColor);
}

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgcolor as integer = &hFFFF0000, "
        "edgeColor as integer = &hFF000000, raisedEffect as integer = 0)">(create, tag("theXYChartConstructor"));
    c.constructor<
        "Constructor(width as integer, height as integer, bgcolor as color, edgeColor as color, "
        "raisedEffect as integer = 0)">(create, tag("theXYChartConstructor") | registeredLast);
    declareAxes(c);
    declarePlotArea(c);
    declareCoordinates(c);
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpSurfaceChartXRV: z as a function of x and y, shown as a surface.
#include "abc/surface_chart.h"

#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::SurfaceChart;
using Builder = ClassBuilder<SurfaceChart, abc::ThreeDChart>;

std::unique_ptr<SurfaceChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    auto chart = std::make_unique<SurfaceChart>(width, height, bgColor, edgeColor, raisedEffect);
    restyleAxes({chart->xAxis(), chart->yAxis(), chart->zAxis()});
    return chart;
}

void declareData(Builder& c) {
    c.method<"setData(xData() as double, yData() as double, zData() as double)">(
        with<DoubleArray, DoubleArray, DoubleArray>(&SurfaceChart::setData));
    c.method<"setData(xData() as double, yData() as double, zData() as double, wData() as double)">(
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray>(&SurfaceChart::setData), tag("setData2"));
    c.method<"setInterpolation(xSamples as Integer, ySamples as Integer = -1, isSmooth as Boolean = true)">(
        with<int, int, bool>(&SurfaceChart::setInterpolation));
    c.method<
        "setInterpolation(xSamples as Integer, ySamples as Integer, isSmooth as Boolean, isColorSmooth as Boolean)">(
        with<int, int, bool, bool>(&SurfaceChart::setInterpolation), tag("setInterpolation2"));
    c.method<"getValuesAtPixel(x as Integer, y as Integer) as Double()">(
        with<Pixels, Pixels>(&SurfaceChart::getValuesAtPixel));
}

void declareShading(Builder& c) {
    c.method<"setShadingMode(shadingMode as integer, wireWidth as integer = 1)">(&SurfaceChart::setShadingMode);
    c.method<
        "setLighting(ambientIntensity as double, diffuseIntensity as double, specularIntensity as double, shininess as double)">(
        &SurfaceChart::setLighting);
    c.method<
        "setBackSideLighting(ambientLight as double, diffuseLight as double, specularLight as double, shininess as double)">(
        &SurfaceChart::setBackSideLighting);
    c.method<"setBackSideBrightness(brightness as double)">(&SurfaceChart::setBackSideBrightness);
    c.method<"setBackSideColor(ColorValue as integer|color)">(&SurfaceChart::setBackSideColor);
    c.method<"setSurfaceTexture(patternColor as integer|color)">(&SurfaceChart::setSurfaceTexture);
}

void declareGrids(Builder& c) {
    c.method<
        "setSurfaceAxisGrid(majorXGridColor as integer, majorYGridColor as integer = -1, minorXGridColor as integer = -1, minorYGridColor as integer = -1)",
        "setSurfaceAxisGrid(majorXGridColor as color, majorYGridColor as color, minorXGridColor as color, minorYGridColor as color)">(
        &SurfaceChart::setSurfaceAxisGrid);
    c.method<"setSurfaceDataGrid(xGridColor as integer, yGridColor as integer = -1)",
             "setSurfaceDataGrid(xGridColor as color, yGridColor as color)">(&SurfaceChart::setSurfaceDataGrid);
    c.method<"setContourColor(contourColor as integer, minorContourColor as integer = -1)",
             "setContourColor(contourColor as color, minorContourColor as color)">(&SurfaceChart::setContourColor);
    c.method<"setWContourColor(wContourColor as integer, wMinorContourColor as Integer = -1)",
             "setWContourColor(wContourColor as color, wMinorContourColor as color)">(&SurfaceChart::setWContourColor);
}

void declareAdditions(Builder& c) {
    c.method<"addXYProjection(offset as Integer = 0)">(&SurfaceChart::addXYProjection);
    c.method<
        "addSurfaceLine(x() as double, y() as double, colorValue as Integer, lineWidth as Integer = -1, side as Integer = 0)">(
        with<DoubleArray, DoubleArray, int, int, int>(&SurfaceChart::addSurfaceLine));
    c.method<
        "addSurfaceLine(x1 as double, y1 as double, x2 as double, y2 as double, colorValue as Integer, lineWidth as Integer = -1, side as Integer = 0)">(
        with<double, double, double, double, int, int, int>(&SurfaceChart::addSurfaceLine), tag("addSurfaceLine2"));
    c.method<
        "addSurfaceZone(x1 as double, y1 as double, x2 as double, y2 as double, fillColor as Integer, edgeColor as Integer = &hff000000, edgeWidth as Integer = 1)">(
        &SurfaceChart::addSurfaceZone);
}

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as integer = 0)">(
        create, tag("SurfaceChartConstructor"));
    declareData(c);
    declareShading(c);
    declareGrids(c);
    declareAdditions(c);
}

const HostClass kClass("QlpSurfaceChartXRV", "surfacechart", declare);

}  // namespace
}  // namespace qlx::plugin

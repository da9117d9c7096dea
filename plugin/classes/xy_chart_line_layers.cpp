// QlpXYChartXRV: the members that add line, spline, step-line, scatter and inter-line layers.
#include "abc/data_accelerator.h"
#include "abc/inter_line_layer.h"
#include "abc/spline_layer.h"
#include "abc/step_line_layer.h"
#include "abc/xy_chart.h"
#include "engine/base/line_obj.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::XYChart;
using Builder = ClassBuilder<XYChart, abc::BaseChart>;

constexpr int kAutomaticColor = -1;

abc::LineLayer* addAcceleratedLine(XYChart& chart, Required<abc::DataAccelerator, "fastDB is nil"> accelerator,
                                   const char* seriesId, int color, TextOrNil name) {
    return chart.addLineLayer(accelerator.get(), seriesId, color, name);
}

void declareLines(Builder& c) {
    const auto addLine = with<DoubleArray, int, TextOrNil, int>(&XYChart::addLineLayer);
    c.method<
        "addLineLayer(data() as double, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpLineLayerXRV",
        "addLineLayer(data() as double, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpLineLayerXRV">(
        addLine);
    c.method<"addLineLayer(dataCombineMethod as integer = 0, depth as integer = 0) as QlpLineLayerXRV">(
        with<int, int>(&XYChart::addLineLayer), tag("addLineLayer2"));
    c.method<
        "addLineLayer(data as QlpArrayXRV, colorvalue as integer = -1, name as string = \"\", depth as integer = 0) as QlpLineLayerXRV",
        "addLineLayer(data as QlpArrayXRV, colorvalue as color, name as string = \"\", depth as integer = 0) as QlpLineLayerXRV">(
        addLine, tag("addLineLayer3"));
    c.method<
        "addLineLayer(fastDB as QlpDataAcceleratorXRV, seriesId as string, color as integer = -1, name as string = \"\") as QlpLineLayerXRV">(
        addAcceleratedLine, holdsArguments | nilLabel("m") | tag("addLineLayer4"));
    c.method<
        "addInterLineLayer(line1 as QlpLineObjXRV, line2 as QlpLineObjXRV, color12 as integer, color21 as integer = -1) as QlpInterLineLayerXRV",
        "addInterLineLayer(line1 as QlpLineObjXRV, line2 as QlpLineObjXRV, color12 as color, color21 as color) as QlpInterLineLayerXRV">(
        &XYChart::addInterLineLayer);
}

void declareCurves(Builder& c) {
    c.method<"addSplineLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as QlpSplineLayerXRV",
             "addSplineLayer(data() as double, colorvalue as color, name as string = \"\") as QlpSplineLayerXRV">(
        with<DoubleArray, int, TextOrNil>(&XYChart::addSplineLayer));
    c.method<"addSplineLayer as QlpSplineLayerXRV">(
        [](XYChart& chart) { return chart.addSplineLayer({}, kAutomaticColor, nullptr); }, tag("addSplineLayer2"));
    c.method<
        "addStepLineLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as QlpStepLineLayerXRV",
        "addStepLineLayer(data() as double, colorvalue as color, name as string = \"\") as QlpStepLineLayerXRV">(
        with<DoubleArray, int, TextOrNil>(&XYChart::addStepLineLayer));
    c.method<"addStepLineLayer as QlpStepLineLayerXRV">(
        [](XYChart& chart) { return chart.addStepLineLayer({}, kAutomaticColor, nullptr); }, tag("addStepLineLayer2"));
}

void declareScatter(Builder& c) {
    const auto addScatter = with<DoubleArray, DoubleArray, TextOrNil, int, int, int, int>(&XYChart::addScatterLayer);
    c.method<
        "addScatterLayer(xData() as double, yData() as double, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xData() as double, yData() as double, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter, tag("addScatterLayerVV"));
    c.method<
        "addScatterLayer(xDate() as date, yDate() as date, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as date, yDate() as date, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter, tag("addScatterLayerDD"));
    c.method<
        "addScatterLayer(xDate() as date, yDate() as double, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as date, yDate() as double, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter, tag("addScatterLayerDV"));
    c.method<
        "addScatterLayer(xDate() as double, yDate() as date, name as string = \"\", symbol as integer = 1, symbolSize as integer = 5, fillColor as integer = -1, edgeColor as integer = -1) as QlpScatterLayerXRV",
        "addScatterLayer(xDate() as double, yDate() as date, name as string, symbol as integer, symbolSize as integer, fillColor as color, edgeColor as color) as QlpScatterLayerXRV">(
        addScatter, tag("addScatterLayerVD"));
}

void declare(Builder& c) {
    declareLines(c);
    declareCurves(c);
    declareScatter(c);
}

const HostClass kClass("QlpXYChartXRV", "xychart", declare);

}  // namespace
}  // namespace qlx::plugin

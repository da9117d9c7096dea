// QlpPolarChartXRV: a chart in polar coordinates, with its angular and radial axes.
#include "abc/polar_chart.h"

#include "abc/angular_axis.h"
#include "abc/axis.h"
#include "abc/polar_layer.h"
#include "abc/polar_vector_layer.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PolarChart;
using Builder = ClassBuilder<PolarChart, abc::BaseChart>;

std::unique_ptr<PolarChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    auto chart = std::make_unique<PolarChart>(width, height, bgColor, edgeColor, raisedEffect);
    restyleLabels(chart->radialAxis());
    restyleLabels(chart->angularAxis());
    return chart;
}

void declarePlotArea(Builder& c) {
    c.method<
        "setPlotArea(x as integer, y as integer, r as integer, bgColor as integer = &hff000000, "
        "edgeColor as integer = &hff000000, edgeWidth as integer = 1)",
        "setPlotArea(x as integer, y as integer, r as integer, bgColor as color, edgeColor as color, "
        "edgeWidth as integer = 1)">(with<Pixels, Pixels, Pixels, int, int, int>(&PolarChart::setPlotArea));
    c.method<"setPlotAreaBg(bgColor1 as integer|color, bgColor2 as integer|color, altRings as boolean = true)">(
        &PolarChart::setPlotAreaBg);
    c.method<
        "setGridColor(rGridColor as integer = &h80000000, rGridWidth as integer = 1, "
        "aGridColor as integer = &h80000000, aGridWidth as integer = 1)",
        "setGridColor(rGridColor as color, rGridWidth as integer, aGridColor as color, aGridWidth as integer = 1)">(
        &PolarChart::setGridColor);
    c.method<"setGridStyle(polygonGrid as boolean, gridOnTop as boolean=true)">(&PolarChart::setGridStyle);
    c.method<"setStartAngle(startAngle as double, clockwise as boolean=true)">(&PolarChart::setStartAngle);
    c.method<"getXCoor(r as double, a as double) as integer">(&PolarChart::getXCoor, scaledResult);
    c.method<"getYCoor(r as double, a as double) as integer">(&PolarChart::getYCoor, scaledResult);
    c.property<"angularAxis as QlpAngularAxisXRV">(&PolarChart::angularAxis, cached("angularAxis"));
    c.property<"radialAxis as QlpRadialAxisXRV">(&PolarChart::radialAxis, cached("radialAxis"));
}

/// The double and date forms of a layer-adding member, each with its colour twin.
#define QLP_ADD_POLAR_LAYER_DATES(name, result)                                                        \
    c.method<#name "(data() as double, colorvalue as integer = -1, name as string = \"\") as " result, \
             #name "(data() as double, colorvalue as color, name as string = \"\") as " result,        \
             #name "(dates() as date, colorvalue as integer = -1, name as string = \"\") as " result,  \
             #name "(dates() as date, colorvalue as color, name as string = \"\") as " result>(        \
        with<DoubleArray, int, TextOrNil>(&PolarChart::name), tag(#name ", " #name ", " #name "Date, " #name "Date"))

/// The DateTime forms, which old hosts lose; `options` may add the flag word of a date member.
#define QLP_ADD_POLAR_LAYER_DATE_TIMES(name, result, options)                                             \
    c.method<#name "(dates() as dateTime, colorvalue as integer = -1, name as string = \"\") as " result, \
             #name "(dates() as dateTime, colorvalue as color, name as string = \"\") as " result>(       \
        with<DoubleArray, int, TextOrNil>(&PolarChart::name), tag(#name "DateTime, " #name "DateTime") options)

void declareLayers(Builder& c) {
    QLP_ADD_POLAR_LAYER_DATES(addAreaLayer, "QlpPolarAreaLayerXRV");
    QLP_ADD_POLAR_LAYER_DATES(addLineLayer, "QlpPolarLineLayerXRV");
    QLP_ADD_POLAR_LAYER_DATES(addSplineLineLayer, "QlpPolarSplineLineLayerXRV");
    QLP_ADD_POLAR_LAYER_DATES(addSplineAreaLayer, "QlpPolarSplineAreaLayerXRV");
    // The DateTime forms stand last, in this order, which old hosts trim; only those of addLineLayer carry the flag
    // word of a date member.
    QLP_ADD_POLAR_LAYER_DATE_TIMES(addSplineLineLayer, "QlpPolarSplineLineLayerXRV", );
    QLP_ADD_POLAR_LAYER_DATE_TIMES(addSplineAreaLayer, "QlpPolarSplineAreaLayerXRV", );
    QLP_ADD_POLAR_LAYER_DATE_TIMES(addAreaLayer, "QlpPolarAreaLayerXRV", );
    QLP_ADD_POLAR_LAYER_DATE_TIMES(addLineLayer, "QlpPolarLineLayerXRV", | dateFlags);
    c.method<
        "addVectorLayer(rdata() as double, adata() as double, lengths() as double, directions() as double, "
        "lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as QlpPolarVectorLayerXRV",
        "addVectorLayer(rdata() as double, adata() as double, lengths() as double, directions() as double, "
        "lengthScale as integer, colorvalue as color, name as string = \"\") as QlpPolarVectorLayerXRV">(
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray, int, int, TextOrNil>(&PolarChart::addVectorLayer));
}

#undef QLP_ADD_POLAR_LAYER_DATES
#undef QLP_ADD_POLAR_LAYER_DATE_TIMES

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)">(create, tag("PolarChartConstructor"));
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)">(create, tag("PolarChartConstructorC") | registeredLast);
    declarePlotArea(c);
    declareLayers(c);
}

const HostClass kClass("QlpPolarChartXRV", "polarchart", declare);

}  // namespace
}  // namespace qlx::plugin

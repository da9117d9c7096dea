// QlpTrendLayerXRV: a least-squares fit with confidence and prediction bands.
#include "abc/trend_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::TrendLayer;

void declare(ClassBuilder<TrendLayer, abc::Layer>& c) {
    c.method<"setRegressionType(regressionType as integer)">(&TrendLayer::setRegressionType);
    c.method<"getSlope as double">(&TrendLayer::getSlope);
    c.method<"getIntercept as double">(&TrendLayer::getIntercept);
    c.method<"getCorrelation as double">(&TrendLayer::getCorrelation);
    c.method<"getStdError as double">(&TrendLayer::getStdError);
    c.method<"getCoefficient(index as integer) as double">(&TrendLayer::getCoefficient);
    c.method<"getLine as QlpLineObjXRV">(&TrendLayer::getLine);
    c.method<"setImageMapWidth(w as integer)">(&TrendLayer::setImageMapWidth);
    c.method<
        "addConfidenceBand(confidence as double, upperFillColor as integer, upperEdgeColor as integer = &hFF000000, upperLineWidth as integer = -1, lowerFillColor as integer = -1, lowerEdgeColor as integer = -1, lowerLineWidth as integer = -1)",
        "addConfidenceBand(confidence as double, upperFillColor as color, upperEdgeColor as color, upperLineWidth as integer, lowerFillColor as color, lowerEdgeColor as color, lowerLineWidth as integer = -1)">(
        &TrendLayer::addConfidenceBand);
    c.method<
        "addPredictionBand(confidence as double, upperFillColor as integer, upperEdgeColor as integer = &hFF000000, upperLineWidth as integer = -1, lowerFillColor as integer = -1, lowerEdgeColor as integer = -1, lowerLineWidth as integer = -1)",
        "addPredictionBand(confidence as double, upperFillColor as color, upperEdgeColor as color, upperLineWidth as integer, lowerFillColor as color, lowerEdgeColor as color, lowerLineWidth as integer = -1)">(
        &TrendLayer::addPredictionBand);
}

const HostClass kClass("QlpTrendLayerXRV", "trendlayer", declare);

}  // namespace
}  // namespace qlx::plugin

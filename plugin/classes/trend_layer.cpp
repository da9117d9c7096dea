// QlpTrendLayerXRV: a least-squares fit with confidence and prediction bands.
#include "abc/trend_layer.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::TrendLayer;

// Binds host signatures straight to members of TrendLayer, with no argument converters and no
// scaledResult, so numbers pass in the engine's own units whatever ScaleFactor is. The parameters
// in a signature must stay in the order of the member's own.
void declare(ClassBuilder<TrendLayer, abc::Layer>& c) {
    // One integer carries both the kind of curve and, from 2 on, the degree: 3 fits a cubic, whose
    // factors are then read with getCoefficient(0) to getCoefficient(3).
    c.method<"setRegressionType(regressionType as integer)">(
        &TrendLayer::setRegressionType,
        doc("Sets the curve that is fitted: QlpBaseChartXRV.kLinearRegression (1, the default), "
            "kConstrainedLinearRegression (0, a straight line through the origin), kExponentialRegression (-1, y = "
            "e^(a + b x)), kLogarithmicRegression (-2, y = a + b ln x), or a polynomial's degree from 2 to 255, as "
            "QlpBaseChartXRV.PolynomialRegression gives it."));
    // Same number as getCoefficient(1), so for an exponential fit it is b. Compare it with NoValue
    // before calculating, since twice 1.7E308 overflows a double.
    c.method<"getSlope as double">(
        &TrendLayer::getSlope,
        doc("Returns coefficient 1 of the fit: the slope of a straight line; NoValue (1.7E308) when it is undefined. "
            "On logarithmic axes the fit is made to the logarithms of the values."));
    // For an exponential fit this is a, while the curve itself meets x = 0 at e^a: a result of 2
    // means a crossing near 7.39.
    c.method<"getIntercept as double">(
        &TrendLayer::getIntercept,
        doc("Returns coefficient 0 of the fit: where a straight line crosses x = 0; NoValue (1.7E308) when it is "
            "undefined."));
    c.method<"getCorrelation as double">(&TrendLayer::getCorrelation,
                                         doc("Returns the correlation coefficient r of the fit."));
    c.method<"getStdError as double">(&TrendLayer::getStdError,
                                      doc("Returns the standard error of the estimate: how far the points lie from the "
                                          "fitted curve, in the units of y."));
    // For degree 2 with coefficients 1, 2 and 3, the curve at x = 2 is 1 + 4 + 12 = 17; index 3
    // then gives NoValue.
    c.method<"getCoefficient(index as integer) as double">(
        &TrendLayer::getCoefficient,
        doc("Returns coefficient `index` of the fit: a and b of the formulas of setRegressionType, or the factor of x "
            "to the power `index` of a polynomial; NoValue (1.7E308) for any other index."));
    c.method<"getLine as QlpLineObjXRV">(&TrendLayer::getLine,
                                         doc("Returns the fitted curve, for addInterLineLayer to fill against."));
    c.method<"setImageMapWidth(w as integer)">(
        &TrendLayer::setImageMapWidth,
        doc("Sets how far the image-map area reaches on each side of the fitted line, in pixels not scaled by "
            "ScaleFactor; 5 by default, 0 for no area."));
    // Both signatures lead to one member, so their seven parameters must keep the same order; the
    // form with colours requires all but the last. A confidence of 0.95 equals 95, but 1 means one
    // percent, not certainty.
    c.method<
        "addConfidenceBand(confidence as double, upperFillColor as integer, upperEdgeColor as integer = &hFF000000, upperLineWidth as integer = -1, lowerFillColor as integer = -1, lowerEdgeColor as integer = -1, lowerLineWidth as integer = -1)",
        "addConfidenceBand(confidence as double, upperFillColor as color, upperEdgeColor as color, upperLineWidth as integer, lowerFillColor as color, lowerEdgeColor as color, lowerLineWidth as integer = -1)">(
        &TrendLayer::addConfidenceBand,
        doc("Adds a band around the fitted curve within which the mean of y lies at a confidence level, the part above "
            "the curve and the part below it each filled and edged in colours of its own. `confidence`: a fraction "
            "below 1, such as 0.95, or a percentage from 1 on; `upperEdgeColor`: kTransparent (&hFF000000) for no "
            "edge; `upperLineWidth`: pixels not scaled by ScaleFactor, -1 for no edge; `lowerFillColor`, "
            "`lowerEdgeColor`, `lowerLineWidth`: -1 for the upper part's."));
    // At the same level this band is wider than the confidence band, because the scatter of single
    // values adds to the uncertainty of the curve.
    c.method<
        "addPredictionBand(confidence as double, upperFillColor as integer, upperEdgeColor as integer = &hFF000000, upperLineWidth as integer = -1, lowerFillColor as integer = -1, lowerEdgeColor as integer = -1, lowerLineWidth as integer = -1)",
        "addPredictionBand(confidence as double, upperFillColor as color, upperEdgeColor as color, upperLineWidth as integer, lowerFillColor as color, lowerEdgeColor as color, lowerLineWidth as integer = -1)">(
        &TrendLayer::addPredictionBand,
        doc("Adds a band around the fitted curve within which a single new value of y lies at a confidence level; the "
            "arguments as for addConfidenceBand."));
}

// Constructed during static initialisation, which hands `declare` to the runtime; nothing else in
// this namespace refers to it by name.
const HostClass kClass("QlpTrendLayerXRV", "trendlayer", declare);

}  // namespace
}  // namespace qlx::plugin

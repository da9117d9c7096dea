// Trend lines through scattered measurements: a straight fit with confidence and prediction bands over dates, and a
// quadratic and an exponential fit with their coefficients in the legend.
#include <cmath>
#include <string>

#include "host/gallery.h"

using namespace standin;

// Builds two independent charts, each a scatter of generated points with fitted curves over it,
// and sets them side by side. In both, the scatter layer and the trend layers receive the same
// vectors, so the curves fit exactly the points that are shown. The second chart also reads its
// quadratic fit back from the layer to write the legend text, which makes the order of its calls
// matter.
Value straightFit(Host& host) {
    const Value shared = host.shared();
    const auto none = host.constant("kTransparent");
    const double start = shared.call("chartTime", 2025, 1, 6).asDouble();
    Doubles days, sales;
    for (int week = 0; week < 40; ++week) {
        // Dates are in seconds, so a week is 7 * 86400.
        days.push_back(start + week * 7 * 86400.0);
        // A rise of 0.9 a week under two waves that act as noise, at most 9 away from the line.
        // Week 0 gives 40 + 0 + 3 = 43.
        sales.push_back(40 + week * 0.9 + 6 * std::sin(week * 2.1) + 3 * std::cos(week * 0.7));
    }
    const Value chart = host.create("QlpXYChartXRV", 360, 320, 0xFFFFFF);
    chart.call("addText", 16, 10, "Weekly sales, with 95% bands", "arialbd.ttf", 11, 0x1F2937);
    chart.call("setPlotArea", 46, 44, 290, 230, none, -1, none, 0xE5E7EB);
    chart.call("addScatterLayer", days, sales, "", host.constant("kCircleSymbol"), 6, 0x0EA5E9, 0x0EA5E9);
    const Value trend = chart.call("addTrendLayer", days, sales, 0x0F172A, "Trend");
    trend.call("setLineWidth", 2);
    trend.call("addConfidenceBand", 95, 0xBAE6FD, none);  // the first band added is drawn on top
    trend.call("addPredictionBand", 0.95, 0xE0F2FE, 0x7DD3FC, 1);
    // Shows just the month, as the x values are dates.
    chart.call("xAxis").call("setLabelFormat", "{value|mmm}");
    chart.call("xAxis").call("setColors", 0x9CA3AF);
    chart.call("yAxis").call("setColors", none);
    return chart;
}

// Fits two curve types to one set of points, so that they can be compared. The quadratic layer
// starts without a name and gets one once its coefficients are known.
Value curvedFits(Host& host) {
    const auto none = host.constant("kTransparent");
    Doubles xs, growth;
    for (int i = 0; i < 24; ++i) {
        xs.push_back(i * 0.5);
        // Exponential growth from 3 with a ripple of up to 8%. The factor never drops below 0.92,
        // so all values stay above zero, as a fit through logarithms needs.
        growth.push_back(3 * std::exp(0.28 * i * 0.5) * (1 + 0.08 * std::sin(i * 1.9)));
    }
    const Value chart = host.create("QlpXYChartXRV", 360, 320, 0xFFFFFF);
    chart.call("addText", 16, 10, "Quadratic and exponential fits", "arialbd.ttf", 11, 0x1F2937);
    chart.call("setPlotArea", 46, 44, 290, 230, none, -1, none, 0xE5E7EB);
    chart.call("addLegend", 52, 48, true, "", 8).call("setBackground", none, none);
    chart.call("addScatterLayer", xs, growth, "", host.constant("kDiamondSymbol"), 7, 0xF59E0B, 0xF59E0B);
    const Value quadratic = chart.call("addTrendLayer", xs, growth, 0x7C3AED, "");
    // Has to come before the coefficients are read, since they depend on the type of fit.
    quadratic.call("setRegressionType", host.shared().call("PolynomialRegression", 2));
    quadratic.call("setLineWidth", 2);
    // The chart formats the numbers, so that the legend reads the same under any locale.
    const auto number = [&](double value) { return chart.call("formatValue", value, "{value|2}").asString(); };
    // The index is the power of x that the coefficient belongs to: 2 for the square, 1 for the
    // linear term.
    const double square = quadratic.call("getCoefficient", 2).asDouble();
    const double linear = quadratic.call("getCoefficient", 1).asDouble();
    // The sign of the linear term is written apart from its absolute value, so -1.5 reads as "-
    // 1.50 x" and not as "+ -1.50 x".
    const std::string equation =
        "y = " + number(square) + " x^2 " + (linear < 0 ? "- " : "+ ") + number(std::abs(linear)) + " x";
    // The legend takes its text from the data set's name, so the equation is set there.
    quadratic.call("getDataSet", 0).call("setDataName", equation);
    const Value exponential = chart.call("addTrendLayer", xs, growth, 0xDC2626, "Exponential, 90% band");
    // Same points as the quadratic, but this layer could be named at once because its text needs
    // no coefficients.
    exponential.call("setRegressionType", host.constant("kExponentialRegression"));
    exponential.call("setLineWidth", 2);
    exponential.call("addConfidenceBand", 0.9, 0x33FCA5A5, none);
    chart.call("xAxis").call("setColors", 0x9CA3AF);
    chart.call("yAxis").call("setColors", none);
    return chart;
}

Value draw(Host& host) {
    const Value multi = host.create("QlpMultiChartXRV", 720, 320, 0xFFFFFF);
    // Each chart is 360 wide, so the offsets 0 and 360 fill the 720 pixels without overlap.
    multi.call("addChart", 0, 0, straightFit(host));
    multi.call("addChart", 360, 0, curvedFits(host));
    return multi;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

// Daily readings with their 20-day mean and a band of two deviations, all computed with the array calculator.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Makes 240 daily readings from sine waves and lets array calculators derive the mean and both
// edges of the band, which are then drawn as line layers. A calculator changes its own contents
// with each call, so the order of the calls is part of the formula.
Value draw(Host& host) {
    Doubles readings;
    for (int day = 0; day < 240; ++day) {
        // The three waves stay between 30 and 70. The extra 14 on days 151 to 169 falls near the
        // trough of the slow wave, so it shows as a bump without leaving the axis range of 20 to
        // 80.
        readings.push_back(50 + 12 * std::sin(day / 31.0) + 5 * std::sin(day * 1.7) + 3 * std::cos(day * 0.61) +
                           (day > 150 && day < 170 ? 14 : 0));
    }

    const Value mean = host.create("QlpArrayXRV", readings);
    mean.call("movAvg", 20);
    // Starts from the readings again, because mean already holds averages.
    const Value spread = host.create("QlpArrayXRV", readings);
    spread.call("movStdDev", 20);
    // Doubles the deviations, not the readings. With a mean of 50 and a deviation of 4 the edges
    // come out at 58 and 42.
    spread.call("mulValue", 2);
    const Value upper = host.create("QlpArrayXRV", mean);
    upper.call("addArray", spread);
    const Value lower = host.create("QlpArrayXRV", mean);
    lower.call("subArray", spread);

    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 720, 400);
    chart.call("setColor", host.constant("kTextColor"), 0x374151);
    chart.call("addText", 20, 14, "Readings with a 20-day band", "arialbd.ttf", 14, 0x111827);
    chart.call("setPlotArea", 56, 56, 640, 300, none, -1, none, 0xE5E7EB);
    chart.call("addLegend", 56, 30, false, "", 9).call("setBackground", none, none);

    chart.call("addLineLayer", upper, 0x93C5FD, "Band of 2 deviations");
    // Has no name, as the text of the upper line describes both edges.
    chart.call("addLineLayer", lower, 0x93C5FD);
    chart.call("addLineLayer", readings, 0x9CA3AF, "Reading").call("setLineWidth", 1);
    chart.call("addLineLayer", mean, 0x1D4ED8, "20-day mean").call("setLineWidth", 2);

    const Value x = chart.call("xAxis"), y = chart.call("yAxis");
    x.call("setLinearScale", 0, 240, 30);
    x.call("setTitle", "Day", "", 9);
    x.call("setLabelStyle", "", 9);
    y.call("setLinearScale", 20, 80, 10);
    y.call("setLabelStyle", "", 9);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

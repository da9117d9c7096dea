// A linear axis with marks and zones, and a second axis that follows it in another unit.
#include "host/gallery.h"

using namespace standin;

// Plots a day's temperatures against a Celsius axis and a Fahrenheit axis that is computed from
// it. Zones and marks are placed in axis values, while the caption of the zone needs a pixel
// position and therefore waits for layoutAxes.
Value draw(Host& host) {
    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 720, 400);
    chart.call("addText", 20, 16, "Greenhouse temperature over a day", "arialbd.ttf", 14, 0x1F2937);
    chart.call("setPlotArea", 96, 62, 566, 290, none, -1, none, 0xE5E7EB);

    // There are 25 values, one for each hour from 0 to 24 inclusive, and no x data: the index
    // serves as the hour.
    const Value line =
        chart.call("addLineLayer", Doubles{15.2, 14.6, 14.1, 13.7, 13.5, 13.8, 15.1, 17.4, 19.8, 22.3, 24.6, 26.8, 28.7,
                                           30.4, 31.2, 29.1, 26.3, 24.4, 22.5, 20.6, 18.9, 17.5, 16.4, 15.7, 15.3},
                   0x2563EB);
    line.call("setLineWidth", 3);

    const Value hours = chart.call("xAxis"), celsius = chart.call("yAxis"), fahrenheit = chart.call("yAxis2");
    hours.call("setLinearScale", 0, 24, 2, 1);
    hours.call("setLabelFormat", "{value}:00");
    hours.call("setColors", 0x9CA3AF, 0x4B5563);
    hours.call("setLabelStyle", "", 9, 0x4B5563);
    celsius.call("setLinearScale", 10, 35, 5);
    // Fahrenheit is Celsius * 1.8 + 32, so the range of 10 to 35 becomes 50 to 95 and the two
    // scales stay level with each other.
    fahrenheit.call("syncAxis", celsius, 1.8, 32);
    for (const auto& [axis, format] : {std::pair{celsius, "{value} °C"}, {fahrenheit, "{value} °F"}}) {
        axis.call("setLabelFormat", format);
        axis.call("setColors", none, 0x4B5563);
        axis.call("setLabelStyle", "", 9, 0x4B5563);
    }

    celsius.call("addZone", 18, 24, 0xD822C55E);
    // The line passes this mark only at 13:00 and 14:00, with 30.4 and 31.2.
    celsius.call("addMark", 30, chart.call("dashLineColor", 0xDC2626), "Heat stress", "arialbd.ttf", 9)
        .call("setFontColor", 0xDC2626);
    // Drawn behind the data, so the mark does not cut through the line.
    hours.call("addMark", 14, 0x6B7280, "Vents open", "arialbd.ttf", 9).call("setDrawOnTop", false);

    chart.call("layoutAxes");
    // A value of 23.7 is just under the zone's upper edge of 24, so the text starts inside the
    // zone.
    chart.call("addText", 102, chart.call("getYCoor", 23.7), "Ideal range", "", 9, 0x15803D);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

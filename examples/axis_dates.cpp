// A date axis whose labels change their format at the start of a year.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Plots 550 daily levels on a date axis, marks a period with a zone and puts a caption inside it.
// Times are numbers of seconds, and the data, the scale and the zone all use them. The caption
// needs a pixel position, so it can only be placed once the axes are laid out.
Value draw(Host& host) {
    const Value shared = host.shared();
    const double start = shared.call("chartTime", 2024, 7, 1).asDouble();
    Doubles days, levels;
    // Day 549 after 1 July 2024 is 1 January 2026, so the axis ends exactly at a start of year.
    for (int day = 0; day <= 549; ++day) {
        days.push_back(start + day * 86400.0);
        levels.push_back(66 + day * 0.012 - 19 * std::sin(day / 58.1 - 0.2) + 2.2 * std::sin(day / 9.0) +
                         0.8 * std::sin(day / 2.3));
    }

    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 720, 400);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("addText", 20, 16, "Reservoir level", "arialbd.ttf", 14, 0x1F2937);
    chart.call("setPlotArea", 60, 62, 630, 285, none, -1, none, 0xE5E7EB);

    // The threshold 50 is a level on the y axis, so one data set can change colour along the line
    // without being split.
    const Value line = chart.call("addLineLayer", levels, chart.call("yZoneColor", 50, 0xEF4444, 0x0891B2));
    line.call("setXData", days);
    line.call("setLineWidth", 2);

    const Value x = chart.call("xAxis"), y = chart.call("yAxis");
    x.call("setDateScale", days.front(), days.back(), 60 * 86400, 30 * 86400);
    // Filters and formats come in pairs. January gets a bold month with the year below it, and the
    // catch-all filter gives the other labels the month alone.
    x.call("setMultiFormat", shared.call("StartOfYearFilter"), "<*font=arialbd.ttf*>{value|mmm<*br*>yyyy}",
           shared.call("AllPassFilter"), "{value|mmm}");
    x.call("setColors", 0x9CA3AF);
    x.call("setLabelStyle", "", 9);
    y.call("setLinearScale", 20, 100, 20);
    y.call("setLabelFormat", "{value}%");
    y.call("setColors", none);
    y.call("setLabelStyle", "", 9);

    const Value banStart = shared.call("chartTime", 2024, 9, 1);
    x.call("addZone", banStart, shared.call("chartTime", 2024, 11, 20), 0xFEF3C7);
    // Fixes the scales, on which the result of getXCoor below depends.
    chart.call("layoutAxes");
    chart.call("addText", chart.call("getXCoor", banStart).asInteger() + 4, 68, "Hosepipe ban", "", 9, 0x92400E);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

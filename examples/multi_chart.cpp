// Two charts over one time axis, joined in a multi-chart.
#include "host/gallery.h"

using namespace standin;

// Stacks a line chart of visits above a bar chart of orders so that both read against the same
// months. panel() fixes the horizontal plot position for both charts, which is what lines up their
// months, and leaves the height to the caller. draw() finishes the month axis of the upper chart
// first, then copies it to the lower one and joins the two on a sheet.
Value panel(Host& host, const char* title, int height) {
    const auto none = host.constant("kTransparent");
    // The 56 extra pixels are 26 above the plot for the title and 30 below it for the axis labels.
    const Value chart = host.create("QlpXYChartXRV", 720, height + 56, none);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("addText", 58, 2, title, "arialbd.ttf", 9);
    chart.call("setPlotArea", 60, 26, 636, height, none, -1, none, 0xE5E7EB);
    chart.call("xAxis").call("setColors", 0x9CA3AF);
    chart.call("xAxis").call("setLabelStyle", "", 9);
    chart.call("yAxis").call("setColors", none);
    chart.call("yAxis").call("setLabelStyle", "", 9);
    chart.call("yAxis").call("setTickDensity", 30);
    return chart;
}

Value draw(Host& host) {
    const auto none = host.constant("kTransparent");

    const Value visits = panel(host, "Visits, thousands", 170);
    visits.call("addLineLayer", Doubles{182, 195, 231, 224, 268, 301, 287, 276, 334, 362, 441, 478}, 0x2563EB)
        .call("setLineWidth", 3);
    const Value months = visits.call("xAxis");
    // Twelve labels match the twelve values in either layer; a month added here needs a value in
    // both.
    months.call("setLabels",
                Strings{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
    months.call("setIndent", true);
    months.call("setColors", 0x9CA3AF, none, -1, none);

    const Value orders = panel(host, "Orders per 100 visits", 100);
    orders.call("addBarLayer", Doubles{2.1, 2.0, 2.3, 2.4, 2.2, 2.6, 2.5, 2.3, 2.8, 2.9, 3.7, 3.4}, 0x14B8A6)
        .call("setBorderColor", none);
    // Copy after the labels, indent and colours of months are set, so that the lower axis receives
    // them.
    orders.call("xAxis").call("copyAxis", months);
    // The fixed range must hold the largest value, now 3.7.
    orders.call("yAxis").call("setLinearScale", 0, 4, 1);

    const Value sheet = host.create("QlpMultiChartXRV", 720, 430);
    sheet.call("addText", 20, 16, "The web shop in 2025", "arialbd.ttf", 14, 0x1F2937);
    sheet.call("addChart", 0, 52, visits);
    // The upper panel is 226 high and ends at 278, so the two overlap by 14 pixels. Their
    // transparent backgrounds keep this one from covering the month labels.
    sheet.call("addChart", 0, 264, orders);
    sheet.call("setMainChart", visits);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

// Legends in a row, a column and a grid, with box, line and picture keys, on charts with different frames.
#include "host/gallery.h"

using namespace standin;

// Puts four small charts of the same sales on one sheet, differing in legend layout, key style and
// frame. panel() makes the common base, then addBars() or addLines() adds a layer, and both fill
// it through addSales(). draw() leaves room for each legend by choosing the size of the plot area.
// The palette set in panel() gives a channel the same colour in every chart.
const Integers kColors{0x3B82F6, 0x14B8A6, 0xF59E0B};

// The caller sets only the top and size of the plot, so the space for the legend depends on these
// numbers: a top of 68 frees a row above, a width of 210 or 220 a strip on the right, and a height
// of 120 a band below.
Value panel(Host& host, const char* title, int plotTop, int plotWidth, int plotHeight) {
    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 370, 250, 0xFFFFFF, 0xCBD5E1);
    chart.call("setColors", host.constant("kDataColor"), kColors);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("addText", 14, 12, title, "arialbd.ttf", 10, 0x1F2937);
    chart.call("setPlotArea", 42, plotTop, plotWidth, plotHeight, none, -1, none, 0xE5E7EB);
    chart.call("xAxis").call("setLabels", Strings{"Q1", "Q2", "Q3", "Q4"});
    chart.call("xAxis").call("setColors", 0x9CA3AF);
    chart.call("yAxis").call("setColors", none);
    chart.call("yAxis").call("setTickDensity", 30);
    return chart;
}

// Works on any layer, bars or lines. The -1 leaves the colour to the chart's palette, so the order
// of the calls decides which channel gets which colour.
void addSales(const Value& layer) {
    layer.call("addDataSet", Doubles{42, 48, 57, 66}, -1, "Online");
    layer.call("addDataSet", Doubles{35, 33, 36, 44}, -1, "Shops");
    layer.call("addDataSet", Doubles{12, 19, 17, 25}, -1, "Trade");
}

// The combination is the name of a constant, looked up through the host. Side by side bars and
// stacked ones share all the rest.
void addBars(Host& host, const Value& chart, const char* combination) {
    const Value bars = chart.call("addBarLayer", host.constant(combination));
    bars.call("setBorderColor", host.constant("kTransparent"));
    addSales(bars);
}

void addLines(const Value& chart) {
    const Value lines = chart.call("addLineLayer");
    lines.call("setLineWidth", 2);
    addSales(lines);
}

Value draw(Host& host) {
    const auto none = host.constant("kTransparent");

    const Value row = panel(host, "In a row", 68, 308, 148);
    addBars(host, row, "kSide");
    // The third argument sets the layout: false for a row, true for a column, and 2, further down,
    // for a grid of two columns.
    const Value rowLegend = row.call("addLegend", 36, 32, false, "", 9);
    rowLegend.call("setBackground", none, none);
    rowLegend.call("setKeyBorder", none);

    const Value column = panel(host, "In a column, reversed", 48, 220, 168);
    column.call("setRoundedFrame", 0xFFFFFF, 14);
    addBars(host, column, "kStack");
    const Value columnLegend = column.call("addLegend", 274, 48, true, "", 9);
    columnLegend.call("setBackground", 0xF8FAFC, 0xE2E8F0);
    columnLegend.call("setKeyBorder", none);
    // The first data set lies at the bottom of the stack, so the reversed legend lists the
    // channels in the order they are seen, from the top down.
    columnLegend.call("setReverse");

    const Value grid = panel(host, "In a grid, with line keys", 44, 308, 120);
    grid.call("setThickFrame", 5, 0xDBEAFE);
    addLines(grid);
    // The same dashed colour goes to the mark and to its legend key, so the two can't drift apart.
    // A mark is not a data set, which is why its key is added by hand.
    const Value target = grid.call("dashLineColor", 0x6B7280);
    grid.call("yAxis").call("addMark", 50, target);
    const Value gridLegend = grid.call("addLegend", 90, 188, 2, "", 9);
    gridLegend.call("setWidth", 220);
    gridLegend.call("setBackground", none, none);
    gridLegend.call("addKey", "Target", target, 1);

    const Value custom = panel(host, "With a heading and a picture key", 48, 210, 168);
    custom.call("setDropShadow", 0xCBD5E1, 3);
    addLines(custom);
    const Value badge = host.create("QlpDrawAreaXRV");
    badge.call("setSize", 13, 13, none);
    // Centre 6 with radius 6 covers pixels 0 to 12, which just fills the 13 pixel badge.
    badge.call("ring", 6, 6, 6, 6, 3, 3, none, 0xEF4444);
    // Layer 0 is the line layer that addLines() has just added, so that call must come first. Data
    // set 0, point 3 is Online in Q4, at 66.
    custom.call("getLayer", 0)
        .call("addCustomDataLabel", 0, 3, "<*img=@/badge*>")
        .call("setAlignment", host.constant("kCenter"));
    // Registers the picture under the name that the label's markup refers to; the two names must
    // match.
    custom.call("setResource", "badge", badge);
    const Value customLegend = custom.call("addLegend", 268, 48, true, "", 9);
    customLegend.call("setBackground", none, none);
    customLegend.call("addText", 0, "<*font=arialbd.ttf*>Channel");
    // Takes the badge itself as the key's picture, so it doesn't go through the registered name.
    customLegend.call("addKey", "Record", none, -1, badge);

    const Value sheet = host.create("QlpMultiChartXRV", 790, 550);
    // Charts of 370 by 250 at 16 and 402 across and 16 and 282 down leave 16 pixels between them.
    sheet.call("addChart", 16, 16, row);
    sheet.call("addChart", 402, 16, column);
    sheet.call("addChart", 16, 282, grid);
    sheet.call("addChart", 402, 282, custom);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

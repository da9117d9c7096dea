// Area layers: overlaid with a gap, stacked in 3D with totals, as percentages on a swapped chart, in depth with a
// reversed x axis, stacked in 3D with a broken gap, and with labels on both sides of the base.
#include "host/gallery.h"

using namespace standin;

// Draws six area charts and sets them out in two columns on one sheet. The data constants are
// shared, panel makes the frame that all six start from, and addEnergy fills the two layers that
// show the same three sets. Each chart gets its layer and labels in draw before it is added to the
// sheet. Methods are called by name as strings, so a misspelt one is not caught by the compiler.
const double kMissing = 1.7e308;  // the engine's "no value"
const Strings kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug"};
const Doubles kSolar{12, 18, 29, 41, 52, 58, 55, 44};
const Doubles kWind{48, 44, 40, 31, 27, 24, 29, 38};
const Doubles kHydro{20, 22, 27, 30, 26, 21, 18, 17};

// The frame is 380 by 270, a size on which the positions in the sheet depend.
Value panel(Host& host, const char* title, bool swapped, int plotTop = 40) {
    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 380, 270, 0xFFFFFF, 0xCBD5E1);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("addText", 14, 10, title, "arialbd.ttf", 10, 0x1F2937);
    if (swapped) chart.call("swapXY");
    // The bottom edge stays at 230 whatever plotTop is: 40 gives a height of 190, and 50 gives
    // 180.
    chart.call("setPlotArea", 50, plotTop, 300, 230 - plotTop, none, -1, none, 0xE5E7EB, none);
    chart.call("xAxis").call("setLabels", kMonths);
    chart.call("xAxis").call("setColors", 0x9CA3AF);
    chart.call("yAxis").call("setColors", none);
    return chart;
}

// Both callers get the same order and colours, so the stacked and the percentage panel can be
// compared set by set.
void addEnergy(const Value& layer) {
    layer.call("addDataSet", kSolar, 0xF59E0B, "Solar");
    layer.call("addDataSet", kWind, 0x0EA5E9, "Wind");
    layer.call("addDataSet", kHydro, 0x14B8A6, "Hydro");
}

Value draw(Host& host) {
    const auto none = host.constant("kTransparent");

    const Value overlay = panel(host, "Overlaid, with a missing month", false);
    const Value flat = overlay.call("addAreaLayer", host.constant("kOverlay"));
    // The top byte 0x80 makes the fill half transparent, so that the overlapping areas both stay
    // visible. March is the missing value.
    flat.call("addDataSet", Doubles{48, 44, kMissing, 31, 27, 24, 29, 38}, 0x800EA5E9, "Wind");
    flat.call("addDataSet", kSolar, 0x80F59E0B, "Solar");
    flat.call("setLineWidth", 2);
    overlay.call("addLegend", 60, 40, false, "", 8).call("setBackground", none, none);

    const Value stacked = panel(host, "Stacked in 3D, with totals", false);
    const Value stack = stacked.call("addAreaLayer", host.constant("kStack"), 10);
    addEnergy(stack);
    stack.call("setBorderColor", 0xFFFFFF);
    stack.call("setAggregateLabelStyle", "arialbd.ttf", 8);
    // The call returns the style of the labels, on which the alignment is then set.
    stack.call("setDataLabelStyle", "arial.ttf", 7).call("setAlignment", host.constant("kCenter"));

    const Value percent = panel(host, "Percentages, swapped", true);
    const Value shares = percent.call("addAreaLayer", host.constant("kPercentage"));
    addEnergy(shares);
    shares.call("setBorderColor", 0xFFFFFF);
    shares.call("setDataLabelStyle", "arial.ttf", 7);
    // Labels show the share of the month's total instead of the value itself.
    shares.call("setDataLabelFormat", "{percent|0}%");

    // Each set stands one step behind the one before it, so the smallest comes first; the plot leaves room above and
    // to the right for the steps of the sets behind.
    const Value depth = panel(host, "In depth, x reversed", false, 40);
    // Replaces the plot area that panel has set. The bottom stays at 64 + 166 = 230, while the
    // right edge moves from 350 to 300 and the top from 40 to 64.
    depth.call("setPlotArea", 50, 64, 250, 166, 0xF3F4F6, -1, none, 0xE5E7EB, none);
    depth.call("xAxis").call("setReverse");
    const Value deep = depth.call("addAreaLayer", host.constant("kDepth"), 20);
    deep.call("addDataSet", kHydro, 0x14B8A6, "Hydro");
    deep.call("addDataSet", kWind, 0x0EA5E9, "Wind");
    deep.call("addDataSet", kSolar, 0xF59E0B, "Solar");
    deep.call("setBorderColor", 0xFFFFFF);

    const Value broken = panel(host, "Stacked in 3D, swapped, a month missing", true, 50);
    const Value brokenStack = broken.call("addAreaLayer", host.constant("kStack"), 8);
    // Both sets lack March, so there is nothing to stack in that month and the gap goes through
    // the whole stack.
    brokenStack.call("addDataSet", Doubles{12, 18, kMissing, 41, 52, 58, 55, 44}, 0xF59E0B, "Solar");
    brokenStack.call("addDataSet", Doubles{48, 44, kMissing, 31, 27, 24, 29, 38}, 0x0EA5E9, "Wind");
    brokenStack.call("setGapColor", none);
    brokenStack.call("setAggregateLabelStyle", "arialbd.ttf", 8);

    const Value labelled = panel(host, "Labels above and below the base line", false);
    // Here the data goes straight to addAreaLayer as a single set, with no mode. January, May and
    // June are negative, which puts labels on both sides of zero.
    const Value signs = labelled.call("addAreaLayer", Doubles{-12, 8, 25, 14, -6, -18, 4, 16}, 0x808B5CF6, "Margin");
    signs.call("setDataLabelStyle", "arial.ttf", 7);
    signs.call("setLineWidth", 2);

    // Columns start at 10 and 10 + 380 + 6 = 396, rows at 10, 286 and 562, each 270 + 6 after the
    // last. The sheet ends 4 pixels past the last panels: 396 + 380 + 4 = 780 and 562 + 270 + 4 =
    // 836.
    const Value sheet = host.create("QlpMultiChartXRV", 780, 836);
    sheet.call("addChart", 10, 10, overlay);
    sheet.call("addChart", 396, 10, stacked);
    sheet.call("addChart", 10, 286, percent);
    sheet.call("addChart", 396, 286, depth);
    sheet.call("addChart", 10, 562, broken);
    sheet.call("addChart", 396, 562, labelled);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

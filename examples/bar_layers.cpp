// Bar layers: side by side with rounded corners, stacked in 3D with totals, swapped with overlapping bars, and
// cylinders in 3D.
#include "host/gallery.h"

using namespace standin;

// Draws four bar charts and sets them out two by two on one sheet. The labels and three regional
// sets are shared, panel makes the common frame, and addRegions adds all the sets to a layer. The
// sets name no colour of their own, so they follow the palette that panel gives to each chart.
const Strings kQuarters{"Q1", "Q2", "Q3", "Q4", "Q5"};
const Doubles kNorth{42, 48, 57, 66, 61};
const Doubles kSouth{35, 33, 36, 44, 50};
const Doubles kWest{12, 19, 17, 25, 31};

Value panel(Host& host, const char* title, bool swapped) {
    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 380, 270, 0xFFFFFF, 0xCBD5E1);
    // Replaces the start of the automatic palette: the first set is blue, the second teal and the
    // third amber.
    chart.call("setColors", host.constant("kDataColor"), Integers{0x3B82F6, 0x14B8A6, 0xF59E0B});
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("addText", 14, 10, title, "arialbd.ttf", 10, 0x1F2937);
    if (swapped) chart.call("swapXY");
    chart.call("setPlotArea", 50, 50, 300, 180, none, -1, none, 0xE5E7EB, none);
    chart.call("xAxis").call("setLabels", kQuarters);
    chart.call("xAxis").call("setColors", 0x9CA3AF);
    chart.call("yAxis").call("setColors", none);
    return chart;
}

// A colour of -1 asks for the next automatic one, so the order of these calls decides which region
// gets which colour.
void addRegions(const Value& layer) {
    layer.call("addDataSet", kNorth, -1, "North");
    layer.call("addDataSet", kSouth, -1, "South");
    layer.call("addDataSet", kWest, -1, "West");
}

Value draw(Host& host) {
    const auto none = host.constant("kTransparent");

    const Value side = panel(host, "Side by side, rounded", false);
    const Value sideBars = side.call("addBarLayer", host.constant("kSide"));
    addRegions(sideBars);
    sideBars.call("setBorderColor", none);
    sideBars.call("setBarGap", 0.25, 0.1);
    sideBars.call("setRoundedCorners", 4);
    // The transparent background and border leave just the keys and names, in the strip between
    // the title and the plot area.
    side.call("addLegend", 60, 28, false, "", 8).call("setBackground", none, none);

    const Value stacked = panel(host, "Stacked in 3D, with totals", false);
    const Value stack = stacked.call("addBarLayer", host.constant("kStack"), 10);
    addRegions(stack);
    stack.call("setAggregateLabelStyle", "arialbd.ttf", 8);
    stack.call("setDataLabelStyle", "arial.ttf", 7).call("setAlignment", host.constant("kCenter"));

    const Value overlap = panel(host, "Swapped, overlapping, with a gap", true);
    const Value overlapBars = overlap.call("addBarLayer", host.constant("kSide"));
    // 1.7e308 is the engine's "no value", which leaves out the third bar of this set while the
    // other set keeps its own.
    overlapBars.call("addDataSet", Doubles{42, 48, 1.7e308, 66, 61}, -1, "North");
    overlapBars.call("addDataSet", kSouth, -1, "South");
    // Bars of the two sets cover each other by half, and the white border set next keeps them
    // apart to the eye.
    overlapBars.call("setOverlapRatio", 0.5);
    overlapBars.call("setBorderColor", 0xFFFFFF);
    overlapBars.call("setDataLabelStyle", "arial.ttf", 7);

    const Value cylinders = panel(host, "Cylinders in 3D, touching", false);
    const Value cylinderBars = cylinders.call("addBarLayer", host.constant("kOverlay"), 12);
    cylinderBars.call("addDataSet", kNorth, -1, "North");
    cylinderBars.call("setBarShape", host.constant("kCircleShape"));
    // A code for touching bars, not a measured gap: as a number it is practically zero.
    cylinderBars.call("setBarGap", -1.7e-100);  // kTouchBar

    // Panels are 380 by 270 with 6 pixels between them, hence the second column at 396 and the
    // second row at 286.
    const Value sheet = host.create("QlpMultiChartXRV", 780, 560);
    sheet.call("addChart", 10, 10, side);
    sheet.call("addChart", 396, 10, stacked);
    sheet.call("addChart", 10, 286, overlap);
    sheet.call("addChart", 396, 286, cylinders);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

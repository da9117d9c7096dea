// Box-whisker plots with a colour and a legend entry for each box, and a narrow plain box beside each for last year's
// quartiles.
#include "host/gallery.h"

using namespace standin;

// Plots five groups as coloured boxes with whiskers and sets a slim box for last year next to
// each. The constants hold one statistic each, and one index across them is one group: the first
// runs 38, 51, 60, 72, 88 from minimum to maximum. Every group keeps that rising order, and the
// colours, names and axis labels in draw() follow the same index. So a new group needs an entry in
// every list.
const Doubles kTop{72, 81, 64, 77, 70};
const Doubles kBottom{51, 62, 44, 60, 49};
const Doubles kMax{88, 95, 79, 90, 86};
const Doubles kMin{38, 50, 31, 47, 35};
const Doubles kMedian{60, 70, 55, 69, 58};

Value draw(Host& host) {
    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 720, 380, 0xFFFFFF);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("addText", 20, 14, "Reaction times by group", "arialbd.ttf", 12, 0x1F2937);
    // The plot ends at x = 556, which leaves the strip from 580 for the legend.
    chart.call("setPlotArea", 56, 56, 500, 280, none, -1, none, 0xE5E7EB);
    const Value legend = chart.call("addLegend", 580, 56, true, "", 9);
    legend.call("setBackground", none, none);

    // Top comes before bottom and maximum before minimum, the same order as the constants. The
    // names here feed the legend, while the axis gets shorter ones of its own.
    const Value boxes = chart.call("addBoxWhiskerLayer2", kTop, kBottom, kMax, kMin, kMedian,
                                   Integers{0x60A5FA, 0x34D399, 0xFBBF24, 0xF87171, 0xA78BFA}, 0.55,
                                   Strings{"Control", "Dose A", "Dose B", "Dose C", "Dose D"});
    boxes.call("setLineWidth", 2);
    boxes.call("setRoundedCorners", 4);
    boxes.call("setDataLabelStyle", "arialbd.ttf", 8).call("setFontColor", 0x374151);
    // Prints the median, so the first box is labelled 60.
    boxes.call("setDataLabelFormat", "{med}");

    // Only tops and bottoms are given. The empty lists for maximum, minimum and median leave a box
    // without whiskers or a middle line.
    const Value plain = chart.call("addBoxWhiskerLayer", Doubles{58, 66, 52, 63, 57}, Doubles{46, 55, 40, 52, 45},
                                   Doubles{}, Doubles{}, Doubles{}, 0xFFFFFF, 0x9CA3AF, 0x9CA3AF);
    plain.call("setDataWidth", 5);
    // Moves the slim boxes off the group positions 0 to 4, by a little under half a step to the
    // right, so that they stand beside the coloured ones.
    plain.call("setXData", Doubles{0.47, 1.47, 2.47, 3.47, 4.47});

    chart.call("xAxis").call("setLabels", Strings{"Control", "A", "B", "C", "D"});
    chart.call("xAxis").call("setColors", 0x9CA3AF);
    chart.call("yAxis").call("setColors", none);
    chart.call("yAxis").call("setLabelFormat", "{value} ms");
    // The slim boxes were added without names, so their key is made by hand, with the same white
    // fill.
    legend.call("addKey", "Last year", 0xFFFFFF);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

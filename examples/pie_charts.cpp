// Pies and donuts: circle labels with an exploded sector, side labels on a 3D pie, shaded donuts, a translucent pie of
// sectors as deep as their shares.
#include "host/gallery.h"

using namespace standin;

// The two smallest shares stand between large ones: circle labels are not packed, so the labels of two thin
// neighbours would overlap.
const Strings kFuels{"Coal", "Biomass", "Gas", "Other", "Nuclear", "Solar", "Hydro", "Wind"};
const Doubles kShares{27, 3, 22, 2, 18, 6, 12, 10};
const Integers kColors{0x64748B, 0x84CC16, 0xF59E0B, 0xA8A29E, 0x8B5CF6, 0xFACC15, 0x3B82F6, 0x22D3EE};

Value panel(Host& host, const char* title) {
    const Value chart = host.create("QlpPieChartXRV", 400, 300, 0xFFFFFF);
    chart.call("addText", 12, 8, title, "arialbd.ttf", 10, 0x1F2937);
    chart.call("setData", kShares, kFuels);
    chart.call("setColors", host.constant("kDataColor"), kColors);
    return chart;
}

Value draw(Host& host) {
    const Value circle = panel(host, "Circle labels, one sector exploded");
    circle.call("setPieSize", 200, 160, 90);
    circle.call("setExplode", 0, 16);
    circle.call("setLabelStyle", "arial.ttf", 8, 0x374151);

    const Value side = panel(host, "Side labels on a 3D pie");
    side.call("setPieSize", 200, 160, 80);
    side.call("set3D", 18);
    side.call("setLabelLayout", host.constant("kSideLayout"));
    side.call("setStartAngle", 30);
    side.call("setSectorStyle", host.constant("kLocalGradientShading"));

    // A budget of its own, whose smallest share still holds its label, and a legend for the names.
    const Value donut = panel(host, "Donut, rounded edge with glare");
    donut.call("setData", Doubles{35, 18, 14, 12, 10, 6, 5},
               Strings{"Housing", "Food", "Transport", "Savings", "Leisure", "Health", "Other"});
    donut.call("setColors", host.constant("kDataColor"),
               Integers{0x3B82F6, 0xF59E0B, 0x10B981, 0x8B5CF6, 0xEF4444, 0x06B6D4, 0x94A3B8});
    donut.call("setDonutSize", 150, 165, 95, 45);
    donut.call("addLegend", 280, 95, true, "arial.ttf", 8).call("setBackground", host.constant("kTransparent"));
    donut.call("setSectorStyle", host.constant("kRoundedEdgeShading"), 0xFFFFFF, 1);
    donut.call("setLabelPos", -25);
    donut.call("setLabelFormat", "{percent|0}%");
    donut.call("setLabelStyle", "arialbd.ttf", 8, 0xFFFFFF);

    const Value glass = panel(host, "Translucent disc, own depths");
    glass.call("setPieSize", 200, 150, 100);
    glass.call("set3D", 12, 50);
    glass.call("set3D", Doubles{27, 3, 22, 2, 18, 6, 12, 10}, 50);  // each sector as deep as its share
    Integers translucent;
    for (const std::int64_t color : kColors) translucent.push_back(0x50000000 | color);
    glass.call("setColors", host.constant("kDataColor"), translucent);
    glass.call("setLabelFormat", "{label}");

    const Value sheet = host.create("QlpMultiChartXRV", 800, 600, 0xFFFFFF);
    sheet.call("addChart", 0, 0, circle);
    sheet.call("addChart", 400, 0, side);
    sheet.call("addChart", 0, 300, donut);
    sheet.call("addChart", 400, 300, glass);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

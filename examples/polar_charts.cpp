// Polar charts: a radar of lines on a polygon grid, spline areas over ring stripes, a broken spline with a gap colour
// over sector stripes, and scaled symbols over angular zones.
#include "host/gallery.h"

using namespace standin;

// Draws four polar charts and arranges them two by two on a sheet. panel() supplies the shared
// size, title and plot circle, after which draw() sets the angular axis and adds layers to suit
// each example. The radar spaces its points by these labels, so the values in its layers follow
// this order: Model A has 9 for Speed and 4 for Price.
const Strings kSkills{"Speed", "Reliability", "Comfort", "Safety", "Efficiency", "Price"};

Value panel(Host& host, const char* title) {
    const Value chart = host.create("QlpPolarChartXRV", 400, 320, 0xFFFFFF);
    chart.call("addText", 12, 8, title, "arialbd.ttf", 10, 0x1F2937);
    // A circle of radius 110 around (200, 170) spans 90 to 310 across and 60 to 280 down, which
    // leaves room for the title above and labels around it.
    chart.call("setPlotArea", 200, 170, 110, 0xF8FAFC, 0x94A3B8, 1);
    return chart;
}

Value draw(Host& host) {
    const Value radar = panel(host, "Radar on a polygon grid");
    radar.call("angularAxis").call("setLabels", kSkills);
    radar.call("addLineLayer", Doubles{9, 7, 6, 8, 5, 4}, 0x2563EB, "Model A")
        .call("setDataSymbol", host.constant("kCircleSymbol"), 8);
    radar.call("addLineLayer", Doubles{6, 8, 9, 7, 8, 7}, 0xF97316, "Model B").call("setLineWidth", 2);
    radar.call("addLegend", 300, 20, true, "arial.ttf", 8).call("setBackground", host.constant("kTransparent"));

    const Value rings = panel(host, "Spline areas over ring stripes");
    // Turns off the polygon grid that the radar keeps, giving round grid lines.
    rings.call("setGridStyle", false);
    rings.call("setPlotAreaBg", 0xEFF6FF, 0xFFFFFF);
    rings.call("angularAxis").call("setLinearScale", 0, 360, 45);
    // Nine angles, one per value in both layers. They stop at 320 because 360 would repeat the
    // direction of 0.
    const Doubles angles{0, 40, 80, 120, 160, 200, 240, 280, 320};
    rings.call("addSplineAreaLayer", Doubles{50, 70, 45, 80, 65, 40, 55, 75, 60}, 0x8014B8A6).call("setAngles", angles);
    // This area is smaller than the first at all nine angles, and the top byte of both colours
    // makes them translucent, so neither hides the other.
    rings.call("addSplineAreaLayer", Doubles{20, 30, 25, 35, 28, 18, 24, 30, 22}, 0x40A855F7).call("setAngles", angles);

    const Value broken = panel(host, "Broken spline, sector stripes");
    broken.call("setGridStyle", false);
    // The final false switches the stripes from rings to sectors.
    broken.call("setPlotAreaBg", 0xFEF3C7, 0xFFFFFF, false);
    // The ends of the scale, 0 and 12, meet on the circle, so twelve values fill it.
    broken.call("angularAxis").call("setLinearScale", 0, 12, 1);
    // A marker for a missing value, not a measurement. It is an ordinary finite double, so
    // arithmetic on it would turn it into plausible data.
    const double gap = 1.7e308;
    const Value line = broken.call("addSplineLineLayer", Doubles{5, 6, 8, 9, gap, 7, 6, 4, 5, 6, 7, 6}, 0xDC2626);
    line.call("setLineWidth", 2);
    line.call("setGapColor", 0x9CA3AF, 1);
    line.call("setDataLabelFormat", "{value}");

    const Value zones = panel(host, "Scaled symbols over angular zones");
    zones.call("setGridStyle", false);
    zones.call("angularAxis").call("setLinearScale", 0, 360, 30);
    // Zone limits are in axis units: the points at 20 and 75 fall in this zone, those at 200 and
    // 250 in the next, and 130 and 320 in neither.
    zones.call("angularAxis").call("addZone", 0, 90, 0x33DCFCE7);
    zones.call("angularAxis").call("addZone", 180, 270, 0x33FEE2E2);
    const Value bubbles = zones.call("addLineLayer", Doubles{30, 60, 45, 80, 20, 70}, 0x0EA5E9);
    bubbles.call("setAngles", Doubles{20, 75, 130, 200, 250, 320});
    // Width 0 hides the connecting line and leaves the symbols.
    bubbles.call("setLineWidth", 0);
    bubbles.call("setDataSymbol", host.constant("kCircleSymbol"), 9, 0x800EA5E9);
    // One size per point, in the order of the values: the point at 200 gets 30.
    bubbles.call("setSymbolScale", Doubles{10, 24, 16, 30, 8, 20});

    const Value sheet = host.create("QlpMultiChartXRV", 800, 640, 0xFFFFFF);
    sheet.call("addChart", 0, 0, radar);
    sheet.call("addChart", 400, 0, rings);
    sheet.call("addChart", 0, 320, broken);
    sheet.call("addChart", 400, 320, zones);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

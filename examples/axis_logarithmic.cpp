// A logarithmic axis with minor grid lines, and a legend inside the plot area.
#include "host/gallery.h"

using namespace standin;

// Compares three growth curves on a logarithmic scale. The warmest grows from 150 to 800,000 and
// the coldest only to 620, so a linear axis would flatten the latter against the base line.
Value draw(Host& host) {
    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 720, 400);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("setNumberFormat", ",");
    chart.call("addText", 20, 16, "Bacterial growth in milk", "arialbd.ttf", 14, 0x1F2937);
    // The last grid colour is a paler grey for the minor lines, so that the powers of ten stand
    // out.
    chart.call("setPlotArea", 96, 62, 596, 280, none, -1, none).call("setGridColor", 0xD1D5DB, none, 0xF1F3F5);

    const Value lines = chart.call("addLineLayer");
    lines.call("setLineWidth", 3);
    // Spreads the values of a set evenly over 0 to 48 hours. Nine values give steps of 6 hours,
    // which match the ticks of the axis, so a set of another length would be spaced differently.
    lines.call("setXData", 0, 48);
    lines.call("addDataSet", Doubles{150, 420, 3100, 26000, 170000, 520000, 740000, 790000, 800000}, 0xEF4444, "25 °C");
    lines.call("addDataSet", Doubles{150, 190, 410, 1200, 3900, 12500, 38000, 104000, 230000}, 0xF59E0B, "15 °C");
    lines.call("addDataSet", Doubles{150, 152, 160, 178, 210, 262, 340, 455, 620}, 0x3B82F6, "4 °C");

    const Value x = chart.call("xAxis"), y = chart.call("yAxis");
    x.call("setLinearScale", 0, 48, 6);
    x.call("setColors", 0x9CA3AF);
    x.call("setLabelStyle", "", 9);
    x.call("setTitle", "Hours in storage", "arial.ttf", 9);
    // The range covers four powers of ten and holds all values, from 150 to 800,000. Its lower end
    // must be above zero, as zero has no logarithm.
    y.call("setLogScale", 100, 1e6, 10, host.shared().call("kLinearTick"));
    y.call("setColors", none);
    y.call("setLabelStyle", "", 9);
    y.call("setTitle", "Colonies per millilitre", "arial.ttf", 9);

    // Lies 14 pixels right of and 10 below the corner of the plot area, where the curves are still
    // low.
    const Value legend = chart.call("addLegend", 110, 72, true, "", 9);
    legend.call("setBackground", 0xFFFFFF, 0xD1D5DB);
    legend.call("setRoundedCorners", 5);
    legend.call("setLineStyleKey");
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

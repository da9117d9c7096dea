// Three groups of points in 3D, with a legend.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Generates three clouds of 60 points and plots them as separate scatter groups with a legend. The
// coordinates come from a fixed formula rather than a random generator, so the picture is the same
// on each run. The two lambdas work on the chart and a running phase in draw(), so the order of
// their calls shapes the data.
Value draw(Host& host) {
    const Value chart = host.create("QlpThreeDScatterChartXRV", 720, 540);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("setColor", host.constant("kLineColor"), 0x9CA3AF);
    chart.call("addText", 20, 16, "Three apple varieties at harvest", "arialbd.ttf", 14, 0x1F2937);
    chart.call("setPlotRegion", 330, 275, 330, 330, 240);
    chart.call("setViewAngle", 20, 35);
    chart.call("setWallColor", 0xF6F7F9, -1, -1, 0xC4C9D1);
    chart.call("setWallGrid", 0xDDE1E6, -1, -1, 0xF6F7F9, 0xF6F7F9);
    chart.call("setWallThickness", 0);

    // Shared by reference and never reset: the nine calls of around() continue one sequence. A
    // call added or moved changes the points that come after it.
    double phase = 0;
    const auto around = [&](double mean, double spread) {
        // Parentheses make sixty elements; braces would make a single element of value 60.
        Doubles values(60);
        for (double& value : values) {
            phase += 1;
            // Two sines add up to between -2 and 2, so values stay within twice the spread of the
            // mean: 130 with spread 11 gives 108 to 152.
            value = mean + spread * (std::sin(phase * phase) + std::sin(phase * phase * 1.7));
        }
        return values;
    };
    const auto addVariety = [&](const char* name, const char* symbol, int color, double weight, double acid,
                                double sugar) {
        // Separate initialisers run from left to right. As direct arguments of the call below,
        // their order would be unspecified, and so would the data.
        const Doubles x = around(weight, 11), y = around(acid, 0.6), z = around(sugar, 0.5);
        chart.call("addScatterGroup", x, y, z, name, host.constant(symbol), 11, color, 0xFFFFFF);
    };
    addVariety("Early Amber", "kCircleSymbol", 0xF59E0B, 130, 4.5, 12);
    addVariety("Hill Russet", "kDiamondSymbol", 0x3B82F6, 165, 7, 14.5);
    addVariety("Green Keeper", "kSquareSymbol", 0x10B981, 200, 8, 11);

    for (const char* axis : {"xAxis", "yAxis"}) chart.call(axis).call("setLabelGap", 9);
    chart.call("xAxis").call("setTitle", "Weight (g)");
    chart.call("yAxis").call("setTitle", "Acid (g/l)");
    chart.call("zAxis").call("setTitle", "Sugar (%)");
    // Sugar means of 11 to 14.5 with spread 0.5 give 10 to 15.5, which fits this range.
    chart.call("zAxis").call("setLinearScale", 10, 16, 1);
    chart.call("addLegend", 592, 90, true, "", 9).call("setBackground", 0xFFFFFF, 0xFFFFFF);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

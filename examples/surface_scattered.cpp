// A surface through scattered points, between thick walls of different colours.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Spreads 120 points over a disc, computes a depth for each and draws a surface through them.
// Unlike a grid, the points carry their own coordinates, so their order does not matter as long as
// the three lists stay in step. Wall colours, lighting and a gradient on the colour axis complete
// the chart.
Value draw(Host& host) {
    Doubles east, north, depth;
    for (int i = 0; i < 120; ++i) {
        // The square root keeps the points evenly dense, since area grows with the square of the
        // radius. Adding 0.5 keeps the first off the centre, at about 2.45, and the last just
        // inside 38.
        const double radius = 38 * std::sqrt((i + 0.5) / 120), angle = 2.39996 * i;
        const double x = radius * std::cos(angle), y = radius * std::sin(angle);
        east.push_back(x);
        north.push_back(y);
        // Depths are negative, and the ripple of at most 1.6 cannot lift -3 above zero. The centre
        // lies at about -14.
        depth.push_back(-3 - 11 * std::exp(-(x * x + y * y) / 600) + 1.6 * std::sin(x / 8) * std::cos(y / 10));
    }

    const Value chart = host.create("QlpSurfaceChartXRV", 720, 520);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("setColor", host.constant("kLineColor"), 0x9CA3AF);
    chart.call("addText", 20, 16, "A pond from 120 soundings", "arialbd.ttf", 14, 0x1F2937);
    chart.call("setPlotRegion", 335, 258, 350, 350, 150);
    chart.call("setViewAngle", 36, 50);
    chart.call("setWallColor", 0xEFE9DD, 0xEEF2F6, 0xF6F7F9, 0xB6BCC6);
    chart.call("setWallGrid", 0xD5D9DF, -1, -1, host.constant("kTransparent"), host.constant("kTransparent"));

    // Three lists of 120, one triple per sounding, rather than two axes and a table.
    chart.call("setData", east, north, depth);
    chart.call("setInterpolation", 300);
    chart.call("setLighting", 0.65, 0.4, 0.1, 8);
    chart.call("setBackSideColor", 0xA8957A);
    chart.call("setSurfaceAxisGrid", 0xA0FFFFFF, -1, host.constant("kTransparent"), host.constant("kTransparent"));

    chart.call("xAxis").call("setTitle", "East (m)");
    chart.call("yAxis").call("setTitle", "North (m)");
    chart.call("zAxis").call("setTitle", "Depth (m)");
    const Value scale = chart.call("setColorAxis", 650, 255, host.constant("kLeft"), 220, host.constant("kRight"));
    // The darkest blue comes first because the deepest points have the lowest values.
    scale.call("setColorGradient", false, Integers{0x172554, 0x1D4ED8, 0x38BDF8, 0xCFFAFE});
    scale.call("setAxisBorder", 0x9CA3AF);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

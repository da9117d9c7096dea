// Points in 3D that take their colour from the colour axis, with drop lines.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Computes a widening, drifting spiral of 70 points and plots it in 3D, with height shown by
// colour as well as position. The three lists are filled together, so one index is one point. The
// scatter group, the axes and the colour axis are then set up on a single chart, which is
// returned.
Value draw(Host& host) {
    Doubles east, north, altitude;
    for (int i = 0; i < 70; ++i) {
        // The radius grows from 150 to 253.5, while the term 4 * i below shifts the circle east by
        // up to 276. At 0.24 radians a step the track makes about 2.6 turns.
        const double radius = 150 + 1.5 * i;
        east.push_back(radius * std::cos(i * 0.24) + 4 * i);
        north.push_back(radius * std::sin(i * 0.24));
        altitude.push_back(300 + 15 * i);
    }

    const Value chart = host.create("QlpThreeDScatterChartXRV", 720, 540);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("setColor", host.constant("kLineColor"), 0x9CA3AF);
    chart.call("addText", 20, 16, "A glider climbs in a thermal", "arialbd.ttf", 14, 0x1F2937);
    chart.call("setPlotRegion", 335, 275, 340, 300, 260);
    chart.call("setViewAngle", 20, 30);
    chart.call("setWallColor", 0xF6F7F9, -1, -1, 0xC4C9D1);
    chart.call("setWallGrid", 0xDDE1E6, -1, -1, 0xF6F7F9, 0xF6F7F9);
    chart.call("setWallThickness", 5);

    // kSameAsMainColor stands where a fixed fill colour could go; it leaves the colouring of the
    // points to the colour axis set up below.
    const Value track = chart.call("addScatterGroup", east, north, altitude, "", host.constant("kCircleSymbol"), 13,
                                   host.constant("kSameAsMainColor"), 0xFFFFFF);
    track.call("setDropLine", 0xA064748B);

    chart.call("xAxis").call("setTitle", "East (m)");
    chart.call("yAxis").call("setTitle", "North (m)");
    chart.call("zAxis").call("setTitle", "Altitude (m)");
    // Altitudes run from 300 to 300 + 15 * 69 = 1335, so a longer track may need a higher limit
    // than 1400.
    chart.call("zAxis").call("setLinearScale", 0, 1400, 200);
    const Value scale = chart.call("setColorAxis", 640, 265, host.constant("kLeft"), 260, host.constant("kRight"));
    scale.call("setColorGradient", true, Integers{0x3730A3, 0x2B83C6, 0x5BBF9B, 0xFACC15});
    scale.call("setAxisBorder", 0x9CA3AF);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

// A surface coloured by a fourth quantity, with a texture, a zone, a line and a mark laid on it.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Tabulates torque and efficiency over engine speed and throttle, then draws torque as height and
// efficiency as colour. Both tables are filled in the same loops, so they share one order. The
// texture, zone, line and mark are added on top, with positions given in the units of the axes.
Value draw(Host& host) {
    Doubles speed, throttle, torque, efficiency;
    for (int i = 0; i <= 10; ++i) {
        speed.push_back(1000 + 500 * i);
        throttle.push_back(10 * i);
    }
    // Throttle is the outer loop and speed the inner, which gives 11 * 11 = 121 entries per table,
    // one row of speeds after another.
    for (const double t : throttle) {
        for (const double s : speed) {
            // At throttle 0 the factor is 0 and torque is 20 at any speed. At full throttle it is
            // about 0.918, so 3800 rpm gives about 286.
            torque.push_back(20 + (1 - std::exp(-t / 40)) * (290 - std::pow((s - 3800) / 240, 2)));
            // Peaks at 38 for 2800 rpm and 70 % throttle; 1000 rpm or 22 points away costs 1.
            efficiency.push_back(38 - std::pow((s - 2800) / 1000, 2) - std::pow((t - 70) / 22, 2));
        }
    }

    const Value chart = host.create("QlpSurfaceChartXRV", 720, 540);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("setColor", host.constant("kLineColor"), 0x9CA3AF);
    chart.call("addText", 20, 16, "Engine map, with the cruising range and a gear change", "arialbd.ttf", 14, 0x1F2937);
    chart.call("setPlotRegion", 330, 265, 360, 320, 210);
    chart.call("setViewAngle", 28, 35);
    chart.call("setWallColor", 0xF6F7F9, -1, -1, 0xC4C9D1);
    chart.call("setWallGrid", 0xDDE1E6, -1, -1, 0xF6F7F9, 0xF6F7F9);
    chart.call("setWallThickness", 6);

    chart.call("setData", speed, throttle, torque, efficiency);
    chart.call("setInterpolation", 60);
    chart.call("setLighting", 0.7, 0.35, 0.1, 8);
    chart.call("setWContourColor", 0x80FFFFFF);
    Integers tile(20 * 20, host.constant("kTransparent"));
    // Colours the first row, tile[i], and the first column, tile[20 * i]. Repeated across the
    // surface, these edges form a grid of lines.
    for (int i = 0; i < 20; ++i) tile[i] = tile[20 * i] = 0xE0000000;
    // The width of 20 tells how the flat list divides into rows, so it must match the tile.
    chart.call("setSurfaceTexture", chart.call("patternColor", tile, 20));
    chart.call("addSurfaceZone", 1800, 15, 3000, 40, 0x80FFFFFF, 0x1F2937, 2);
    // The lists pair up by index; the last step, from (5400, 90) to (3600, 30), is the gear
    // change.
    chart.call("addSurfaceLine", Doubles{2400, 3200, 4400, 5400, 3600}, Doubles{28, 60, 85, 90, 30}, 0xDC2626, 3);
    chart.call("xAxis").call("addMark", 5600, 0x7C2D12).call("setLineWidth", 2);

    chart.call("xAxis").call("setTitle", "Speed (rpm)");
    chart.call("yAxis").call("setTitle", "Throttle (%)");
    chart.call("zAxis").call("setTitle", "Torque (Nm)");
    const Value scale = chart.call("setColorAxis", 640, 265, host.constant("kLeft"), 240, host.constant("kRight"));
    scale.call("setColorGradient", false, Integers{0x3730A3, 0x2B83C6, 0x5BBF9B, 0xFDE68A});
    scale.call("setAxisBorder", 0x9CA3AF);
    scale.call("setTitle", "Efficiency (%)");
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

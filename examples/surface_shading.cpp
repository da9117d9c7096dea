// The five shading modes of a surface, and a view from below with the axis grid.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

namespace {

// Draws the same rippled surface six times, so that the differences between the pictures come from
// shading, grid and view. ripple() computes the data anew and returns a finished small chart for
// the named shading mode. draw() places four of these directly and adjusts the other two first,
// then returns the sheet.
Value ripple(Host& host, const char* title, const char* shadingMode) {
    Doubles side, z;
    // Thirteen coordinates serve both axes, so the table below holds 169 values, row by row in y.
    for (int i = -6; i <= 6; ++i) side.push_back(i);
    for (const double y : side) {
        // A cosine of the distance from the centre, damped outwards: 4 at the origin, about -2.7
        // in the first trough at distance 4.5.
        for (const double x : side) z.push_back(4 * std::cos(std::hypot(x, y) * 0.7) * std::exp(-(x * x + y * y) / 50));
    }
    const Value chart = host.create("QlpSurfaceChartXRV", 300, 270);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("setColor", host.constant("kLineColor"), 0x9CA3AF);
    chart.call("addTitle", title, "arialbd.ttf", 10, 0x1F2937);
    chart.call("setPlotRegion", 156, 135, 160, 160, 90);
    chart.call("setWallColor", 0xF6F7F9, -1, -1, 0xC4C9D1);
    chart.call("setWallGrid", 0xDDE1E6, -1, -1, 0xF6F7F9, 0xF6F7F9);
    chart.call("setWallThickness", 4);
    chart.call("setData", side, side, z);
    // The parameter is the name of a constant, which the host looks up here.
    chart.call("setShadingMode", host.constant(shadingMode));
    chart.call("setLighting", 0.55, 0.5, 0.25, 8);
    chart.call("colorAxis").call("setColorGradient", true, Integers{0x3730A3, 0x2B83C6, 0x5BBF9B, 0xFACC15});
    // The limits match the ends of the data, so the surface reaches the walls.
    for (const char* axis : {"xAxis", "yAxis"}) chart.call(axis).call("setLinearScale", -6, 6, 3);
    return chart;
}

}  // namespace

Value draw(Host& host) {
    const Value sheet = host.create("QlpMultiChartXRV", 900, 560);
    sheet.call("addChart", 0, 10, ripple(host, "Smooth", "kSmoothShading"));
    sheet.call("addChart", 300, 10, ripple(host, "Triangles", "kTriangularShading"));
    // Held in a variable because the data grid is set before the chart goes on the sheet.
    const Value cells = ripple(host, "Rectangles, with the data grid", "kRectangularShading");
    cells.call("setSurfaceDataGrid", 0x80FFFFFF);
    sheet.call("addChart", 600, 10, cells);
    // Charts are 270 high, so a second row at 285 leaves 5 pixels below the first, which starts at
    // 10.
    sheet.call("addChart", 0, 285, ripple(host, "Triangular frame", "kTriangularFrame"));
    sheet.call("addChart", 300, 285, ripple(host, "Rectangular frame", "kRectangularFrame"));
    const Value below = ripple(host, "From below", "kSmoothShading");
    // The negative angle puts the viewer below the surface, so its back side shows and its
    // brightness, set below, matters.
    below.call("setViewAngle", -18, 30);
    below.call("setInterpolation", 50);
    below.call("setBackSideBrightness", 0.9);
    below.call("setSurfaceAxisGrid", 0x60FFFFFF);
    sheet.call("addChart", 600, 285, below);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

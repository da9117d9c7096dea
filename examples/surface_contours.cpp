// A smooth surface with contours, its projection on the floor and a colour axis.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Samples a formula for terrain on a square grid and draws it as a surface with contours and a
// projection on the floor. The two axis lists come first, because their order decides the order of
// the heights. The chart then takes the lists, smooths and lights the surface, and colours it
// through a gradient on the colour axis.
Value draw(Host& host) {
    Doubles east, north, height;
    for (int i = 0; i <= 20; ++i) east.push_back(i * 0.5);
    north = east;
    // North is the outer loop and east the inner one, so the height at column i, row j is element
    // 21 * j + i, 441 in total. Swapping the loops would mirror the terrain.
    for (const double y : north) {
        for (const double x : east) {
            // Equals 1 at the centre and falls with squared distance; where that distance equals
            // spread it is about 0.37.
            const auto hill = [&](double cx, double cy, double spread) {
                return std::exp(-((x - cx) * (x - cx) + (y - cy) * (y - cy)) / spread);
            };
            // Two positive terms raise summits and the negative one digs a hollow. At (3, 6.5) the
            // height is about 1250 + 700 - 3 = 1947.
            height.push_back(1250 + 700 * hill(3, 6.5, 6) + 450 * hill(7.5, 3.5, 4) - 190 * hill(3.5, 2, 5));
        }
    }

    const Value chart = host.create("QlpSurfaceChartXRV", 720, 560);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("setColor", host.constant("kLineColor"), 0x9CA3AF);
    chart.call("addText", 20, 16, "Two summits and a tarn", "arialbd.ttf", 14, 0x1F2937);
    chart.call("setPlotRegion", 335, 280, 340, 340, 260);
    chart.call("setViewAngle", 22, 35);
    chart.call("setWallColor", 0xF6F7F9, -1, -1, 0xC4C9D1);
    chart.call("setWallGrid", 0xDDE1E6, -1, -1, 0xF6F7F9, 0xF6F7F9);
    chart.call("setWallThickness", 0);

    chart.call("setData", east, north, height);
    chart.call("setInterpolation", 80);
    chart.call("setLighting", 0.65, 0.4, 0.15, 8);
    chart.call("setContourColor", 0xA0102030);
    chart.call("addXYProjection");

    for (const char* axis : {"xAxis", "yAxis"}) chart.call(axis).call("setLabelGap", 9);
    chart.call("xAxis").call("setTitle", "East (km)");
    chart.call("yAxis").call("setTitle", "North (km)");
    chart.call("zAxis").call("setTitle", "Height (m)");
    // The lowest ground lies far above 400, which leaves space between the surface and its
    // projection. The top limit of 2000 clears the higher summit.
    chart.call("zAxis").call("setLinearScale", 400, 2000, 200, 100);
    const Value scale = chart.call("setColorAxis", 645, 270, host.constant("kLeft"), 260, host.constant("kRight"));
    scale.call("setColorGradient", true,
               Integers{0x1E3A8A, 0x1D4ED8, 0x2B83C6, 0x5BBF9B, 0xD9E38A, 0xE9A65B, 0xB4493B});
    scale.call("setAxisBorder", 0x9CA3AF);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

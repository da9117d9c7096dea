// A labelled contour map of two hills and a hollow, with a colour axis and one custom contour.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Computes heights on a regular grid and draws them as a contour map with a colour axis beside it.
// The grid is given by its two lists of coordinates, and the heights follow in one flat list whose
// order must match them.
Value draw(Host& host) {
    Doubles east, north, depth;
    // Multiplying the counter avoids the rounding error that repeated adding of 0.4 would build
    // up. The grid has 31 columns up to 12 and 25 rows up to 9.6.
    for (int i = 0; i <= 30; ++i) east.push_back(i * 0.4);
    for (int j = 0; j <= 24; ++j) north.push_back(j * 0.4);
    // East must be the inner loop: the height for column i and row j is at index j * 31 + i.
    for (const double y : north) {
        for (const double x : east) {
            const auto hill = [&](double cx, double cy, double spread) {
                // Gives 1 at the centre and about 0.37 at a distance of the square root of spread.
                return std::exp(-((x - cx) * (x - cx) + (y - cy) * (y - cy)) / spread);
            };
            depth.push_back(40 + 60 * hill(3, 6, 5) + 45 * hill(8.5, 3, 3) - 35 * hill(7, 7.5, 2));
        }
    }

    const Value chart = host.create("QlpXYChartXRV", 640, 480);
    chart.call("addTitle", "Survey of the north field", "arialbd.ttf", 13);
    chart.call("setPlotArea", 60, 45, 460, 380, -1, -1, host.constant("kTransparent"), host.constant("kTransparent"),
               host.constant("kTransparent"));
    chart.call("xAxis").call("setTitle", "East (km)");
    chart.call("yAxis").call("setTitle", "North (km)");

    const Value layer = chart.call("addContourLayer", east, north, depth);
    layer.call("setContourColor", 0x70000000);
    layer.call("setContourLabelFormat", "<*font=arial.ttf,size=8*>{value}");
    // The hills reach about 100 and 85, so a contour at 95 circles only the first.
    layer.call("addCustomContour", 95, 0xB00000, 2, "Summit line", "arialbd.ttf", 8, 0xB00000);
    // Starts 20 pixels right of the plot area, with the same top and height.
    const Value scale = layer.call("setColorAxis", 540, 45, host.constant("kTopLeft"), 380, host.constant("kRight"));
    scale.call("setColorGradient", true, Integers{0x1E3A8A, 0x2B83C6, 0x5BBF9B, 0xD9E38A, 0xE9A65B, 0xB4493B});
    scale.call("setTitle", "Height (m)");
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

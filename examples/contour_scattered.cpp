// Soundings taken at scattered points, contoured on a chart whose axes are swapped, with bounds on the depth.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Contours 160 soundings that do not lie on a grid. The three lists run in parallel, one entry for
// each sounding, so they must stay equally long. Swapping the axes turns the chart but not the
// data: the position along the shore is still passed as x.
Value draw(Host& host) {
    Doubles along, across, depth;
    for (int i = 0; i < 160; ++i) {
        // A sunflower spiral of points over the bay.
        const double radius = 5 * std::sqrt((i + 0.5) / 160);
        // Each point turns by the golden angle, about 137.5 degrees, so that no spokes form.
        const double angle = i * 2.39996323;
        const double x = 5 + radius * std::cos(angle);
        const double y = 5 + radius * std::sin(angle);
        along.push_back(x);
        across.push_back(y);
        depth.push_back(12 + 8 * std::sin(x * 0.7) * std::cos(y * 0.5) + 0.6 * x);
    }

    const Value chart = host.create("QlpXYChartXRV", 560, 520);
    chart.call("addTitle", "Depth of the bay (m)", "arialbd.ttf", 13);
    chart.call("setPlotArea", 60, 50, 400, 400);
    chart.call("swapXY");
    chart.call("xAxis").call("setTitle", "Along the shore (km)");
    chart.call("yAxis").call("setTitle", "Out to sea (km)");

    const Value layer = chart.call("addContourLayer", along, across, depth);
    // The depth formula can lie anywhere between 4 and 26, so these bounds are narrower than what
    // it allows.
    layer.call("setZBounds", 6, 24);
    layer.call("setContourColor", 0x60000000);
    layer.call("setContourLabelFormat", "{value}");
    layer.call("setContourLabelStyle", "arial.ttf", 8, 0x202020);
    const Value scale = layer.call("setColorAxis", 480, 50, host.constant("kTopLeft"), 400, host.constant("kRight"));
    scale.call("setColorGradient", true, Integers{0xE0F3F8, 0x91BFDB, 0x4575B4, 0x313695});
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

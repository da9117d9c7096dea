// A wind field as arrows whose length follows the speed, with a second layer of arrows between measured points.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Fills a grid with arrows that circle a centre and lays the path of a buoy over it. The wind
// layer is given a length and a direction for each point, while the buoy layer gets only its
// points. Both axes are fixed by hand at the end, so that the arrows keep their proportions.
Value draw(Host& host) {
    const auto none = host.constant("kTransparent");
    Doubles xs, ys, speeds, directions;
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 7; ++j) {
            // Offset from the centre of the low at (5, 3.5), which falls between grid rows, so no
            // arrow sits right on it.
            const double dx = i - 5.0, dy = j - 3.5;
            xs.push_back(i);
            ys.push_back(j);
            // Grows with the distance from the centre, from about 0.3 to 0.8 at the corners.
            // Staying under 1, the grid step, keeps arrows from reaching the next point.
            speeds.push_back(0.25 + 0.09 * std::hypot(dx, dy));
            // Turns the outward angle by 70 degrees, which makes the field swirl. fmod keeps the
            // sign of its input, so 360 is added first: at i = 5, j = 4 the angle -90 becomes 340.
            directions.push_back(std::fmod(std::atan2(-dy, dx) * 180 / 3.14159265358979 + 360 + 70, 360));
        }
    }
    const Value chart = host.create("QlpXYChartXRV", 640, 440, 0xFFFFFF);
    chart.call("addText", 20, 12, "Wind around a low, and a drifting buoy", "arialbd.ttf", 12, 0x1F2937);
    chart.call("setPlotArea", 50, 50, 460, 340, 0xF8FAFC, -1, 0xCBD5E1, 0xE5E7EB, 0xE5E7EB);
    chart.call("addLegend", 524, 50, true, "", 9).call("setBackground", none, none);

    // In x-axis units: the third array is the lengths, the fourth the directions.
    const Value wind = chart.call("addVectorLayer", xs, ys, speeds, directions, 1, 0x2563EB, "Wind");
    wind.call("setArrowAlignment", 5);
    wind.call("setLineWidth", 2);
    wind.call("setArrowHead", 9, 7);

    const Doubles trackX{0.5, 1.8, 3.1, 3.9, 4.4, 4.3}, trackY{6.6, 6.9, 6.4, 5.6, 4.6, 3.6};
    const Value buoy = chart.call("addVectorLayer", trackX, trackY, Doubles{}, Doubles{}, 3, 0xEA580C, "Buoy");
    buoy.call("setLineWidth", 3);
    buoy.call("setVectorMargin", 4);
    // Pairs of x and y that outline a plain bar, 10 wide and 100 long.
    buoy.call("setArrowStem", Integers{-5, 0, -5, 100, 5, 100, 5, 0});
    // A wide head with its tip at (0, 10) and a notch at (0, -20). This call gives the outline,
    // the next one the size.
    buoy.call("setArrowHead", Integers{-60, -40, 0, 10, 60, -40, 0, -20});
    buoy.call("setArrowHead", 2, 3);
    chart.call("addScatterLayer", trackX, trackY, "", host.constant("kCircleSymbol"), 7, 0xEA580C, 0xFFFFFF);

    // Half a step of room around the grid on each side. 460 pixels over 11 units and 340 over 8
    // both come to about 42 a unit, so an arrow looks equally long in any direction.
    chart.call("xAxis").call("setLinearScale", -0.5, 10.5, 1);
    chart.call("yAxis").call("setLinearScale", -0.5, 7.5, 1);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

// Arrows on polar charts: a field of directions in pixels, and arrows that run from item to item in end-point mode.
#include "host/gallery.h"

using namespace standin;

// Shows two uses of a vector layer side by side: arrows with a given length and direction, and
// arrows drawn between successive points. panel() gives both charts a round grid and an angular
// axis in degrees. draw() computes the wind field in a loop but lists the course by hand, then
// puts both on one sheet.
Value panel(Host& host, const char* title) {
    const Value chart = host.create("QlpPolarChartXRV", 400, 320, 0xFFFFFF);
    chart.call("addText", 12, 8, title, "arialbd.ttf", 10, 0x1F2937);
    chart.call("setPlotArea", 200, 170, 110, 0xF8FAFC, 0x94A3B8, 1);
    chart.call("setGridStyle", false);
    chart.call("angularAxis").call("setLinearScale", 0, 360, 45);
    return chart;
}

Value draw(Host& host) {
    const Value field = panel(host, "Wind at the stations, 10 px per m/s");
    Doubles radii;
    Doubles angles;
    Doubles speeds;
    Doubles directions;
    // Makes 24 stations, pushing to all four lists in each pass so that an index means the same
    // station throughout. Ring 2, spoke 3 gives radius 60, angle 135 + 30 = 165, length 22 and
    // direction 200 + 30 - 30 = 200.
    for (int ring = 1; ring <= 3; ++ring) {
        for (int spoke = 0; spoke < 8; ++spoke) {
            radii.push_back(ring * 30);
            angles.push_back(spoke * 45 + ring * 15);
            // The factor 10 turns metres per second into the pixels that kPixelScale expects: ring
            // 1, spoke 0 is 1.7 m/s, hence 17 pixels. Keep it in step with the title.
            speeds.push_back(10 * (1.2 + 0.5 * ring + 0.3 * (spoke % 3)));
            directions.push_back(200 + 10 * spoke - 15 * ring);
        }
    }
    // The stations stand on the rings, and the outer ring leaves room for their arrows.
    field.call("radialAxis").call("setLinearScale", 0, 120, 30);
    const Value wind =
        field.call("addVectorLayer", radii, angles, speeds, directions, host.constant("kPixelScale"), 0x2563EB, "Wind");
    wind.call("setArrowHead", 9, 9);
    wind.call("setDataSymbol", host.constant("kCircleSymbol"), 5, 0x2563EB, 0x2563EB);

    const Value path = panel(host, "A course from fix to fix");
    // In end-point mode the points themselves fix length and direction, so those two lists stay
    // empty.
    const Value course =
        path.call("addVectorLayer", Doubles{20, 45, 70, 80, 60, 35, 25}, Doubles{10, 60, 110, 170, 230, 290, 340},
                  Doubles{}, Doubles{}, host.constant("kEndPoints"), 0xDC2626, "Course");
    // Keeps the arrows clear of the symbols, which are 9 pixels across.
    course.call("setVectorMargin", 6);
    course.call("setDataSymbol", host.constant("kCircleSymbol"), 9, 0xFFFFFF, 0xDC2626);
    course.call("setLineWidth", 2);

    const Value sheet = host.create("QlpMultiChartXRV", 800, 320, 0xFFFFFF);
    sheet.call("addChart", 0, 0, field);
    sheet.call("addChart", 400, 0, path);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

// Line layers: lines with symbols and a bridged gap, 3D ribbons, a swapped spline, a step line, a scatter layer and
// an inter-line band.
#include <cstdint>

#include "host/gallery.h"

using namespace standin;

// Draws six small charts, each about one kind of line layer, and arranges them two by three on a
// sheet. panel() supplies the shared look, and draw() adds the layers, labels and legend that each
// one needs. The week's highs and lows are shared constants with one value for each day name, so
// the lists must stay the same length. The scatter chart makes its own points instead, with a
// fixed seed.
const double kMissing = 1.7e308;  // the engine's "no value"
const Strings kDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const Doubles kHigh{21, 24, 23, 27, 30, 28, 25};
const Doubles kLow{12, 14, 15, 16, 19, 18, 15};

// With swapped set, the axes trade places, so the x axis labels run along the side. The palette
// gives the first data set red and the second blue when they pass -1 as their colour.
Value panel(Host& host, const char* title, bool swapped) {
    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 380, 250, 0xFFFFFF, 0xCBD5E1);
    chart.call("setColors", host.constant("kDataColor"), Integers{0xEF4444, 0x3B82F6, 0x10B981});
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("addText", 14, 10, title, "arialbd.ttf", 10, 0x1F2937);
    if (swapped) chart.call("swapXY");
    chart.call("setPlotArea", 50, 50, 300, 160, none, -1, none, 0xE5E7EB, none);
    chart.call("xAxis").call("setColors", 0x9CA3AF);
    chart.call("yAxis").call("setColors", none);
    return chart;
}

Value draw(Host& host) {
    const auto none = host.constant("kTransparent");

    const Value plain = panel(host, "Lines with symbols, a gap bridged", false);
    plain.call("xAxis").call("setLabels", kDays);
    const Value lines = plain.call("addLineLayer");
    lines.call("setLineWidth", 2);
    // The dashes use the same red as the first data set, so the bridge clearly belongs to it.
    lines.call("setGapColor", plain.call("dashLineColor", 0xEF4444), 1);
    // The highs with Wednesday taken out, so the gap runs from 24 on Tuesday to 27 on Thursday.
    lines.call("addDataSet", Doubles{21, 24, kMissing, 27, 30, 28, 25}, -1, "High")
        .call("setDataSymbol", host.constant("kCircleShape"), 7);
    lines.call("addDataSet", kLow, -1, "Low").call("setDataSymbol", host.constant("kDiamondShape"), 9);
    lines.call("setDataLabelStyle", "arial.ttf", 7);
    plain.call("addLegend", 60, 28, false, "", 8).call("setBackground", none, none);

    const Value ribbons = panel(host, "3D ribbons", false);
    ribbons.call("xAxis").call("setLabels", kDays);
    // The depth of 12 is given when the layer is made; the step chart below sets its own with
    // set3D afterwards.
    const Value deep = ribbons.call("addLineLayer", 0, 12);
    deep.call("addDataSet", kHigh, -1, "High");
    deep.call("addDataSet", kLow, -1, "Low");

    const Value curve = panel(host, "A spline, swapped", true);
    curve.call("xAxis").call("setLabels", kDays);
    const Value spline = curve.call("addSplineLayer", kHigh, -1, "High");
    spline.call("setLineWidth", 3);
    // Shares the swapped chart with the spline, which lets smooth and stepped lines be compared.
    curve.call("addStepLineLayer", kLow, -1, "Low").call("setLineWidth", 2);

    const Value steps = panel(host, "Steps in 3D, centred", false);
    steps.call("xAxis").call("setLabels", kDays);
    const Value step = steps.call("addStepLineLayer", kHigh, -1, "High");
    step.call("set3D", 8);
    // Centres each step on its day.
    step.call("setAlignment", host.constant("kCenter"));

    const Value cloud = panel(host, "Scatter", false);
    // A cloud about a rising line, from a small generator of numbers so that every run draws the same points.
    std::uint32_t state = 7;
    // Holds state by reference, so each call moves the sequence on. Unsigned arithmetic wraps at
    // 32 bits by definition, which keeps the numbers alike on every platform. The low 8 bits are
    // dropped and the next 16 kept, giving a result from 0 up to but not including 1. The first
    // call turns 7 into 3429651764 and returns about 0.423.
    const auto uniform = [&state] {
        state = state * 1103515245U + 12345U;
        return (state >> 8 & 0xFFFF) / 65536.0;
    };
    Doubles xs, ys;
    for (int i = 0; i < 60; ++i) {
        xs.push_back(0.3 + 11.4 * uniform());
        ys.push_back(4 + 1.3 * xs.back() + 5 * (uniform() + uniform() - 1));
    }
    cloud.call("addScatterLayer", xs, ys, "Samples", host.constant("kCircleShape"), 7, 0x803B82F6, 0x1D4ED8);
    // These points lie exactly on that line: 4 + 1.3 * 2 = 6.6, then 11.8 at 6 and 17 at 10.
    // Change them along with the formula.
    cloud.call("addScatterLayer", Doubles{2, 6, 10}, Doubles{6.6, 11.8, 17}, "Means", host.constant("kTriangleShape"),
               11, 0xEF4444, 0x991B1B);
    cloud.call("addLegend", 60, 28, false, "", 8).call("setBackground", none, none);

    const Value band = panel(host, "Between two lines", false);
    band.call("xAxis").call("setLabels", kDays);
    // The first line dips below the second for two days, where the band takes the second colour.
    const Value high = band.call("addLineLayer", Doubles{21, 24, 13, 11, 30, 28, 25}, 0xEF4444, "High");
    const Value low = band.call("addLineLayer", kLow, 0x3B82F6, "Low");
    high.call("setLineWidth", 2);
    low.call("setLineWidth", 2);
    // Needs the line objects of both layers, so these are added first. On Wednesday and Thursday
    // the highs are 13 and 11 against lows of 15 and 16, which brings in the blue.
    band.call("addInterLineLayer", high.call("getLine"), low.call("getLine"), 0x80EF4444, 0x803B82F6);

    const Value sheet = host.create("QlpMultiChartXRV", 780, 790);
    // Columns start at 10 and 396 and rows at 10, 270 and 530, which leaves gaps of 6 and 10
    // pixels between panels of 380 by 250.
    sheet.call("addChart", 10, 10, plain);
    sheet.call("addChart", 396, 10, ribbons);
    sheet.call("addChart", 10, 270, curve);
    sheet.call("addChart", 396, 270, steps);
    sheet.call("addChart", 10, 530, cloud);
    sheet.call("addChart", 396, 530, band);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

// Zooming into a long series: a random walk of 200,000 points drawn through a data accelerator. The overview below
// shows all of it under a viewport control, on which a drag has selected the stretch that the chart above shows.
#include "host/gallery.h"

using namespace standin;

constexpr int kPoints = 200'000;

Value overviewChart(Host& host, const Value& accelerator) {
    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 760, 130, 0xFFFFFF, 0xCBD5E1);
    chart.call("setPlotArea", 50, 12, 680, 90, 0xF8FAFC, -1, none, 0xE5E7EB, none);
    chart.call("xAxis").call("setColors", 0x9CA3AF, 0x4B5563);
    chart.call("yAxis").call("setColors", none, 0x4B5563);
    chart.call("yAxis").call("setLabelStyle", "arial.ttf", 7);
    chart.call("xAxis").call("setLabelStyle", "arial.ttf", 7);
    accelerator.call("setSubsetRange", 0.0, kPoints - 1.0);
    chart.call("addLineLayer", accelerator, "walk", 0x64748B, "All of it");
    chart.call("xAxis").call("setLinearScale", 0.0, kPoints - 1.0);
    return chart;
}

Value zoomedChart(Host& host, const Value& accelerator, const Value& manager) {
    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 760, 320, 0xFFFFFF, 0xCBD5E1);
    chart.call("addText", 14, 10, "Zoomed by a drag on the overview", "arialbd.ttf", 10, 0x1F2937);
    chart.call("setPlotArea", 50, 40, 680, 240, 0xFFFFFF, -1, none, 0xE5E7EB, 0xE5E7EB);
    chart.call("xAxis").call("setColors", 0x9CA3AF, 0x4B5563);
    chart.call("yAxis").call("setColors", none, 0x4B5563);
    manager.call("syncLinearAxisWithViewPort", "x", chart.call("xAxis"));
    const double first = manager.call("getValueAtViewPort", "x", manager.call("getViewPortLeft").asDouble()).asDouble();
    const double last =
        manager
            .call("getValueAtViewPort", "x",
                  manager.call("getViewPortLeft").asDouble() + manager.call("getViewPortWidth").asDouble())
            .asDouble();
    accelerator.call("setSubsetRange", first, last);
    chart.call("addLineLayer", accelerator, "walk", 0x2563EB, "Walk").call("setLineWidth", 2);
    return chart;
}

Value draw(Host& host) {
    Doubles xs(kPoints);
    for (int i = 0; i < kPoints; ++i) xs[i] = i;
    const Value series = host.create("QlpRanSeriesXRV", 2024);
    const Value walk = series.call("getSeries", kPoints, 100.0, -1.0, 1.0);
    // Each chart reads its accelerator's subset range when it is laid out, so each has one of its own.
    const Value whole = host.create("QlpDataAcceleratorXRV", xs);
    whole.call("addDataSeries", "walk", walk);
    const Value part = host.create("QlpDataAcceleratorXRV", xs);
    part.call("addDataSeries", "walk", walk);

    const Value manager = host.create("QlpViewPortManagerXRV");
    manager.call("setFullRange", "x", 0.0, kPoints - 1.0);
    manager.call("setViewPortLeft", 0.05);
    manager.call("setViewPortWidth", 0.25);
    const Value overview = overviewChart(host, whole);
    overview.call("layout");

    const Value control = host.create("QlpViewPortControlBaseXRV");
    control.set("Chart", overview);
    control.set("ViewPortManager", manager);
    control.call("setZoomScrollDirection", 0, 0);
    // A drag outside the viewport selects; the release zooms the manager's viewport to the selection.
    control.call("handleMouseDown", 430.0, 60.0);
    control.call("handleMouseMove", 520.0, 60.0, true);
    control.call("handleMouseUp", 520.0, 60.0);

    const Value zoomed = zoomedChart(host, part, manager);
    control.call("paintViewPort");

    const Value sheet = host.create("QlpMultiChartXRV", 780, 480);
    sheet.call("addChart", 10, 10, zoomed);
    sheet.call("addChart", 10, 340, overview);
    return sheet;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

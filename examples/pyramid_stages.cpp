// A four-sided pyramid of the stages of a sale, seen from a little above, with labels on both sides.
#include "host/gallery.h"

using namespace standin;

Value draw(Host& host) {
    const Value chart = host.create("QlpPyramidChartXRV", 560, 420);
    chart.call("addTitle", "From visit to order", "arialbd.ttf", 13);
    chart.call("setPyramidSize", 280, 205, 140, 270);
    chart.call("setViewAngle", 15, 20);
    chart.call("setData", Doubles{156, 123, 211, 179, 295}, Strings{"Orders", "Quotes", "Calls", "Leads", "Visits"});
    chart.call("setLayerGap", 0.01);
    chart.call("setLayerBorder", 0x70FFFFFF);
    chart.call("setCenterLabel", "{percent|0}%", "arialbd.ttf", 10, 0xFFFFFF);
    chart.call("setLeftLabel", "{label}", "arial.ttf", 10);
    chart.call("setRightLabel", "{value} people", "arial.ttf", 9, 0x555555);
    chart.call("getLayer", 0).call("setColor", 0xC0392B);
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

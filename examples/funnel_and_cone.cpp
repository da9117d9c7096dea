// A funnel that narrows into its tube beside a cone, each in a chart of a multi-chart.
#include "host/gallery.h"

using namespace standin;

// Draws the same five stages twice, as a funnel with names on its right and as a cone with
// percentages on its left, so the two sides can be read against each other. Each chart is 320
// wide, and the multi-chart places them at 0 and 320 to fill its 640 pixels. The data and label
// lists pair up by index, so they must keep the same length and order.
Value draw(Host& host) {
    const Value multi = host.create("QlpMultiChartXRV", 640, 380);
    const Doubles data{50, 90, 130, 180, 240};
    const Strings labels{"Signed", "Tested", "Tried", "Interested", "Reached"};

    const Value funnel = host.create("QlpPyramidChartXRV", 320, 380);
    funnel.call("addTitle", "A funnel", "arialbd.ttf", 12);
    // The shape is centred at x = 150, left of the middle, to leave room for the names; the cone
    // sits right of the middle for its labels.
    funnel.call("setFunnelSize", 150, 200, 95, 280, 0.25, 0.35);
    funnel.call("setViewAngle", 8);
    funnel.call("setData", data, labels);
    funnel.call("setRightLabel", "{label}", "arial.ttf", 9);

    const Value cone = host.create("QlpPyramidChartXRV", 320, 380);
    cone.call("addTitle", "A cone", "arialbd.ttf", 12);
    cone.call("setConeSize", 185, 210, 90, 280);
    cone.call("setViewAngle", 20);
    cone.call("setData", data, labels);
    cone.call("setLayerGap", 0.02);
    // Shares of the total, 690: the 50 of the first stage shows as 7.2%.
    cone.call("setLeftLabel", "{percent|1}%", "arial.ttf", 9);

    multi.call("addChart", 0, 0, funnel);
    multi.call("addChart", 320, 0, cone);
    return multi;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

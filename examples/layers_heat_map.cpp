// Hourly activity over a week as a heat map with labelled cells and a colour axis.
#include <cmath>

#include "host/gallery.h"

using namespace standin;

// Computes a made-up count for every weekday and hour, then colours a grid of cells by it. The
// values lie in one flat list, a day at a time, so the loops, the column and row positions and the
// axis labels must all agree on 12 hours by 7 days. The heat map layer carries the cell labels and
// tooltips, and its colour axis serves as the key beside the plot.
Value draw(Host& host) {
    const auto none = host.constant("kTransparent");
    Doubles activity;
    for (int day = 0; day < 7; ++day) {
        // hour is a column index from 0, not a time of day: index 0 is labelled 8:00. The inner
        // loop must stay the hours, so that a value's place in the list is day * 12 + hour.
        for (int hour = 0; hour < 12; ++hour) {
            // Saturday and Sunday, days 5 and 6, lose 25. Monday at index 2 gives 50 + 0 + 9 *
            // cos(2), about 46.3, which is stored as 46.
            const double busy =
                50 + 40 * std::sin((hour - 2) / 3.5) - (day >= 5 ? 25 : 0) + 9 * std::cos(day * 1.3 + hour);
            // The floor of 2 keeps quiet weekend hours from going negative.
            activity.push_back(std::round(std::max(busy, 2.0)));
        }
    }
    const Value chart = host.create("QlpXYChartXRV", 720, 400, 0xFFFFFF);
    chart.call("addText", 20, 12, "Visits by weekday and hour", "arialbd.ttf", 12, 0x1F2937);
    chart.call("setPlotArea", 60, 50, 540, 300, none, -1, none, none, none);

    // Grids of cell centres, so that the axis labels stand in the middle of the cells.
    Doubles columns, rows;
    for (int i = 0; i < 12; ++i) columns.push_back(i);
    for (int i = 0; i < 7; ++i) rows.push_back(i);
    // Expects one value for each pair of column and row, here 84.
    const Value map = chart.call("addDiscreteHeatMapLayer", columns, rows, activity);
    map.call("setCellGap", 2);
    map.call("setBorderColor", none);
    map.call("setDataLabelStyle", "arial.ttf", 8).call("setFontColor", 0x0F172A);
    map.call("setHTMLImageMap", "", "", "title='{z} visits'");
    // Starts at the same height as the plot and is as tall, 300, so the scale lines up with the
    // grid, 20 pixels to its right.
    const Value scale = map.call("setColorAxis", 620, 50, host.constant("kTopLeft"), 300, host.constant("kRight"));
    scale.call("setColorGradient", true, Integers{0xEFF6FF, 0xBFDBFE, 0x60A5FA, 0x3B82F6});
    scale.call("setLabelStyle", "", 8);

    Strings hours, days{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // Runs from 8 to 19, which gives the 12 labels that the columns need.
    for (int hour = 8; hour < 20; ++hour) hours.push_back(std::to_string(hour) + ":00");
    chart.call("xAxis").call("setLabels", hours);
    chart.call("xAxis").call("setColors", none, 0x4B5563);
    chart.call("yAxis").call("setLabels", days);
    chart.call("yAxis").call("setColors", none, 0x4B5563);
    // Row 0 is Monday and would otherwise be at the bottom, as values rise upwards.
    chart.call("yAxis").call("setReverse");
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

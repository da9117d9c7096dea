// A labelled axis whose labels head a table of the values.
#include "host/gallery.h"

using namespace standin;

// Draws monthly bars and turns the labels of the x axis into a table with two rows of figures
// below them. The table is made after the labels are set, since they become its first row. Figures
// are filled in first and the caption column is inserted last, which shifts the months one column
// to the right.
Value draw(Host& host) {
    const Doubles rain{78, 61, 54, 47, 52, 38, 24, 31, 58, 92, 104, 89};
    const Doubles wetDays{14, 12, 11, 9, 9, 6, 4, 5, 9, 13, 16, 15};

    const auto none = host.constant("kTransparent");
    const Value chart = host.create("QlpXYChartXRV", 720, 400);
    chart.call("setColor", host.constant("kTextColor"), 0x4B5563);
    chart.call("addText", 20, 16, "Rainfall by month", "arialbd.ttf", 14, 0x1F2937);
    chart.call("setPlotArea", 96, 62, 600, 245, none, -1, none, 0xE5E7EB);
    chart.call("addBarLayer", rain, 0x60A5FA).call("setBorderColor", none);

    const Value x = chart.call("xAxis"), y = chart.call("yAxis");
    y.call("setTickDensity", 36);
    y.call("setLabelFormat", "{value} mm");
    y.call("setColors", none);
    y.call("setLabelStyle", "", 9);
    x.call("setColors", 0xD1D5DB);
    x.call("setLabels", Strings{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});

    const Value table = x.call("makeLabelTable");
    const Value style = table.call("getStyle");
    style.call("setMargin", 6, 6, 5, 5);
    style.call("setFontSize", 9);
    style.call("setBackground", none, 0xD1D5DB);
    // Overrides the table-wide background for the heading row alone.
    table.call("getRowStyle", 0).call("setBackground", 0xF1F5F9, 0xD1D5DB);
    table.call("appendRow");
    table.call("appendRow");
    // Months are still columns 0 to 11 here. If the caption column were inserted before this loop,
    // the column would have to be month + 1. Both data arrays need twelve values.
    for (int month = 0; month < 12; ++month) {
        table.call("setText", month, 1, chart.call("formatValue", rain[month], "{value}"));
        table.call("setText", month, 2, chart.call("formatValue", wetDays[month], "{value}"));
    }
    // The new column 0 takes its own alignment, so the captions end next to the figures.
    table.call("insertCol", 0).call("setAlignment", host.constant("kRight"));
    // The corner above the captions has no text, so its fill and border are removed.
    table.call("getCell", 0, 0).call("setBackground", none, none);
    table.call("setText", 0, 1, "Rain, mm");
    table.call("setText", 0, 2, "Wet days");
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

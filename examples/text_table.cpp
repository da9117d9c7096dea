// A table with a spanning heading, styled rows and columns, and symbols in its cells.
#include "host/gallery.h"

using namespace standin;

// Fills a table of four columns and seven rows and returns the chart that holds it. Settings for
// the whole table come first, then the texts, then the settings of single columns and rows that
// differ. The two top rows form the heading, in which some cells span two rows or two columns.
Value draw(Host& host) {
    // Both prefixes leave their last colour tag open, so the figure appended to them is coloured
    // along with its symbol.
    const std::string up = "<*img=@triangle,size=9,color=16A34A,edgecolor=16A34A*> <*color=15803D*>";
    const std::string down = "<*img=@invertedtriangle,size=9,color=DC2626,edgecolor=DC2626*> <*color=B91C1C*>";
    const Strings rows[] = {
        {"", "2024", "2025", ""},
        {"Harbour line", "412", "468", up + "13.6%"},
        {"Old town loop", "655", "671", up + "2.4%"},
        {"Airport express", "298", "274", down + "8.1%"},
        {"University shuttle", "187", "226", up + "20.9%"},
        {"All lines", "1,552", "1,639", up + "5.6%"},
    };

    const Value chart = host.create("QlpMultiChartXRV", 560, 296);
    chart.call("addText", 20, 16, "Tram ridership", "arialbd.ttf", 14, 0x1F2937);
    const Value table = chart.call("addTable", 22, 56, host.constant("kTopLeft"), 4, 7);
    const Value style = table.call("getStyle");
    style.call("setFontSize", 10);
    style.call("setFontColor", 0x1F2937);
    style.call("setMargin", 12, 12, 8, 8);
    style.call("setBackground", 0xFFFFFF, 0xE2E8F0);
    style.call("setAlignment", host.constant("kRight"));

    // Table row 0 is kept for the heading, so rows[0], the years, goes to row 1 and rows[5], the
    // totals, to row 6.
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 4; ++col) table.call("setText", col, row + 1, rows[row][col]);
    }
    // The numbers are column, row, columns spanned and rows spanned. Line covers rows 0 and 1 of
    // column 0, where rows[0] has an empty text.
    table.call("setCell", 0, 0, 1, 2, "Line");
    table.call("setCell", 1, 0, 2, 1, "Journeys, thousands").call("setAlignment", host.constant("kCenter"));
    table.call("setCell", 3, 0, 1, 2, "Change");

    table.call("getColStyle", 0).call("setAlignment", host.constant("kLeft"));
    // The widths add up to 185 + 3 * 110 = 515, which from x = 22 ends at 537, within the chart's
    // 560.
    for (int col = 0; col < 4; ++col) table.call("getColStyle", col).call("setWidth", col == 0 ? 185 : 110);
    for (const int row : {0, 1, 6}) {
        const Value rowStyle = table.call("getRowStyle", row);
        rowStyle.call("setFontStyle", "arialbd.ttf");
        rowStyle.call("setBackground", 0xF1F5F9, 0xE2E8F0);
    }
    return chart;
}

int main(int argc, char** argv) {
    return runExample(argc, argv, draw);
}

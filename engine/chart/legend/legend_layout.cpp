/*
 * Places legend cells row by row, starting at 0, 0, and reports the room they take together. One
 * layout packs cells at their own widths, the other sets them in equal columns; in both, the
 * tallest cell of a row decides where the next row starts.
 */
#include "engine/chart/legend/legend_layout.h"

#include <algorithm>

#include "engine/base/numeric.h"

namespace qlx {

LegendLayout flowLegend(std::span<const LegendCell> cells, LegendSpacing spacing, int widthLimit) {
    LegendLayout layout;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (const LegendCell& cell : cells) {
        if (!layout.positions.empty()) {
            // The test is strict: with x at 40, a gap of 10 and a limit of 100, a cell of 49 stays
            // and one of 50 wraps. The first cell skips the test, so no empty row precedes a cell
            // wider than the limit.
            if (x + spacing.horizontal + cell.width < widthLimit) {
                x = clampCoord(x + spacing.horizontal);
            } else {
                y = clampCoord(y + spacing.vertical + rowHeight);
                x = 0;
                rowHeight = 0;
            }
        }
        layout.positions.push_back({x, y});
        x = clampCoord(x + cell.width);
        rowHeight = std::max(rowHeight, cell.height);
        layout.width = std::max(layout.width, x);
    }
    layout.height = clampCoord(y + rowHeight);
    return layout;
}

LegendLayout gridLegend(std::span<const LegendCell> cells, LegendSpacing spacing, int columns, double columnWidth) {
    LegendLayout layout;
    const double pitch = spacing.horizontal + columnWidth;
    int column = 0;
    int usedColumns = 0;
    int y = 0;
    int rowHeight = 0;
    for (const LegendCell& cell : cells) {
        if (column == columns) {
            y = clampCoord(y + spacing.vertical + rowHeight);
            column = 0;
            rowHeight = 0;
        }
        // Multiplying the unrounded pitch keeps rounding errors from adding up across the columns.
        layout.positions.push_back({clampCoord(roundToInt(pitch * column)), y});
        rowHeight = std::max(rowHeight, cell.height);
        usedColumns = std::max(usedColumns, ++column);
    }
    layout.width = clampCoord(roundToInt(pitch * usedColumns - spacing.horizontal));
    layout.height = clampCoord(y + rowHeight);
    return layout;
}

int widestCell(std::span<const LegendCell> cells) {
    int width = 0;
    for (const LegendCell& cell : cells) width = std::max(width, cell.width);
    return width;
}

int columnsThatFit(int width, int columnWidth, int spacing) {
    const int pitch = columnWidth + spacing;
    // The last column needs no gap after it, so one gap is added to the width: (100 + 5) / (30 +
    // 5) gives 3 columns.
    return pitch > 0 ? std::max(1, (width + spacing) / pitch) : 1;
}

}  // namespace qlx

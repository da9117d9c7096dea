#pragma once

#include <span>
#include <vector>

namespace qlx {

/// The room that one legend entry takes: its key, the gap and its label.
struct LegendCell {
    int width = 0;
    int height = 0;
};

/// The distances between neighbouring entries.
struct LegendSpacing {
    int horizontal = 0;
    int vertical = 0;
};

/// Where the entries lie inside the legend's margins, and how much room they take together.
struct LegendLayout {
    struct Position {
        int x = 0;
        int y = 0;

        bool operator==(const Position&) const = default;
    };

    std::vector<Position> positions;
    int width = 0;
    int height = 0;
};

/// Lets the entries flow in rows. A row ends before an entry that would reach `widthLimit`.
LegendLayout flowLegend(std::span<const LegendCell> cells, LegendSpacing spacing, int widthLimit);

/// Fills `columns` (at least 1) columns of equal width, row by row.
LegendLayout gridLegend(std::span<const LegendCell> cells, LegendSpacing spacing, int columns, double columnWidth);

/// The width of the widest cell; 0 without cells.
int widestCell(std::span<const LegendCell> cells);

/// How many columns fit into `width`; at least one.
int columnsThatFit(int width, int columnWidth, int spacing);

}  // namespace qlx

/*
 * Shows the labels of an axis as a table and finds them again after the user has changed it.
 * `createLabelTable` marks the strip of each label with its position, and the later steps go by
 * these marks, not by indices. `placeLabelTable` turns the marked positions into strip sizes, lays
 * the table out and moves it so that its first marked strip begins where the axis does.
 * `labelTableCells` pairs the marks with the outlines of the text cells. `TableStrips` swaps rows
 * and columns, so one code serves both directions.
 */
#include "engine/chart/axis/label_table.h"

#include <optional>

#include "engine/base/number_text.h"
#include "engine/chart/axis/axis_painter.h"
#include "engine/text/objects/markup_table.h"

namespace qlx {
namespace {

constexpr std::string_view kMarker = "*!";

/// The columns of a table, or its rows.
class TableStrips {
public:
    TableStrips(QlpMLTable& table, bool rows) : table_(table), rows_(rows) {}

    TableStrips crossing() const { return {table_, !rows_}; }
    int count() const { return rows_ ? table_.getRowCount() : table_.getColCount(); }
    int size(int index) const { return rows_ ? table_.getRowHeight(index) : table_.getColWidth(index); }

    void setSize(int index, int size) const {
        if (rows_) {
            // `style` may be null, and this does not test for it: sizes are set only on strips
            // that have just been found marked, and those have a style.
            style(index)->setHeight(size);
        } else {
            style(index)->setWidth(size);
        }
    }

    /// The cell where strip `index` meets the crossing strip `other`.
    TextBox* cell(int index, int other) const {
        return rows_ ? table_.getCell(other, index) : table_.getCell(index, other);
    }

    void mark(int index, double position) const {
        // A double needs at most 17 significant digits to be read back as the same value, so the
        // position survives its way through the text.
        constexpr int kExactDigits = 20;
        if (TextBox* box = style(index)) {
            box->setText((std::string(kMarker) + NumberText::general(position, kExactDigits).str()).c_str());
        }
    }

    std::optional<double> markedPosition(int index) const {
        const TextBox* box = style(index);
        // A strip without a style counts as unmarked.
        const std::string_view text = box ? box->getText() : "";
        if (!text.starts_with(kMarker)) return std::nullopt;
        return parseDouble(text.substr(kMarker.size()));
    }

    /// `count()` when no strip is marked.
    int firstMarked() const {
        int index = 0;
        while (index < count() && !markedPosition(index)) ++index;
        return index;
    }

private:
    TextBox* style(int index) const { return rows_ ? table_.getRowStyle(index) : table_.getColStyle(index); }

    QlpMLTable& table_;
    bool rows_;
};

/// Sizes the run of marked strips that begins at `first`, so that each ends at a tick.
void fitStripsToTicks(const Axis& axis, const TableStrips& strips, int first, bool horizontal) {
    const double tickOffset = axis.getTickOffset();
    const int farEdge = horizontal ? axis.getLength() : 0;
    // When each tick comes before its label, a strip ends at the tick of the next label.
    const bool positionsAscend = horizontal != axis.isReversed();
    // With ticks at -0.5 from positions 0, 1 and 2 on an ascending horizontal axis, the first
    // strip ends at the tick of the second label, 0.5. With an offset of +0.5 it ends there too,
    // but by its own tick.
    const bool tickLeads = tickOffset != 0 && positionsAscend == (tickOffset < 0);

    int edge = horizontal ? 0 : axis.getLength();
    // The run ends at the first strip without a mark, so strips that the user adds after the
    // labels keep their sizes.
    for (int index = first; strips.markedPosition(index); ++index) {
        const std::optional<double> bound = strips.markedPosition(tickLeads ? index + 1 : index);
        // The last strip has no next label when ticks lead, so it takes the rest of the axis.
        const int next = bound ? boundedCoor(axis, *bound + tickOffset) : farEdge;
        strips.setSize(index, std::abs(next - edge));
        edge = next;
    }
}

}  // namespace

std::unique_ptr<QlpMLTable> createLabelTable(DrawArea* area, std::span<const TableLabel> labels, bool vertical) {
    const int count = countOf(labels);
    std::unique_ptr<QlpMLTable> table = createQlpMLTable(area, vertical ? 1 : count, vertical ? count : 1);
    const TableStrips strips(*table, vertical);
    // The position 0 is a mere filler here: the mark only serves to find the strip with the texts
    // again.
    strips.crossing().mark(0, 0);
    for (int i = 0; i < strips.count(); ++i) {
        const std::string text(labels[i].text);
        table->setText(vertical ? 0 : i, vertical ? i : 0, text.c_str());
        strips.mark(i, labels[i].position);
    }
    return table;
}

void placeLabelTable(Axis& axis, QlpMLTable& table, bool horizontal, AxisExtent& extent) {
    const TableStrips strips(table, !horizontal);
    const int headerCount = strips.firstMarked();
    // The strips get their sizes before the layout, while the header and the thickness are
    // measured after it.
    fitStripsToTicks(axis, strips, headerCount, horizontal);
    table.layout();

    int header = 0;
    // Strips before the first marked one are headers. They stick out before the start of the axis;
    // the sum is made in 64 bits and clamped at each step, so it cannot overflow.
    for (int i = 0; i < headerCount; ++i) header = clampCoord(std::int64_t{header} + strips.size(i));
    const AxisPainter& painter = axis.painter();
    const int thickness = clampCoord(horizontal ? table.getHeight() : table.getWidth());
    const bool positiveSide = painter.side == (horizontal ? kSideBottom : kSideRight);
    // Clears the half of the line on this side: for a width of 3 the table starts 1 pixel after
    // the centre, or ends 1 pixel before it.
    const int across = positiveSide ? (painter.lineWidth - 1) / 2 : -(painter.lineWidth / 2) - thickness;
    const int reach = positiveSide ? thickness : -thickness;
    if (horizontal) {
        table.setOffset(painter.originX() - header, painter.originY() + across);
        extent.include(0, reach);
    } else {
        table.setOffset(painter.originX() + across, painter.originY() - axis.getLength() - header);
        extent.include(reach, 0);
    }
}

std::vector<TableLabelCell> labelTableCells(QlpMLTable& table, bool vertical) {
    const TableStrips strips(table, vertical);
    // Rows or columns added before the texts shift their index, so it is searched for and not
    // taken as 0.
    const int textStrip = strips.crossing().firstMarked();
    std::vector<TableLabelCell> cells;
    for (int i = 0; i < strips.count(); ++i) {
        const std::optional<double> position = strips.markedPosition(i);
        const TextBox* cell = position ? strips.cell(i, textStrip) : nullptr;
        if (cell) cells.push_back({*position, cell->getOutline()});
    }
    return cells;
}

}  // namespace qlx

#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

// A label table has a column (on a vertical axis: a row) for each label. The user may add others, so those of the axis
// are recognised by the text of their style: "*!" and the position of the label. The row that holds the label texts is
// marked likewise.

namespace qlx {

class Axis;
class DrawArea;
class QlpMLTable;
struct AxisExtent;

struct TableLabel {
    double position = 0;
    std::string_view text;
};

/// A table of the labels, which are given from left to right or from top to bottom.
std::unique_ptr<QlpMLTable> createLabelTable(DrawArea* area, std::span<const TableLabel> labels, bool vertical);

/// Fits the marked columns or rows between the ticks, puts the table against the line, and grows `extent` by it.
void placeLabelTable(Axis& axis, QlpMLTable& table, bool horizontal, AxisExtent& extent);

struct TableLabelCell {
    double position = 0;
    std::vector<int> outline;
};

/// The cells that hold the label texts.
std::vector<TableLabelCell> labelTableCells(QlpMLTable& table, bool vertical);

}  // namespace qlx

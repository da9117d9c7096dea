#pragma once

#include <span>

namespace qlx {

/// A label in a side column, as the packing sees it: its top, its height, and how far it has been moved (down
/// positive).
struct PackedLabel {
    int y = 0;
    int height = 0;
    int shift = 0;
};

/// Moves the labels of a column, listed from top to bottom, so that they do not overlap and stay between `top` and
/// `bottom` where there is room. An overlap is shared between the label below and those above it. A loop, whose stack
/// does not grow with the column; pushes stop at the labels that are already packed against the top bound.
void packLabelColumn(std::span<PackedLabel> labels, int top, int bottom);

}  // namespace qlx

/*
 * Resolves what a table cell inherits by walking a chain of styles: the cell, its two track styles
 * with the later made first, the table's style, then the default style. `styleAfter` gives each
 * step, and `getTruncateWidth` follows the chain until a width limit turns up. The track lists are
 * held by reference, so they must outlive the cell, and a track style added later is found by the
 * next walk.
 */
#include "engine/text/objects/table_cell.h"

#include <cmath>
#include <utility>

namespace qlx {

TableCell::TableCell(Role role, std::size_t serial, const Styles& styles, DrawArea* area)
    : TextBoxImpl2(area), role_(role), serial_(serial), styles_(styles) {}

int TableCell::fixedSize(TableDirection direction) const {
    return resolve(direction == kColumns ? &Style::width : &Style::height);
}

const TableCell* TableCell::trackStyle(TableDirection direction) const {
    const std::vector<TableCell*>& tracks = styles_.tracks[direction];
    const auto index = static_cast<std::size_t>(start[direction]);
    return role_ == Role::Cell && index < tracks.size() ? tracks[index] : nullptr;
}

const TextBoxImpl2& TableCell::styleAfter(const TextBoxImpl2& style) const {
    if (&style == styles_.table) return defaultStyle();
    const TableCell* first = trackStyle(kColumns);
    const TableCell* second = trackStyle(kRows);
    // A missing style goes to the back as well, so `first` is null only when both are. With a
    // column serial of 3 and a row serial of 5, the row comes first.
    if (second && (!first || second->serial_ > first->serial_)) std::swap(first, second);

    const TableCell* next = &style == this ? first : &style == first ? second : nullptr;
    return next ? *next : *styles_.table;
}

int TableCell::getTruncateWidth() const {
    for (const TextBoxImpl2* style = this; style != &defaultStyle(); style = &styleAfter(*style)) {
        if (style->ownStyle().maxWidth) return *style->ownStyle().maxWidth;
    }
    constexpr double kLevelTolerance = 5;
    const double tilt = std::fmod(getFontAngle(), 180);
    // An angle of 183 leaves a tilt of 3 and counts as level; 90 counts as turned.
    const bool isTurned = tilt >= kLevelTolerance && tilt <= 180 - kLevelTolerance;
    const int width = fixedSize(kColumns);
    return isTurned || width < 1 ? kNoTextLimit : width;
}

void TableCell::setSize(int width, int height) {
    if (role_ != Role::ColumnStyle) setHeight(height);
    if (role_ != Role::RowStyle) setWidth(width);
}

void TableCell::setWidth(int width) {
    setFixedWidth(width);
    invalidate();
}

}  // namespace qlx

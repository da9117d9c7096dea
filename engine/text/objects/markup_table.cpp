/*
 * Lays out and paints a table whose grid holds, for every position, a pointer to the cell that
 * covers it, so a spanning cell appears several times. Edits keep the grid and each cell's start
 * and span in agreement. Sizes are worked out when first asked for after a layout request: columns
 * first, then rows, because a cell's height depends on the width it got. Painting walks the grid
 * and draws each cell from its first position, with one shared blank cell in the gaps.
 */
#include "engine/text/objects/markup_table.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/text/objects/table_cell.h"

namespace qlx {
namespace {

using Position = PerDirection<int>;

/// The entries of the tracks that a cell covers.
template <class Sizes>
auto spannedBy(Sizes& sizes, const TableCell& cell, TableDirection direction) {
    // The cell's start and span must lie within the tracks, since subspan does not check them.
    return std::span(sizes).subspan(static_cast<std::size_t>(cell.start[direction]),
                                    static_cast<std::size_t>(cell.span[direction]));
}

// Adds in 64 bits, so many large tracks cannot overflow before the clamp.
int sumOf(std::span<const int> sizes) {
    return clampCoord(std::accumulate(sizes.begin(), sizes.end(), std::int64_t{0}));
}

/// Shares what a spanning cell lacks among its tracks without a fixed size: in proportion to their `base` sizes, or
/// evenly when those are all 0. `fixed` has 0 for such a track.
void growSpannedTracks(std::span<int> sizes, std::span<const int> base, std::span<const int> fixed, int needed) {
    // Works from the base sizes, not from what earlier cells grew, and keeps the larger result, so
    // the order of the spanning cells does not matter.
    const int total = sumOf(base);
    if (needed <= total) return;
    const int fixedTotal = sumOf(fixed);
    const auto flexibleCount = static_cast<double>(std::ranges::count(fixed, 0));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (fixed[i] > 0) continue;
        // Fixed tracks {50, 0, 0} with nothing else in base and 90 needed give 20 to each flexible
        // track. Base {30, 10} without fixed tracks and 80 needed gives 60 and 20. The first case
        // also avoids dividing by zero.
        const double share = fixedTotal == total
                                 ? (needed - total) / flexibleCount
                                 : static_cast<double>(base[i]) * (needed - fixedTotal) / (total - fixedTotal);
        // Rounding up makes sure that the shares together reach what the cell needs.
        sizes[i] = std::max(sizes[i], ceilToInt(share));
    }
}

class QlpMLTableImpl final : public QlpMLTable {
public:
    QlpMLTableImpl(DrawArea* area, int columns, int rows);

    void setPos(int x, int y, int alignment) override;
    void setOffset(int dx, int dy) override { offset_ = {clampCoord(dx), clampCoord(dy)}; }

    TextBox* insertCol(int col) override { return insertTrack(kColumns, col); }
    // insertTrack clamps the index, so INT_MAX means after the last track.
    TextBox* appendCol() override { return insertCol(INT_MAX); }
    int getColCount() const override { return count(kColumns); }
    TextBox* insertRow(int row) override { return insertTrack(kRows, row); }
    TextBox* appendRow() override { return insertRow(INT_MAX); }
    int getRowCount() const override { return count(kRows); }

    TextBox* setText(int col, int row, const char* text) override;
    TextBox* setCell(int col, int row, int width, int height, const char* text) override;
    TextBox* getCell(int col, int row) override;
    TextBox* getColStyle(int col) override { return trackStyle(kColumns, col); }
    TextBox* getRowStyle(int row) override { return trackStyle(kRows, row); }
    TextBox* getStyle() override { return tableStyle_; }

    // Only marks the sizes as outdated; the next query of a size, or the next paint, does the
    // work.
    void layout() override { needsLayout_ = true; }
    int getColWidth(int col) override { return IntArray(trackSizes(kColumns)).valueOr(col, 0); }
    int getRowHeight(int row) override { return IntArray(trackSizes(kRows)).valueOr(row, 0); }
    int getWidth() override { return sumOf(trackSizes(kColumns)); }
    int getHeight() override { return sumOf(trackSizes(kRows)); }

    void paint(DrawArea* area) override;

private:
    int count(TableDirection direction) const { return countOf(styles_.tracks[direction]); }
    bool contains(int col, int row) const {
        return col >= 0 && col < count(kColumns) && row >= 0 && row < count(kRows);
    }
    // Does no range check, so callers must know that the position exists.
    TableCell*& at(int col, int row) { return grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }

    TableCell* makeCell(TableCell::Role role);
    void cover(const TableCell& extent, TableCell* entry);
    TableCell* trackStyle(TableDirection direction, int index);
    TableCell* insertTrack(TableDirection direction, int index);
    std::vector<TableCell*> cellsFrom(Position first);

    const std::vector<int>& trackSizes(TableDirection direction);
    void fitTracks(TableDirection direction, std::span<TableCell* const> cells);
    int measure(TableCell& cell, TableDirection direction);
    void paintCell(DrawArea& area, TableCell& cell, int x, int y);

    Watch<DrawArea> area_;
    Position position_{0, 0};
    Position offset_{0, 0};
    int alignment_ = kTopLeft;

    TableCell::Styles styles_;
    /// Every box ever handed out: a cell that leaves the grid may still be held by the caller.
    std::vector<std::unique_ptr<TableCell>> owned_;
    // This pointer and the next do not own their boxes; owned_ does.
    TableCell* tableStyle_ = nullptr;
    // Stands in for every uncovered position while painting and never enters the grid.
    TableCell* blankCell_ = nullptr;
    /// Row by row, the cell that covers each position, or null.
    std::vector<std::vector<TableCell*>> grid_;

    // True at first because sizes_ is still empty; trackSizes clears it once both directions are
    // filled.
    bool needsLayout_ = true;
    PerDirection<std::vector<int>> sizes_;
};

QlpMLTableImpl::QlpMLTableImpl(DrawArea* area, int columns, int rows) : area_(area) {
    columns = std::clamp(columns, 0, kMaxTableSide);
    // Rows are limited by what the columns leave of the total number of positions; the lower bound
    // of 1 avoids dividing by zero for a table without columns.
    rows = std::clamp(rows, 0, std::min(kMaxTableSide, kMaxTablePositions / std::max(columns, 1)));
    styles_.tracks[kColumns].resize(static_cast<std::size_t>(columns));
    styles_.tracks[kRows].resize(static_cast<std::size_t>(rows));
    // The list of column styles serves as a model row: it has the right length and is still all
    // null here.
    grid_.assign(static_cast<std::size_t>(rows), styles_.tracks[kColumns]);

    styles_.table = tableStyle_ = makeCell(TableCell::Role::TableStyle);
    tableStyle_->setBackground(kTransparent, kLineColor, 0);
    blankCell_ = makeCell(TableCell::Role::Cell);
}

void QlpMLTableImpl::setPos(int x, int y, int alignment) {
    position_ = {clampCoord(x), clampCoord(y)};
    alignment_ = alignment;
}

TableCell* QlpMLTableImpl::makeCell(TableCell::Role role) {
    // Boxes that only hold styles are given no surface.
    DrawArea* area = role == TableCell::Role::Cell ? area_.get() : nullptr;
    // The count is taken before the new box is added, so boxes are numbered from 0 in the order
    // they are made.
    return owned_.emplace_back(std::make_unique<TableCell>(role, owned_.size(), styles_, area)).get();
}

TextBox* QlpMLTableImpl::setText(int col, int row, const char* text) {
    TextBox* cell = getCell(col, row);
    if (cell) cell->setText(text);
    return cell;
}

// A position inside a spanning cell gives that cell, so setText there changes the whole cell's
// text. An uncovered position gets a new cell of its own.
TextBox* QlpMLTableImpl::getCell(int col, int row) {
    if (!contains(col, row)) return nullptr;
    return at(col, row) ? at(col, row) : setCell(col, row, 1, 1, nullptr);
}

TextBox* QlpMLTableImpl::setCell(int col, int row, int width, int height, const char* text) {
    if (!contains(col, row)) return nullptr;
    const Position start{col, row};
    // Spans are cut to the grid: in 4 columns, a width of 5 from column 2 becomes 2, and a width
    // of 0 becomes 1.
    const Position span{std::clamp(width, 1, count(kColumns) - col), std::clamp(height, 1, count(kRows) - row)};
    TableCell* cell = at(col, row);
    // A cell is reused only where it starts. One that merely reaches over this position is
    // replaced, but stays alive in owned_.
    if (!cell || cell->start != start) cell = makeCell(TableCell::Role::Cell);

    for (int r = row; r < row + span[kRows]; ++r) {
        for (int c = col; c < col + span[kColumns]; ++c) {
            // A touched cell leaves the grid whole, even outside the new extent: placing a single
            // cell in the middle of one that spans three columns leaves both outer positions
            // empty.
            if (const TableCell* touched = at(c, r)) cover(*touched, nullptr);
        }
    }
    // The extent may change only now, because the loop above clears a reused cell by its old start
    // and span.
    cell->start = start;
    cell->span = span;
    cell->setText(text);
    cover(*cell, cell);
    return cell;
}

void QlpMLTableImpl::cover(const TableCell& extent, TableCell* entry) {
    for (std::vector<TableCell*>& row : spannedBy(grid_, extent, kRows)) {
        std::ranges::fill(spannedBy(row, extent, kColumns), entry);
    }
}

// Styles are made on first request, so a null entry means that nobody has asked for this track's
// style yet.
TableCell* QlpMLTableImpl::trackStyle(TableDirection direction, int index) {
    if (index < 0 || index >= count(direction)) return nullptr;
    TableCell*& style = styles_.tracks[direction][static_cast<std::size_t>(index)];
    if (!style) style = makeCell(direction == kColumns ? TableCell::Role::ColumnStyle : TableCell::Role::RowStyle);
    return style;
}

/// Each cell that reaches into the part of the grid that begins at `first`, once.
std::vector<TableCell*> QlpMLTableImpl::cellsFrom(Position first) {
    std::vector<TableCell*> cells;
    for (int row = first[kRows]; row < count(kRows); ++row) {
        for (int col = first[kColumns]; col < count(kColumns); ++col) {
            TableCell* cell = at(col, row);
            // Takes a cell only at its first position inside the region. One that covers columns 1
            // to 3 is found at column 2 when the region begins there, and not again at column 3.
            if (cell && col == std::max(cell->start[kColumns], first[kColumns]) &&
                row == std::max(cell->start[kRows], first[kRows])) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

TableCell* QlpMLTableImpl::insertTrack(TableDirection direction, int index) {
    const int across = count(direction == kColumns ? kRows : kColumns);
    // The saturating product keeps the test valid for large counts. On refusal nothing has been
    // changed yet.
    if (count(direction) == kMaxTableSide || satMul(count(direction) + 1, across) > kMaxTablePositions) return nullptr;
    index = std::clamp(index, 0, count(direction));
    Position first{0, 0};
    first[direction] = index;
    // Collected before the insertion, while the starts and spans still match the grid.
    const std::vector<TableCell*> affected = cellsFrom(first);

    if (direction == kRows) {
        grid_.emplace(grid_.begin() + index, static_cast<std::size_t>(across));
    } else {
        for (std::vector<TableCell*>& row : grid_) row.insert(row.begin() + index, nullptr);
    }
    styles_.tracks[direction].insert(styles_.tracks[direction].begin() + index, nullptr);
    for (TableCell* cell : affected) {
        // A cell that starts at or after the new track moves along; one that begins before it and
        // reaches across grows. With a column inserted at 2, a cell at column 2 moves to 3, and
        // one covering 1 and 2 now covers 1 to 3.
        ++(cell->start[direction] >= index ? cell->start : cell->span)[direction];
        // Fills the gap that the new track cut into a spanning cell; elsewhere the entries are
        // already right.
        cover(*cell, cell);
    }
    layout();
    return trackStyle(direction, index);
}

const std::vector<int>& QlpMLTableImpl::trackSizes(TableDirection direction) {
    if (needsLayout_) {
        const std::vector<TableCell*> cells = cellsFrom({0, 0});
        // Cells cache their laid-out text and may inherit from styles changed since, so they are
        // all made to lay it out again.
        for (TableCell* cell : cells) cell->invalidate();
        // Columns must come first, since measuring heights reads the finished column widths. It
        // reads sizes_ directly, as going through this method before the flag is cleared would
        // recurse.
        fitTracks(kColumns, cells);
        fitTracks(kRows, cells);
        needsLayout_ = false;
    }
    return sizes_[direction];
}

// Works in three steps: fixed sizes, then cells within a single track, then spanning cells, which
// only add what is still lacking.
void QlpMLTableImpl::fitTracks(TableDirection direction, std::span<TableCell* const> cells) {
    std::vector<int> fixed;
    for (const TableCell* style : styles_.tracks[direction]) {
        // From here on 0 means that the track has no fixed size.
        fixed.push_back(style ? std::max(style->fixedSize(direction), 0) : 0);
    }

    std::vector<int> base = fixed;
    for (TableCell* cell : cells) {
        const auto track = static_cast<std::size_t>(cell->start[direction]);
        // A fixed track keeps its size even when its content is larger.
        if (cell->span[direction] == 1 && fixed[track] == 0)
            base[track] = std::max(base[track], measure(*cell, direction));
    }

    sizes_[direction] = base;
    for (TableCell* cell : cells) {
        const std::span<const int> spannedFixed = spannedBy(fixed, *cell, direction);
        // Skips cells handled above and those whose tracks are all fixed, which leave nothing to
        // grow.
        if (spannedFixed.size() == 1 || std::ranges::count(spannedFixed, 0) == 0) continue;
        growSpannedTracks(spannedBy(sizes_[direction], *cell, direction), spannedBy(base, *cell, direction),
                          spannedFixed, measure(*cell, direction));
    }
}

/// The width that a cell would like, or the height that it needs in the width that it got.
int QlpMLTableImpl::measure(TableCell& cell, TableDirection direction) {
    if (direction == kColumns) {
        // Clears the width that an earlier layout or paint left on the cell, so that the content
        // decides again.
        cell.setWidth(0);
        return cell.getWidth();
    }
    const int width = sumOf(spannedBy(sizes_[kColumns], cell, kColumns));
    if (width == 0) return 0;
    // The extra pixel matches the width that paintCell sets, so the text wraps the same way when
    // measured and when painted.
    cell.setSize(width + 1, 0);
    return cell.getHeight();
}

void QlpMLTableImpl::paint(DrawArea* area) {
    if (!area) return;
    // Asking for the width brings the layout up to date, which paintCell relies on when it reads
    // sizes_ directly.
    const int left = position_[kColumns] + offset_[kColumns] - alignOffsetX(getWidth(), alignment_);
    int y = position_[kRows] + offset_[kRows] - alignOffsetY(getHeight(), alignment_);
    for (int row = 0; row < count(kRows); y = satAdd(y, getRowHeight(row++))) {
        int x = left;
        for (int col = 0; col < count(kColumns); x = satAdd(x, getColWidth(col++))) {
            // The blank cell is moved to the current position so that it passes the start test
            // below.
            blankCell_->start = {col, row};
            TableCell& cell = at(col, row) ? *at(col, row) : *blankCell_;
            // A spanning cell is met at every position it covers but painted only at its start.
            if (cell.start == Position{col, row}) paintCell(*area, cell, x, y);
        }
    }
}

void QlpMLTableImpl::paintCell(DrawArea& area, TableCell& cell, int x, int y) {
    const int width = sumOf(spannedBy(sizes_[kColumns], cell, kColumns));
    const int height = sumOf(spannedBy(sizes_[kRows], cell, kRows));
    // Tested before the extra pixel is added, or an empty track would still be painted one pixel
    // wide.
    if (width <= 0 || height <= 0) return;
    // One pixel more, so that neighbours share their border line.
    cell.setSize(width + 1, height + 1);
    cell.setPos(x, y);
    cell.paint(&area);
}

}  // namespace

std::unique_ptr<QlpMLTable> createQlpMLTable(DrawArea* area, int columns, int rows) {
    return std::make_unique<QlpMLTableImpl>(area, columns, rows);
}

}  // namespace qlx

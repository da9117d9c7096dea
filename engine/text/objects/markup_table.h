#pragma once

#include <memory>

#include "engine/base/alignment.h"
#include "engine/text/objects/draw_obj.h"
#include "engine/text/objects/text_box.h"

namespace qlx {

/// A grid of text boxes that sizes its columns and rows from their contents. A cell takes what it leaves unset from the
/// later made of its row and column styles, then from the other, then from the table's style.
///
/// The table owns every box that it returns, and they live as long as it does. Null is returned outside the grid.
class QlpMLTable : public DrawObj {
public:
    /// Puts the point of the table that `alignment` names at (x, y).
    virtual void setPos(int x, int y, int alignment = kTopLeft) = 0;

    /// Inserts an empty column before `col` and returns its style. Cells that span the place grow.
    virtual TextBox* insertCol(int col) = 0;
    virtual TextBox* appendCol() = 0;
    virtual int getColCount() const = 0;
    virtual TextBox* insertRow(int row) = 0;
    virtual TextBox* appendRow() = 0;
    virtual int getRowCount() const = 0;

    /// Sets the text of the cell that covers the position.
    virtual TextBox* setText(int col, int row, const char* text) = 0;
    /// Makes a cell of `width` columns and `height` rows, removing all the cells that it touches.
    virtual TextBox* setCell(int col, int row, int width, int height, const char* text) = 0;
    /// The cell that covers the position, made if there is none.
    virtual TextBox* getCell(int col, int row) = 0;
    virtual TextBox* getColStyle(int col) = 0;
    virtual TextBox* getRowStyle(int row) = 0;
    virtual TextBox* getStyle() = 0;

    /// Has the sizes computed again when they are next needed. Changes to the cells do not do that by themselves.
    virtual void layout() = 0;
    virtual int getColWidth(int col) = 0;
    virtual int getRowHeight(int row) = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;

    /// Moves the table by an offset that the user's `setPos` leaves alone.
    virtual void setOffset(int dx, int dy) = 0;
};

/// An empty table that measures its text on `area`. Negative counts give 0, absurd ones are cut.
std::unique_ptr<QlpMLTable> createQlpMLTable(DrawArea* area, int columns, int rows);

}  // namespace qlx

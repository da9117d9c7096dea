// QlpMLTableXRV: a grid of text boxes.
#include "abc/markup_table.h"

#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::QlpMLTable;

void declare(ClassBuilder<QlpMLTable, abc::DrawObj>& c) {
    c.method<
        "setCell(col as integer, row as integer, width as integer, height as integer, text as string) "
        "as QlpTextBoxXRV">(
        &QlpMLTable::setCell,
        doc("Makes a cell that spans `width` columns and `height` rows from (col, row), counted from 0, with the text "
            "`text`, and returns it; the cells that it touches are removed. Nil outside the grid."));
    c.method<"setText(col as integer, row as integer, text as string) as QlpTextBoxXRV">(
        &QlpMLTable::setText,
        doc("Sets the text, in mark-up, of the cell that covers (col, row) and returns the cell; nil outside the "
            "grid."));
    c.method<"getCell(col as integer, row as integer) as QlpTextBoxXRV">(
        &QlpMLTable::getCell, doc("Returns the cell that covers (col, row), made if there is none; nil outside the "
                                  "grid."));
    c.method<"insertCol(col as integer) as QlpTextBoxXRV">(
        &QlpMLTable::insertCol,
        doc("Inserts an empty column before column `col` and returns its style; cells that span the place grow."));
    c.method<"insertRow(row as integer) as QlpTextBoxXRV">(
        &QlpMLTable::insertRow,
        doc("Inserts an empty row before row `row` and returns its style; cells that span the place grow."));
    c.method<"appendCol as QlpTextBoxXRV">(&QlpMLTable::appendCol,
                                           doc("Adds an empty column at the right and returns its style."));
    c.method<"appendRow as QlpTextBoxXRV">(&QlpMLTable::appendRow,
                                           doc("Adds an empty row at the bottom and returns its style."));
    c.method<"getColStyle(col as integer) as QlpTextBoxXRV">(
        &QlpMLTable::getColStyle,
        doc("Returns the style of column `col`: what its cells leave unset they take from the later made of their "
            "row's and their column's style, then from the other, then from the table's style."));
    c.method<"getRowStyle(row as integer) as QlpTextBoxXRV">(
        &QlpMLTable::getRowStyle, doc("Returns the style of row `row`, which its cells follow as getColStyle says."));
    c.method<"getStyle as QlpTextBoxXRV">(
        &QlpMLTable::getStyle, doc("Returns the table's style, which every cell follows where its row and column "
                                   "styles leave a setting unset."));

    c.method<"layout">(&QlpMLTable::layout,
                       doc("Has the column widths and row heights computed anew when next needed, after cells changed; "
                           "changes to the cells do not do that by themselves."));
    c.method<"setPos(x as integer, y as integer, alignment as integer = 7)">(
        with<Pixels, Pixels, int>(&QlpMLTable::setPos),
        doc("Places the table with the point that `alignment` names at the pixel (x, y): 1 to 9 as on a numeric "
            "keypad, 7 the top-left corner."));
    c.method<"getWidth as integer">(&QlpMLTable::getWidth,
                                    scaledResult | doc("Returns the width of the table in pixels."));
    c.method<"getHeight as integer">(&QlpMLTable::getHeight,
                                     scaledResult | doc("Returns the height of the table in pixels."));
    c.method<"getColWidth(col as integer) as integer">(
        &QlpMLTable::getColWidth, scaledResult | doc("Returns the width of column `col` in pixels."));
    c.method<"getRowHeight(row as integer) as integer">(
        &QlpMLTable::getRowHeight, scaledResult | doc("Returns the height of row `row` in pixels."));
    c.method<"getColCount as integer">(&QlpMLTable::getColCount, doc("Returns the number of columns."));
    c.method<"getRowCount as integer">(&QlpMLTable::getRowCount, doc("Returns the number of rows."));
}

const HostClass kClass("QlpMLTableXRV", "table", declare);

}  // namespace
}  // namespace qlx::plugin

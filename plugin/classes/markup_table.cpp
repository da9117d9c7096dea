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
        "as QlpTextBoxXRV">(&QlpMLTable::setCell);
    c.method<"setText(col as integer, row as integer, text as string) as QlpTextBoxXRV">(&QlpMLTable::setText);
    c.method<"getCell(col as integer, row as integer) as QlpTextBoxXRV">(&QlpMLTable::getCell);
    c.method<"insertCol(col as integer) as QlpTextBoxXRV">(&QlpMLTable::insertCol);
    c.method<"insertRow(row as integer) as QlpTextBoxXRV">(&QlpMLTable::insertRow);
    c.method<"appendCol as QlpTextBoxXRV">(&QlpMLTable::appendCol);
    c.method<"appendRow as QlpTextBoxXRV">(&QlpMLTable::appendRow);
    c.method<"getColStyle(col as integer) as QlpTextBoxXRV">(&QlpMLTable::getColStyle);
    c.method<"getRowStyle(row as integer) as QlpTextBoxXRV">(&QlpMLTable::getRowStyle);
    c.method<"getStyle as QlpTextBoxXRV">(&QlpMLTable::getStyle);

    c.method<"layout">(&QlpMLTable::layout);
    c.method<"setPos(x as integer, y as integer, alignment as integer = 7)">(
        with<Pixels, Pixels, int>(&QlpMLTable::setPos));
    c.method<"getWidth as integer">(&QlpMLTable::getWidth, scaledResult);
    c.method<"getHeight as integer">(&QlpMLTable::getHeight, scaledResult);
    c.method<"getColWidth(col as integer) as integer">(&QlpMLTable::getColWidth, scaledResult);
    c.method<"getRowHeight(row as integer) as integer">(&QlpMLTable::getRowHeight, scaledResult);
    c.method<"getColCount as integer">(&QlpMLTable::getColCount);
    c.method<"getRowCount as integer">(&QlpMLTable::getRowCount);
}

const HostClass kClass("QlpMLTableXRV", "table", declare);

}  // namespace
}  // namespace qlx::plugin

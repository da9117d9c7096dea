// QlpMarkXRV: a line across the plot area at one value of an axis, with its label.
#include "abc/mark.h"

#include "engine/base/line_obj.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Mark;

// Binds the methods that move and style a mark, whose line, label and axis tick are coloured
// separately but fall back on the line's colour. getLine gives out the line itself as a boundary
// for a fill between lines.
void declare(ClassBuilder<Mark, abc::TextBox>& c) {
    c.method<"setValue(value as double)">(&Mark::setValue, doc("Moves the mark to `value` on its axis."));
    c.method<"setDrawOnTop(b as boolean)">(
        &Mark::setDrawOnTop,
        doc("Draws the mark's line in front of the layers (True, the default) or behind them, in front of the "
            "grid."));
    c.method<"setLineWidth(width as integer)">(
        with<Pixels>(&Mark::setLineWidth),
        doc("Sets the width in pixels of the mark's line across the plot area, 1 by default; 0 leaves the line out and "
            "keeps the tick and the label."));
    // Two signatures share one member. The integer form may stop after `lineColor`, leaving -1 for
    // the other two, so label and tick follow the line; the color form has no defaults and needs
    // three arguments.
    c.method<"setMarkColor(lineColor as integer, textColor as integer = -1, tickColor as integer = -1)",
             "setMarkColor(lineColor as color, textColor as color, tickColor as color)">(
        &Mark::setMarkColor,
        doc("Sets the colours of the mark's line, of its label (-1 for `lineColor`) and of its tick on the axis (-1 "
            "for `lineColor`)."));
    c.method<"getLine as QlpLineObjXRV">(&Mark::getLine,
                                         doc("Returns the mark's line, for addInterLineLayer to fill against."));
}

const HostClass kClass("QlpMarkXRV", "mark", declare);

}  // namespace
}  // namespace qlx::plugin

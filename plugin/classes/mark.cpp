// QlpMarkXRV: a line across the plot area at one value of an axis, with its label.
#include "abc/mark.h"

#include "engine/base/line_obj.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Mark;

void declare(ClassBuilder<Mark, abc::TextBox>& c) {
    c.method<"setValue(value as double)">(&Mark::setValue);
    c.method<"setDrawOnTop(b as boolean)">(&Mark::setDrawOnTop);
    c.method<"setLineWidth(width as integer)">(with<Pixels>(&Mark::setLineWidth));
    c.method<"setMarkColor(lineColor as integer, textColor as integer = -1, tickColor as integer = -1)",
             "setMarkColor(lineColor as color, textColor as color, tickColor as color)">(&Mark::setMarkColor);
    c.method<"getLine as QlpLineObjXRV">(&Mark::getLine);
}

const HostClass kClass("QlpMarkXRV", "mark", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpLineXRV: a free line on a chart.
#include "abc/line.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::QlpLine;

// Exposes the setters of a free line. The four coordinates and the width enter as Pixels, whereas
// the colour goes to the member without a `with` list, being a code and not a length. kClass takes
// this function.
void declare(ClassBuilder<QlpLine, abc::DrawObj>& c) {
    c.method<"setPos(x1 as integer, y1 as integer, x2 as integer, y2 as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&QlpLine::setPos),
        doc("Places the line from the pixel (x1, y1) to (x2, y2) of the chart."));
    c.method<"setWidth(w as integer)">(with<Pixels>(&QlpLine::setWidth), doc("Sets the line's width in pixels."));
    c.method<"setColor(c as integer|color)">(&QlpLine::setColor, tag(",setColorC") | doc("Sets the line's colour."));
}

const HostClass kClass("QlpLineXRV", "line", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpDrawObjXRV: anything that a chart draws in z-order.
#include "abc/draw_obj.h"

#include "plugin/classes/draw_area_arguments.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::DrawObj;

void declare(ClassBuilder<DrawObj>& c) {
    c.emptyConstructor();
    c.method<"setZOrder(z as integer)">(&DrawObj::setZOrder);
    c.method<"paint(d as QlpDrawAreaXRV)">(with<RequiredDrawArea>(&DrawObj::paint));
}

const HostClass kClass("QlpDrawObjXRV", "drawobj", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpLineObjXRV: the line of a layer or mark, on its way to `addInterLineLayer`. It has no wrapper: rows take and
// return the engine's `LineObj*`.
#include "engine/base/line_obj.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

void declare(ClassBuilder<LineObj>& c) {
    c.emptyConstructor();
}

const HostClass kClass("QlpLineObjXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

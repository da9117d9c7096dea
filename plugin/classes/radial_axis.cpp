// QlpRadialAxisXRV: the axis along the radius of a polar chart, with the members of QlpAxisXRV and none of its own.
#include "abc/axis.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

void declare(ClassBuilder<abc::Axis, abc::Axis>& /*c*/) {}

const HostClass kClass("QlpRadialAxisXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

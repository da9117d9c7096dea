/*
 * Passes series between classes as `QlpArrayXRV` objects backed by `abc::ArrayMath`: one function
 * wraps values, the other reads the calculator's result.
 */
#include "plugin/runtime/array_object.h"

#include "abc/array_math.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {

ObjectRef NewArrayMathXRV(DoubleArray values) {
    DebugTrace("NewArrayMathXRV");
    return values.empty() ? ObjectRef() : newObject("QlpArrayXRV", std::make_unique<abc::ArrayMath>(values));
}

DoubleArray valuesOf(const AnyObject& array) {
    // The cast must name the same type as the `wrapperType` asked for.
    auto* calculator = static_cast<abc::ArrayMath*>(array.wrapper(wrapperType<abc::ArrayMath>));
    return calculator ? calculator->result() : DoubleArray();
}

}  // namespace qlx::plugin

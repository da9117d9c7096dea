// `QlpArrayXRV` as the form in which series pass between classes.
#pragma once

#include "engine/base/arrays.h"
#include "plugin/runtime/object.h"

namespace qlx::plugin {

/// A new `QlpArrayXRV` with a copy of the values; nil for none.
ObjectRef NewArrayMathXRV(DoubleArray values);

/// The current values of a `QlpArrayXRV`, valid until it changes. Empty for nil and for one that is not initialised.
DoubleArray valuesOf(const AnyObject& array);

}  // namespace qlx::plugin

#pragma once

#include "engine/base/arrays.h"

namespace qlx {

/// The fractional index of a value in an ascending series, limited to the series; -1 when that is empty.
double bSearch(DoubleArray values, double value);

}  // namespace qlx

#include "abc/functions.h"

#include <algorithm>

#include "engine/base/calendar.h"
#include "engine/base/numeric.h"
#include "engine/base/symbol_codes.h"

namespace abc {
namespace {

/// A symbol code whose parameter is a fraction of 0 to 1, in 12 bits above the low 12.
int withFraction(qlx::ShapeNumber shape, double fraction) {
    return qlx::roundToInt(std::clamp(fraction, 0.0, 1.0) * 4095) << 12 | shape;
}

}  // namespace

int CrossShape(double width) {
    return withFraction(qlx::kCrossShape, width);
}

int Cross2Shape(double width) {
    return withFraction(qlx::kCross2Shape, width);
}

int getChartWeekDay(double time) {
    return qlx::truncToInt(time / qlx::kSecondsPerDay + 1) % 7;
}

}  // namespace abc

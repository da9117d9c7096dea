/*
 * Gives ArrayMath copies of their own: a copy is a new calculator that starts from the current
 * result of the other.
 */
#include "abc/array_math.h"

#include <utility>

#include "abc/array_math_flat.h"

namespace abc {
namespace {

DoubleArray seriesOf(qlx::ArrayMath* calculator) {
    DoubleArray series;
    qlx::ArrayMath_result(calculator, &series.data, &series.len);
    return series;
}

}  // namespace

ArrayMath::ArrayMath(const ArrayMath& other) : ArrayMath(seriesOf(other.view_)) {}

ArrayMath& ArrayMath::operator=(const ArrayMath& other) {
    // Copying before swapping leaves this object unchanged if the copy throws, and makes
    // self-assignment work. view_ and ownership_ must move together.
    ArrayMath copy(other);
    std::swap(view_, copy.view_);
    std::swap(ownership_, copy.ownership_);
    return *this;
}

}  // namespace abc

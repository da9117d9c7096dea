#include "engine/base/arrays.h"

#include "engine/base/numeric.h"

namespace qlx {

double arrayMin(DoubleArray values) {
    double smallest = NoValue;
    for (const double value : values) {
        if (value < smallest) smallest = value;
    }
    return smallest;
}

double arrayMax(DoubleArray values) {
    double largest = -NoValue;
    for (const double value : values) {
        if (value > largest && value != NoValue) largest = value;
    }
    return largest;
}

void replaceNaN(std::span<double> values, double replacement) {
    for (double& value : values) {
        if (std::isnan(value)) value = replacement;
    }
}

std::vector<double> copyWithoutNaN(DoubleArray values) {
    std::vector<double> copy = values.toVector();
    replaceNaN(copy, NoValue);
    return copy;
}

}  // namespace qlx

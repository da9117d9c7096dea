#include "engine/chart/scale/scale_mapping.h"

#include <cmath>

namespace qlx {

ScaleMapping ScaleMapping::linear(ScaleRange ends) {
    constexpr double kWidening = 0.00001;
    if (ends.min == ends.max) ends = {ends.min - kWidening, ends.max + kWidening};
    const double span = ends.max - ends.min;
    if (std::isfinite(span)) return {false, ends, 1 / span};
    return {false, ends, 1 / (ends.max * 0.5 - ends.min * 0.5), true};
}

bool ScaleMapping::halvesEnds(ScaleRange ends) {
    return std::isinf(ends.max - ends.min) && std::isfinite(ends.min) && std::isfinite(ends.max);
}

ScaleMapping ScaleMapping::logarithmic(ScaleRange ends) {
    constexpr double kBelow = 0.99999;
    constexpr double kAbove = 1.00001;
    if (ends.min == ends.max) ends = {ends.min * kBelow, ends.max * kAbove};
    return {true, ends, 1 / std::log(ends.max / ends.min)};
}

double ScaleMapping::toRelative(double value) const {
    if (!isLog_) return (halved_ ? value * 0.5 - ends_.min * 0.5 : value - ends_.min) * factor_;
    const double ratio = value / ends_.min;
    if (ratio <= 0) return factor_ < 0 ? 1 : 0;
    return std::log(ratio) * factor_;
}

double ScaleMapping::fromRelative(double fraction) const {
    const double distance = fraction / factor_;
    if (isLog_) return std::exp(distance) * ends_.min;
    return halved_ ? (ends_.min * 0.5 + distance) * 2 : ends_.min + distance;
}

}  // namespace qlx

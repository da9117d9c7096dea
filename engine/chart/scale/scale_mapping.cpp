#include "engine/chart/scale/scale_mapping.h"

#include <cmath>

namespace qlx {

ScaleMapping ScaleMapping::linear(ScaleRange ends) {
    constexpr double kWidening = 0.00001;
    if (ends.min == ends.max) ends = {ends.min - kWidening, ends.max + kWidening};
    const double unit = std::isfinite(ends.max - ends.min) ? 1 : 0.5;
    return {false, ends, 1 / (ends.max * unit - ends.min * unit), unit};
}

ScaleMapping ScaleMapping::logarithmic(ScaleRange ends) {
    constexpr double kBelow = 0.99999;
    constexpr double kAbove = 1.00001;
    if (ends.min == ends.max) ends = {ends.min * kBelow, ends.max * kAbove};
    return {true, ends, 1 / std::log(ends.max / ends.min)};
}

double ScaleMapping::toRelative(double value) const {
    if (!isLog_) return (value * unit_ - ends_.min * unit_) * factor_;
    const double ratio = value / ends_.min;
    if (ratio <= 0) return factor_ < 0 ? 1 : 0;
    return std::log(ratio) * factor_;
}

double ScaleMapping::fromRelative(double fraction) const {
    const double distance = fraction / factor_;
    return isLog_ ? std::exp(distance) * ends_.min : (ends_.min * unit_ + distance) / unit_;
}

}  // namespace qlx

#include "engine/chart/scale/auto_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/chart/scale/tick_generator.h"

namespace qlx {
namespace {

/// Leaves room to extend and round a range without overflow. Dates end there; farther data of other kinds is scaled
/// by `kFarScale` on the way, a power of ten, so that steps of 1, 2 and 5 stay such.
constexpr double kLargestEnd = 1e307;
constexpr double kFarScale = 1e10;
/// Leaves room to divide a logarithmic range without reaching zero.
constexpr double kSmallestLogEnd = 1e-300;

double limitEnd(ScaleKind kind, double end) {
    const double largest = kind == ScaleKind::kDate ? kLargestEnd : std::numeric_limits<double>::max();
    return std::isnan(end) ? 0 : std::clamp(end, -largest, largest);
}

bool isFar(ScaleRange data) {
    return std::max(std::abs(data.min), std::abs(data.max)) > kLargestEnd;
}

/// Gives both ends the sign of the one that is larger in magnitude.
ScaleRange keepOneSign(ScaleRange range) {
    if ((range.min < 0) == (range.max < 0)) return range;
    double& negative = range.min < 0 ? range.min : range.max;
    double& other = range.min < 0 ? range.max : range.min;
    if (-negative > other) {
        other = negative / kLogRangeForZero;
    } else {
        negative = other / kLogRangeForZero;
    }
    return range;
}

bool isUsable(ScaleKind kind, ScaleRange range) {
    if (!std::isfinite(range.max - range.min)) return false;
    return kind != ScaleKind::kLog || (range.min > 0 && range.max > 0);
}

AutoScale scaleByKind(const TickScale& scale, ScaleRange data, TickCounts counts) {
    switch (scale.kind) {
        case ScaleKind::kDate: return dateAutoScale(scale, datePrePass(scale, data), counts);
        case ScaleKind::kLog: return logAutoScale(scale, logPrePass(scale, data), counts);
        default: return linearAutoScale(scale, linearPrePass(scale, data), counts);
    }
}

AutoScale scaleAscending(const TickScale& scale, ScaleRange data, TickCounts counts) {
    AutoScale result = scaleByKind(scale, data, counts);
    if (isUsable(scale.kind, result.range)) return result;
    // The arithmetic left the range of a double, so the data's own ends must do.
    if (scale.kind == ScaleKind::kLog) {
        data = {std::max(data.min, kSmallestLogEnd), std::max(data.max, kSmallestLogEnd)};
    }
    return {data, {{data.min, data.max}, {}}};
}

/// The scale of far data is that of the data nearer by `kFarScale`, taken back out; an end rounded beyond the largest
/// double stops there. The ends may lie farther apart than the largest double.
AutoScale scaleFarData(const TickScale& scale, ScaleRange data, TickCounts counts) {
    TickScale near = scale;
    near.minTickInc /= kFarScale;
    AutoScale result = autoScaleDispatch(near, {data.min / kFarScale, data.max / kFarScale}, counts);
    result.range = {limitEnd(scale.kind, result.range.min * kFarScale),
                    limitEnd(scale.kind, result.range.max * kFarScale)};
    multiply(result.ticks, kFarScale);
    return result;
}

}  // namespace

AutoScale autoScaleDispatch(const TickScale& scale, ScaleRange data, TickCounts counts) {
    data = {limitEnd(scale.kind, data.min), limitEnd(scale.kind, data.max)};
    if (isFar(data)) return scaleFarData(scale, data, counts);
    if (scale.kind == ScaleKind::kLog) data = keepOneSign(data);
    if (scale.kind == ScaleKind::kDate) data = {std::max(data.min, 0.0), std::max(data.max, 0.0)};

    const bool negated = scale.kind == ScaleKind::kLog && (data.min < 0 || data.max < 0);
    if (negated) data = {-data.min, -data.max};
    const bool swapped = data.min > data.max;
    if (swapped) std::swap(data.min, data.max);

    AutoScale result = scaleAscending(scale, data, counts);
    if (swapped) std::swap(result.range.min, result.range.max);
    if (negated) {
        result.range = {-result.range.min, -result.range.max};
        negate(result.ticks);
    }
    return result;
}

ScaleRange widenSingleValue(ScaleRange data) {
    constexpr double kTopForZero = 100;
    if (data.min != data.max) return data;
    if (data.min == 0) return {0, kTopForZero};
    const double half = std::abs(data.min * 0.5);
    return {data.min - half, data.max + half};
}

}  // namespace qlx

/*
 * Converts between axis values, fractions of the scale and pixel distances from the axis origin.
 * An axis without a partner answers from its own mapping. One that follows a partner converts the
 * value to the partner's units, asks it, and converts any value that comes back. Direction, indent
 * and margins are not part of the fraction; they are applied between fraction and pixel.
 */
#include <algorithm>
#include <cmath>

#include "engine/chart/axis/axis_impl.h"

namespace qlx {
namespace {

/// What an indented axis keeps free at each end, in axis units.
constexpr double kIndent = 0.5;

}  // namespace

/// Axes may follow each other in a ring. A question that comes round to its asker gets `answerInRing`.
template <class Result, class Question>
Result AxisImpl::askPartner(Result answerInRing, Question question) const {
    // Needs `partner_.axis` to be set. If A and B follow each other, A asks B, B asks A, and A
    // gives the fallback, which ends the recursion.
    if (askingPartner_) return answerInRing;
    askingPartner_ = true;
    const Result answer = question(*partner_.axis);
    askingPartner_ = false;
    return answer;
}

ScaleMode AxisImpl::getScaleType() const {
    if (partner_.axis) return askPartner(ScaleMode::kLinear, [](const Axis& other) { return other.getScaleType(); });
    return isScaleOpen(getScaleMode()) ? scaleModeOf(tickScale_.kind) : scaleMode_;
}

// A reversed axis without a partner gives its larger end here, so code that needs an ordered range
// must sort the two ends.
double AxisImpl::getMinValue() const {
    if (partner_.axis) return askPartner(0.0, [&](const Axis& other) { return partner_.toOwn(other.getMinValue()); });
    return reversed_ ? mapping_.ends().max : mapping_.ends().min;
}

double AxisImpl::getMaxValue() const {
    if (partner_.axis) return askPartner(0.0, [&](const Axis& other) { return partner_.toOwn(other.getMaxValue()); });
    return reversed_ ? mapping_.ends().min : mapping_.ends().max;
}

double AxisImpl::toRelative(double value) const {
    if (!partner_.axis) return mapping_.toRelative(value);
    return askPartner(0.0, [&](const Axis& other) { return other.toRelative(partner_.fromOwn(value)); });
}

double AxisImpl::fromRelative(double fraction) const {
    if (!partner_.axis) return mapping_.fromRelative(fraction);
    return askPartner(0.0, [&](const Axis& other) { return partner_.toOwn(other.fromRelative(fraction)); });
}

/// Half a unit is nothing beside ends that lie farther apart than the largest double.
bool AxisImpl::indentsEnds() const {
    return isIndented() && std::isfinite(span());
}

double AxisImpl::valueToPixel(double value) const {
    if (partner_.axis && !partner_.scaleOnly && !painter_.colorAxisMode) {
        return askPartner(0.0, [&](const Axis& other) { return other.valueToPixel(partner_.fromOwn(value)); });
    }
    // Reached with a partner too, when only its scale is shared: the fraction is then the
    // partner's, but length and margins are this axis's own.
    double fraction = AxisImpl::toRelative(value);
    if (reversed_) fraction = 1 - fraction;
    if (indentsEnds()) {
        const double units = span();
        // With linear ends 0 and 4 and 100 usable pixels, value 0 becomes 0.5 / 5, pixel 10, and
        // value 4 becomes 4.5 / 5, pixel 90.
        fraction = (units * fraction + kIndent) / (units + 2 * kIndent);
    }
    return usableLength() * fraction + bottomMargin_;
}

double AxisImpl::toValue(double pixel) const {
    // Undoes margin, indent and direction in the opposite order to `valueToPixel`.
    double fraction = (pixel - bottomMargin_) / usableLength();
    if (indentsEnds()) {
        const double units = span();
        fraction = ((units + 2 * kIndent) * fraction - kIndent) / units;
    }
    return fromRelative(reversed_ ? 1 - fraction : fraction);
}

int AxisImpl::getCoor(double value) const {
    const double pixel = valueToPixel(value);
    // Vertical distances are subtracted from the y origin, so a half goes down here: 2.5 gives 2.
    return isVertical() ? ceilToInt(pixel - 0.5) : roundToInt(pixel);
}

bool AxisImpl::isInRange(double value) const {
    constexpr double kTolerance = 1e-4;
    const double first = getMinValue();
    const double last = getMaxValue();
    const double indent = isIndented() ? kIndent : 0;
    const double low = std::min(first, last) - indent;
    const double high = std::max(first, last) + indent;
    // Absorbs rounding errors in proportion to the range: indented ends 0 and 4 give -0.5 to 4.5,
    // with 0.0005 of slack on each side.
    const double slack = (high - low) * kTolerance;
    return value >= low - slack && value <= high + slack;
}

double AxisImpl::inAxisUnits(double offset) const {
    constexpr double kLeastMultiple = 1e194;
    constexpr double kLargestMultiple = 1e206;
    const bool inTickSteps = std::abs(offset) >= kLeastMultiple && std::abs(offset) <= kLargestMultiple;
    // Offsets in this huge band are multiples of `kTickInc`: 0.5 * `kTickInc` with major ticks 20
    // apart gives 10. Others are already in axis units.
    return inTickSteps ? offset / kTickInc * tickInc_ : offset;
}

double AxisImpl::getTickOffset() const {
    if (!sharesPartnerTicks()) return inAxisUnits(tickOffset_);
    // An offset is a distance, so the slope applies but the intercept does not.
    return askPartner(0.0, [&](const Axis& other) { return other.getTickOffset() * partner_.slope; });
}

double AxisImpl::getLabelOffset() const {
    if (!sharesPartnerTicks()) return inAxisUnits(labelOffset_);
    return askPartner(0.0, [&](const Axis& other) { return other.getLabelOffset() * partner_.slope; });
}

// Finds the end label whose outer side loses its tick when ticks are shifted by exactly half a
// unit; `tickValues` adds a tick there. Otherwise gives `NoValue`.
double AxisImpl::offsetEdgeValue() const {
    const double offset = getTickOffset();
    if (!isIndented() || std::abs(offset) != kIndent) return NoValue;
    return offset > 0 ? std::min(getMinValue(), getMaxValue()) : std::max(getMinValue(), getMaxValue());
}

}  // namespace qlx

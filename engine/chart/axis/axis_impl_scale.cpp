/*
 * Decides the range and ticks of an axis: from explicit limits, from evenly spread labels, from
 * data, or from another axis that it follows. Setters with two usable limits and a tick increment
 * other than 0 fix the mapping at once; otherwise they store the limits, and `scaleFromData`
 * completes the scale later. A following axis gets its ticks or labels in `scaleFromPartner`,
 * which scales the partner first. All these paths share the mapping, the scale mode and the label
 * map, and new ticks enter the label map through `setTickValues` or directly as entries.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/chart/axis/axis_impl.h"
#include "engine/chart/scale/auto_scale.h"
#include "engine/chart/scale/fixed_ticks.h"
#include "engine/text/format/value_formatter.h"

namespace qlx {
namespace {

/// A limit that no scale could end at counts as left open.
std::optional<double> givenLimit(double limit) {
    if (limit == NoValue || !std::isfinite(limit)) return std::nullopt;
    return limit;
}

bool leavesScaleOpen(double lowerLimit, double upperLimit, double majorTickInc) {
    // An increment of 0 leaves the scale open even when both limits are given: 0 and 100 then act
    // as the data range for automatic scaling.
    return !givenLimit(lowerLimit) || !givenLimit(upperLimit) || majorTickInc == 0;
}

bool haveOneSign(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

ScaleKind kindForValues(ScaleRange range) {
    // Both ends must be dates; a single one leaves the scale linear.
    return isDateValue(range.min) && isDateValue(range.max) ? ScaleKind::kDate : ScaleKind::kLinear;
}

}  // namespace

void AxisImpl::setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) {
    tickScale_.setExtensions(topExtension, bottomExtension, zeroAffinity);
    scaleMode_ = ScaleMode::kAutomatic;
}

void AxisImpl::setDefaultAutoScale(double topExtension, double bottomExtension, double zeroAffinity) {
    // Only the fallbacks change, so the scale mode stays as it is, unlike in `setAutoScale`.
    tickScale_.topExtension.fallback = topExtension;
    tickScale_.bottomExtension.fallback = bottomExtension;
    tickScale_.zeroAffinity.fallback = zeroAffinity;
}

void AxisImpl::setRounding(bool roundMin, bool roundMax) {
    tickScale_.roundMin.own = roundMin;
    tickScale_.roundMax.own = roundMax;
}

void AxisImpl::setDefaultRounding(bool roundMin, bool roundMax) {
    tickScale_.roundMin.fallback = roundMin;
    tickScale_.roundMax.fallback = roundMax;
}

void AxisImpl::setTickDensity(int majorTickSpacing, int minorTickSpacing) {
    majorTickSpacing_ = majorTickSpacing;
    minorTickSpacing_ = minorTickSpacing;
}

void AxisImpl::setKindAndFormat(ScaleKind kind, const char* formatString) {
    tickScale_.kind = kind;
    if (!isEmptyText(formatString)) setLabelFormat(formatString);
}

void AxisImpl::openScale(ScaleKind kind, double lowerLimit, double upperLimit) {
    lowerLimit_ = givenLimit(lowerLimit);
    upperLimit_ = givenLimit(upperLimit);
    // Limits in descending order ask for a reversed axis: 100 and 0 are stored as 0 and 100, and
    // the direction flips. The stored limits stay ascending, which `scaleFromData` relies on when
    // it compares them.
    if (lowerLimit_ && upperLimit_ && lowerLimit > upperLimit) {
        std::swap(lowerLimit_, upperLimit_);
        reversed_ = !reversed_;
    }
    tickScale_.kind = kind;
    // A fixed end is never extended.
    setAutoScale(upperLimit_ ? 0 : NoValue, lowerLimit_ ? 0 : NoValue, NoValue);
}

void AxisImpl::fixScale(ScaleMode mode, ScaleRange range) {
    // Only a logarithmic scale has a mapping of its own; dates are mapped linearly.
    mapping_ = mode == ScaleMode::kLog ? ScaleMapping::logarithmic(range) : ScaleMapping::linear(range);
    scaleMode_ = mode;
}

void AxisImpl::setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) {
    if (leavesScaleOpen(lowerLimit, upperLimit, majorTickInc)) {
        openScale(ScaleKind::kLinear, lowerLimit, upperLimit);
        // Zero cannot lie on the open side when that side leads away from it. A lower limit of 20
        // switches the affinity off; a lower limit of -5 does not, as the open upper end may still
        // be drawn to 0.
        const bool zeroSideIsFixed =
            (lowerLimit_ && upperLimit_) || (lowerLimit_ && *lowerLimit_ >= 0) || (upperLimit_ && *upperLimit_ <= 0);
        if (zeroSideIsFixed) tickScale_.zeroAffinity.own = 0;
        return;
    }
    const ScaleRange range{lowerLimit, upperLimit};
    fixScale(ScaleMode::kLinear, range);
    // Without a valid increment the range is fixed all the same, but no ticks are added.
    if (!isValidValue(majorTickInc)) return;
    if (const auto ticks = fixedLinearTicks(range, {majorTickInc, minorTickInc}, tickScale_.roundsMin())) {
        setTickValues(*ticks);
    }
}

void AxisImpl::setLogScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) {
    if (leavesScaleOpen(lowerLimit, upperLimit, majorTickInc)) {
        openScale(ScaleKind::kLog, lowerLimit, upperLimit);
        // A logarithmic scale cannot contain zero, so nothing may pull it there.
        tickScale_.zeroAffinity.own = 0;
        return;
    }
    // Limits of different sign, or a limit of 0, have no logarithmic scale between them; the call
    // then changes nothing.
    if (!haveOneSign(lowerLimit, upperLimit)) return;
    const ScaleRange range{lowerLimit, upperLimit};
    fixScale(ScaleMode::kLog, range);
    if (!isValidValue(majorTickInc) || majorTickInc < 0) return;
    if (const auto ticks = fixedLogTicks(range, {majorTickInc, minorTickInc}, tickScale_.roundsMin())) {
        setTickValues(*ticks);
    }
}

void AxisImpl::setDateScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) {
    if (leavesScaleOpen(lowerLimit, upperLimit, majorTickInc)) {
        openScale(ScaleKind::kDate, lowerLimit, upperLimit);
        return;
    }
    const ScaleRange range{lowerLimit, upperLimit};
    fixScale(ScaleMode::kDate, range);
    if (!isValidValue(majorTickInc)) return;
    if (const auto ticks = fixedDateTicks(range, {majorTickInc, minorTickInc}, tickScale_.roundsMin())) {
        setTickValues(*ticks);
    }
}

void AxisImpl::spreadLabels(ScaleMode mode, ScaleRange range, StringArray labels) {
    // Checked before anything changes, so that an infinite or NaN end leaves the old scale and
    // labels in place.
    if (!std::isfinite(range.min) || !std::isfinite(range.max)) return;
    fixScale(mode, range);
    labels_.clear();
    // At least one interval avoids a division by zero for a single label, which then stands at the
    // lower end. Five labels over 0 to 100 make four intervals and stand at 0, 25, 50, 75 and 100.
    const int intervals = std::max(1, labels.len - 1);
    const double span = range.max - range.min;
    const auto linearAt = [&](int i) {
        // Ends farther apart than the largest double are walked over their halves.
        return std::isfinite(span) ? range.min + i * span / intervals
                                   : interpolate(range.min, range.max, static_cast<double>(i) / intervals);
    };
    for (int i = 0; i < labels.len; ++i) {
        // Logarithmic labels are spaced by equal ratios: four labels from 1 to 1000 stand at 1,
        // 10, 100 and 1000.
        const double position =
            mode == ScaleMode::kLog ? timesExp(range.min, i * logRatio(range.max, range.min) / intervals) : linearAt(i);
        addLabel(position, labels[i]);
    }
}

void AxisImpl::setLinearScale(double lowerLimit, double upperLimit, StringArray labels) {
    spreadLabels(ScaleMode::kLinear, {lowerLimit, upperLimit}, labels);
}

void AxisImpl::setLogScale(double lowerLimit, double upperLimit, StringArray labels) {
    if (haveOneSign(lowerLimit, upperLimit)) spreadLabels(ScaleMode::kLog, {lowerLimit, upperLimit}, labels);
}

void AxisImpl::setDateScale(double lowerLimit, double upperLimit, StringArray labels) {
    spreadLabels(ScaleMode::kDate, {lowerLimit, upperLimit}, labels);
}

void AxisImpl::follow(ScaleMode mode, Axis* axis, double slope, double intercept) {
    // The axis itself, null, or an axis of another class counts as no partner; an existing link is
    // then dissolved.
    AxisImpl* partner = axis == this ? nullptr : dynamic_cast<AxisImpl*>(axis);
    Watch<AxisImpl> watched(partner);  // before the link, as it may ask for memory
    // This may throw, so it comes before any change to the partner fields or the mode.
    linkToPartner(partner);
    partner_.axis = std::move(watched);
    partner_.slope = slope;
    partner_.intercept = intercept;
    scaleMode_ = mode;
}

void AxisImpl::linkToPartner(AxisImpl* partner) {
    AxisImpl* const old = partner_.axis.get();
    if (partner == old) return;
    // This axis leaves the partner that it follows now: the chains through it after the link go on to the new one.
    if (old) {
        try {
            follows_.unlink(old->follows_);
        } catch (...) {
            // The link may be gone: the axis follows none rather than one that the chains no longer count.
            partner_.axis = nullptr;
            throw;
        }
    }
    if (!partner) return;
    // Where the new link is refused, or memory runs out, the old one stands again, or the axis follows none.
    const auto restore = [&] {
        try {
            // The old link was accepted before, so it is restored without a practical limit on the
            // chain's length.
            if (old) follows_.linkWithin(old->follows_, std::numeric_limits<int>::max());
        } catch (...) {
            partner_.axis = nullptr;
            throw;
        }
    };
    int length = 0;
    try {
        length = follows_.linkWithin(partner->follows_, kMaxAxisChain);
    } catch (...) {
        restore();
        throw;
    }
    // A length above the limit means that the link was refused, so the old state is restored
    // before the refusal is reported.
    if (length <= kMaxAxisChain) return;
    restore();
    refuseAbove<std::length_error>({"A chain", length, "synchronised axes", kMaxAxisChain});
}

void AxisImpl::syncAxis(Axis* axis, double slope, double intercept) {
    // Linking comes first: if it throws, `scaleOnly` keeps its old value.
    follow(ScaleMode::kSynchronised, axis, slope, intercept);
    partner_.scaleOnly = false;
}

void AxisImpl::syncScale(Axis* axis, double slope, double intercept) {
    follow(ScaleMode::kSynchronised, axis, slope, intercept);
    partner_.scaleOnly = true;
}

void AxisImpl::copyAxis(Axis* axis) {
    follow(ScaleMode::kCopied, axis, 1, 0);
}

ScaleMode AxisImpl::getScaleMode() const {
    const bool follows = scaleMode_ == ScaleMode::kSynchronised || scaleMode_ == ScaleMode::kCopied;
    // An axis set to follow but left without a partner reports itself as automatic, so callers
    // treat it as scaling on its own.
    return follows && !partner_.axis ? ScaleMode::kAutomatic : scaleMode_;
}

bool AxisImpl::labelsStandInARow() const {
    // Text turned by half a circle takes the same room, so angles are compared modulo 180: 270
    // counts as 90.
    const double textAngle = std::fmod(std::abs(painter_.labelStyle.getFontAngle()), 180);
    const double angle = painter_.angle;
    // Radii within 60 degrees of angle 0 or 180 are treated like vertical axes. On these, labels
    // follow one another in a row when the text is turned to within about 15 degrees of 90; on
    // other axes, when it is nearly level.
    const bool steepRadius =
        painter_.side == kSideRadial && (angle <= 60 || angle >= 300 || (angle >= 120 && angle <= 240));
    if (isVertical() || steepRadius) return textAngle >= 75.1 && textAngle <= 104.9;
    return textAngle < 15 || textAngle > 165;
}

int AxisImpl::defaultTickSpacing() const {
    // Stacked labels need room for their height only, while labels in a row need room for their
    // width.
    constexpr int kForStackedLabels = 20;
    constexpr int kForLabelsInARow = 50;
    return labelsStandInARow() ? kForLabelsInARow : kForStackedLabels;
}

int AxisImpl::majorTickSpacing() const {
    return majorTickSpacing_ > 0 ? majorTickSpacing_ : defaultTickSpacing();
}

TickCounts AxisImpl::tickCounts() const {
    return tickCountsFor(usableLength(), majorTickSpacing(), minorTickSpacing_);
}

void AxisImpl::setTickValues(const Ticks& ticks) {
    // The increment is the distance between the first two ticks, whatever their direction; fewer
    // than two ticks give 0.
    tickInc_ = ticks.major.size() >= 2 ? std::abs(ticks.major[1] - ticks.major[0]) : 0;
    labels_.addTicks(ticks);
}

void AxisImpl::scaleFromData(double dataMin, double dataMax) {
    // A given limit replaces that end of the data: with a lower limit of 0, data from 12 to 87 is
    // scaled as 0 to 87.
    const ScaleRange data{lowerLimit_.value_or(dataMin), upperLimit_.value_or(dataMax)};
    // Without usable data the scale stays as it was, but the label texts are still filled in
    // below.
    if (isScaleOpen(getScaleMode()) && data.min <= data.max && data.min != NoValue && data.max != NoValue) {
        // The kind is stored, so a later call does not decide it again from other data.
        if (tickScale_.kind == ScaleKind::kUndecided) tickScale_.kind = kindForValues(data);
        const AutoScale scale = autoScaleDispatch(tickScale_, data, tickCounts());
        fixScale(scaleModeOf(tickScale_.kind), scale.range);
        setTickValues(scale.ticks);
    }
    fillLabelTexts();
}

void AxisImpl::scaleFromPartner() {
    // The flag is set before the recursion, so an axis is handled once however many others follow
    // it.
    if (std::exchange(partnerScaled_, true) || !partner_.axis) return;
    partner_.axis->scaleFromPartner();
    if (scaleMode_ == ScaleMode::kCopied) {
        copyPartnerLabels();
        return;
    }
    if (sharesPartnerTicks()) {
        copyPartnerTicks();
    } else {
        autoTicksForRange();
    }
    fillLabelTexts();
}

void AxisImpl::copyPartnerLabels() {
    // Labels that this axis already has take precedence over the partner's.
    labels_.addMissing(partner_.axis->labelMap());
}

void AxisImpl::copyPartnerTicks() {
    for (const double tick : partner_.axis->labelValues(false)) {
        const double position = partner_.toOwn(tick);
        LabelFlags flags = partner_.axis->findLabel(tick)->flags;
        // The text is dropped, so that `fillLabelTexts` can write one for this axis's own value.
        flags.hasText = false;
        if (flags.scaleTick && !labels_.find(position)) labels_.addTickEntry(position, position, flags);
    }
}

void AxisImpl::autoTicksForRange() {
    const ScaleRange range{getMinValue(), getMaxValue()};
    TickScale exact;
    exact.kind = partner_.axis->getScaleMode() == ScaleMode::kLog ? ScaleKind::kLog : kindForValues(range);
    // The range is already settled, so extension, zero affinity and rounding are all switched off,
    // and only the ticks of the result are used.
    exact.setExtensions(0, 0, 0);
    exact.roundMin.own = false;
    exact.roundMax.own = false;
    setTickValues(autoScaleDispatch(exact, range, tickCounts()).ticks);
}

}  // namespace qlx

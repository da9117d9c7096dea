// The viewport manager's full ranges, and the axes that follow them.

#include <cmath>
#include <utility>

#include "engine/chart/axis/axis.h"
#include "engine/chart/base/base_chart.h"
#include "engine/interact/view_port_manager.h"

namespace qlx {

// An unknown id yields equal ends, which the other methods take to mean that there is no range
// yet.
ViewPortManager::FullRange ViewPortManager::fullRange(const char* id) const {
    const auto found = fullRanges_.find(orEmpty(id));
    return found == fullRanges_.end() ? FullRange() : found->second;
}

void ViewPortManager::setFullRange(const char* id, double minValue, double maxValue) {
    fullRanges_[orEmpty(id)] = {minValue, maxValue};
}

void ViewPortManager::clearAllRanges() {
    fullRanges_.clear();
    pendingSyncs_.clear();
}

// Half way along 10 to 1000 lies 505 on a linear scale but 100 on a log scale. Equal ends return
// early, which also avoids dividing zero by zero.
double ViewPortManager::getValueAtViewPort(const char* id, double ratio, bool isLogScale) const {
    const auto [min, max] = fullRange(id);
    if (min == max) return min;
    return isLogScale ? min * std::pow(std::abs(max / min), ratio) : min + (max - min) * ratio;
}

// Inverse of getValueAtViewPort: on a log scale of 10 to 1000, 100 lies at 0.5. Nothing here
// guards against equal ends, so updateFullRange tests for them first.
double ViewPortManager::getViewPortAtValue(const char* id, double value, bool isLogScale) const {
    const auto [min, max] = fullRange(id);
    return isLogScale ? std::log(value / min) / std::log(max / min) : (value - min) / (max - min);
}

bool ViewPortManager::updateFullRange(const char* id, double minValue, double maxValue, int updateType,
                                      bool isHorizontal) {
    const FullRange old = fullRange(id);
    if (old.min == minValue && old.max == maxValue) return false;

    const ViewDimension dimension = isHorizontal ? kAcross : kDown;
    ViewSpan& span = viewPort_[dimension];
    const double shift = updateType == kScrollWithMax   ? maxValue - old.max
                         : updateType == kScrollWithMin ? minValue - old.min
                                                        : 0;
    // The values on view must be read before setFullRange replaces the range they are derived
    // from. If 0 to 100 grows to 0 to 200 under kScrollWithMax, a view of 50 to 100 shifts by 100
    // to 150 to 200, which is 0.75 to 1 of the new range.
    const double firstValue = getValueAtViewPort(id, span.start, false) + shift;
    const double lastValue = getValueAtViewPort(id, span.end(), false) + shift;
    setFullRange(id, minValue, maxValue);
    if (old.min == old.max || minValue == maxValue || updateType == kViewPortNoUpdate) return true;

    double lower = getViewPortAtValue(id, firstValue, false);
    double upper = getViewPortAtValue(id, lastValue, false);
    // The order flips when the new range runs the other way from the old one; swapping keeps the
    // size from being negative.
    if (lower > upper) std::swap(lower, upper);
    const bool outgrowsRange = lower < 0 || upper > 1 || (lower == 0 && upper == 1);
    span = {lower, upper - lower};
    if (outgrowsRange) span = fitIntoUnit(span);

    // The deepest zoom keeps its size in data units.
    const double shrinkage = std::abs((old.max - old.min) / (maxValue - minValue));
    // When a range of 100 grows to 200, a limit of 0.01 becomes 0.005, still one unit of data. A
    // shrinking range could push it past 1, hence the cap.
    zoomInLimit_[dimension] = std::min(zoomInLimit_[dimension] * shrinkage, 1.0);
    return shift != 0 || outgrowsRange;
}

// The viewport is measured from the top, a vertical axis from its minimum at the bottom, so the
// span is mirrored: a top of 0.1 and a height of 0.3 become 0.6 to 0.9.
ViewSpan ViewPortManager::spanAlong(const Axis& axis) const {
    const int side = axis.getAlignment();
    if (side != kSideLeft && side != kSideRight) return viewPort_[kAcross];
    return {1 - getViewPortTop() - getViewPortHeight(), getViewPortHeight()};
}

void ViewPortManager::syncLinearAxisWithViewPort(const char* id, Axis* axis) {
    syncAxisWithViewPort(axis, id, SyncScale::linear);
}

void ViewPortManager::syncLogAxisWithViewPort(const char* id, Axis* axis) {
    syncAxisWithViewPort(axis, id, SyncScale::log);
}

void ViewPortManager::syncDateAxisWithViewPort(const char* id, Axis* axis) {
    syncAxisWithViewPort(axis, id, SyncScale::date);
}

void ViewPortManager::syncAxisWithViewPort(Axis* axis, const char* id, SyncScale scale) {
    if (!axis) return;
    if (const auto [min, max] = fullRange(id); min == max) {
        // The axis is held through a Watch because it may be gone by the time of the commit.
        pendingSyncs_.push_back({axis, orEmpty(id), scale});
        return;
    }

    const ViewSpan span = spanAlong(*axis);
    const double lower = getValueAtViewPort(id, span.start, scale == SyncScale::log);
    const double upper = getValueAtViewPort(id, span.end(), scale == SyncScale::log);
    switch (scale) {
        case SyncScale::linear: axis->setLinearScale(lower, upper); break;
        case SyncScale::log: axis->setLogScale(lower, upper); break;
        case SyncScale::date: axis->setDateScale(lower, upper); break;
    }
    // Rounded ends would no longer match the edges of the viewport.
    axis->setRounding(false, false);
}

void ViewPortManager::commitPendingSyncAxis(BaseChart* chart) {
    // An axis that scales itself has its final ends once the chart is laid out, so this must
    // precede the reading below. With a null chart, the caller must have done the layout.
    if (chart && !pendingSyncs_.empty()) chart->layout();
    // The list is emptied as it is taken, so an axis is handled once. Of several axes with one id,
    // the first to yield a range with distinct ends settles it, and the rest are skipped.
    for (const PendingAxisSync& pending : std::exchange(pendingSyncs_, {})) {
        const auto [min, max] = fullRange(pending.id.c_str());  // a range stored meanwhile wins
        if (pending.axis && min == max) learnFullRange(pending);
    }
}

/// Stores the range of which the viewport shows just what the axis does.
void ViewPortManager::learnFullRange(const PendingAxisSync& pending) {
    const ViewSpan span = spanAlong(*pending.axis);
    const double first = pending.axis->getMinValue();
    const double last = pending.axis->getMaxValue();
    // Extends the axis beyond its ends in proportion. If the viewport spans 0.25 to 0.75 and the
    // axis 20 to 40, positions 0 and 1 have shares of -0.5 and 1.5, so the full range is 10 to 50.
    // The span must not be empty.
    const auto valueAt = [&](double position) {
        const double share = (position - span.start) / span.size;
        // Returns the axis's own end, free of rounding error, as when the viewport shows
        // everything.
        if (share == 1) return last;
        return pending.scale == SyncScale::log ? first * std::pow(last / first, share) : first + (last - first) * share;
    };
    setFullRange(pending.id.c_str(), valueAt(0), valueAt(1));
}

}  // namespace qlx

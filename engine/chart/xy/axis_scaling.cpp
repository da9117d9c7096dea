/*
 * Gathers the extents of the layers' data and hands each axis the range it should scale to. The
 * order matters: defaults come first, then the x axes, whose labels may widen the shared x range,
 * then the y axes and the added axes, and last the axes that follow a partner. Settings the user
 * made are read from the axes' scale modes and decide which axis leads and which merely inherits.
 * Logarithmic axes get a range cut to one side of zero.
 */
#include "engine/chart/xy/axis_scaling.h"

#include <algorithm>

#include "engine/chart/xy/data_range.h"

namespace qlx {
namespace {

/// The arguments of Axis::setAutoScale, with the same extension at both ends.
struct AutoScale {
    double extension;
    double zeroAffinity;
};

constexpr AutoScale kTight{0, 0};
// With an affinity of 0.8, data from 70 to 100 start the scale at zero, since 0.7 is within it;
// data from 90 to 100 do not.
constexpr AutoScale kValues{0.1, 0.8};
// Zero affinity keeps prices well above zero from being squeezed into the top of the plot.
constexpr AutoScale kPrices{0.1, 0};
constexpr AutoScale kPlane{0.05, 0.25};

// The chart kinds that treat both directions alike are settled first; after that the role of the
// axis matters.
AutoScale defaultAutoScale(const ScalingHints& hints, bool isValueAxis) {
    if (hints.kind == ChartKind::Contour || hints.kind == ChartKind::HeatMap) return kTight;
    if (hints.kind == ChartKind::Vector) return kPlane;
    if (isValueAxis) {
        if (hints.kind == ChartKind::Finance) return kPrices;
        return hints.originMode & kXAxisAtOrigin ? kPlane : kValues;
    }
    return hints.kind == ChartKind::Scatter || (hints.originMode & kYAxisAtOrigin) ? kPlane : kTight;
}

/// Whether the user gave the axis a scale of its own.
bool isExplicit(ScaleMode mode) {
    // An automatic scale that was asked for counts as explicit, unlike one that was never set.
    return mode != ScaleMode::kNotSet && mode != ScaleMode::kSynchronised && mode != ScaleMode::kCopied;
}

bool needsLogarithmicRange(const Axis& axis) {
    return isScaleOpen(axis.getScaleMode()) && axis.isLogScale();
}

// An axis may run backwards, with its minimum above its maximum, so the ends are put in order
// before they are merged with data.
DataRange rangeOf(const Axis& axis) {
    return {std::min(axis.getMinValue(), axis.getMaxValue()), std::max(axis.getMinValue(), axis.getMaxValue())};
}

// An indent the axis already has is kept, so calling this both ways for a pair only fills the side
// that lacks one.
void inheritIndent(Axis& axis, const Axis& source) {
    if (axis.getIndent() == kIndentNotSet && source.getIndent() != kIndentNotSet) {
        axis.setIndent(source.getIndent() == 1);
    }
}

/// Gives an axis without a scale the ends of `source`, and no ticks.
void inheritRange(Axis& axis, const Axis& source) {
    if (axis.getScaleMode() == ScaleMode::kNotSet) {
        axis.setLinearScale(source.getMinValue(), source.getMaxValue(), NoValue, 0);
    }
}

void makePercentageAxis(Axis& axis) {
    if (axis.getScaleMode() == ScaleMode::kNotSet) axis.setAutoScale(0, 0, 0);
    // A label format that is already there is left alone.
    if (isEmptyText(axis.firstFormat())) axis.setLabelFormat("{value}%");
}

/// What the layers show on one y axis.
struct ValueData {
    DataRange range;
    bool isPercentage = false;
};

class AxisScaler {
public:
    AxisScaler(const PlotAxes& axes, LayerStack::Layers layers, const ScalingHints& hints)
        : axes_(axes), layers_(layers), hints_(hints) {}

    void run();

private:
    void setDefaults() const;
    ValueData collectValues(const Axis& axis) const;
    void scaleMainXAxes();
    void scaleMainYAxis(Axis& axis, ValueData data) const;
    void scaleAddedAxis(Axis& axis) const;
    void scaleToXData(Axis& axis) const;
    void scaleToValues(Axis& axis, DataRange range) const;

    /// What the layers have nearest to zero on either side, by two of their queries.
    template <class MinPositive, class MaxNegative>
    DataRange logarithmicRange(DataRange range, MinPositive minPositive, MaxNegative maxNegative) const {
        // Handed over as functions, so that logarithmicPart can run through the layers just for
        // the side it needs. NoValue is the starting point of the minimum and its negative that of
        // the maximum; they come back unchanged when there are no layers.
        const auto smallestPositive = [&] {
            double value = NoValue;
            for (const Layer* layer : layers_) value = std::min(value, minPositive(*layer));
            return value;
        };
        const auto largestNegative = [&] {
            double value = -NoValue;
            for (const Layer* layer : layers_) value = std::max(value, maxNegative(*layer));
            return value;
        };
        return logarithmicPart(range, smallestPositive, largestNegative);
    }

    const PlotAxes& axes_;
    LayerStack::Layers layers_;
    ScalingHints hints_;
    DataRange xRange_;
};

void AxisScaler::run() {
    setDefaults();

    for (const Layer* layer : layers_) xRange_.include({layer->getMinX(), layer->getMaxX()});
    // The primary values are collected before any axis is scaled because the symmetry step needs
    // them together with the x range. The secondary y axis takes no part in it.
    ValueData primary = collectValues(axes_.y());
    applySymmetry(xRange_, primary.range, hints_.symmetryMode);

    scaleMainXAxes();
    scaleMainYAxis(axes_.y(), primary);
    scaleMainYAxis(axes_.y2(), collectValues(axes_.y2()));
    // Added x axes may copy the ends of the main x axis and read the shared x range, so both must
    // be final by now.
    for (const auto& axis : axes_.added()) scaleAddedAxis(*axis);
    // Partners can be any of the axes, so this has to wait until the others have their scales.
    for (const auto& axis : axes_.all()) axis->scaleFromPartner();
}

void AxisScaler::setDefaults() const {
    for (const auto& axis : axes_.all()) {
        const AutoScale scale = defaultAutoScale(hints_, axes_.isValueAxis(*axis));
        axis->setDefaultAutoScale(scale.extension, scale.extension, scale.zeroAffinity);
        // Without rounding, the scale ends where the data end instead of moving out to the next
        // tick.
        if (hints_.kind == ChartKind::HeatMap) axis->setDefaultRounding(false, false);
    }
}

/// The front-most percentage layer decides the range alone.
ValueData AxisScaler::collectValues(const Axis& axis) const {
    ValueData data;
    for (const Layer* layer : layers_) {
        const DataRange range{layer->getMinY(&axis), layer->getMaxY(&axis)};
        // Returning here also discards what earlier layers in the loop added to the range.
        if (layer->isPercentage(&axis)) return {range, true};
        data.range.include(range);
    }
    return data;
}

void AxisScaler::scaleMainXAxes() {
    Axis& x = axes_.x();
    Axis& x2 = axes_.x2();
    // The modes are read before anything is set, so that an axis which only receives a range
    // further down does not count as one with a scale of its own.
    const ScaleMode mode = x.getScaleMode();
    const ScaleMode mode2 = x2.getScaleMode();
    inheritIndent(x, x2);
    inheritIndent(x2, x);
    x.setActive(mode != ScaleMode::kNotSet);
    x2.setActive(mode2 != ScaleMode::kNotSet);

    // Labelled axes span their labels, each other's and the data.
    if (mode == ScaleMode::kFixedRange) xRange_.include(rangeOf(x));
    if (mode2 == ScaleMode::kFixedRange) xRange_.include(rangeOf(x2));
    if (mode == ScaleMode::kFixedRange) x.setFixedRange(xRange_.min, xRange_.max);
    if (mode2 == ScaleMode::kFixedRange) x2.setFixedRange(xRange_.min, xRange_.max);

    // The main axis leads unless the secondary one alone has a scale of its own. If both have one,
    // the follower keeps it, since inheritRange leaves it untouched.
    const bool secondaryLeads = isExplicit(mode2) && !isExplicit(mode);
    Axis& leader = secondaryLeads ? x2 : x;
    Axis& follower = secondaryLeads ? x : x2;
    const bool onlyIndices = std::ranges::all_of(layers_, &Layer::hasNoXData);
    // Positions that are mere indices get exactly their range. The test for an empty range is
    // needed because all_of also holds when there are no layers.
    if (leader.getScaleMode() == ScaleMode::kNotSet && onlyIndices && !xRange_.isEmpty()) {
        leader.setFixedRange(xRange_.min, xRange_.max);
    }
    // The leader must be scaled first, as the follower copies its finished ends.
    scaleToXData(leader);
    inheritRange(follower, leader);
    scaleToXData(follower);
}

void AxisScaler::scaleMainYAxis(Axis& axis, ValueData data) const {
    if (data.isPercentage) makePercentageAxis(axis);
    if (hints_.kind == ChartKind::HeatMap && axis.getScaleMode() == ScaleMode::kFixedRange) {
        // As on the x axes, labels and data are joined so that neither is cut off.
        data.range.include(rangeOf(axis));
        axis.setFixedRange(data.range.min, data.range.max);
    }
    // A y axis without data is inactive, whereas an x axis is judged by whether it had a scale.
    axis.setActive(!data.range.isEmpty());
    scaleToValues(axis, data.range);
}

void AxisScaler::scaleAddedAxis(Axis& axis) const {
    if (axes_.isValueAxis(axis)) {
        const ValueData data = collectValues(axis);
        if (data.isPercentage) makePercentageAxis(axis);
        scaleToValues(axis, data.range);
    } else {
        inheritRange(axis, axes_.x());
        inheritIndent(axis, axes_.x());
        scaleToXData(axis);
    }
}

void AxisScaler::scaleToXData(Axis& axis) const {
    // Works on a copy, because cutting the shared range for one logarithmic axis would spoil it
    // for the others.
    DataRange range = xRange_;
    if (needsLogarithmicRange(axis)) {
        range = logarithmicRange(range, std::mem_fn(&Layer::getMinPositiveX), std::mem_fn(&Layer::getMaxNegativeX));
    }
    axis.scaleFromData(range.min, range.max);
}

void AxisScaler::scaleToValues(Axis& axis, DataRange range) const {
    if (needsLogarithmicRange(axis)) {
        // The queries name the axis, so a layer can answer for just the data it plots there.
        range = logarithmicRange(
            range, [&](const Layer& layer) { return layer.getMinPositiveY(&axis); },
            [&](const Layer& layer) { return layer.getMaxNegativeY(&axis); });
    }
    axis.scaleFromData(range.min, range.max);
}

}  // namespace

void scaleAxes(const PlotAxes& axes, LayerStack::Layers layers, const ScalingHints& hints) {
    AxisScaler(axes, layers, hints).run();
}

}  // namespace qlx

/*
 * Writes the definitions of dynamic colours into a display list at the moment they are used. The
 * list calls replay before each record that uses the colour; a brush remembers what it has written
 * and stays silent until forget clears that memory or, for a zone, until one of its colours
 * resolves differently. Axis and z scales become gradients whose stops are whole positions from 0
 * to kScaleEnd. A z colour lays its strip out once, and transform then maps that strip onto each
 * plane.
 */
#include "engine/draw/list/meta_brushes.h"

#include <cmath>
#include <span>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// The last stop position of the gradients made from scales: so fine that two neighbouring positions make a step.
constexpr int kScaleEnd = 1000000;
constexpr bool kNotPeriodic = false;

void addStop(std::vector<int>& stops, int position, Color color) {
    stops.push_back(position);
    stops.push_back(int(color));
}

/// A colour word that was stored in a double, with or without sign.
Color colorFrom(double value) {
    // Going through 64 bits keeps both forms of a colour word intact: -1 and 4294967295 end up as
    // the same colour.
    return Color(truncToInt64(std::floor(value + 0.5)));
}

// Keeps the divisions by the span from dividing by zero: 5 and 5 become 4 and 6, with the value in
// the middle.
void widenIfEmpty(double& from, double& to) {
    if (from != to) return;
    from -= 1;
    to += 1;
}

/// Values and colours in turn: bands between the values for an odd count, else a smooth scale.
class ColorScale {
public:
    /// Needs one value and one colour.
    explicit ColorScale(std::span<const double> items)
        : items_(items), firstColor_(colorFrom(items[1])), lastColor_(colorFrom(items[items.size() / 2 * 2 - 1])) {
        // A repeated end value only sets the colour beyond that end.
        if (valueCount() > 1 && value(0) == value(1)) items_ = items_.subspan(2);
        // The end colours were taken before this trimming, so they survive it. The items 0, c0,
        // 10, c1, 10 shrink to 0, c0, 10, while c1 stays in lastColor_ for what lies beyond 10.
        if (valueCount() > 1 && lastValue() == value(valueCount() - 2)) items_ = items_.first(items_.size() - 2);
    }

    double firstValue() const { return value(0); }
    double lastValue() const { return value(valueCount() - 1); }

    template <class Position>
    std::vector<int> stops(Position positionOf) const {
        std::vector<int> stops;
        addStop(stops, 0, firstColor_);
        const size_t colorCount = items_.size() / 2;
        const bool banded = items_.size() % 2 != 0;
        // Shifting by one leaves position 0 to the colour before the scale. For two bands whose
        // values lie at 0, 499999 and 999998, the first colour runs from 1 to 499999 and the
        // second from 500000 to 999999, where the extra 1 closes the last band just before
        // kScaleEnd.
        int bandEnd = 0;
        for (size_t i = 0; i < colorCount; ++i) {
            const Color color = colorFrom(items_[2 * i + 1]);
            if (banded) {
                addStop(stops, satAdd(bandEnd, 1), color);
                bandEnd = satAdd(positionOf(value(i + 1)), i + 1 == colorCount ? 1 : 0);
                addStop(stops, bandEnd, color);
            } else {
                addStop(stops, satAdd(positionOf(value(i)), 1), color);
            }
        }
        addStop(stops, kScaleEnd, lastColor_);
        return stops;
    }

private:
    size_t valueCount() const { return (items_.size() + 1) / 2; }
    double value(size_t index) const { return items_[2 * index]; }

    std::span<const double> items_;
    Color firstColor_;
    Color lastColor_;
};

}  // namespace

// Writes no record of its own, so there is nothing to remember or forget.
void MetaDependentBrush::replay(BrushTarget& target) {
    for (const Color color : colors_) target.registerColor(color);
}

MetaRelativeBrush::MetaRelativeBrush(std::vector<int> stops, std::optional<Color> base, double angle, double length,
                                     double offset)
    : stops_(std::move(stops)),
      base_(base),
      dx_(sinDeg(angle) * length),
      dy_(cosDeg(angle) * length),
      offset_(offset) {}

void MetaRelativeBrush::replay(BrushTarget& target) {
    // Done at every use, even when the gradient is written already, because the base may need its
    // own definition again.
    if (base_) base_ = target.registerColor(*base_);
    if (std::exchange(written_, true)) return;
    const std::optional<RelativeFrame>& frame = target.frame();
    if (frame && frame->width > 0 && frame->height > 0) {
        write<Opcode::kLinearGradientColor, Opcode::kLinearLightingColor>(target, frame->width, frame->height);
    } else {
        // With a size of 1 x 1 the coordinates stay fractions, which the relative opcodes take.
        write<Opcode::kRelativeLinearGradientColor, Opcode::kRelativeLinearLightingColor>(target, 1, 1);
    }
}

// The offset slides the line in units of its own length. With width 200, dx_ 1 and offset -0.5, x
// runs from -100 to 100.
template <Opcode gradient, Opcode lighting>
void MetaRelativeBrush::write(BrushTarget& target, double width, double height) const {
    // Adding 0 turns the negative zero of a direction that points up or left into a plain one.
    const double x1 = width * offset_ * dx_ + 0.0;
    const double y1 = height * offset_ * dy_ + 0.0;
    const double x2 = width * (offset_ + 1) * dx_ + 0.0;
    const double y2 = height * (offset_ + 1) * dy_ + 0.0;
    if (base_) {
        target.write<lighting>(target.id(), *base_, x1, y1, x2, y2, kNotPeriodic, stops_);
    } else {
        target.write<gradient>(target.id(), x1, y1, x2, y2, kNotPeriodic, stops_);
    }
}

MetaZoneBrush::MetaZoneBrush(std::unique_ptr<AbstractAxis> axis, double value, Color below, Color above)
    : axis_(std::move(axis)), value_(value), before_(below), past_(above) {}

void MetaZoneBrush::replay(BrushTarget& target) {
    // The axis is asked at the first use and the pixel is then kept. forget leaves boundary_ set,
    // since working it out again would swap the two colours of a reversed axis back.
    if (!boundary_) {
        boundary_ = {axis_->isVertical(), floorToInt(axis_->valueToCoor(value_))};
        if (axis_->isReversedToScreen()) std::swap(before_, past_);
    }
    const std::pair colors{target.registerColor(past_), target.registerColor(before_)};
    if (writtenColors_ == colors) return;
    writtenColors_ = colors;
    target.write<Opcode::kZoneColor>(target.id(), boundary_->vertical, boundary_->pixel, colors.first, colors.second);
}

MetaScaleBrush::MetaScaleBrush(std::unique_ptr<AbstractAxis> axis, DoubleArray scale)
    : axis_(std::move(axis)), scale_(scale.toVector()) {}

void MetaScaleBrush::replay(BrushTarget& target) {
    if (std::exchange(written_, true) || scale_.size() < 2) return;
    const ColorScale scale(scale_);
    double from = axis_->valueToCoor(scale.firstValue());
    double to = axis_->valueToCoor(scale.lastValue());
    widenIfEmpty(from, to);
    // One position is left at each end for the colour beyond it.
    const double positionsPerPixel = (kScaleEnd - 2) / (to - from);
    // This also holds where coordinates fall as values rise: from 300 to 100 the factor is
    // negative, and so is the distance of coordinate 200 from 300, which gives position 499999.
    const std::vector<int> stops =
        scale.stops([&](double value) { return roundToInt((axis_->valueToCoor(value) - from) * positionsPerPixel); });
    const IntArray resolved = target.surface().resolveColorStops(stops);
    const double start = from - 1 / positionsPerPixel;
    const double end = to + 1 / positionsPerPixel;
    if (axis_->isVertical()) {
        target.write<Opcode::kLinearGradientColor>(target.id(), 0.0, start, 0.0, end, kNotPeriodic, resolved);
    } else {
        target.write<Opcode::kLinearGradientColor>(target.id(), start, 0.0, end, 0.0, kNotPeriodic, resolved);
    }
}

void MetaZColorBrush::replay(BrushTarget& target) {
    if (strip_) return;
    const std::vector<double> values = source_->getValues().toVector();
    lowest_ = values.empty() ? 0 : values.front();
    highest_ = values.empty() ? 0 : values.back();
    widenIfEmpty(lowest_, highest_);
    const std::vector<int> stops = stripStops(values);

    strip_ = target.surface().allocDynamicColor();
    // If no dynamic colour was to be had, the strip stays undefined, and strip_ being set keeps
    // later uses from trying again until forget.
    if (!isDynamic(*strip_)) return;
    constexpr double kStripStart = -0.5;
    constexpr double kStripEnd = 4095.5;
    target.write<Opcode::kLinearGradientColor>(*strip_, kStripStart, kStripStart, kStripEnd, kStripStart, kNotPeriodic,
                                               target.surface().resolveColorStops(stops));
}

void MetaZColorBrush::forget() {
    strip_.reset();
    unbrightened_.reset();
}

std::vector<int> MetaZColorBrush::stripStops(DoubleArray values) const {
    // The colours beyond the ends are sampled 1 percent outside the range, at 49.5 for a lowest
    // value of 50; a zero has no percentage, so it uses 0.01.
    const auto margin = [](double z) { return z == 0 ? 0.01 : std::abs(z) * 0.01; };
    // Two positions are left at each end for the colour beyond it.
    const double positionsPerUnit = (kScaleEnd - 4) / (highest_ - lowest_);
    const bool smooth = source_->isSmooth();

    std::vector<int> stops;
    Color color = source_->getColor(lowest_ - margin(lowest_));
    addStop(stops, 0, color);
    // In a stepped scale, color still holds the previous step's colour when that step is closed.
    // The values 0, 50 and 100 start their colours at 2, 500000 and 999999. The last starts one
    // position later than its value's place, 999998, so the highest value itself still shows the
    // step below it.
    for (int i = 0; i < values.len; ++i) {
        int position = roundToInt((values[i] - lowest_) * positionsPerUnit);
        if (!smooth) {
            if (i + 1 == values.len) position = satAdd(position, 1);
            addStop(stops, satAdd(position, 1), color);
        }
        color = source_->getColor(values[i]);
        addStop(stops, satAdd(position, 2), color);
    }
    addStop(stops, kScaleEnd, source_->getColor(highest_ + margin(highest_)));
    return stops;
}

ZPlaneMap MetaZColorBrush::planeMap(BrushTarget& target) {
    replay(target);
    // The strip's pixels, in the 1/4096 that a transformed colour counts in, without the two positions at each end.
    constexpr double kUnitsPerPosition = 0.004096;
    constexpr double kInnerSpan = 4095983616;
    constexpr double kLeftMargin = 33.554432;
    // The lowest value lands at 33.554432, two positions of 16.777216 units each, and the highest
    // equally far from the right end at 4096 x 4096 units.
    const double k = kInnerSpan / (highest_ - lowest_) * kUnitsPerPosition;
    return {strip_.value_or(kTransparent), k, kLeftMargin - lowest_ * k};
}

void MetaZColorBrush::transform(BrushTarget& target, double u, double v, double w, double brightness) {
    const ZPlaneMap map = planeMap(target);
    if (brightness != 1 && !unbrightened_) unbrightened_ = target.surface().allocDynamicColor();
    // The plane is then defined under the helper colour, which is shared by all planes, and the
    // brush's own colour becomes its brightened variant, so the plane's record has to come first.
    // Without a dynamic helper colour the plane is written directly and the brightness is left
    // out.
    const bool brighten = brightness != 1 && isDynamic(*unbrightened_);
    const Color plane = brighten ? *unbrightened_ : target.id();
    const auto [a, b, c, d, e, f] = map.transform(u, v, w);
    target.write<Opcode::kTransformedColor>(plane, map.strip, a, b, c, d, e, f);
    if (brighten) target.write<Opcode::kAdjustBrightness>(target.id(), plane, brightness);
}

}  // namespace qlx

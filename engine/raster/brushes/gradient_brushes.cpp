/*
 * Turns a pixel into a table index with a ramp, and the index into a colour or a change of
 * brightness. The make functions choose a short or a long table, scale the ramp so that the end of
 * the line or the rim meets the end of the table, and build the table once; after that a pixel
 * costs a little arithmetic and a lookup. Gradients return the entry itself, while lighting first
 * resolves a base colour and then applies the entry to its channels. The angle gradient works out
 * its index itself instead of using a ramp.
 */
#include "engine/raster/brushes/gradient_brushes.h"

#include "engine/base/degrees.h"
#include "engine/base/numeric.h"
#include "engine/raster/brushes/color_brush_table.h"
#include "engine/raster/brushes/stop_tables.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {
namespace {

using std::int64_t;

/// The fraction bits of positions in a short and in a long table.
constexpr int kShortShift = 12;
constexpr int kLongShift = 16;
constexpr int kLastShortIndex = kShortTableLength - 1;
constexpr int kMaxLongTable = 8192;

/// A table index that grows evenly along a direction.
struct LinearRamp {
    int64_t stepX;
    int64_t stepY;
    int64_t originX;
    int64_t originY;
    int shift = kShortShift;
    int64_t bias = 0;

    // The shift rounds down, so a pixel before the origin gets a negative index rather than 0. For
    // a horizontal line of 100 pixels and a short table, `stepX` is 10445: pixel 50 gives 522250
    // >> 12 = 127, and pixel 100 gives 255.
    int64_t at(int x, int y) const { return ((x - originX) * stepX + (y - originY) * stepY + bias) >> shift; }
};

/// A gradient's line on whole pixels.
struct PixelLine {
    explicit PixelLine(const Segment& line)
        : x(roundToInt(line.from.x)),
          y(roundToInt(line.from.y)),
          dx(static_cast<double>(roundToInt(line.to.x)) - x),
          dy(static_cast<double>(roundToInt(line.to.y)) - y) {}

    /// Reaches `lastIndex` at the end of the line.
    LinearRamp ramp(int lastIndex, int shift) const {
        // The index is the projection on the line, hence the division by the squared length. Its
        // minimum of 1 leaves a line without length with steps of 0 and so index 0 everywhere,
        // instead of dividing by zero.
        const double lengthSquared = std::max(dx * dx + dy * dy, 1.0);
        const auto step = [&](double delta) { return roundToInt(delta * (1 << shift) * lastIndex / lengthSquared); };
        return {step(dx), step(dy), x, y, shift};
    }

    /// An entry a pixel along an axis, so that hard steps fall where they should; two a pixel otherwise.
    int longTableLength() const {
        // A horizontal line of 100 pixels gets 101 entries, which makes the step exactly one entry
        // a pixel. A line of 30 by 40 asks for 142 and is raised to 256.
        const double reach = std::abs(dx) + std::abs(dy);
        if (dx == 0 || dy == 0) return std::clamp(truncToInt(reach + 1), 2, 2 * kMaxLongTable);
        return std::clamp(truncToInt(2 * reach + 2), kShortTableLength, kMaxLongTable);
    }

    // These two must stay declared before `dx` and `dy`, whose initialisers read them.
    int x;
    int y;
    double dx;
    double dy;
};

/// A table index that grows from the centre of an ellipse and is `rimIndex` on its rim.
class RadialRamp {
public:
    // A flat ellipse keeps scales of 0, since its radius cannot be divided by. With radius 10 and
    // rim index 255 a short scale is 104448.
    RadialRamp(const PixelEllipse& ellipse, int rimIndex, int shift) : ellipse_(ellipse), shift_(shift) {
        if (ellipse.rx == 0 || ellipse.ry == 0) return;
        const double rim = static_cast<double>(rimIndex) * (1 << shift);
        scaleX_ = roundToInt(rim / ellipse.rx);
        scaleY_ = roundToInt(rim / ellipse.ry);
    }

    bool isFlat() const { return ellipse_.rx == 0 || ellipse_.ry == 0; }

    int64_t at(int x, int y) const {
        // Lies past the end of every table, so that a flat ellipse shows what comes after the last
        // entry.
        if (isFlat()) return INT_MAX;
        // Each axis is rounded down to a whole index before the root is taken. With the scale
        // 104448, 5 pixels to the right give 127, but 5 to the left give -128 and so index 128.
        const auto u = static_cast<double>((int64_t{x} - ellipse_.cx) * scaleX_ >> shift_);
        const auto v = static_cast<double>((int64_t{y} - ellipse_.cy) * scaleY_ >> shift_);
        return truncToInt64(std::sqrt(u * u + v * v) + 0.5);
    }

private:
    PixelEllipse ellipse_;
    int shift_;
    int64_t scaleX_ = 0;
    int64_t scaleY_ = 0;
};

/// The colours of a gradient, and what lies beyond its ends.
struct ColorTable {
    ColorTable(std::vector<Color> entries, bool repeats)
        : colors(std::move(entries)), periodic(repeats), before(colors.front()), after(colors.back()) {}

    // `floorMod` also wraps indexes before the start: -1 in a table of 256 reads entry 255. The
    // table must not be empty, as the constructor already reads both its ends.
    Color at(int64_t index) const {
        const int64_t length = std::ssize(colors);
        if (index >= 0 && index < length) return colors[index];
        if (periodic) return colors[floorMod(index, length)];
        return index < 0 ? before : after;
    }

    std::vector<Color> colors;
    bool periodic;
    Color before;
    Color after;
};

// The ramp is a type parameter, so that finding the index takes no virtual call per pixel.
template <class Ramp>
class GradientBrush final : public ColorBrush {
public:
    GradientBrush(const Ramp& ramp, ColorTable table) : ramp_(ramp), table_(std::move(table)) {}

    Color colorAt(int x, int y) override { return table_.at(ramp_.at(x, y)); }

    void fillRow(const ColorBrushTable& brushes, int x, int y, std::span<Color> row) override {
        fillRowOf(*this, brushes, x, y, row);
    }

private:
    Ramp ramp_;
    ColorTable table_;
};

template <class Ramp>
BrushPtr makeGradient(const Ramp& ramp, ColorTable table) {
    return std::make_unique<GradientBrush<Ramp>>(ramp, std::move(table));
}

/// Works in thousandths of a degree.
class AngleGradientBrush final : public ColorBrush {
public:
    // The sweep is counted from the smaller angle, so a gradient that runs backwards has its table
    // reversed instead. A sweep of at least 1 keeps the division for `step_` from failing, and
    // `sweep_` must be declared before `step_`.
    AngleGradientBrush(Point center, double startAngle, double endAngle, const Stops& stops)
        : center_(center),
          table_(longColorTable(stops, kTableLength)),
          start_(roundToInt(std::fmod(std::min(startAngle, endAngle), 360) * 1000)),
          sweep_(std::max(roundToInt(std::min(std::abs(endAngle - startAngle), 360.0) * 1000), 1)),
          step_((kTableLength << kLongShift) / sweep_) {
        if (startAngle > endAngle) std::ranges::reverse(table_);
    }

    Color colorAt(int x, int y) override {
        constexpr double kPerRadian = 57295.77951308238;
        // Swapping the usual arguments of `atan2` puts 0 at the top and lets angles grow
        // clockwise: a pixel straight to the right of the centre gives 90000.
        const int angle = roundToInt(std::atan2(x - center_.x, center_.y - y) * kPerRadian);
        // Folds the angle into 0 to 359999 past the start, also where either is negative. With a
        // sweep of 90000, values up to 90000 read the table, those up to 225000 show its last
        // colour, and the rest its first.
        const int64_t swept = floorMod(angle - start_, kFullTurn);
        // For a sweep of 90000 the step is 728, and 45000 reads entry 499. The minimum matters for
        // tiny sweeps: with a sweep of 1 the far end would read entry 1000.
        if (swept <= sweep_) return table_[std::min<int64_t>(step_ * swept >> kLongShift, kTableLength - 1)];
        // Each end colour takes its half of the gap.
        return swept > (sweep_ + kFullTurn) / 2 ? table_.front() : table_.back();
    }

private:
    static constexpr int kTableLength = 1000;
    static constexpr int kFullTurn = 360'000;

    Point center_;
    std::vector<Color> table_;
    int start_;
    int sweep_;
    int step_;
};

template <class Ramp>
class LightingBrush final : public ColorBrush {
public:
    LightingBrush(const ColorBrushTable& brushes, Color base, IntArray stops, const Ramp& ramp)
        : brushes_(brushes), base_(base), ramp_(ramp), lights_(lightTable(Stops(stops))) {}

    Color colorAt(int x, int y) override {
        // The base may itself be a brush, so it is resolved for this pixel first. A clear result
        // is returned unlit, since an addend would give it colour.
        const Color color = brushes_.colorAt(base_, x, y);
        if (isClear(color)) return color;
        // Pixels beyond either end of the ramp keep the light of that end.
        const Light light = lights_[std::clamp<int64_t>(ramp_.at(x, y), 0, kLastShortIndex)];
        // A channel of 100 with multiplier 512 and addend 128 becomes 50 + 128 = 178. The sum can
        // leave the range of a byte, hence the clamp.
        const auto lit = [&](int64_t channel) {
            return clampByte(static_cast<int>(channel * light.multiplier >> 10) + light.addend);
        };
        return packColor(transparencyOf(color), lit(redOf(color)), lit(greenOf(color)), lit(blueOf(color)));
    }

private:
    // Held by reference, so the table must outlive this brush.
    const ColorBrushTable& brushes_;
    Color base_;
    Ramp ramp_;
    std::array<Light, kShortTableLength> lights_;
};

}  // namespace

BrushPtr makeLinearGradient(const Segment& line, IntArray stopWords, bool periodic) {
    const PixelLine pixels(line);
    const Stops stops(stopWords);
    if (!stops.needsLongTable()) {
        return makeGradient(pixels.ramp(kLastShortIndex, kShortShift), {shortColorTable(stops), periodic});
    }
    const int length = pixels.longTableLength();
    LinearRamp ramp = pixels.ramp(length - 1, kLongShift);
    // Half an entry, so that the shift rounds to the nearest entry; a short ramp rounds down.
    ramp.bias = 1 << (kLongShift - 1);
    ColorTable table(longColorTable(stops, length), periodic);
    // The ends of a long table can differ from the outer stops: where several stops share the
    // first position, or a hard step closes the gradient, an outer stop may have no entry and
    // shows only beyond the line.
    table.before = stops.color(0);
    table.after = stops.color(stops.count() - 1);
    return makeGradient(ramp, std::move(table));
}

BrushPtr makeRadialGradient(const PixelEllipse& ellipse, IntArray stopWords, bool periodic) {
    const Stops stops(stopWords);
    const bool isLong = stops.needsLongTable();
    // Two entries for each pixel of the larger radius, so a radius of 100 gives 200. The rim then
    // has index 200, one past the last entry.
    const int length = std::clamp(satMul(2, std::max(ellipse.rx, ellipse.ry)), 2, kMaxLongTable);
    const RadialRamp ramp(ellipse, isLong ? length : kLastShortIndex, isLong ? kLongShift : kShortShift);
    // A flat ellipse must not repeat, or its huge index would wrap to an arbitrary entry instead
    // of showing the last colour.
    return makeGradient(ramp,
                        {isLong ? longColorTable(stops, length) : shortColorTable(stops), periodic && !ramp.isFlat()});
}

BrushPtr makeAngleGradient(Point center, double startAngle, double endAngle, IntArray stops) {
    return std::make_unique<AngleGradientBrush>(center, startAngle, endAngle, Stops(stops));
}

BrushPtr makeLinearLighting(const ColorBrushTable& brushes, Color base, IntArray stops, const Segment& line) {
    const LinearRamp ramp = PixelLine(line).ramp(kLastShortIndex, kShortShift);
    return std::make_unique<LightingBrush<LinearRamp>>(brushes, base, stops, ramp);
}

BrushPtr makeDirectedLighting(const ColorBrushTable& brushes, Color base, IntArray stops, Point origin, double angle,
                              double scale) {
    // A negative scale counts as 1, while a scale of 0 gives steps of 0, so that all pixels take
    // the light of index 0. With scale 2 and angle 90, `stepX` is 2048, one index every two
    // pixels.
    if (scale < 0) scale = 1;
    const auto step = [&](double part) {
        return scale == 0 ? 0 : clampCoord(roundToInt(part * (1 << kShortShift) / scale));
    };
    const LinearRamp ramp{step(std::sin(toRadians(angle))), step(std::cos(toRadians(angle))), roundToInt(origin.x),
                          roundToInt(origin.y)};
    return std::make_unique<LightingBrush<LinearRamp>>(brushes, base, stops, ramp);
}

BrushPtr makeRadialLighting(const ColorBrushTable& brushes, Color base, IntArray stops, const PixelEllipse& ellipse) {
    // The flat case needs no care here, because the brush clamps the index to the last light.
    const RadialRamp ramp(ellipse, kLastShortIndex, kShortShift);
    return std::make_unique<LightingBrush<RadialRamp>>(brushes, base, stops, ramp);
}

}  // namespace qlx::raster

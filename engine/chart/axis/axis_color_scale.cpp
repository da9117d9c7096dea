/*
 * Builds a sorted table of bin boundaries with one colour per bin, then finds the colour of a
 * value by binary search. The table comes either from explicit pairs of stop and colour or from
 * axis ticks over which a gradient is spread. Both ways fill the stops, the boundaries and one
 * colour fewer than there are boundaries, and finish with a single call of close. That call adds
 * the two outer colours, after which every search result is a valid index.
 */
#include "engine/chart/axis/axis_color_scale.h"

#include <algorithm>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr Color kDefaultGradient[] = {0x0000C0, 0x0000FF, 0x0030FF, 0x0060FF, 0x0090FF, 0x00C0FF, 0x00FFFF, 0x30FFC0,
                                      0x60FF90, 0x90FF60, 0xC0FF30, 0xFFFF00, 0xFFCC00, 0xFF8800, 0xFF5500, 0xFF0000};

/// About how many bins a smooth scale has.
constexpr int kShadeCount = 1024;

// The span points into the style or at the static default, so the style must outlive its use.
std::span<const Color> gradientOf(const ColorScaleStyle& style) {
    if (style.gradient.empty()) return kDefaultGradient;
    return style.gradient;
}

// Each 8-bit channel is mixed on its own. The mix must return 0 to 255, or it would spill into the
// next channel.
template <class Mix>
Color mixChannels(Color a, Color b, Mix mix) {
    Color mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        mixed |= static_cast<Color>(mix(a >> shift & 0xFF, b >> shift & 0xFF)) << shift;
    }
    return mixed;
}

Color sampleGradient(std::span<const Color> colors, double fraction) {
    const int last = countOf(colors) - 1;
    const double position = fraction * last;
    const int index = std::clamp(floorToInt(position), 0, last);
    const double t = position - index;
    // The last colour has no successor to mix with. The negated test also catches a fraction that
    // is NaN or below 0.
    if (index == last || !(t > 0)) return colors[index];
    // A colour fades to the transparent one without passing through black.
    const Color a = colors[index] == kTransparent ? colors[index + 1] | kTransparent : colors[index];
    const Color b = colors[index + 1] == kTransparent ? a | kTransparent : colors[index + 1];
    return mixChannels(a, b, [t](Color from, Color to) { return roundToInt(from * (1 - t) + to * t); });
}

/// The colour of the `index`-th of `count` places that share the gradient; a single one takes its middle.
Color sampleEvenly(std::span<const Color> gradient, int index, int count) {
    return sampleGradient(gradient, count == 1 ? 0.5 : static_cast<double>(index) / (count - 1));
}

Color orDefault(Color color, Color automatic) {
    return color == kDefaultColor ? automatic : color;
}

// Rounds to the nearest whole number. Only a negative entry goes through toScaleColor: -2 becomes
// 0xFFFFFFFE and then 0xFFFE, while -1 stays kDefaultColor and is later replaced by a gradient
// colour.
Color colorOfEntry(double entry) {
    const std::int64_t whole = truncToInt64(std::floor(entry + 0.5));
    const auto color = static_cast<Color>(whole);
    return whole < 0 ? toScaleColor(color) : color;
}

/// The value `part` of the way from `a` to `b`.
double between(double a, double b, double part, bool log) {
    if (!log) return a + part * (b - a);
    // Equal parts are equal factors: halfway from 10 to 1000 is 100. A start of 0 has no ratio and
    // yields 0, and the absolute value keeps the base of the power from being negative.
    return a == 0 ? 0 : a * std::pow(std::abs(b / a), part);
}

/// Into how many bins each interval between `stopCount` stops is cut.
int shadesPerInterval(int stopCount) {
    // Needs at least two stops, since it divides by the number of intervals. Two stops give 1024
    // bins, three give 512 per interval, and more than 1024 give just one.
    return 1 + (kShadeCount - 1) / (stopCount - 1);
}

std::vector<double> subdivide(std::span<const double> ticks, bool log) {
    const int parts = shadesPerInterval(countOf(ticks));
    std::vector<double> values;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        for (int part = 0; part < parts; ++part) {
            values.push_back(between(ticks[i - 1], ticks[i], static_cast<double>(part) / parts, log));
        }
    }
    values.push_back(ticks.back());
    return values;
}

/// The values at which `count` colours stand when they are spread evenly over the ticks.
std::vector<double> spreadOver(std::span<const double> ticks, int count, bool log) {
    const int last = countOf(ticks) - 1;
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        // Spacing goes by tick index, not by value: three colours over the ticks 0, 10, 100, 1000
        // have the positions 0, 1.5 and 3, which on a linear scale are the values 0, 55 and 1000.
        const double position = count == 1 ? 0 : static_cast<double>(i) / (count - 1) * last;
        const int index = floorToInt(position);
        values.push_back(index >= last ? ticks.back() : between(ticks[index], ticks[index + 1], position - index, log));
    }
    return values;
}

}  // namespace

AxisColorScale AxisColorScale::fromColorStops(std::span<const double> colorStops, const ColorScaleStyle& style,
                                              bool log) {
    AxisColorScale scale;
    std::vector<Color> colors;
    // Stops stand at the even places and colours at the odd ones. An odd length such as 0, c1, 10,
    // c2, 20 thus has one colour per interval and makes steps; an even length has one per stop and
    // makes shades.
    for (std::size_t i = 0; i < colorStops.size(); i += 2) scale.stops_.push_back(colorStops[i]);
    for (std::size_t i = 1; i < colorStops.size(); i += 2) colors.push_back(colorOfEntry(colorStops[i]));
    if (scale.stops_.back() < scale.stops_.front()) {
        std::ranges::reverse(scale.stops_);
        std::ranges::reverse(colors);
    }
    if (colors.size() < scale.stops_.size()) {
        scale.fillSteps(colors, gradientOf(style));
    } else {
        scale.fillShades(colors, gradientOf(style), log);
    }
    scale.close(style, scale.binColors_.front(), scale.binColors_.back());
    return scale;
}

void AxisColorScale::fillSteps(std::span<const Color> colors, std::span<const Color> gradient) {
    boundaries_ = stops_;
    const int count = countOf(colors);
    for (int i = 0; i < count; ++i) binColors_.push_back(orDefault(colors[i], sampleEvenly(gradient, i, count)));
}

void AxisColorScale::fillShades(std::span<const Color> colors, std::span<const Color> gradient, bool log) {
    constexpr Color kFullWeight = 256;
    const int count = countOf(colors);
    // At least two bins per interval, so that even with very many stops a half-and-half mix lies
    // between neighbours.
    const int parts = std::max(2, shadesPerInterval(count));
    const auto colorAt = [&](int i) { return orDefault(colors[i], sampleEvenly(gradient, i, count)); };

    // The boundaries lie between the shades, so that a stop has its own colour for half a bin on either side.
    boundaries_.push_back(stops_.front());
    for (int i = 1; i < count; ++i) {
        const Color from = colorAt(i - 1);
        const Color to = colorAt(i);
        for (int part = 0; part < parts; ++part) {
            // The share of the second colour in 256ths, rounded. With 1024 parts, part 0 has
            // weight 0 and part 512 has 128, an even mix.
            const Color weight = (parts / 2 + kFullWeight * part) / parts;
            boundaries_.push_back(between(stops_[i - 1], stops_[i], (part + 0.5) / parts, log));
            binColors_.push_back(mixChannels(from, to, [weight](Color a, Color b) {
                return ((kFullWeight - weight) * a + weight * b + kFullWeight / 2) / kFullWeight;
            }));
        }
    }
    boundaries_.push_back(stops_.back());
    binColors_.push_back(colorAt(count - 1));
}

AxisColorScale AxisColorScale::fromTicks(std::vector<double> ticks, const ColorScaleStyle& style, bool continuous,
                                         bool log) {
    if (ticks.empty()) ticks.push_back(0);
    const std::span<const Color> gradient = gradientOf(style);
    AxisColorScale scale;
    // Up to kShadeCount ticks, each interval is cut into at least two bins. Beyond that the ticks
    // themselves are dense enough to serve as boundaries.
    if (continuous && ticks.size() >= 2 && ticks.size() <= kShadeCount) {
        scale.boundaries_ = subdivide(ticks, log);
        scale.stops_ = spreadOver(ticks, countOf(gradient), log);
    } else {
        scale.boundaries_ = ticks;
        scale.stops_ = std::move(ticks);
    }
    // A single tick makes no bins at all; only the colours below and above remain.
    const int bins = countOf(scale.boundaries_) - 1;
    for (int i = 0; i < bins; ++i) scale.binColors_.push_back(sampleEvenly(gradient, i, bins));
    scale.close(style, gradient.front(), gradient.back());
    return scale;
}

void AxisColorScale::close(const ColorScaleStyle& style, Color automaticUnderflow, Color automaticOverflow) {
    constexpr double kNudgeDivisor = 1e12;
    double& top = boundaries_.back();
    // getColor counts a boundary as part of the bin above it, so without this nudge the top value
    // would get the overflow colour. A top of 100 moves up by 1e-10. Zero needs a fixed step
    // because a relative one would be nothing. The stops keep the exact value.
    top = top == 0 ? kJustAboveZero : top + std::abs(top) / kNudgeDivisor;
    binColors_.insert(binColors_.begin(), orDefault(style.underflow, automaticUnderflow));
    binColors_.push_back(orDefault(style.overflow, automaticOverflow));
}

Color AxisColorScale::getColor(double value) const {
    // The index is the number of boundaries not above the value. With 0, 10, 20, a value of 10
    // gives index 2, the second interval; -1 gives 0, the underflow. NaN compares false with every
    // boundary and gets the overflow colour.
    return binColors_[std::ranges::upper_bound(boundaries_, value) - boundaries_.begin()];
}

}  // namespace qlx

#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"

namespace qlx {

/// The colours from which a colour scale takes those that it is not told.
struct ColorScaleStyle {
    /// Spread evenly over the scale; empty: from blue to red.
    std::vector<Color> gradient;
    /// For values below and above the scale; `kDefaultColor`: as at that end.
    Color underflow = kDefaultColor;
    Color overflow = kDefaultColor;
};

/// A table from values to colours. A smooth gradient is approximated by about a thousand narrow bins.
class AxisColorScale {
public:
    /// From at least three numbers, as described at `ColorAxis::setColorScale`, ascending or descending.
    static AxisColorScale fromColorStops(std::span<const double> colorStops, const ColorScaleStyle& style, bool log);
    /// Spreads the gradient over ascending ticks.
    static AxisColorScale fromTicks(std::vector<double> ticks, const ColorScaleStyle& style, bool continuous, bool log);

    /// The values that define the scale, ascending; at least one.
    const std::vector<double>& stops() const { return stops_; }
    bool isContinuous() const { return stops_.size() != boundaries_.size(); }
    /// The last stop itself still belongs to the scale.
    Color getColor(double value) const;

private:
    AxisColorScale() = default;

    void fillSteps(std::span<const Color> colors, std::span<const Color> gradient);
    void fillShades(std::span<const Color> colors, std::span<const Color> gradient, bool log);
    /// Adds the colours outside the scale to those of the bins, and takes the top value into the last bin.
    void close(const ColorScaleStyle& style, Color automaticUnderflow, Color automaticOverflow);

    std::vector<double> stops_;
    std::vector<double> boundaries_;
    std::vector<Color> binColors_;  ///< one below each boundary, and one above the last
};

/// What a colour scale makes of a colour: the words from 0xFFFF8000 to 0xFFFFFFFE lose their high half.
constexpr Color toScaleColor(Color color) {
    return color >= 0xFFFF8000 && color != kDefaultColor ? color & 0xFFFF : color;
}

/// A scale whose last boundary is 0 ends here, and an axis without a scale reports this as its only stop.
inline constexpr double kJustAboveZero = 1e-300;

}  // namespace qlx

#pragma once

#include <cmath>

#include "engine/base/numeric.h"

namespace qlx {

/// Turns recorded pixels into those of a picture at another resolution. The default leaves every value as it is.
class PixelScale {
public:
    PixelScale() = default;
    /// Even a factor of 1 snaps coordinates.
    explicit PixelScale(double factor) : factor_(factor), active_(true) {}

    double factor() const { return factor_; }
    bool isActive() const { return active_; }

    int length(double value) const { return roundToInt(value * factor_ - kBias); }

    /// The scaled coordinate, snapped to a whole pixel that is close by.
    double coordinate(double value) const { return active_ ? snap(value * factor_ - kBias) : value; }

    /// How wide a line of one recorded pixel is drawn.
    int hairlineWidth() const;
    /// Scales each of the four run lengths.
    int dashCode(int code) const;
    /// The translation of one row (a, b, c) of an affine transform between pixel centres.
    double translation(double a, double b, double c) const;

private:
    /// Pulls exact halves and integers down, so that they round the same way whatever the last bit.
    static constexpr double kBias = 1e-7;
    static constexpr double kSnapDistance = 0.1;

    static double snap(double value) {
        const double below = std::floor(value);
        if (value - below <= kSnapDistance) return below;
        const double above = std::ceil(value);
        return above - value <= kSnapDistance ? above : value;
    }

    double factor_ = 1;
    bool active_ = false;
};

}  // namespace qlx

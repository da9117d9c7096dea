#pragma once

#include <algorithm>
#include <compare>

#include "engine/base/draw_types.h"
#include "engine/base/numeric.h"
#include "engine/text/font/font_driver.h"

namespace qlx {

/// A font size in whole pixels, which is all that tells two sizes apart. A width of 0 follows the height.
struct PixelSize {
    int height = 0;
    int width = 0;

    /// The nearest pixels on the screen.
    static PixelSize fromPoints(FontSize points) {
        const auto convert = [](double size) {
            return limit(truncToInt((size * kScreenDpi + kPointsPerInch / 2) / kPointsPerInch));
        };
        return {convert(points.height), convert(points.width)};
    }

    /// A product that lands exactly on a half rounds down.
    PixelSize scaled(double scale) const {
        const auto convert = [scale](int size) { return limit(roundToInt(size * scale - 0.0000001)); };
        return {convert(height), convert(width)};
    }

    auto operator<=>(const PixelSize&) const = default;

private:
    static int limit(int pixels) { return std::clamp(pixels, 0, kMaxFontPixels); }
};

}  // namespace qlx

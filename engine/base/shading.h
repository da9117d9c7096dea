#pragma once

#include "engine/base/color.h"

namespace qlx {

/// Brightness in stop arrays and in `scaleBrightness` counts in these parts of 1.
inline constexpr int kFullBrightness = 1024;

/// Darkens a plain colour (below 1024) or moves it toward white (above). Any other word gives `kTransparent`.
constexpr Color scaleBrightness(Color color, int brightness) {
    constexpr Color kRedBlue = 0xFF00FF;
    constexpr Color kGreen = 0xFF00;
    if (color >= kTransparent) return kTransparent;
    const Color alpha = color & kTransparent;
    const Color f = brightness < 0 ? 0 : static_cast<Color>(brightness);
    if (f <= kFullBrightness) {
        const Color red = ((color >> 16 & 0xFF) * f) >> 10;
        const Color green = ((color >> 8 & 0xFF) * f) >> 10;
        const Color blue = ((color & 0xFF) * f) >> 10;
        return alpha | red << 16 | green << 8 | blue;
    }
    const Color k = (256 * kFullBrightness + (f >> 1)) / f;
    const Color redBlue = kRedBlue - ((((kRedBlue - (color & kRedBlue)) * k) >> 8) & kRedBlue);
    const Color green = (0xFFFFFF00 - (((kGreen - (color & kGreen)) * k) >> 8)) & kGreen;
    return alpha | redBlue | green;
}

/// A colour word that shines like metal, lit along an angle (kept in steps of 45 degrees). The base colour keeps 4 bits
/// a channel; a palette reference or dynamic colour keeps 11 bits of its index.
Color metalColor(Color base, int angle = 90);
Color goldColor(int angle = 90);
Color silverColor(int angle = 90);
/// A metal colour with a brushed texture of strength 1 to 3 (0 for none).
Color brushedMetalColor(Color base, int texture = 2, int angle = 90);
Color brushedGoldColor(int texture = 2, int angle = 90);
Color brushedSilverColor(int texture = 2, int angle = 90);

constexpr bool isMetalColor(Color color) {
    return color >> 20 == 0xFF8;
}

/// The fields of a metal colour word.
struct MetalFinish {
    explicit MetalFinish(Color metal);

    Color base;   ///< a plain colour, a palette reference or a dynamic colour
    int angle;    ///< degrees
    int texture;  ///< 0 to 3
};

}  // namespace qlx

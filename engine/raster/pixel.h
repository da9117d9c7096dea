#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/base/arrays.h"
#include "engine/base/color.h"

// The arithmetic of single pixels. The top byte of a word is transparency, not opacity.

namespace qlx::raster {

inline constexpr Color kRgbMask = 0x00FFFFFF;

constexpr int transparencyOf(Color color) {
    return static_cast<int>(color >> 24);
}
constexpr int opacityOf(Color color) {
    return 255 - transparencyOf(color);
}
constexpr int redOf(Color color) {
    return static_cast<int>(color >> 16 & 0xFF);
}
constexpr int greenOf(Color color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int blueOf(Color color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int clampByte(int value) {
    return std::clamp(value, 0, 255);
}

/// Each argument is 0 to 255.
constexpr Color packColor(int transparency, int red, int green, int blue) {
    return static_cast<Color>(transparency) << 24 | static_cast<Color>(red << 16 | green << 8 | blue);
}
constexpr Color withTransparency(Color color, int transparency) {
    return (color & kRgbMask) | static_cast<Color>(transparency) << 24;
}

constexpr bool isOpaque(Color color) {
    return color <= kRgbMask;
}
/// Fully transparent, which includes every word that is no plain colour.
constexpr bool isClear(Color color) {
    return color >= kTransparent;
}
/// The word under which a colour is kept in a bitmap: all clear words become `kTransparent`.
constexpr Color storable(Color color) {
    return std::min(color, kTransparent);
}

/// Turns a byte into a weight out of 256, so that 255 weighs fully.
constexpr int weightOf(int byte) {
    return byte + (byte >> 7);
}

/// The sum of all four bytes of each colour times its weight, plus `bias`, over 256. The weights add up to 256.
template <size_t N>
constexpr Color weighColors(const std::array<Color, N>& colors, const std::array<int, N>& weights, Color bias = 128) {
    constexpr Color kEvenBytes = 0x00FF00FF;
    Color even = bias * 0x10001;
    Color odd = even;
    for (size_t i = 0; i < N; ++i) {
        even += (colors[i] & kEvenBytes) * static_cast<Color>(weights[i]);
        odd += (colors[i] >> 8 & kEvenBytes) * static_cast<Color>(weights[i]);
    }
    return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

/// The colour `weight` / 256 of the way from one colour to the other.
constexpr Color mixColors(Color from, Color to, int weight) {
    return weighColors<2>({from, to}, {256 - weight, weight});
}

/// The weights of the corners (0, 0), (1, 0), (0, 1) and (1, 1) for a point given in sixteenths.
constexpr std::array<int, 4> bilinearWeights(int x, int y) {
    return {(16 - x) * (16 - y), x * (16 - y), (16 - x) * y, x * y};
}

/// `blendColor` for a destination that is known to be opaque.
constexpr Color blendOverOpaque(Color source, Color destination) {
    return mixColors(source, destination, weightOf(transparencyOf(source))) & kRgbMask;
}

/// Lays one colour over another.
constexpr Color blendColor(Color source, Color destination) {
    if (isOpaque(destination)) return blendOverOpaque(source, destination);
    const int sourceWeight = opacityOf(source) * 255;
    const int destinationWeight = opacityOf(destination) * transparencyOf(source);
    const int total = sourceWeight + destinationWeight;
    if (total == 0) return kTransparent;
    const auto mix = [=](int over, int under) { return (under * destinationWeight + over * sourceWeight) / total; };
    return packColor((255 * 255 - total) / 255, mix(redOf(source), redOf(destination)),
                     mix(greenOf(source), greenOf(destination)), mix(blueOf(source), blueOf(destination)));
}

/// `blendColor`, without the arithmetic where one of the two colours decides alone.
constexpr Color paintOver(Color source, Color destination) {
    if (isClear(source)) return destination;
    return isOpaque(source) || isClear(destination) ? source : blendColor(source, destination);
}

/// The elements of an integer array as the colour words that they are.
inline std::span<const Color> asColors(IntArray words) {
    return {reinterpret_cast<const Color*>(words.data), words.size()};
}

}  // namespace qlx::raster

#pragma once

#include <cstdint>

namespace qlx {

/// 0xAARRGGBB, in which AA is transparency (0x00 opaque). Words above `kTransparent` name a colour that is resolved
/// later: a palette entry, a dynamic colour or a metal colour.
using Color = std::uint32_t;

inline constexpr Color kTransparent = 0xFF000000;

/// The word -1: "keep" or "automatic" in a setter, the end of a colour list, and transparent when drawn.
inline constexpr Color kDefaultColor = 0xFFFFFFFF;

/// The word -3: a colour setting that was never set and is inherited.
inline constexpr Color kUnsetColor = 0xFFFFFFFD;

/// `kPalette + i` names palette entry i.
inline constexpr Color kPalette = 0xFFFF0000;
inline constexpr Color kBackgroundColor = kPalette + 0;
inline constexpr Color kLineColor = kPalette + 1;
inline constexpr Color kTextColor = kPalette + 2;
inline constexpr Color kSameAsMainColor = kPalette + 7;
inline constexpr Color kDataColor = kPalette + 8;

/// `kDynamicColor + n` names the brush n of a drawing surface.
inline constexpr Color kDynamicColor = 0xFFFE0000;

constexpr bool isDynamic(Color color) {
    return (color & 0xFFFF0000) == kDynamicColor;
}

/// `color`, or `fallback` in place of -1.
constexpr Color givenOr(Color color, Color fallback) {
    return color == kDefaultColor ? fallback : color;
}

}  // namespace qlx

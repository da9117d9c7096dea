#pragma once

#include <array>

namespace qlx {

/// The background, line and text colours, five reserved entries, 32 data colours, and the end mark -1.
using BuiltInPalette = std::array<int, 41>;

inline constexpr BuiltInPalette kDefaultPalette = {
    0xFFFFFF, 0x000000, 0x000000, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0xFF3333, 0x33FF33, 0x6666FF,
    0xFFFF00, 0xFF66FF, 0x99FFFF, 0xFFCC33, 0xCCCCCC, 0xCC9999, 0x339966, 0x999900, 0xCC3300, 0x669999, 0x993333,
    0x006600, 0x990099, 0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF, 0xFF6666, 0x99CC66, 0x009999,
    0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999, -1};

inline constexpr BuiltInPalette kWhiteOnBlackPalette = {
    0x000000, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0xFF0000, 0x00FF00, 0x0000FF,
    0xFFFF00, 0xFF00FF, 0x66FFFF, 0xFFCC33, 0xCCCCCC, 0x9966FF, 0x339966, 0x999900, 0xCC3300, 0x99CCCC, 0x006600,
    0x660066, 0xCC9999, 0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF, 0xFF6666, 0x99CC66, 0x009999,
    0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999, -1};

/// The default palette with the data colours of the white-on-black one, half transparent.
inline constexpr BuiltInPalette kTransparentPalette = [] {
    constexpr std::size_t kFirstDataEntry = 8;
    constexpr int kHalfTransparent = static_cast<int>(0x80000000);
    BuiltInPalette palette = kDefaultPalette;
    for (std::size_t i = kFirstDataEntry; i + 1 < palette.size(); ++i) {
        palette[i] = kWhiteOnBlackPalette[i] | kHalfTransparent;
    }
    return palette;
}();

}  // namespace qlx

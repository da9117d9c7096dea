#pragma once

#include <optional>

#include "engine/base/color.h"

namespace qlx {

/// What shapes an encoded image besides its pixels.
struct OutputSettings {
    /// Palette modes. `kTrueColorLevel + n`, n from 0 to 9, is true colour at PNG compression level n.
    enum : int { kTryPalette = 0, kForcePalette = 1, kNoPalette = 2, kTrueColorLevel = 0x80 };
    /// Dither methods.
    enum : int { kQuantize = 0, kOrderedDither = 1, kErrorDiffusion = 2 };
    /// As the transparent colour: an alpha channel always, or when the background is not opaque.
    static constexpr Color kAlphaChannel = 0xFFFFFFFF;
    static constexpr Color kAlphaIfNeeded = 0xFFFFFFFE;

    bool interlace = false;
    Color transparentColor = kTransparent;
    bool bgNotOpaque = false;
    int paletteMode = kTryPalette;
    int ditherMethod = kQuantize;

    /// The red, green and blue that stand for "transparent", if the transparent colour is a real one.
    std::optional<Color> colorKey() const {
        constexpr Color kFirstReserved = 0xFFFFFFF6;
        if (transparentColor == kTransparent || transparentColor >= kFirstReserved) return std::nullopt;
        return transparentColor & 0xFFFFFF;
    }

    bool needsAlpha() const { return transparentColor == kAlphaChannel || bgNotOpaque; }
};

}  // namespace qlx

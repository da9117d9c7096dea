#pragma once

#include <string_view>

// The text anti-alias word: a mode in bits 0 to 5, a gamma in hundredths in bits 6 to 15, the hinting in bits 16 to 19
// and automatic hinting in bit 20.

namespace qlx {

enum TextAntiAliasMode : int {
    kNoAntiAlias = 0,
    kAntiAlias = 1,
    kAutoAntiAlias = 2,
    kClearType = 3,
    kClearTypeMono = 4,
    kClearTypeColor = 5,
    kCompatAntiAlias = 6,
};

enum TextHinting : int {
    kDefaultHinting = 0,
    kNativeHinting = 1,
    kPreciseHinting = 3,
    kNoHinting = 4,
};

inline constexpr int kTextModeMask = 0x3F;
inline constexpr int kTextGammaShift = 6;
inline constexpr int kMaxTextGamma = 0x3FF;
inline constexpr int kTextHintingShift = 16;
inline constexpr int kAutoHintingBit = 1 << 20;

constexpr int textModeOf(int word) {
    return word & kTextModeMask;
}

/// In hundredths; 0 asks for the default.
constexpr int textGammaOf(int word) {
    return word >> kTextGammaShift & kMaxTextGamma;
}

constexpr int textHintingOf(int word) {
    return word >> kTextHintingShift & 0xF;
}

/// A gamma in its place in the word.
int gammaCode(double gamma);
/// The words for subpixel text with and without colour fringes.
int ClearTypeColor(double gamma = 0);
int ClearTypeMono(double gamma = 0);

/// Reads a list such as "cleartypemono, 1.8, nohint". Unknown items are ignored.
int parseTextAntiAlias(std::string_view text);

/// The word with which text is created on a surface that has the given setting: "automatic" is looked up in the engine
/// settings, and the gamma is left out because it is applied when the glyphs are drawn.
int textCreationMode(int surfaceSetting);

}  // namespace qlx

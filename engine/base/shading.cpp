/*
 * Packs a metal finish into a single colour word and takes it apart again. `metalColor` writes the
 * tag, the angle and the base, `brushedMetalColor` adds the texture bits, and `MetalFinish` reads
 * all but the tag back. A direct base keeps four bits a channel, so it comes back rounded.
 */
#include "engine/base/shading.h"

namespace qlx {
namespace {

// A metal colour word is 0xFF8, two bits of texture, two bits of angle and the base colour in four nibbles. A base
// whose transparency nibble is 0xF names a palette entry or a dynamic colour instead.
constexpr Color kMetalTag = 0xFF800000;
constexpr int kTextureShift = 18;
constexpr int kAngleShift = 16;
constexpr int kAngleStep = 45;
constexpr Color kIndirectBase = 0xF000;
constexpr Color kPaletteBaseBit = 0x800;
constexpr Color kIndexMask = 0x7FF;

constexpr Color kPaletteCapacity = 0x8000;

constexpr Color kGold = 0xFFEE44;
constexpr Color kSilver = 0xDDDDDD;

Color toNibbles(Color color) {
    Color nibbles = 0;
    // Rounds each channel to the nearest multiple of 17: 128 gives (128 + 8) / 17 = 8, which
    // `fromNibbles` turns into 136.
    for (int i = 0; i < 4; ++i) nibbles |= ((color >> 8 * i & 0xFF) + 8) / 17 << 4 * i;
    return nibbles;
}

Color fromNibbles(Color nibbles) {
    Color color = 0;
    for (int i = 0; i < 4; ++i) color |= (nibbles >> 4 * i & 0xF) * 17 << 8 * i;
    return color;
}

Color baseColorOf(Color metal) {
    if ((metal & kIndirectBase) != kIndirectBase) return fromNibbles(metal);
    return ((metal & kPaletteBaseBit) != 0 ? kPalette : kDynamicColor) | (metal & kIndexMask);
}

}  // namespace

Color metalColor(Color base, int angle) {
    // The remainder of a negative angle is negative, hence the second step: -45 gives 135.
    const int halfTurn = (angle % 180 + 180) % 180;
    // Rounds to the nearest of four steps, where the last wraps to the first: 170 gives (170 + 22)
    // / 45 = 4, which becomes 0.
    const Color word = kMetalTag | static_cast<Color>((halfTurn + kAngleStep / 2) / kAngleStep % 4) << kAngleShift;
    const Color tag = base & 0xFFFF0000;
    const Color index = base & 0xFFFF;
    if (tag == kDynamicColor) return word | kIndirectBase | (index & kIndexMask);
    if (tag == kPalette) {
        if (index == 0xFFFF) return kTransparent;
        // Only eleven bits of the index fit beside the palette bit, so entry 2048 comes out as
        // entry 0.
        if (index < kPaletteCapacity) return word | kIndirectBase | kPaletteBaseBit | (index & kIndexMask);
        base = index;
    }
    const Color nibbles = toNibbles(base);
    // A top nibble of 0xF would be read back as an indirect base, so a colour whose top byte is
    // 247 or more has no metal word.
    return nibbles >= kIndirectBase ? kTransparent : word | nibbles;
}

Color goldColor(int angle) {
    return metalColor(kGold, angle);
}

Color silverColor(int angle) {
    return metalColor(kSilver, angle);
}

Color brushedMetalColor(Color base, int texture, int angle) {
    return metalColor(base, angle) | static_cast<Color>(texture & 3) << kTextureShift;
}

Color brushedGoldColor(int texture, int angle) {
    return brushedMetalColor(kGold, texture, angle);
}

Color brushedSilverColor(int texture, int angle) {
    return brushedMetalColor(kSilver, texture, angle);
}

MetalFinish::MetalFinish(Color metal)
    : base(baseColorOf(metal)),
      angle(static_cast<int>(metal >> kAngleShift & 3) * kAngleStep),
      texture(static_cast<int>(metal >> kTextureShift & 3)) {}

}  // namespace qlx

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Font programs that hold only some glyphs. Glyph numbers never change: the other glyphs stay, without outlines.
// The used glyphs may come in any order, repeat, or be unknown to the font. Glyph 0 is always kept.

namespace qlx {

class TTFFontFile;

enum class OutlineFormat { kNone, kTrueType, kCff };

/// TrueType outlines count when a font has both kinds.
OutlineFormat outlineFormatOf(const TTFFontFile& file);

/// A TrueType file, as /FontFile2 takes it. Composite glyphs keep all their parts. Empty without TrueType outlines.
std::vector<uint8_t> subsetTrueType(const TTFFontFile& file, std::span<const uint16_t> usedGlyphs);

/// Bare CFF data in which each CID is the glyph number, as /FontFile3 with /CIDFontType0C takes it. Empty when the font
/// has no CFF table or a damaged one.
std::vector<uint8_t> subsetCff(const TTFFontFile& file, std::span<const uint16_t> usedGlyphs);

/// Whichever of the two suits `outlineFormatOf`.
std::vector<uint8_t> subsetFont(const TTFFontFile& file, std::span<const uint16_t> usedGlyphs);

/// The sum of the big-endian 32-bit words, the last one completed with zeros.
uint32_t tableChecksum(std::span<const uint8_t> bytes);

}  // namespace qlx

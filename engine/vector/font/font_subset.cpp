/*
 * Chooses a subsetter by the outlines a font has; a glyf table decides for TrueType before CFF is
 * looked for.
 */
#include "engine/vector/font/font_subset.h"

#include "engine/vector/font/font_file.h"

namespace qlx {

OutlineFormat outlineFormatOf(const TTFFontFile& file) {
    if (file.table(fontTag("glyf"))) return OutlineFormat::kTrueType;
    return file.table(fontTag("CFF ")) ? OutlineFormat::kCff : OutlineFormat::kNone;
}

std::vector<uint8_t> subsetFont(const TTFFontFile& file, std::span<const uint16_t> usedGlyphs) {
    const bool isTrueType = outlineFormatOf(file) == OutlineFormat::kTrueType;
    // A font with neither kind goes to subsetCff, which returns nothing for it.
    return isTrueType ? subsetTrueType(file, usedGlyphs) : subsetCff(file, usedGlyphs);
}

}  // namespace qlx

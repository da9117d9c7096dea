/*
 * Renders the glyphs of one font at one size and keeps them by character and anti-alias word.
 * getGlyph() finds the slot, and loadGlyph() fills it on the first request. Bitmaps up to
 * `kMaxCachedGlyphBytes` stay in the slot; larger ones live as long as their users hold them, and
 * their sum over all threads limits the room for the next.
 */
#include "engine/text/font/sized_font_face.h"

#include <atomic>
#include <cstdlib>

#include "engine/text/font/fallback_face.h"
#include "engine/text/font/glyph_renderer.h"

namespace qlx {
namespace {

std::atomic<int64_t> largeGlyphBytes{0};
// Counted for each thread, so that what one chart keeps does not follow the text that other threads lay out.
thread_local int64_t crowdedOutGlyphs = 0;
thread_local int64_t largeGlyphs = 0;

/// A glyph that counts against `kMaxLargeGlyphBytes` for as long as it lives.
struct LargeGlyph : FontGlyph {
    explicit LargeGlyph(FontGlyph&& glyph) : FontGlyph(std::move(glyph)) { largeGlyphBytes += countOf(bitmap); }
    // A copy would subtract its bitmap at the end without ever having added it.
    LargeGlyph(const LargeGlyph&) = delete;
    LargeGlyph& operator=(const LargeGlyph&) = delete;
    ~LargeGlyph() { largeGlyphBytes -= countOf(bitmap); }
};

/// From FreeType's sixty-fourths of a pixel, rounding down.
int wholePixels(FT_Pos length) {
    return clampCoord(length >> 6);
}

}  // namespace

int64_t glyphsCrowdedOut() {
    return crowdedOutGlyphs;
}

int64_t largeGlyphsMade() {
    return largeGlyphs;
}

SizedFontFace::SizedFontFace(FontFileEntry& entry, PixelSize size, int syntheticStyle)
    : entry_(entry), size_(size), syntheticStyle_(syntheticStyle) {
    const FT_Size_Metrics& metrics = entry.faceAt(size)->size->metrics;
    // A negative descender grows longer by rounding down: -130 sixty-fourths become -3, stored as
    // 3.
    setMetrics(wholePixels(metrics.ascender), std::abs(wholePixels(metrics.descender)), wholePixels(metrics.height));
}

FontFacePtr SizedFontFace::sizedFor(double scale) {
    return entry_.sizedFace(size_.scaled(scale), syntheticStyle_);
}

int SizedFontFace::getPixelSize() const {
    const auto [smaller, larger] = std::minmax(size_.width, size_.height);
    // A width of 0 is passed over: 0 by 12 gives 12, but 8 by 12 gives 8.
    return smaller > 0 ? smaller : larger;
}

FontGlyphPtr SizedFontFace::getGlyph(char16_t character, uint32_t antiAlias) {
    CachedGlyph& slot = slotOf(character, antiAlias);
    // A character known to be missing returns the empty `kept` without asking FreeType again.
    if (slot.kept || slot.missing) return slot.kept;
    if (FontGlyphPtr glyph = slot.remembered.lock()) return glyph;
    return loadGlyph(character, antiAlias, slot);
}

SizedFontFace::CachedGlyph& SizedFontFace::slotOf(char16_t character, uint32_t antiAlias) {
    // The character fills the low 16 bits: word 4 with "A" (65) gives 262209.
    const uint64_t key = uint64_t{antiAlias} << 16 | character;
    if (character >= kQuickCharacters) return glyphs_[key];
    if (antiAlias != quickAntiAlias_) {
        quickSlots_.fill(nullptr);
        quickAntiAlias_ = antiAlias;
    }
    CachedGlyph*& quick = quickSlots_[character];
    if (!quick) quick = &glyphs_[key];
    return *quick;
}

FontGlyphPtr SizedFontFace::loadGlyph(char16_t character, uint32_t antiAlias, CachedGlyph& slot) {
    FT_Face face = entry_.faceAt(size_);
    // Character 0 asks for glyph 0, the font's own missing-glyph shape; for other characters index
    // 0 means that the font lacks them.
    const FT_UInt index = character == 0 ? 0 : FT_Get_Char_Index(face, character);
    // Never less than a small glyph may take, so that large ones cannot crowd it out.
    const int64_t room = std::max<int64_t>(kMaxLargeGlyphBytes - largeGlyphBytes, kMaxCachedGlyphBytes);
    std::optional<RenderedGlyph> rendered;
    if (index != 0 || character == 0) {
        rendered = renderGlyph(face, {index, antiAlias, syntheticStyle_, getPixelSize(), room});
    }
    if (!rendered) {
        slot.missing = true;
        return nullptr;
    }
    if (rendered->tooLarge && rendered->bytes <= kMaxLargeGlyphBytes) ++crowdedOutGlyphs;

    FontGlyph& glyph = rendered->glyph;
    glyph.face = this;
    glyph.advanceY = -lineHeight();
    // A glyph that was too large has an empty bitmap and would pass the size test alone; kept, it
    // would never be rendered again with more room.
    if (!rendered->tooLarge && countOf(glyph.bitmap) <= kMaxCachedGlyphBytes) {
        slot.kept = std::make_shared<const FontGlyph>(std::move(glyph));
        return slot.kept;
    }
    FontGlyphPtr large = std::make_shared<const LargeGlyph>(std::move(glyph));
    ++largeGlyphs;
    slot.remembered = large;
    return large;
}

FontGlyphPtr SizedFontFace::getGlyphWithFallback(char16_t character, uint32_t antiAlias) {
    FallbackFontFace* fallback = entry_.source().fallbackFace(size_, styleFlags());
    FontGlyphPtr glyph = fallback ? fallback->getGlyph(character, antiAlias) : nullptr;
    return glyph ? glyph : getGlyph(0, antiAlias);
}

}  // namespace qlx

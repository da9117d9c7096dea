#pragma once

#include <array>
#include <unordered_map>

#include "engine/base/font_face.h"
#include "engine/text/font/font_file_entry.h"

namespace qlx {

/// How many glyphs that this thread rendered, in all, found too little room left beside the large glyphs alive (of any
/// thread) for a bitmap that the whole room (`kMaxLargeGlyphBytes`) would have held.
int64_t glyphsCrowdedOut();

/// How many glyphs this thread made, in all, that the font's cache does not keep: they live only while some text holds
/// them.
int64_t largeGlyphsMade();

/// One font at one size and synthetic style, with the glyphs that were rendered from it.
class SizedFontFace final : public FontFace {
public:
    SizedFontFace(FontFileEntry& entry, PixelSize size, int syntheticStyle);

    FontFacePtr sizedFor(double scale) override;
    FontGlyphPtr getGlyph(char16_t character, uint32_t antiAlias) override;
    FontGlyphPtr getGlyphWithFallback(char16_t character, uint32_t antiAlias) override;

    bool isItalic() const override { return styleFlags() & kFontItalic; }
    bool isBold() const override { return styleFlags() & kFontBold; }
    bool isSyntheticItalic() const override { return syntheticStyle_ & kFontItalic; }
    bool isSyntheticBold() const override { return syntheticStyle_ & kFontBold; }
    int getPixelSize() const override;
    const std::string& getFamilyName() const override { return entry_.identity().familyName; }
    const std::string& getPostscriptName() const override { return entry_.identity().postscriptName; }
    const std::string& getFilePath() const override { return entry_.identity().path; }
    int getFaceIndex() const override { return entry_.identity().faceIndex; }
    int getFaceId() const override { return entry_.identity().id; }

private:
    /// A small glyph is kept for good; a large one is only remembered while some text holds it.
    struct CachedGlyph {
        FontGlyphPtr kept;
        std::weak_ptr<const FontGlyph> remembered;
        bool missing = false;
    };

    int styleFlags() const { return entry_.identity().styleFlags | syntheticStyle_; }
    FontGlyphPtr loadGlyph(char16_t character, uint32_t antiAlias, CachedGlyph& slot);
    CachedGlyph& slotOf(char16_t character, uint32_t antiAlias);

    FontFileEntry& entry_;
    PixelSize size_;
    int syntheticStyle_;
    std::unordered_map<uint64_t, CachedGlyph> glyphs_;
    /// The slots of the first characters in the anti-alias word asked for last, which labels mostly consist of and
    /// which are found there without a look-up. The slots of the map stay where they are as it grows.
    static constexpr char16_t kQuickCharacters = 128;
    uint32_t quickAntiAlias_ = 0;
    std::array<CachedGlyph*, kQuickCharacters> quickSlots_{};
};

}  // namespace qlx

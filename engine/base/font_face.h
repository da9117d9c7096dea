#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qlx {

class FontFace;

/// What the bytes of a glyph bitmap mean.
enum class GlyphMode {
    kGrey = 1,           ///< One coverage byte a pixel.
    kSubpixelGrey = 4,   ///< Three bytes a pixel, to be combined into one grey.
    kSubpixelColor = 5,  ///< Three bytes a pixel, one for each colour channel.
};

/// A rendered glyph. It never changes once made, so any thread may read it without the font lock.
struct FontGlyph {
    FontFace* face = nullptr;  ///< The sized face that made it; lives as long as the font driver.
    double advanceX = 0;       ///< In pixels.
    double advanceY = 0;       ///< Minus the line height of the face.
    int top = 0;               ///< Bitmap rows above the baseline.
    int left = 0;              ///< Columns from the pen to the bitmap.
    int rowBytes = 0;
    int rows = 0;
    GlyphMode mode = GlyphMode::kGrey;
    std::vector<uint8_t> bitmap;  ///< rows * rowBytes coverage bytes, top row first.
    /// Of each row, the pixels from the first with coverage to just past the last; 0 to 0 when none has. Empty when not
    /// worked out, which stands for whole rows.
    struct InkedColumns {
        int first = 0;
        int end = 0;

        bool operator==(const InkedColumns&) const = default;
    };
    std::vector<InkedColumns> inkedColumns;
    /// Of a glyph left without a bitmap for lack of room: its outline, in pixels from the pen and down from the
    /// baseline, as closed polygons one after the other, each ending before the point that `contourEnds` gives. The
    /// bitmap renderer fills it in place of the bitmap. Empty for a glyph with a bitmap, and for one without an
    /// outline.
    struct OutlinePoint {
        double x = 0;
        double y = 0;
    };
    std::vector<OutlinePoint> outline;
    std::vector<int> contourEnds;

    int bytesPerPixel() const { return mode == GlyphMode::kGrey ? 1 : 3; }
    int pixelWidth() const { return rowBytes / bytesPerPixel(); }
};

/// Faces and glyphs are shared between threads, so their references count atomically.
using FontFacePtr = std::shared_ptr<FontFace>;
using FontGlyphPtr = std::shared_ptr<const FontGlyph>;

/// A font at one size and style. The const operations may be called from any thread; the others need
/// the font lock.
class FontFace {
public:
    virtual ~FontFace() = default;

    /// The same font with its pixel sizes multiplied by `scale`. Never null.
    virtual FontFacePtr sizedFor(double scale) = 0;

    /// The glyph rendered for a text anti-alias word, or null when the font lacks the character.
    /// Character 0 gives the font's missing-glyph shape.
    virtual FontGlyphPtr getGlyph(char16_t character, uint32_t antiAlias) = 0;

    /// The glyph from the fallback fonts of the locale, else this font's missing-glyph shape.
    virtual FontGlyphPtr getGlyphWithFallback(char16_t character, uint32_t antiAlias) = 0;

    /// True for a face that is italic (bold) by design or made so.
    virtual bool isItalic() const = 0;
    virtual bool isBold() const = 0;

    /// True when the glyphs are sheared (widened) because the font itself lacks the style.
    virtual bool isSyntheticItalic() const = 0;
    virtual bool isSyntheticBold() const = 0;

    /// The smaller of pixel width and height, or the larger when the smaller is not above 0.
    virtual int getPixelSize() const = 0;

    /// Names as the font file gives them: any bytes, possibly none.
    virtual const std::string& getFamilyName() const = 0;
    virtual const std::string& getPostscriptName() const = 0;

    /// The file that the font was read from, or "@/" and the id of a global resource.
    virtual const std::string& getFilePath() const = 0;

    /// The index of the face within its file; 0 unless that is a collection.
    virtual int getFaceIndex() const = 0;

    /// The same for all sizes of one opened font, and different between fonts.
    virtual int getFaceId() const = 0;

    /// The glyph to show for a character: the font's own, else what `getGlyphWithFallback` gives.
    FontGlyphPtr glyphFor(char16_t character, uint32_t antiAlias) {
        FontGlyphPtr glyph = getGlyph(character, antiAlias);
        return glyph ? glyph : getGlyphWithFallback(character, antiAlias);
    }

    /// Vertical metrics in pixels; the descent is positive.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int lineHeight() const { return lineHeight_; }

protected:
    void setMetrics(int ascent, int descent, int lineHeight) {
        ascent_ = ascent;
        descent_ = descent;
        lineHeight_ = lineHeight;
    }

private:
    int ascent_ = 0;
    int descent_ = 0;
    int lineHeight_ = 0;
};

}  // namespace qlx

/*
 * Hands out faces of one opened font by size and synthetic style, keeping each in a map for the
 * next request. They share a single FreeType face that holds one size at a time, so what `faceAt`
 * sets lasts only until it is called with another size.
 */
#include "engine/text/font/font_file_entry.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/text/font/sized_font_face.h"

namespace qlx {
namespace {

/// For a font that has only bitmaps of fixed sizes.
void selectNearestStrike(FT_Face face, int height) {
    const std::span<const FT_Bitmap_Size> strikes(face->available_sizes, face->num_fixed_sizes);
    const auto nearest = std::ranges::min_element(
        strikes, {}, [height](const FT_Bitmap_Size& strike) { return std::abs(strike.height - height); });
    if (nearest != strikes.end()) FT_Select_Size(face, static_cast<FT_Int>(nearest - strikes.begin()));
}

}  // namespace

// `face_` is declared before `identity_` and so is set before the identity is read from it. The
// face must have opened without error.
FontFileEntry::FontFileEntry(FaceSource& source, LocatedFace located, int id)
    : source_(source), face_(std::move(located.face)), identity_{std::move(located.name),
                                                                 face_->familyName(),
                                                                 face_->postscriptName(),
                                                                 face_->index(),
                                                                 id,
                                                                 face_->styleFlags()} {}

FontFacePtr FontFileEntry::sizedFace(PixelSize size, int styleFlags) {
    // A bold font asked for bold and italic keeps only italic here, so asking it for bold or for
    // no style finds the same entry.
    const int syntheticStyle = styleFlags & (kFontBold | kFontItalic) & ~identity_.styleFlags;
    FontFacePtr& face = sizedFaces_[{size, syntheticStyle}];
    if (!face) face = std::make_shared<SizedFontFace>(*this, size, syntheticStyle);
    return face;
}

FT_Face FontFileEntry::faceAt(PixelSize size) {
    FT_Face face = face_->get();
    if (currentSize_ != size) {
        if (FT_Set_Pixel_Sizes(face, size.width, size.height) != 0) selectNearestStrike(face, size.height);
        // The size asked for is kept, even where a strike of another height was selected, so
        // repeating it does no work.
        currentSize_ = size;
    }
    return face;
}

}  // namespace qlx

#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/font_face.h"
#include "engine/base/ref.h"

namespace qlx {

/// As the colour of a glyph record: use the colour given when the text is drawn.
inline constexpr Color kDrawingColor = 0xFFFFFFFF;

/// The character of a record that only moves the pen, or that shaping has merged into a ligature.
inline constexpr char16_t kSpacerCharacter = 0xFFFF;

/// One character of laid-out text. Positions count from the top-left corner of its run, y upwards, so a
/// baseline has a negative y.
struct GlyphRecord {
    char16_t character = 0;         ///< As read; mirroring and the dots of truncation overwrite it.
    char16_t displayCharacter = 0;  ///< The contextual form that is shown instead, or 0.
    uint32_t antiAlias = 0;         ///< The text anti-alias word that the glyph was rendered for.
    FontFacePtr face;               ///< The font asked for; `glyph->face` is the one that had the glyph.
    FontGlyphPtr glyph;             ///< Null for spacers and for characters shaped away.
    int ascent = 0;
    int descent = 0;
    int gap = 0;  ///< Line height minus ascent.
    Color color = kDrawingColor;
    Color bgColor = kTransparent;
    int underline = 0;  ///< Thickness in pixels.
    double x = 0;       ///< The pen before the glyph.
    double y = 0;
    double advanceX = 0;  ///< The pen after the glyph.
    double advanceY = 0;
    int xOffset = 0;  ///< Shift to the right when drawing. In a spacer: the distance to advance.
    int yOffset = 0;  ///< Shift upwards when drawing. In a spacer: the position to advance to.

    char16_t shownCharacter() const { return displayCharacter != 0 ? displayCharacter : character; }
    bool isSpacer() const { return character == kSpacerCharacter; }

    /// Stores the face, which may be null, with its vertical metrics.
    void setFace(FontFacePtr newFace);

    /// Shows another character; `keepOriginal` leaves `character` as it is. `kSpacerCharacter` makes the
    /// record invisible and without width. Needs the font lock.
    void setDisplayCharacter(char16_t shown, bool keepOriginal);
};

/// The glyph records of one run of text, shared by the run and by the display lists it was drawn into.
class GlyphContainer final : public RefCounted {
public:
    /// The records from `start` up to `end`, made again at another scale. The range is cut to what exists.
    Ref<GlyphContainer> scaledCopy(double scale, int start, int end) const;

    /// A mark for the back ends, 0 at first; the text layer never reads it.
    int getTag() const { return tag_; }
    void setTag(int value) { tag_ = value; }

    /// The count never shrinks, so a range that was valid once stays valid.
    int size() const { return static_cast<int>(records_.size()); }
    GlyphRecord& record(int index) { return records_[static_cast<size_t>(index)]; }
    const GlyphRecord& record(int index) const { return records_[static_cast<size_t>(index)]; }

    std::vector<GlyphRecord>& records() { return records_; }
    const std::vector<GlyphRecord>& records() const { return records_; }

private:
    std::vector<GlyphRecord> records_;
    int tag_ = 0;
};

}  // namespace qlx

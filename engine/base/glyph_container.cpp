/*
 * Keeps the glyph, face and geometry of text records in step when a record shows another character
 * or a run is scaled. Scaling works on copied records: geometry is multiplied, while glyphs are
 * fetched again from a face sized for the new scale.
 */
#include "engine/base/glyph_container.h"

#include <algorithm>
#include <cmath>

#include "engine/base/font_lock.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// Makes products that land exactly on a half round down.
constexpr double kScaleBias = 0.0000001;
constexpr double kSnapDistance = 0.1;

int scaleLength(int length, double scale) {
    return clampCoord(roundToInt(length * scale - kScaleBias));
}

/// A position that lands near a whole pixel snaps to it.
double scalePosition(double position, double scale) {
    // 10 at scale 1.205 gives 12.05 and snaps to 12; 10 at 1.23 gives 12.3 and stays fractional.
    const double scaled = position * scale - kScaleBias;
    const double whole = std::round(scaled);
    return std::abs(scaled - whole) <= kSnapDistance ? whole : scaled;
}

void scaleGeometry(GlyphRecord& record, double scale) {
    for (int* length : {&record.underline, &record.xOffset, &record.yOffset}) *length = scaleLength(*length, scale);
    for (double* position : {&record.x, &record.y, &record.advanceX, &record.advanceY}) {
        *position = scalePosition(*position, scale);
    }
}

}  // namespace

void GlyphRecord::setFace(FontFacePtr newFace) {
    face = std::move(newFace);
    ascent = face ? face->ascent() : 0;
    descent = face ? face->descent() : 0;
    gap = face ? face->lineHeight() - ascent : 0;
}

void GlyphRecord::setDisplayCharacter(char16_t shown, bool keepOriginal) {
    displayCharacter = keepOriginal ? shown : 0;
    if (!keepOriginal) character = shown;
    if (shown == kSpacerCharacter) {
        glyph = nullptr;
        xOffset = 0;
        yOffset = 0;
    } else if (face) {
        glyph = face->glyphFor(shown, antiAlias);
    }
}

Ref<GlyphContainer> GlyphContainer::scaledCopy(double scale, int start, int end) const {
    start = std::clamp(start, 0, size());
    // A reversed range comes out empty: with 10 records, 8 to 3 becomes 8 to 8.
    end = std::clamp(end, start, size());
    Ref<GlyphContainer> copy = makeRef<GlyphContainer>();
    copy->records_.assign(records_.begin() + start, records_.begin() + end);

    const FontLock lock;
    const FontFace* sourceFace = nullptr;
    FontFacePtr scaledFace;
    for (GlyphRecord& record : copy->records_) {
        // Comes before the glyph test because spacers have no glyph, yet their offsets move the
        // pen and must scale too.
        scaleGeometry(record, scale);
        if (!record.glyph) {
            record.setFace(nullptr);
            continue;
        }
        // Compares the face that had the glyph, not the one asked for, so a fallback character
        // stays in its fallback font. Neighbours with the same source face share one `sizedFor`
        // call.
        if (record.glyph->face != sourceFace) {
            sourceFace = record.glyph->face;
            scaledFace = record.glyph->face->sizedFor(scale);
        }
        record.setFace(scaledFace);
        record.glyph = scaledFace->glyphFor(record.shownCharacter(), record.antiAlias);
    }
    return copy;
}

}  // namespace qlx

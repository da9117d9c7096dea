#include "engine/text/font/glyph_renderer.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/base/text_anti_alias.h"
#include "engine/text/font/font_driver.h"
#include "engine/text/font/glyph_bitmap.h"

namespace qlx {
namespace {

// Hinting selections that no setting names, but that an anti-alias word may hold.
constexpr int kNormalHinting = 2;
constexpr int kSubpixelHinting = 5;
constexpr int kMonochromeHinting = 6;

constexpr FT_Fixed kFixedOne = 0x10000;
constexpr FT_Pos kOnePixel = 64;
constexpr FT_Matrix kItalicShear = {kFixedOne, kFixedOne / 4, 0, kFixedOne};

struct Hinting {
    FT_Int32 loadFlags;
    bool linearAdvance;  ///< The advance is scaled, not fitted to whole pixels.
};

bool isSubpixelMode(int mode) {
    return mode == kClearTypeMono || mode == kClearTypeColor;
}

Hinting hintingFor(int selection, int mode) {
    switch (selection) {
        case kNormalHinting: return {FT_LOAD_DEFAULT, false};
        case kPreciseHinting: return {FT_LOAD_TARGET_LIGHT, true};
        case kNoHinting: return {FT_LOAD_NO_HINTING, false};
        case kSubpixelHinting: return {FT_LOAD_TARGET_LCD, true};
        case kMonochromeHinting: return {FT_LOAD_TARGET_MONO, false};
        default:
            if (isSubpixelMode(mode)) return hintingFor(kSubpixelHinting, mode);
            return hintingFor(mode == kNoAntiAlias ? kMonochromeHinting : kNormalHinting, mode);
    }
}

FT_Render_Mode renderModeFor(int mode) {
    if (isSubpixelMode(mode)) return FT_RENDER_MODE_LCD;
    return mode == kNoAntiAlias ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL;
}

int bitsPerValue(const FT_Bitmap& bitmap) {
    switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO: return 1;
        case FT_PIXEL_MODE_GRAY2: return 2;
        case FT_PIXEL_MODE_GRAY4: return 4;
        default: return 8;
    }
}

void unpackRow(const uint8_t* source, int bits, uint8_t* target, int count) {
    if (bits == 8) {
        std::copy_n(source, count, target);
        return;
    }
    const int maxValue = (1 << bits) - 1;
    for (int i = 0; i < count; ++i) {
        const int bit = i * bits;
        target[i] = static_cast<uint8_t>((source[bit / 8] >> (8 - bits - bit % 8) & maxValue) * 255 / maxValue);
    }
}

void copyBitmap(const FT_GlyphSlotRec& slot, int mode, FontGlyph& glyph) {
    const FT_Bitmap& source = slot.bitmap;
    glyph.top = clampCoord(slot.bitmap_top);
    glyph.left = clampCoord(slot.bitmap_left);
    glyph.rows = static_cast<int>(source.rows);
    glyph.rowBytes = static_cast<int>(source.width);
    if (source.pixel_mode == FT_PIXEL_MODE_LCD) {
        glyph.mode = mode == kClearTypeColor ? GlyphMode::kSubpixelColor : GlyphMode::kSubpixelGrey;
    }
    glyph.bitmap.resize(size_t{source.rows} * source.width);
    if (glyph.bitmap.empty() || !source.buffer) return;

    for (size_t row = 0; row < source.rows; ++row) {
        const size_t storedRow = source.pitch < 0 ? source.rows - 1 - row : row;
        unpackRow(source.buffer + storedRow * std::abs(source.pitch), bitsPerValue(source),
                  &glyph.bitmap[row * source.width], glyph.rowBytes);
    }
}

/// The most bytes that the finished bitmap can take. Loading a glyph has measured its bitmap already, in bytes of a row
/// when it was hinted for subpixels, but before any synthetic style: a slant widens every row by a quarter of the
/// height, so that a tall glyph grows far beyond what loading measured. Bold adds a pixel and the colour filter two.
double mostBitmapBytes(const FT_Bitmap& bitmap, const GlyphRequest& request) {
    constexpr double kPixelBytes = 3;
    constexpr double kBoldPixels = 1;
    constexpr double kFilterPixels = 2;
    constexpr double kSlantPerRow = 0.25;
    constexpr double kSlantRounding = 2;  // the outline's fractional ends, or the rounding of the rows' shifts
    const double rows = bitmap.rows;
    double pixels = kFilterPixels;
    if (request.syntheticStyle & kFontBold) pixels += kBoldPixels;
    if (request.syntheticStyle & kFontItalic) pixels += rows * kSlantPerRow + kSlantRounding;
    const double loadedBytes = (bitmap.pixel_mode == FT_PIXEL_MODE_LCD ? 1.0 : kPixelBytes) * bitmap.width;
    return (loadedBytes + pixels * kPixelBytes) * rows;
}

void makeBitmap(FT_GlyphSlot slot, const GlyphRequest& request, int mode, FontGlyph& glyph) {
    const bool italic = request.syntheticStyle & kFontItalic;
    const bool shearOutline = italic && mode != kNoAntiAlias && slot->format == FT_GLYPH_FORMAT_OUTLINE;
    if (shearOutline) FT_Outline_Transform(&slot->outline, &kItalicShear);
    if (FT_Render_Glyph(slot, renderModeFor(mode)) != 0) return;

    copyBitmap(*slot, mode, glyph);
    if (request.syntheticStyle & kFontBold) emboldenBitmap(glyph);
    if (italic && !shearOutline) shearBitmap(glyph);
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) darkenSmallGlyph(glyph, request.pixelSize);
    if (glyph.mode == GlyphMode::kSubpixelColor) filterSubpixels(glyph);
    findInkedColumns(glyph);
}

/// Gathers an outline as polygons, each curve cut into lines of some pixels.
class OutlineFlattener {
public:
    explicit OutlineFlattener(FontGlyph& glyph) : glyph_(glyph) {}

    void flatten(FT_Outline& outline) {
        const FT_Outline_Funcs steps = {
            .move_to = [](const FT_Vector* to, void* self) { return of(self).moveTo(*to); },
            .line_to = [](const FT_Vector* to, void* self) { return of(self).lineTo(*to); },
            .conic_to = [](const FT_Vector* control, const FT_Vector* to,
                           void* self) { return of(self).curveTo({*control}, *to); },
            .cubic_to =
                [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
                    return of(self).curveTo({*first, *second}, *to);
                },
            .shift = 0,
            .delta = 0,
        };
        if (FT_Outline_Decompose(&outline, &steps, this) != 0 || countOf(glyph_.outline) > kMostPoints) {
            glyph_.outline.clear();
            glyph_.contourEnds.clear();
            return;
        }
        closeContour();
    }

private:
    using Point = FontGlyph::OutlinePoint;
    static constexpr int kMostLinesACurve = 256;
    /// The most points of one outline, some 16 MB: a font's glyph of as many curves as its format allows, each cut
    /// into the most lines, would take gigabytes. A longer outline is not kept, and the glyph is not drawn.
    static constexpr int kMostPoints = 1 << 20;

    static OutlineFlattener& of(void* self) { return *static_cast<OutlineFlattener*>(self); }
    /// From FreeType's sixty-fourths of a pixel upward to pixels downward.
    static Point pixelsOf(const FT_Vector& vector) { return {vector.x / 64.0, -vector.y / 64.0}; }

    int moveTo(const FT_Vector& to) {
        if (countOf(glyph_.outline) > kMostPoints) return 1;  // ends the walk
        closeContour();
        last_ = pixelsOf(to);
        glyph_.outline.push_back(last_);
        return 0;
    }

    int lineTo(const FT_Vector& to) {
        last_ = pixelsOf(to);
        glyph_.outline.push_back(last_);
        return 0;
    }

    /// A quadratic curve with one control point, or a cubic one with two, as lines of about two pixels or less.
    int curveTo(std::initializer_list<FT_Vector> controls, const FT_Vector& to) {
        if (countOf(glyph_.outline) > kMostPoints) return 1;
        std::vector<Point> points{last_};
        for (const FT_Vector& control : controls) points.push_back(pixelsOf(control));
        points.push_back(pixelsOf(to));
        double length = 0;
        for (size_t i = 1; i < points.size(); ++i)
            length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        const int lines = std::clamp(static_cast<int>(std::ceil(length / 2)), 1, kMostLinesACurve);
        for (int step = 1; step <= lines; ++step) {
            const double t = static_cast<double>(step) / lines;
            std::vector<Point> level = points;  // de Casteljau's construction
            for (size_t count = level.size() - 1; count > 0; --count) {
                for (size_t i = 0; i < count; ++i) {
                    level[i] = {level[i].x + (level[i + 1].x - level[i].x) * t,
                                level[i].y + (level[i + 1].y - level[i].y) * t};
                }
            }
            glyph_.outline.push_back(level[0]);
        }
        last_ = points.back();
        return 0;
    }

    void closeContour() {
        const int end = countOf(glyph_.outline);
        const int start = glyph_.contourEnds.empty() ? 0 : glyph_.contourEnds.back();
        if (end > start) glyph_.contourEnds.push_back(end);
    }

    FontGlyph& glyph_;
    Point last_;
};

/// The outline that the renderer fills where a glyph has no bitmap, sheared and widened as the bitmap would have
/// been: a slant of a quarter of the height above the baseline in every mode, and bold a pixel wider to the right, no
/// taller. The glyph keeps the mode of the bitmap that it stands for, which sets how its pen is placed.
void keepOutline(FT_GlyphSlot slot, const GlyphRequest& request, int mode, FontGlyph& glyph) {
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    if (isSubpixelMode(mode))
        glyph.mode = mode == kClearTypeColor ? GlyphMode::kSubpixelColor : GlyphMode::kSubpixelGrey;
    if (request.syntheticStyle & kFontItalic) FT_Outline_Transform(&slot->outline, &kItalicShear);
    // A pixel wider, its left side in place, as the bitmap widens.
    if (request.syntheticStyle & kFontBold) FT_Outline_EmboldenXY(&slot->outline, kOnePixel, 0);
    OutlineFlattener(glyph).flatten(slot->outline);
}

}  // namespace

std::optional<RenderedGlyph> renderGlyph(FT_Face face, const GlyphRequest& request) {
    const int word = static_cast<int>(request.antiAlias);
    const int mode = textModeOf(word);
    const Hinting hinting = hintingFor(textHintingOf(word), mode);
    const FT_Int32 autoHint = word & kAutoHintingBit ? FT_LOAD_FORCE_AUTOHINT : 0;
    if (FT_Load_Glyph(face, request.glyphIndex, FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH | hinting.loadFlags | autoHint)) {
        return std::nullopt;
    }

    FontGlyph glyph;
    glyph.advanceX = hinting.linearAdvance ? static_cast<double>(face->glyph->linearHoriAdvance) / kFixedOne
                                           : static_cast<double>(face->glyph->advance.x) / 64;
    const double bytes = mostBitmapBytes(face->glyph->bitmap, request);
    const bool tooLarge = bytes > static_cast<double>(request.maxBytes);
    if (tooLarge) {
        keepOutline(face->glyph, request, mode, glyph);
    } else {
        makeBitmap(face->glyph, request, mode, glyph);
    }
    return RenderedGlyph{std::move(glyph), tooLarge, bytes};
}

}  // namespace qlx

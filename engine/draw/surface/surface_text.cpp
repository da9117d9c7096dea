#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/base/glyph_container.h"
#include "engine/draw/surface/draw_area_impl.h"
#include "engine/text/markup/create_text.h"

namespace qlx {
namespace {

constexpr int kNoWidthLimit = 0;
constexpr int kNoLineLimit = INT_MAX;

/// How many surface sizes text must lie beyond the surface, besides its own width and height, before it shows nowhere.
/// The margin grows with the surface so that it holds at every scale that leaves the surface a pixel or more wide:
/// glyphs laid out again at another size, or written as outlines, move and grow by a fraction of their run and a few
/// pixels at the most.
constexpr double kTextMarginInSurfaces = 8;

/// The pens and glyph bitmaps of the records [first, end) drawn at (x, y), y downwards.
struct GlyphBox {
    GlyphBox(const GlyphContainer& glyphs, int first, int end, int x, int y) {
        for (int i = first; i < end; ++i) {
            const GlyphRecord& record = glyphs.record(i);
            const double penX = x + record.x + record.xOffset;
            const double penY = y - record.y - record.yOffset;
            include(penX, penY);
            include(x + record.advanceX, y - record.advanceY);
            if (const FontGlyph* glyph = record.glyph.get()) {
                include(penX + glyph->left, penY - glyph->top);
                include(penX + glyph->left + glyph->pixelWidth(), penY - glyph->top + glyph->rows);
            }
        }
    }

    void include(double px, double py) {
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
    }

    /// Whether the box, widened by the margin, stays clear of a surface of that size.
    bool isFarFrom(int width, int height) const {
        const double margin = (right - left) + (bottom - top) + kTextMarginInSurfaces * std::max(width, height) + 1;
        return right + margin < 0 || bottom + margin < 0 || left - margin > width || top - margin > height;
    }

    double left = HUGE_VAL;
    double right = -HUGE_VAL;
    double top = HUGE_VAL;
    double bottom = -HUGE_VAL;
};

}  // namespace

std::unique_ptr<TTFText> DrawAreaImpl::createText(const char* str, const char* font, int fontIndex, double fontHeight,
                                                  double fontWidth, double angle, bool vertical, int maxWidth,
                                                  int maxLines, int layoutMode) {
    const auto mode = static_cast<uint32_t>(textCreationMode(settings_.textAntiAlias));
    return createTTFTextUtf8(
        *this, str, {font, fontIndex, fontHeight, fontWidth, angle, vertical, mode, maxWidth, maxLines, layoutMode});
}

std::unique_ptr<TTFText> DrawAreaImpl::createTextW(const char16_t* str, const char* font, int fontIndex,
                                                   double fontHeight, double fontWidth, double angle, bool vertical,
                                                   int maxWidth, int maxLines, int layoutMode) {
    const auto mode = static_cast<uint32_t>(textCreationMode(settings_.textAntiAlias));
    return createTTFTextWide(
        *this, str, {font, fontIndex, fontHeight, fontWidth, angle, vertical, mode, maxWidth, maxLines, layoutMode});
}

std::unique_ptr<TTFText> DrawAreaImpl::text(const char* str, const char* font, double fontSize) {
    return text(str, font, 0, fontSize, fontSize, 0, false);
}

std::unique_ptr<TTFText> DrawAreaImpl::text(const char* str, const char* font, int fontIndex, double fontHeight,
                                            double fontWidth, double angle, bool vertical) {
    return createText(str, font, fontIndex, fontHeight, fontWidth, angle, vertical, kNoWidthLimit, kNoLineLimit,
                      kLayoutByFont);
}

std::unique_ptr<TTFText> DrawAreaImpl::textW(const char16_t* str, const char* font, double fontSize) {
    return textW(str, font, 0, fontSize, fontSize, 0, false);
}

std::unique_ptr<TTFText> DrawAreaImpl::textW(const char16_t* str, const char* font, int fontIndex, double fontHeight,
                                             double fontWidth, double angle, bool vertical) {
    return createTextW(str, font, fontIndex, fontHeight, fontWidth, angle, vertical, kNoWidthLimit, kNoLineLimit,
                       kLayoutByFont);
}

void DrawAreaImpl::text(const char* str, const char* font, double fontSize, int x, int y, Color color) {
    text(str, font, 0, fontSize, fontSize, 0, false, x, y, color, kTopLeft);
}

void DrawAreaImpl::text(const char* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                        double angle, bool vertical, int x, int y, Color color, int alignment) {
    const Color ink = getARGBColor(color);
    if (ink == kTransparent) return;
    text(str, font, fontIndex, fontHeight, fontWidth, angle, vertical)->draw(x, y, ink, alignment);
}

void DrawAreaImpl::drawTextW(const char16_t* str, const char* font, double fontSize, int x, int y, Color color) {
    drawTextW(str, font, 0, fontSize, fontSize, 0, false, x, y, color, kTopLeft);
}

void DrawAreaImpl::drawTextW(const char16_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                             double angle, bool vertical, int x, int y, Color color, int alignment) {
    const Color ink = getARGBColor(color);
    if (ink == kTransparent) return;
    textW(str, font, fontIndex, fontHeight, fontWidth, angle, vertical)->draw(x, y, ink, alignment);
}

void DrawAreaImpl::drawTextRecord(GlyphContainer* glyphs, int first, int end, int x, int y, Color color) {
    if (glyphs && 0 <= first && first < end && end <= glyphs->size() &&
        GlyphBox(*glyphs, first, end, x, y).isFarFrom(canvas_.width, canvas_.height))
        return;
    list_.drawText(glyphs, first, end, x, y, color);
}

void DrawAreaImpl::setMessageImage(const char* message) {
    const std::unique_ptr<TTFText> laidOut = text(message, "Arial", 8);
    setSize(laidOut->getWidth(), laidOut->getHeight(), kTransparent);
    laidOut->draw(0, 0, 0x000000, kTopLeft);
    list_.seal();
}

void DrawAreaImpl::setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) {
    int index = 0;
    for (const char* font : {normal, bold, italic, boldItalic}) {
        if (!isEmptyText(font)) fonts_.set(index, font);
        ++index;
    }
}

void DrawAreaImpl::setFontTable(int index, const char* font) {
    fonts_.set(index, font);
}

std::string DrawAreaImpl::resolveFontName(const char* name) const {
    return fonts_.resolve(orEmpty(name));
}

}  // namespace qlx

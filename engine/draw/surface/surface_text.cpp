/*
 * Creates, draws and records text on a drawing area. The narrow `text` overloads and their UTF-16
 * counterparts fill in defaults step by step until they reach `createText` or `createTextW`, which
 * pack the arguments and the current anti-aliasing mode into one request. The overloads with a
 * position resolve the colour first, then lay out, draw and drop the text within the call. The
 * remaining methods record glyph runs, turn a message into an image, and keep the font table that
 * turns a name into a font.
 */
#include <array>
#include <climits>

#include "engine/base/arrays.h"
#include "engine/draw/surface/draw_area_impl.h"
#include "engine/text/markup/create_text.h"

namespace qlx {
namespace {

// The limits passed by the overloads that take none themselves. Width uses 0 for this, the line
// count the largest int, so the two can't be swapped.
constexpr int kNoWidthLimit = 0;
constexpr int kNoLineLimit = INT_MAX;

}  // namespace

std::unique_ptr<TTFText> DrawAreaImpl::createText(const char* str, const char* font, int fontIndex, double fontHeight,
                                                  double fontWidth, double angle, bool vertical, int maxWidth,
                                                  int maxLines, int layoutMode) {
    // Read from the settings on each call, so a change of anti-aliasing applies from the next text
    // created.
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
    // One size serves as both height and width, with font index 0, angle 0 and horizontal layout.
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
    // The resolved colour, not the one passed in, is tested and handed on. Fully transparent ink
    // returns before the costly layout.
    const Color ink = getARGBColor(color);
    if (ink == kTransparent) return;
    // A label that is drawn and let go at once need not be laid out as a text that stays.
    const TextRequest request{font,
                              fontIndex,
                              fontHeight,
                              fontWidth,
                              angle,
                              vertical,
                              static_cast<uint32_t>(textCreationMode(settings_.textAntiAlias)),
                              kNoWidthLimit,
                              kNoLineLimit,
                              kLayoutByFont};
    // A true result means the text has been dealt with, and going on would draw it twice.
    // Otherwise the full layout below takes over, with the same limits and layout mode as in the
    // request.
    if (drawShortText(*this, orEmpty(str), request, x, y, ink, alignment)) return;
    // The temporary text object lives until the end of this statement, so it is destroyed only
    // after `draw` has returned.
    text(str, font, fontIndex, fontHeight, fontWidth, angle, vertical)->draw(x, y, ink, alignment);
}

void DrawAreaImpl::drawTextW(const char16_t* str, const char* font, double fontSize, int x, int y, Color color) {
    drawTextW(str, font, 0, fontSize, fontSize, 0, false, x, y, color, kTopLeft);
}

void DrawAreaImpl::drawTextW(const char16_t* str, const char* font, int fontIndex, double fontHeight, double fontWidth,
                             double angle, bool vertical, int x, int y, Color color, int alignment) {
    const Color ink = getARGBColor(color);
    if (ink == kTransparent) return;
    // Wide text has no short path here: each visible call builds a full text object.
    textW(str, font, fontIndex, fontHeight, fontWidth, angle, vertical)->draw(x, y, ink, alignment);
}

void DrawAreaImpl::drawTextRecord(GlyphContainer* glyphs, int first, int end, int x, int y, Color color) {
    list_.drawText(glyphs, first, end, x, y, color);
}

void DrawAreaImpl::setMessageImage(const char* message) {
    // The layout has to come first, as the image takes its size from it. Only then can the text be
    // drawn at the origin, and `seal` comes after the last drawing step.
    const std::unique_ptr<TTFText> laidOut = text(message, "Arial", 8);
    setSize(laidOut->getWidth(), laidOut->getHeight(), kTransparent);
    laidOut->draw(0, 0, 0x000000, kTopLeft);
    list_.seal();
}

void DrawAreaImpl::setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) {
    int index = 0;
    for (const char* font : {normal, bold, italic, boldItalic}) {
        if (!isEmptyText(font)) fonts_.set(index, font);
        // Counts skipped fonts too, so that each argument keeps its own slot. With an empty
        // `bold`, `normal` goes to 0 and `italic` still to 2, and slot 1 keeps what it had.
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

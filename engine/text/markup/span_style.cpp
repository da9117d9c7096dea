/*
 * Applies a span tag to the style of the characters that follow it. applyAttributes looks up the
 * names in a table of functions that change the SpanStyleStack: "font" and "/font" push and pop
 * whole styles, the others edit the current one. A change of font name or size must also clear
 * `face`, or the old face would stay in use.
 */
#include "engine/text/markup/span_style.h"

#include "engine/base/numeric.h"
#include "engine/text/markup/attribute_list.h"

namespace qlx {
namespace {

constexpr int kMaxFontNameCharacters = 511;

std::string_view firstCharacters(std::string_view utf8, int count) {
    // Counts only bytes that begin a UTF-8 character, so none is cut in half: of "aéb" a count of
    // 2 keeps "aé". The count is captured by reference, so copies of the predicate share it.
    const auto startsOneTooMany = [&count](char byte) { return (byte & 0xC0) != 0x80 && count-- == 0; };
    return {utf8.begin(), std::find_if(utf8.begin(), utf8.end(), startsOneTooMany)};
}

int parseLength(std::string_view text) {
    return clampCoord(parseIntWithBasePrefix(text));
}

double parsePoints(std::string_view text) {
    return limitFontSize(parseDouble(text));
}

/// For changing the size, which makes the face stale.
FontSize& editFontSize(SpanStyleStack& styles) {
    styles.current.face = nullptr;
    return styles.current.fontSize;
}

void pushFont(SpanStyleStack& styles, const Attribute& font) {
    // Saved even without a value, so that a bare "font" has its "/font" too. The whole style is
    // kept, so colours and offsets also come back.
    styles.saved.push_back(styles.current);
    if (!font.hasValue) return;
    styles.current.fontName = firstCharacters(trimBlanks(font.value), kMaxFontNameCharacters);
    styles.current.face = nullptr;
}

void popFont(SpanStyleStack& styles, const Attribute&) {
    // A "/font" without a "font" changes nothing.
    if (styles.saved.empty()) return;
    styles.current = std::move(styles.saved.back());
    styles.saved.pop_back();
}

double nominalSize(FontSize size) {
    // The height may be 0 when only the width has been given.
    return size.height > 0 ? size.height : size.width;
}

/// Two thirds, and whole points where that is small.
double scriptSize(double points) {
    constexpr double kSmallestFractionalSize = 7;
    const double shrunk = points * 2 / 3;
    if (shrunk >= kSmallestFractionalSize) return shrunk;
    // Integer division drops a half point: 10 points shrink to 6.67, doubled and rounded 13,
    // halved 6. 12 points give 8 and never get here.
    const int wholePoints = roundToInt(2 * shrunk) / 2;
    return wholePoints;
}

/// Returns the new nominal size.
double shrinkFont(SpanStyleStack& styles) {
    FontSize& size = editFontSize(styles);
    size = {scriptSize(size.height), scriptSize(size.width)};
    return nominalSize(size);
}

void startSuperscript(SpanStyleStack& styles, const Attribute&) {
    // Read first, because shrinkFont overwrites it. From 12 points the size falls to 8, and the
    // offset is 12 - 7.2 = 4.8, rounded 5.
    const double oldSize = nominalSize(styles.current.fontSize);
    styles.current.yOffset = clampCoord(roundToInt(oldSize - shrinkFont(styles) * 9 / 10));
}

void startSubscript(SpanStyleStack& styles, const Attribute&) {
    styles.current.yOffset = -clampCoord(roundToInt(shrinkFont(styles) / 10));
}

constexpr AttributeRule<SpanStyleStack> kRules[] = {
    {"font", pushFont},
    {"/font", popFont},
    {"super", startSuperscript},
    {"sub", startSubscript},
    {"color", [](auto& styles, auto& item) { styles.current.color = item.color(); }},
    {"bgcolor", [](auto& styles, auto& item) { styles.current.bgColor = item.color(); }},
    {"size",
     [](auto& styles, auto& item) {
         // Resets the width to 0, whereas "height" and "width" each leave the other as it is.
         editFontSize(styles) = {parsePoints(item.value), 0};
     }},
    {"height", [](auto& styles, auto& item) { editFontSize(styles).height = parsePoints(item.value); }},
    {"width", [](auto& styles, auto& item) { editFontSize(styles).width = parsePoints(item.value); }},
    {"advance", [](auto& styles, auto& item) { styles.current.pendingAdvance = parseLength(item.value); }},
    {"advanceto", [](auto& styles, auto& item) { styles.current.pendingAdvanceTo = parseLength(item.value); }},
    {"xoffset", [](auto& styles, auto& item) { styles.current.xOffset = parseLength(item.value); }},
    {"yoffset", [](auto& styles, auto& item) { styles.current.yOffset = parseLength(item.value); }},
    {"underline", [](auto& styles, auto& item) { styles.current.underline = parseLength(item.value); }},
};

}  // namespace

void parseSpanAttributes(std::string_view tag, SpanStyleStack& styles) {
    applyAttributes(tag, kRules, styles);
}

}  // namespace qlx

/*
 * Splits a font specification from its end: style words first, then the index behind the bar, and
 * what remains is the name. The name is a view into the caller's text, or the default name, so
 * that text must outlive the result.
 */
#include "engine/text/font/font_spec.h"

#include "engine/base/ascii.h"
#include "engine/base/number_text.h"
#include "engine/text/font/font_driver.h"

namespace qlx {
namespace {

constexpr size_t kMaxNameLength = 1023;

int styleOfWord(std::string_view word) {
    if (equalsIgnoringCase(word, "bold")) return kFontBold;
    return equalsIgnoringCase(word, "italic") ? kFontItalic : 0;
}

int takeStyleWords(std::string_view& text) {
    int styleFlags = 0;
    // Stops at the first word that is no style: "Arial Black bold" gives up only "bold". A lone
    // "bold" has no blank before it and stays a name.
    for (size_t blank = text.find_last_of(kBlanks); blank != text.npos; blank = text.find_last_of(kBlanks)) {
        const int style = styleOfWord(text.substr(blank + 1));
        if (style == 0) break;
        styleFlags |= style;
        text = text.substr(0, blank);
    }
    return styleFlags;
}

}  // namespace

FontSpec parseFontSpec(std::string_view text, int index) {
    text = trimBlanks(text);
    if (text.empty()) return {kDefaultFontName};

    const int styleFlags = takeStyleWords(text);
    // Searching from the second character keeps the name from being empty; a leading bar belongs
    // to it.
    if (const size_t bar = text.find('|', 1); bar != text.npos) {
        index = parseIntWithBasePrefix(text.substr(bar + 1, kMaxNameLength));
        text = text.substr(0, bar);
    }
    return {text.substr(0, kMaxNameLength), index, styleFlags};
}

}  // namespace qlx

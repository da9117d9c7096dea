/*
 * Decides which fonts supply characters that a face lacks, with the scripts ordered by the
 * system's locale. That one order feeds two results: a font list in the form of a specification,
 * and the languages by which the platform looks for installed faces. Both results are kept for the
 * process in four slots, one for each mix of bold and italic. The font lists are all built at the
 * first request, the installed faces slot by slot under the font lock.
 */
#include "engine/text/font/fallback_fonts.h"

#include <array>
#include <memory>
#include <optional>

#include "engine/base/font_lock.h"
#include "engine/base/process_wide.h"
#include "engine/text/font/font_driver.h"
#include "platform/platform.h"

namespace qlx {
namespace {

/// Regular, bold, italic, bold italic.
using ListsByStyle = std::array<std::string_view, 4>;

/// The fonts of a script on Windows, and the language whose installed fonts serve it elsewhere.
struct ScriptFonts {
    std::string_view language;
    // Indexed by `styleIndex`, so the four strings must keep that order.
    ListsByStyle lists;
};

constexpr ScriptFonts kSimplifiedChinese = {
    "zh-cn",
    {
        "msyh.ttc|1;?msyh.ttf;?simsun.ttc",
        "msyhbd.ttc|1;?msyhbd.ttf;?simsun.ttc Bold",
        "msyh.ttc|1 Italic;?msyh.ttf Italic;?simsun.ttc Italic",
        "msyhbd.ttc|1 Italic;?msyhbd.ttf Italic;?simsun.ttc Bold Italic",
    },
};
constexpr ScriptFonts kTraditionalChinese = {
    "zh-tw",
    {
        "msjh.ttc|1;?msjh.ttf;?mingliu.ttc|1",
        "msjhbd.ttc|1;?msjhbd.ttf;?mingliu.ttc|1 Bold",
        "msjh.ttc|1 Italic;?msjh.ttf Italic;?mingliu.ttc|1 Italic",
        "msjhbd.ttc|1 Italic;?msjhbd.ttf Italic;?mingliu.ttc|1 Bold Italic",
    },
};
constexpr ScriptFonts kJapanese = {
    "ja",
    {
        "yugothm.ttc|1;?meiryo.ttc|2;?msgothic.ttc|2",
        "yugothb.ttc|1;?meiryob.ttc|2;?msgothic.ttc|2 Bold",
        "yugothm.ttc|1;?yugothr.ttc;?meiryo.ttc|2;?msgothic.ttc|2 Italic",
        "yugothb.ttc|1 Italic;?meiryob.ttc|3;?msgothic.ttc|2 Bold Italic",
    },
};
constexpr ScriptFonts kKorean = {
    "ko",
    {
        "malgun.ttf;?malgun.ttc;?gulim.ttc",
        "malgunbd.ttf;?malgunbd.ttc;?gulim.ttc Bold",
        "malgun.ttf Italic;?malgun.ttc Italic;?gulim.ttc",
        "malgunbd.ttf Italic;?malgunbd.ttc Italic;?gulim.ttc Bold Italic",
    },
};
constexpr ListsByStyle kLatin = {"tahoma.ttf", "tahomabd.ttf", "tahoma.ttf Italic", "tahomabd.ttf Italic"};

// Simplified and Traditional Chinese never appear together; the other two places go to Japanese
// and Korean, or to one of them.
std::array<const ScriptFonts*, 3> asianScriptOrder(std::string_view locale) {
    if (locale.starts_with("ja")) return {&kJapanese, &kSimplifiedChinese, &kKorean};
    if (locale.starts_with("ko")) return {&kKorean, &kSimplifiedChinese, &kJapanese};
    // The length is tested first because `substr(3, 2)` throws on a name of fewer than three
    // characters. "zh-CN" goes on to the last line, while "zh-TW" and a bare "zh" put Traditional
    // Chinese first.
    const bool mainland = locale.size() >= 5 && locale.substr(3, 2) == "CN";
    if (locale.starts_with("zh") && !mainland) return {&kTraditionalChinese, &kJapanese, &kKorean};
    return {&kSimplifiedChinese, &kJapanese, &kKorean};
}

const std::string& systemLocale() {
    static const std::string& locale = processWide<const std::string>(platform::systemLocaleName());
    return locale;
}

// The flags are the bits 2 and 4, too sparse for an index: bold italic, 6, becomes 3.
size_t styleIndex(int styleFlags) {
    return (styleFlags & kFontBold ? 1 : 0) + (styleFlags & kFontItalic ? 2 : 0);
}

}  // namespace

std::string makeFallbackFontList(std::string_view localeName, int styleFlags) {
    const size_t style = styleIndex(styleFlags);
    std::string list;
    // The script lists end without a separator, so one is added after each; the Latin font closes
    // the whole list and needs none.
    for (const ScriptFonts* script : asianScriptOrder(localeName)) list.append(script->lists[style]).append(";");
    return list.append(kLatin[style]);
}

const std::string& getFallbackFontList(int styleFlags) {
    static const auto& lists = processWide<const std::array<std::string, 4>>(
        std::array{makeFallbackFontList(systemLocale(), 0), makeFallbackFontList(systemLocale(), kFontBold),
                   makeFallbackFontList(systemLocale(), kFontItalic),
                   makeFallbackFontList(systemLocale(), kFontBold | kFontItalic)});
    return lists[styleIndex(styleFlags)];
}

std::vector<std::string> makeFallbackLanguages(std::string_view localeName) {
    std::vector<std::string> languages;
    for (const ScriptFonts* script : asianScriptOrder(localeName)) languages.emplace_back(script->language);
    return languages;
}

const platform::FallbackFaces* getInstalledFallbackFaces(int styleFlags) {
    requireFontLock("getInstalledFallbackFaces");  // it fills a table of the process
    static auto& byStyle = processWide<std::array<std::optional<std::unique_ptr<platform::FallbackFaces>>, 4>>();
    std::optional<std::unique_ptr<platform::FallbackFaces>>& faces = byStyle[styleIndex(styleFlags)];
    // An empty optional means not asked yet, a null pointer inside it that the system had no
    // answer. Keeping the two apart stops a null from being asked for again.
    if (!faces) {
        faces = platform::findFallbackFaces(makeFallbackLanguages(systemLocale()), styleFlags & kFontBold,
                                            styleFlags & kFontItalic);
    }
    return faces->get();
}

}  // namespace qlx

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qlx {

namespace platform {
class FallbackFaces;
}

/// The font list for characters that a font lacks, with the fonts of the locale's own script first. `localeName` has
/// the form "ja-JP".
std::string makeFallbackFontList(std::string_view localeName, int styleFlags);

/// That list for the locale of the system.
const std::string& getFallbackFontList(int styleFlags);

/// The languages whose fonts are asked first for characters that a font lacks, in the order of those lists.
std::vector<std::string> makeFallbackLanguages(std::string_view localeName);

/// The installed faces in that order for the locale of the system, made once for each style. Null where the system
/// cannot tell which font has which characters, and `getFallbackFontList` names the fonts instead. Needs the font
/// lock: without it, throws `std::logic_error`.
const platform::FallbackFaces* getInstalledFallbackFaces(int styleFlags);

}  // namespace qlx

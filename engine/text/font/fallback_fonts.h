#pragma once

#include <string>
#include <string_view>

namespace qlx {

/// The font list for characters that a font lacks, with the fonts of the locale's own script first. `localeName` has
/// the form "ja-JP".
std::string makeFallbackFontList(std::string_view localeName, int styleFlags);

/// That list for the locale of the system.
const std::string& getFallbackFontList(int styleFlags);

}  // namespace qlx

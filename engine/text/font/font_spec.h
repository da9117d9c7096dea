#pragma once

#include <string_view>

namespace qlx {

inline constexpr std::string_view kDefaultFontName = "arial.ttf";

/// A single font, as a specification names it.
struct FontSpec {
    std::string_view name;
    int index = 0;
    int styleFlags = 0;
};

/// Splits "name|index bold italic". `index` holds unless the text has its own; a blank text is the default font.
FontSpec parseFontSpec(std::string_view text, int index);

}  // namespace qlx

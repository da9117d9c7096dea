#pragma once

#include <optional>
#include <string_view>

namespace qlx {

/// A face that Windows ships in its font folder: the family and style under which the system knows it.
struct WindowsFontFace {
    std::string_view family;
    int styleFlags = 0;  ///< `kFontBold` and `kFontItalic`, as the face is designed.
};

/// The face behind a file name of the Windows font folder ("arialbd.ttf": Arial bold), and behind the face index of a
/// collection ("msgothic.ttc" 2: MS PGothic). Letter case does not count. None for any other name or index.
std::optional<WindowsFontFace> findWindowsFontFace(std::string_view fileName, int index);

}  // namespace qlx

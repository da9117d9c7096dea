#pragma once

#include <string>
#include <string_view>

#include "engine/base/font_face.h"

namespace qlx {

/// Style flags of a font request.
inline constexpr int kFontBold = 2;
inline constexpr int kFontItalic = 4;

/// A font size in points. A width of 0 follows the height.
struct FontSize {
    double height = 0;
    double width = 0;
};

/// Replaces a size above 4096 points by 100, and NaN by 0.
double limitFontSize(double points);

/// Turns font specifications into faces, and caches all that it opens. Needs the font lock.
///
/// A specification is a file name, the name of an installed font, or "@/" and a resource id; then
/// optionally "|" and a face index; then optionally the words "bold" and "italic". Several of them joined
/// by ";" are tried in turn for each character, and one that starts with "?" is only used when the one
/// before it cannot be opened.
class FontDriver {
public:
    virtual ~FontDriver() = default;

    /// The default font stands in when nothing of `spec` can be opened. Null when that fails too.
    virtual FontFacePtr openFont(std::string_view spec, int index, FontSize size) = 0;

    /// Opens exactly this name, which is not parsed. Null on failure.
    virtual FontFacePtr openSizedFace(std::string_view name, int index, int styleFlags, FontSize size) = 0;

    /// Looks a single font up afresh, appends a log of every attempt to `log`, and tells whether it was found. The
    /// default font does not stand in here.
    virtual bool testFont(std::string_view spec, int index, std::string& log) = 0;
};

/// The driver of the process, made on first use with the font search path of that moment. Needs the font
/// lock.
FontDriver& fontDriver();

/// Writes the log of looking a font up into `buffer`, cut to fit and terminated, and tells whether the font was
/// found. The size of a font plays no part in finding it. False, and nothing written, when there is no room even for
/// the terminator.
bool testFontFace(const char* spec, int index, char* buffer, int bufferSize);

/// The room that `testFont` needs.
inline constexpr int kTestFontBufferSize = 2048;

/// The public form of `testFontFace`; `buffer` holds at least `kTestFontBufferSize` bytes.
bool testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle, char* buffer);

}  // namespace qlx

#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/file.h"

namespace qlx {

/// The bytes of a font file, shared by the faces that were opened from them.
using FontData = std::shared_ptr<const std::vector<uint8_t>>;

/// An instance of FreeType. It must outlive its faces.
class FreeTypeLibrary {
public:
    FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    ~FreeTypeLibrary();

    FT_Library get() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

/// A FreeType face, together with the file or the bytes that it reads from.
class FreeTypeFace {
public:
    /// Both try to open the face; `error` tells the outcome.
    FreeTypeFace(const FreeTypeLibrary& library, File file, int index);
    FreeTypeFace(const FreeTypeLibrary& library, FontData data, int index);
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    ~FreeTypeFace();

    /// FreeType's error code. Nothing else may be asked of a face unless it is 0.
    int error() const { return error_; }

    FT_Face get() const { return face_; }
    int index() const;
    /// `kFontBold` and `kFontItalic`, as the font is designed.
    int styleFlags() const;
    std::string familyName() const;
    std::string postscriptName() const;
    std::vector<uint8_t> nameTable() const;
    /// Family, index and style, for a log.
    std::string description() const;

private:
    void open(const FreeTypeLibrary& library, const FT_Open_Args& source, int index);

    File file_;
    FT_StreamRec stream_{};
    FontData data_;
    FT_Face face_ = nullptr;
    int error_ = 0;
};

/// An opened face, and the path or resource name under which its data can be read again.
struct LocatedFace {
    std::unique_ptr<FreeTypeFace> face;
    std::string name;

    explicit operator bool() const { return face != nullptr; }
};

}  // namespace qlx

#include "engine/text/font/freetype_face.h"

#include FT_LCD_FILTER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>

#include "engine/base/arrays.h"
#include "engine/text/font/font_driver.h"

namespace qlx {
namespace {

/// Above these bits FreeType keeps the number of an instance of a variable font.
constexpr FT_Long kFaceIndexMask = 0xFFFF;

/// FreeType's own file access knows no UTF-8 names on Windows. A count of 0 only seeks, and then 0 means success.
unsigned long readFromFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
    const bool reached = offset <= stream->size && std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
    if (count == 0) return reached ? 0 : 1;
    return reached ? std::fread(buffer, 1, count, file) : 0;
}

unsigned long sizeOf(std::FILE* file) {
    return std::fseek(file, 0, SEEK_END) == 0 ? std::max(std::ftell(file), 0L) : 0;
}

/// FreeType selects only a Unicode map by itself.
void selectSomeCharmap(FT_Face face) {
    if (face->charmap || face->num_charmaps == 0) return;
    if (FT_Select_Charmap(face, FT_ENCODING_APPLE_ROMAN) != 0) FT_Set_Charmap(face, face->charmaps[0]);
}

}  // namespace

FreeTypeLibrary::FreeTypeLibrary() {
    // Subpixel glyphs are filtered by us, in a way that depends on the anti-alias mode.
    if (FT_Init_FreeType(&library_) == 0) FT_Library_SetLcdFilter(library_, FT_LCD_FILTER_NONE);
}

FreeTypeLibrary::~FreeTypeLibrary() {
    FT_Done_FreeType(library_);
}

FreeTypeFace::FreeTypeFace(const FreeTypeLibrary& library, File file, int index) : file_(std::move(file)) {
    stream_.size = sizeOf(file_.get());
    stream_.descriptor.pointer = file_.get();
    stream_.read = readFromFile;
    open(library, {.flags = FT_OPEN_STREAM, .stream = &stream_}, index);
}

FreeTypeFace::FreeTypeFace(const FreeTypeLibrary& library, FontData data, int index) : data_(std::move(data)) {
    const auto size = static_cast<FT_Long>(data_->size());
    open(library, {.flags = FT_OPEN_MEMORY, .memory_base = data_->data(), .memory_size = size}, index);
}

FreeTypeFace::~FreeTypeFace() {
    if (error_ == 0) FT_Done_Face(face_);
}

void FreeTypeFace::open(const FreeTypeLibrary& library, const FT_Open_Args& source, int index) {
    // A negative index would give a face that only tells about the file.
    error_ = index < 0 ? FT_Err_Invalid_Argument : FT_Open_Face(library.get(), &source, index, &face_);
    if (error_ == 0) selectSomeCharmap(face_);
}

int FreeTypeFace::index() const {
    return static_cast<int>(face_->face_index & kFaceIndexMask);
}

int FreeTypeFace::styleFlags() const {
    return (face_->style_flags & FT_STYLE_FLAG_BOLD ? kFontBold : 0) |
           (face_->style_flags & FT_STYLE_FLAG_ITALIC ? kFontItalic : 0);
}

std::string FreeTypeFace::familyName() const {
    return orEmpty(face_->family_name);
}

std::string FreeTypeFace::postscriptName() const {
    return orEmpty(FT_Get_Postscript_Name(face_));
}

std::vector<uint8_t> FreeTypeFace::nameTable() const {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face_, TTAG_name, 0, nullptr, &length) != 0) return {};
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face_, TTAG_name, 0, table.data(), &length) != 0) return {};
    return table;
}

std::string FreeTypeFace::description() const {
    std::string text = "[FT] " + familyName();
    if (index() > 0) text += {'[', static_cast<char>('0' + index()), ']'};
    if (styleFlags() & kFontBold) text += " Bold";
    if (styleFlags() & kFontItalic) text += " Italic";
    return text;
}

}  // namespace qlx

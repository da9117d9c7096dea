// The choice of a font for a face, and the standard fonts that stand in for files that cannot be read.

#include "engine/vector/pdf/pdf_font.h"

#include <algorithm>

#include "engine/base/ascii.h"
#include "engine/base/font_face.h"
#include "engine/base/number_text.h"
#include "engine/vector/font/font_file.h"
#include "engine/vector/pdf/pdf_buffer.h"
#include "engine/vector/pdf/pdf_document.h"

namespace qlx {
namespace {

constexpr std::string_view kSymbol = "Symbol";
constexpr std::string_view kDingbats = "ZapfDingbats";

// The rows are tried from the top and the first match wins, so a new family has to stand before
// the last row.
struct StandardFamily {
    /// What a name contains, in lower case.
    std::string_view keyword;
    /// Regular, bold, italic, and both.
    std::string_view styles[4];
};

/// The last one matches every name.
constexpr StandardFamily kStandardFamilies[] = {
    {"times", {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"}},
    {"courier", {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"}},
    {"helvetica", {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"}},
    {"arial", {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"}},
    {"symbol", {kSymbol, kSymbol, kSymbol, kSymbol}},
    {"zapf", {kDingbats, kDingbats, kDingbats, kDingbats}},
    {"", {"Helvetica", "Helvetica", "Helvetica", "Helvetica"}},
};

// Gives 0 for regular, 1 for bold, 2 for italic and 3 for both. The styles of each family and the
// suffixes of fallback names are laid out in this order.
int styleIndex(bool bold, bool italic) {
    return (bold ? 1 : 0) + (italic ? 2 : 0);
}

/// 0 for a character that WinAnsiEncoding lacks.
int winAnsiCode(char16_t character) {
    // The codes 128 to 159. The five that code page 1252 leaves empty show a bullet.
    constexpr std::u16string_view kFrom128 =
        u"\u20AC\u2022\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u2022\u017D\u2022"
        u"\u2022\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u2022\u017E\u0178";
    // These codes equal their characters. 127 is left out, is not found in the table either, and
    // so gives 0.
    if (character < 127 || (character >= 160 && character < 256)) return character;
    const size_t place = kFrom128.find(character);
    // The en dash stands at place 22 and gives 150. A character listed more than once gets its
    // first place.
    return place == kFrom128.npos ? 0 : 128 + int(place);
}

// Refers to a standard font by name alone and embeds nothing; the reader supplies the glyphs.
class PDFUnknownFont final : public PDFFont {
public:
    PDFUnknownFont(int index, std::string name) : PDFFont(index), name_(std::move(name)) {}

    int writeChar(PdfBuffer& out, char16_t character) override {
        const int code = winAnsiCode(character);
        // One byte for each character, so "A" is written as 41, where an embedded font writes four
        // digits. A character without a code is written as 00, and the 0 returned keeps
        // writeGlyphs from correcting its width.
        out.raw(NumberText::hex(code, 2, true));
        return code;
    }

    int writeObjects(PdfDocument& document) const override {
        PdfBuffer font;
        font.word("/Type/Font /Subtype/Type1 /BaseFont").name(name_);
        // These two fonts have an encoding of their own, which WinAnsiEncoding would override with
        // letters they do not contain.
        if (name_ != kSymbol && name_ != kDingbats) font.word("/Encoding /WinAnsiEncoding");
        return document.addObject(font);
    }

private:
    std::string name_;
};

// A bold face of the family "Courier New" becomes "CourierNew,Bold".
std::string fallbackFontName(const FontFace& face) {
    constexpr std::string_view kSuffixes[] = {"", ",Bold", ",Italic", ",BoldItalic"};
    std::string name = face.getFamilyName().empty() ? "Unknown" : face.getFamilyName();
    std::erase(name, ' ');
    return name.append(kSuffixes[styleIndex(face.isBold(), face.isItalic())]);
}

}  // namespace

std::string standardFontName(std::string_view name, bool bold, bool italic) {
    const StandardFamily* family = std::ranges::find_if(kStandardFamilies, [&](const StandardFamily& candidate) {
        // Only the name is lowered, as the keywords are in lower case already. The empty keyword
        // matches anything, so the search never reaches the end and the result can be
        // dereferenced.
        return candidate.keyword.empty() || !std::ranges::search(name, candidate.keyword, {}, toLowerAscii).empty();
    });
    // The style comes from the flags, not from words in the name.
    return std::string(family->styles[styleIndex(bold, italic)]);
}

std::string fontKey(const FontFace& face) {
    std::string key = face.getFilePath();
    if (key.empty()) {
        key = fallbackFontName(face);
    } else {
        // The size is left out, so all sizes share a font. Synthetic styles are included because
        // one file can serve both a plain and a slanted face, which are written differently: face
        // 0 with synthetic bold ends in "_0_1".
        for (const int number : {face.getFaceIndex(), styleIndex(face.isSyntheticBold(), face.isSyntheticItalic())}) {
            key.append("_").append(NumberText::integer(number).view());
        }
    }
    std::ranges::transform(key, key.begin(), toUpperAscii);
    return key;
}

std::unique_ptr<PDFFont> createPDFFont(const FontFace& face, int index) {
    // A file that opens is embedded; without one, the PostScript name, or else the fallback name,
    // chooses the standard font.
    if (auto file = openFontFile(face.getFilePath(), face.getFaceIndex())) {
        return createEmbeddedFont(std::move(file), face, index);
    }
    const std::string name = face.getPostscriptName().empty() ? fallbackFontName(face) : face.getPostscriptName();
    return std::make_unique<PDFUnknownFont>(index, standardFontName(name, face.isBold(), face.isItalic()));
}

}  // namespace qlx

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qlx {

class FontFace;
class PdfBuffer;
class PdfDocument;
class TTFFontFile;

/// A font resource of a PDF document.
class PDFFont {
public:
    explicit PDFFont(int index) : index_(index) {}
    virtual ~PDFFont() = default;

    /// The number in the resource's name.
    int index() const { return index_; }

    /// Writes the code that shows a character, as hexadecimal digits, and returns it. 0 means that the font lacks it.
    virtual int writeChar(PdfBuffer& out, char16_t character) = 0;
    /// Adds what shows the characters written so far. Returns the number of the font's dictionary.
    virtual int writeObjects(PdfDocument& document) const = 0;

    /// True when the text has to be slanted (thickened), because the font lacks the style.
    virtual bool syntheticItalic() const { return false; }
    virtual bool syntheticBold() const { return false; }
    /// The advance of a code that `writeChar` returned, in thousandths of an em, where it is known.
    virtual std::optional<int> glyphWidth(int /*code*/) const { return std::nullopt; }

private:
    int index_;
};

/// The same for faces that can share one font.
std::string fontKey(const FontFace& face);

/// The face's own file where that can be read, else a standard font.
std::unique_ptr<PDFFont> createPDFFont(const FontFace& face, int index);

/// A composite font whose codes are the glyph numbers of `file`. A subset is embedded where the licence allows it.
std::unique_ptr<PDFFont> createEmbeddedFont(std::shared_ptr<const TTFFontFile> file, const FontFace& face, int index);

/// The one among the fonts that every reader has which comes nearest to a name.
std::string standardFontName(std::string_view name, bool bold, bool italic);

}  // namespace qlx

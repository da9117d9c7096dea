// A font file in a PDF document: its subset, its description, its widths and the way back to Unicode.

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "engine/base/font_face.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/base/object_id.h"
#include "engine/vector/font/font_description.h"
#include "engine/vector/font/font_file.h"
#include "engine/vector/font/font_subset.h"
#include "engine/vector/pdf/pdf_buffer.h"
#include "engine/vector/pdf/pdf_document.h"
#include "engine/vector/pdf/pdf_font.h"

namespace qlx {
namespace {

constexpr std::string_view kCMapStart =
    "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
    "/CIDSystemInfo\n<< /Registry (Adobe)\n/Ordering (UCS)\n/Supplement 0\n>> def\n"
    "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
    "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
constexpr std::string_view kCMapEnd = "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
constexpr std::size_t kMappingsPerBlock = 100;

/// Object 0 is never written.
constexpr int kNoProgram = 0;

/// What a reader takes for a glyph that /W does not list.
constexpr int kDefaultWidth = 1000;

NumberText fourHexDigits(uint16_t value) {
    return NumberText::hex(value, 4, true);
}

/// Keeps a reader from taking the subsets of different documents for the same font. The serial tells documents of one
/// process apart, and the program those of different processes, whose serials run alike.
std::string subsetTag(std::span<const uint8_t> program) {
    constexpr int kLetters = 6;
    constexpr uint64_t kFnvOffset = 0xCBF29CE484222325;
    constexpr uint64_t kFnvPrime = 0x100000001B3;
    uint64_t hash = kFnvOffset;
    for (const uint8_t byte : program) hash = (hash ^ byte) * kFnvPrime;
    std::mt19937_64 random(hash ^ uint64_t(nextObjectId()));
    std::string tag;
    for (int i = 0; i < kLetters; ++i) tag += char('A' + random() % 26);
    return tag + '+';
}

/// What a document shows of a glyph.
struct GlyphUse {
    /// The character that the glyph showed last; none while it has shown none.
    std::optional<char16_t> character;
    std::optional<int> width;
    /// The glyph's number as a text shows it.
    std::array<char, 4> code{};
};

/// The use of every glyph, in pages that are made when a glyph on them is first shown, so that a few glyphs of large
/// numbers take little room and a glyph is found without a search.
class GlyphUses {
public:
    GlyphUse& operator[](uint16_t glyph) {
        std::unique_ptr<Page>& page = pages_[glyph >> kPageBits];
        if (!page) page = std::make_unique<Page>();
        return (*page)[glyph & kPageMask];
    }

    /// Null for a glyph that has not been shown.
    const GlyphUse* find(int glyph) const {
        if (glyph < 0 || glyph > kLastGlyph || !pages_[glyph >> kPageBits]) return nullptr;
        const GlyphUse& use = (*pages_[glyph >> kPageBits])[glyph & kPageMask];
        return use.character ? &use : nullptr;
    }

    /// In ascending order.
    std::vector<uint16_t> shown() const {
        std::vector<uint16_t> glyphs;
        for (int page = 0; page < countOf(pages_); ++page) {
            if (!pages_[page]) continue;
            for (int slot = 0; slot <= kPageMask; ++slot) {
                if ((*pages_[page])[slot].character) glyphs.push_back(static_cast<uint16_t>(page << kPageBits | slot));
            }
        }
        return glyphs;
    }

private:
    static constexpr int kLastGlyph = 0xFFFF;
    static constexpr int kPageBits = 8;
    static constexpr int kPageMask = (1 << kPageBits) - 1;
    using Page = std::array<GlyphUse, 1 << kPageBits>;

    std::array<std::unique_ptr<Page>, (kLastGlyph >> kPageBits) + 1> pages_;
};

class PDFTTFFont final : public PDFFont {
public:
    PDFTTFFont(std::shared_ptr<const TTFFontFile> file, const FontFace& face, int index)
        : PDFFont(index),
          file_(std::move(file)),
          isCff_(outlineFormatOf(*file_) == OutlineFormat::kCff),
          syntheticItalic_(face.isSyntheticItalic()),
          syntheticBold_(face.isSyntheticBold()) {}

    bool syntheticItalic() const override { return syntheticItalic_; }
    bool syntheticBold() const override { return syntheticBold_; }
    std::optional<int> glyphWidth(int glyph) const override {
        const GlyphUse* use = uses_.find(glyph);
        return use ? use->width : file_->advanceWidth(glyph);
    }

    int writeChar(PdfBuffer& out, char16_t character) override {
        const uint16_t glyph = file_->glyphOf(character);
        GlyphUse& use = uses_[glyph];
        if (!use.character) {
            use.width = file_->advanceWidth(glyph);
            std::ranges::copy(fourHexDigits(glyph).view(), use.code.begin());
        }
        use.character = character;
        out.raw({use.code.data(), use.code.size()});
        return glyph;
    }

    int writeObjects(PdfDocument& document) const override {
        const FontDescription description = describeFont(*file_);
        const std::vector<uint16_t> shown = uses_.shown();
        const std::vector<uint8_t> subset =
            description.embeddingAllowed ? subsetFont(*file_, shown) : std::vector<uint8_t>();
        const int program = subset.empty() ? kNoProgram : addProgram(document, subset);
        const std::string name = (program != kNoProgram ? subsetTag(subset) : "") + file_->postScriptName();
        const int descriptor = document.addObject(descriptorOf(name, description, program));
        const int descendant = document.addObject(descendantOf(name, descriptor, shown));

        PdfBuffer font;
        font.word("/Type/Font /Subtype/Type0 /BaseFont").name(name).word("/Encoding/Identity-H");
        font.word("/DescendantFonts[").reference(descendant).word("]");
        // Glyph 0 stands for every character that the font lacks, and so maps to none.
        const auto mapped = std::span(shown).subspan(!shown.empty() && shown.front() == 0 ? 1 : 0);
        if (!mapped.empty()) font.word("/ToUnicode").reference(document.addObject("", toUnicode(mapped)));
        return document.addObject(font);
    }

private:
    int addProgram(PdfDocument& document, std::span<const uint8_t> subset) const {
        PdfBuffer dictionary;
        if (isCff_) {
            dictionary.word("/Subtype/CIDFontType0C");
        } else {
            dictionary.word("/Length1").integer(countOf(subset));
        }
        return document.addObject(dictionary, {reinterpret_cast<const char*>(subset.data()), subset.size()});
    }

    PdfBuffer descriptorOf(std::string_view name, const FontDescription& font, int program) const {
        PdfBuffer text;
        text.word("/Type/FontDescriptor /FontName").name(name).word("/Flags").integer(font.pdfFlags());
        text.word("/FontBBox[");
        for (const int bound : font.boundingBox) text.integer(bound);
        text.word("] /Ascent").integer(font.ascent).word("/Descent").integer(font.descent);
        text.word("/CapHeight").integer(font.capHeight).word("/ItalicAngle").integer(font.italicAngle).word("/StemV 0");
        if (program != kNoProgram) text.word(isCff_ ? "/FontFile3" : "/FontFile2").reference(program);
        return text;
    }

    PdfBuffer descendantOf(std::string_view name, int descriptor, std::span<const uint16_t> shown) const {
        PdfBuffer text;
        text.word("/Type/Font").word(isCff_ ? "/Subtype/CIDFontType0" : "/Subtype/CIDFontType2");
        text.word("/BaseFont").name(name).word("/FontDescriptor").reference(descriptor);
        text.word("/CIDSystemInfo<</Registry (Adobe)/Ordering (Identity)/Supplement 0>>");
        if (!glyphWidth(0)) return text;
        text.word("/W[");
        for (const uint16_t glyph : shown) {
            const int width = glyphWidth(glyph).value_or(kDefaultWidth);
            if (width == kDefaultWidth) continue;
            text.raw(NumberText::integer(glyph)).raw("[").raw(NumberText::integer(width)).word("]");
        }
        return text.word("]");
    }

    PdfBuffer toUnicode(std::span<const uint16_t> glyphs) const {
        PdfBuffer cmap;
        cmap.raw(kCMapStart);
        for (std::size_t start = 0; start < glyphs.size(); start += kMappingsPerBlock) {
            const auto block = glyphs.subspan(start, std::min(kMappingsPerBlock, glyphs.size() - start));
            cmap.integer(countOf(block)).raw("beginbfchar\n");
            for (const uint16_t glyph : block) {
                const char16_t character = *uses_.find(glyph)->character;
                cmap.raw("<").raw(fourHexDigits(glyph)).raw("> <").raw(fourHexDigits(character)).raw(">\n");
            }
            cmap.raw("endbfchar\n");
        }
        return cmap.raw(kCMapEnd);
    }

    std::shared_ptr<const TTFFontFile> file_;
    bool isCff_;
    bool syntheticItalic_;
    bool syntheticBold_;
    GlyphUses uses_;
};

}  // namespace

std::unique_ptr<PDFFont> createEmbeddedFont(std::shared_ptr<const TTFFontFile> file, const FontFace& face, int index) {
    return std::make_unique<PDFTTFFont>(std::move(file), face, index);
}

}  // namespace qlx

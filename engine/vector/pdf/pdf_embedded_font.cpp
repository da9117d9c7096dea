// A font file in a PDF document: its subset, its description, its widths and the way back to Unicode.

#include <algorithm>
#include <array>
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
constexpr int kMappingsPerBlock = 100;

/// Object 0 is never written.
constexpr int kNoProgram = 0;

/// What a reader takes for a glyph that /W does not list.
constexpr int kDefaultWidth = 1000;

/// A glyph's or a character's code as a PDF string writes it.
using HexCode = std::array<char, 4>;

HexCode fourHexDigits(int value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    HexCode code{};
    for (auto digit = code.rbegin(); digit != code.rend(); ++digit, value >>= 4) *digit = kDigits[value & 0xF];
    return code;
}

std::string_view textOf(const HexCode& code) {
    return {code.data(), code.size()};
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
        return isShown(glyph) ? uses_[glyph].width : file_->advanceWidth(glyph);
    }

    int writeChar(PdfBuffer& out, char16_t character) override {
        const uint16_t glyph = file_->glyphOf(character);
        if (glyph >= uses_.size()) uses_.resize(glyph + 1);
        GlyphUse& use = uses_[glyph];
        if (!use.shown) use = {.shown = true, .width = file_->advanceWidth(glyph), .code = fourHexDigits(glyph)};
        use.character = character;
        out.raw(textOf(use.code));
        return glyph;
    }

    int writeObjects(PdfDocument& document) const override {
        const FontDescription description = describeFont(*file_);
        const std::vector<uint8_t> subset =
            description.embeddingAllowed ? subsetOfUsedGlyphs() : std::vector<uint8_t>();
        const int program = subset.empty() ? kNoProgram : addProgram(document, subset);
        const std::string name = (program != kNoProgram ? subsetTag(subset) : "") + file_->postScriptName();
        const int descriptor = document.addObject(descriptorOf(name, description, program));
        const int descendant = document.addObject(descendantOf(name, descriptor));

        PdfBuffer font;
        font.word("/Type/Font /Subtype/Type0 /BaseFont").name(name).word("/Encoding/Identity-H");
        font.word("/DescendantFonts[").reference(descendant).word("]");
        if (std::ranges::any_of(shownGlyphs(), [](uint16_t glyph) { return glyph != 0; })) {
            font.word("/ToUnicode").reference(document.addObject("", toUnicode()));
        }
        return document.addObject(font);
    }

private:
    /// What the document shows of a glyph.
    struct GlyphUse {
        bool shown = false;
        /// The character that the glyph showed last.
        char16_t character = 0;
        std::optional<int> width;
        HexCode code{};
    };

    bool isShown(int glyph) const { return glyph >= 0 && glyph < countOf(uses_) && uses_[glyph].shown; }

    /// In ascending order.
    std::vector<uint16_t> shownGlyphs() const {
        std::vector<uint16_t> glyphs;
        for (int glyph = 0; glyph < countOf(uses_); ++glyph) {
            if (uses_[glyph].shown) glyphs.push_back(static_cast<uint16_t>(glyph));
        }
        return glyphs;
    }

    /// Empty when the font cannot be subset.
    std::vector<uint8_t> subsetOfUsedGlyphs() const { return subsetFont(*file_, shownGlyphs()); }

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

    PdfBuffer descendantOf(std::string_view name, int descriptor) const {
        PdfBuffer text;
        text.word("/Type/Font").word(isCff_ ? "/Subtype/CIDFontType0" : "/Subtype/CIDFontType2");
        text.word("/BaseFont").name(name).word("/FontDescriptor").reference(descriptor);
        text.word("/CIDSystemInfo<</Registry (Adobe)/Ordering (Identity)/Supplement 0>>");
        if (!glyphWidth(0)) return text;
        text.word("/W[");
        for (const uint16_t glyph : shownGlyphs()) {
            const int width = glyphWidth(glyph).value_or(kDefaultWidth);
            if (width == kDefaultWidth) continue;
            text.raw(NumberText::integer(glyph)).raw("[").raw(NumberText::integer(width)).word("]");
        }
        return text.word("]");
    }

    /// Glyph 0 stands for every character that the font lacks, and so maps to none.
    PdfBuffer toUnicode() const {
        PdfBuffer cmap;
        cmap.raw(kCMapStart);
        std::vector<uint16_t> glyphs = shownGlyphs();
        std::erase(glyphs, 0);
        for (std::size_t start = 0; start < glyphs.size(); start += kMappingsPerBlock) {
            const auto block =
                std::span(glyphs).subspan(start, std::min<std::size_t>(kMappingsPerBlock, glyphs.size() - start));
            cmap.integer(countOf(block)).raw("beginbfchar\n");
            for (const uint16_t glyph : block) {
                const GlyphUse& use = uses_[glyph];
                cmap.raw("<").raw(textOf(use.code)).raw("> <").raw(textOf(fourHexDigits(use.character))).raw(">\n");
            }
            cmap.raw("endbfchar\n");
        }
        return cmap.raw(kCMapEnd);
    }

    std::shared_ptr<const TTFFontFile> file_;
    bool isCff_;
    bool syntheticItalic_;
    bool syntheticBold_;
    /// By glyph, up to the largest that the document shows.
    std::vector<GlyphUse> uses_;
};

}  // namespace

std::unique_ptr<PDFFont> createEmbeddedFont(std::shared_ptr<const TTFFontFile> file, const FontFace& face, int index) {
    return std::make_unique<PDFTTFFont>(std::move(file), face, index);
}

}  // namespace qlx

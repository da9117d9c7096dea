// Text in SVG: real characters in runs of one font, colour and baseline.

#include <algorithm>

#include "engine/base/encoding.h"
#include "engine/base/glyph_container.h"
#include "engine/vector/svg/draw_svg_impl.h"

namespace qlx {
namespace {

bool isRightToLeft(char16_t unit) {
    return unit >= 0x0590 && unit <= 0x08FF;
}

/// The name comes from a font file. It stands in a CSS string, in apostrophes, inside an attribute in quotation marks.
void writeFamilyName(SvgElementWriter& svg, std::string_view family) {
    std::u16string css;
    for (const char16_t unit : multiByteToWide(family)) {
        if (unit == '\'' || unit == '\\') css += u'\\';
        if (unit >= ' ' && unit != 0x7F) css += unit;
    }
    svg.raw('\'').escaped(css, u"\"").raw('\'');
}

/// The characters are in display order, but the viewer reorders for itself: right-to-left script is turned back.
void writeCharacters(SvgElementWriter& svg, const std::u16string& characters) {
    constexpr std::string_view kLeftToRightMark = "&#8206;";
    svg.finishStartTag();
    for (auto from = characters.begin(); from != characters.end();) {
        const auto turn = std::find_if(from, characters.end(), isRightToLeft);
        svg.escaped(std::u16string_view(from, turn));
        from = std::find_if_not(turn, characters.end(), isRightToLeft);
        if (from == turn) break;
        const std::u16string logical(std::make_reverse_iterator(from), std::make_reverse_iterator(turn));
        svg.open("tspan").attribute("style", "unicode-bidi:embed").finishStartTag().escaped(logical).end();
        if (from != characters.end()) svg.raw(kLeftToRightMark);
    }
}

}  // namespace

bool DrawSVGImpl::FontStyle::describes(const FontFace& face) const {
    return family == face.getFamilyName() && pixelSize == face.getPixelSize() && isItalic == face.isItalic() &&
           isBold == face.isBold();
}

const std::string& DrawSVGImpl::fontStyleOf(const FontFace& face) {
    if (!fontStyle_.empty() && styled_.describes(face)) return fontStyle_;
    const int pixelSize = face.getPixelSize();
    SvgElementWriter attribute;
    writeFamilyName(attribute.raw(" style=\"font-family:"), face.getFamilyName());
    attribute.raw(";font-size:").integer(pixelSize).raw("px");
    if (face.isItalic()) attribute.raw(";font-style:italic");
    if (face.isBold()) attribute.raw(";font-weight:bold");
    attribute.raw(";\"");
    fontStyle_ = attribute.text();
    styled_ = {face.getFamilyName(), pixelSize, face.isItalic(), face.isBold()};
    return fontStyle_;
}

void DrawSVGImpl::writeTextRun(const TextRun& run) {
    std::u16string characters;
    double length = 0;
    for (const GlyphRecord& record : run.records) {
        characters += record.character;
        if (record.glyph) length += record.glyph->advanceX;
    }

    SvgElementWriter& svg = body();
    const SvgId id = SvgId::fresh();
    svg.open("text", id).raw(fontStyleOf(*run.face));
    svg.attribute("x", run.x).attribute("y", run.y);
    // The viewer then stretches the run to the measured width, which would tear joined letters apart.
    if (preciseText_ > 1 || (preciseText_ == 1 && std::ranges::none_of(characters, isRightToLeft))) {
        svg.attribute("textLength", length);
    }
    writeCharacters(svg, characters);
    paintShape(svg.end(), id, kTransparent, run.color);
}

}  // namespace qlx

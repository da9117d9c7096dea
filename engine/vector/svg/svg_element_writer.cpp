/*
 * Appends SVG markup to one growing string through chained calls that return the writer itself. A
 * stack of element names and a flag for an unfinished start tag carry the state: opening an
 * element finishes the start tag before it, and ending one pops the stack. Attributes must
 * therefore be written straight after their element is opened, before any child or content.
 * Numbers and text pass through formatters here that keep the output short and valid as XML.
 */
#include "engine/vector/svg/svg_element_writer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/encoding.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/base/object_id.h"
#include "engine/vector/paint.h"
#include "engine/vector/thousandths_text.h"

namespace qlx {
namespace {

// `escaped` handles surrogate pairs before it asks, so a surrogate that arrives here has no
// partner.
bool isAllowedInXml(char32_t c) {
    if (c < ' ') return c == '\t' || c == '\n' || c == '\r';
    return !isHighSurrogate(c) && !isLowSurrogate(c) && c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

// The prefix keeps these ids apart from those built on other numbers, such as the "g" of a symbol
// with its child's serial.
SvgId SvgId::fresh() {
    return {"b", nextObjectId()};
}

void SvgElementWriter::clear() {
    text_.clear();
    openElements_.clear();
    inStartTag_ = false;
}

SvgElementWriter& SvgElementWriter::open(std::string_view name) {
    finishStartTag();
    openElements_.push_back(name);
    inStartTag_ = true;
    return raw('<').raw(name);
}

SvgElementWriter& SvgElementWriter::finishStartTag() {
    if (inStartTag_) raw('>');
    inStartTag_ = false;
    return *this;
}

// An element still in its start tag has had no child and collapses to the short form. The flag is
// false afterwards, since the parent's start tag was finished when the child was opened.
SvgElementWriter& SvgElementWriter::end() {
    if (openElements_.empty()) return *this;
    if (inStartTag_) {
        raw("/>");
    } else {
        raw("</").raw(openElements_.back()).raw('>');
    }
    openElements_.pop_back();
    inStartTag_ = false;
    return *this;
}

SvgElementWriter& SvgElementWriter::rectAttributes(double x, double y, double width, double height) {
    coordinateAttribute("x", x).coordinateAttribute("y", y);
    return attribute("width", std::max(width, 0.0)).attribute("height", std::max(height, 0.0));
}

SvgElementWriter& SvgElementWriter::colorAttribute(std::string_view name, Color color) {
    constexpr int kOpacityDigits = 4;
    // The top byte is transparency, not alpha, so 0 means opaque. For example, 0x80FF0000 is
    // written as pure red with an opacity of 127/255, about 0.498.
    if (color >= kTransparent) return *this;
    beginValue(name).rgb(color).endValue();
    const Color transparency = color >> 24;
    if (transparency == 0) return *this;
    return raw(' ').raw(name).raw("-opacity='").number((255 - transparency) / 255.0, kOpacityDigits).endValue();
}

SvgElementWriter& SvgElementWriter::dashAttributes(int dashCode) {
    const DashLengths lengths = dashLengthsOf(dashCode);
    if (lengths.count == 0) return *this;
    // The root group asks for square caps, which would lengthen each dash at both ends and eat
    // into the gaps.
    attribute("stroke-linecap", "butt").beginValue("stroke-dasharray").integer(lengths.values[0]);
    for (const int length : lengths.all().subspan(1)) raw(',').integer(length);
    return endValue();
}

SvgElementWriter& SvgElementWriter::integer(int64_t value) {
    return raw(NumberText::integer(value).view());
}

SvgElementWriter& SvgElementWriter::number(double value, int digits) {
    // The comparison also catches negative zero, which would otherwise keep its sign.
    if (value == 0 || !std::isfinite(value)) return raw('0');
    const int whole = truncToInt(value);
    // Whole values from 1e6 up have more than six digits, and a smaller `digits` may call for
    // rounding, so both go to the general formatter.
    if (whole == value && digits >= kDefaultDigits && std::abs(value) < 1e6) return integer(whole);
    return raw(NumberText::general(value, digits).view());
}

SvgElementWriter& SvgElementWriter::coordinate(double value) {
    const double rounded = thousandthsOf(value);
    // Nearly all of a document is coordinates below 10000, whose digits need no floating-point formatting.
    int thousandths = truncToInt(std::abs(rounded));
    const bool sevenDigits = thousandths >= 1'000'000;
    // With seven digits the last must be rounded away: 1234.567 becomes 1234570 thousandths,
    // written as 1234.57. A last digit of 5 is a tie, which is left to the floating-point
    // formatter, as are values from 10000 up.
    if (thousandths >= 10'000'000 || (sevenDigits && thousandths % 10 == 5)) return number(rounded / 1000);
    if (sevenDigits) thousandths = (thousandths + 5) / 10 * 10;
    return raw(ThousandthsText(rounded < 0 ? -thousandths : thousandths).view());
}

SvgElementWriter& SvgElementWriter::rgb(Color color) {
    return raw('#').raw(NumberText::hex(color & 0xFFFFFF, 6).view());
}

SvgElementWriter& SvgElementWriter::matrix(const Affine& map, int digits) {
    raw("matrix(").number(map.a, digits);
    // SVG lists a matrix by columns, while `Affine` holds rows: x' = a*x + b*y + c and y' = d*x +
    // e*y + f. Hence the order a, d, b, e, c, f.
    for (const double entry : {map.d, map.b, map.e, map.c, map.f}) raw(',').number(entry, digits);
    return raw(')');
}

SvgElementWriter& SvgElementWriter::escaped(std::u16string_view text, std::u16string_view alsoEscaped) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // References are decimal, so "&" becomes "&#38;". A caller writing an attribute value can
        // add the quote through `alsoEscaped`, as values stand in single quotes.
        if (unit == '&' || unit == '<' || unit == '>' || alsoEscaped.find(unit) != alsoEscaped.npos) {
            raw("&#").integer(unit).raw(';');
        } else if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // The increment consumes the low surrogate too, so the pair becomes one character in
            // UTF-8.
            appendUtf8(text_, combineSurrogates(unit, text[++i]));
        } else {
            appendUtf8(text_, isAllowedInXml(unit) ? unit : kReplacementCharacter);
        }
    }
    return *this;
}

}  // namespace qlx

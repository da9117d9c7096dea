#include "engine/vector/pdf/pdf_buffer.h"

#include <climits>
#include <cmath>

#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/vector/thousandths_text.h"

namespace qlx {

PdfBuffer& PdfBuffer::name(std::string_view bytes) {
    constexpr std::string_view kDelimiters = "#%()/<>[]{}";
    raw("/");
    for (const char letter : bytes) {
        const auto code = static_cast<uint8_t>(letter);
        if (code > ' ' && code <= '~' && kDelimiters.find(letter) == kDelimiters.npos) {
            text_.push_back(letter);
        } else if (code != 0) {  // a name cannot hold NUL, even escaped
            raw("#").raw(NumberText::hex(code, 2, true));
        }
    }
    return raw(" ");
}

PdfBuffer& PdfBuffer::integer(int64_t value) {
    return word(NumberText::integer(value));
}

PdfBuffer& PdfBuffer::number(double value) {
    // A number without a point is an integer to a reader, and one that overflows 64 bits is a syntax error.
    constexpr double kLargest = 1e18;
    const double magnitude = std::abs(value);
    if (!(magnitude >= 1e-10)) return word("0");
    if (magnitude < 1e-4) return word(NumberText::fixed(value, 10));
    if (magnitude > kLargest) return number(std::copysign(kLargest, value));
    if (const int whole = truncToInt(value); whole == value) return integer(whole);
    const NumberText text = NumberText::general(value, magnitude < 1e10 ? 10 : 15);
    if (text.view().find('e') == std::string_view::npos) return word(text);
    return word(NumberText::fixed(value, 0));
}

PdfBuffer& PdfBuffer::coordinate(double value) {
    const double rounded = thousandthsOf(value);
    if (!(std::abs(rounded) < INT_MAX)) return number(rounded / 1000);
    // Nearly all of a document is such coordinates, whose digits need no floating-point formatting.
    const ThousandthsText digits(truncToInt(rounded));
    return word(digits.view());
}

PdfBuffer& PdfBuffer::matrix(const Affine& map) {
    return number(map.a).number(map.d).number(map.b).number(map.e).number(map.c).number(map.f);
}

PdfBuffer& PdfBuffer::placement(const Affine& map) {
    return number(map.a).number(map.d).number(map.b).number(map.e).coordinate(map.c).coordinate(map.f);
}

}  // namespace qlx

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/vector/geometry.h"

namespace qlx {

/// The same map for PDF's space, in which the drawing's point (x, y) is (x, -y).
constexpr Affine withYUpward(const Affine& map) {
    return {map.a, -map.b, map.c, -map.d, map.e, -map.f};
}

/// Builds the text of a PDF dictionary or content stream. Every operation but `raw` ends what it writes with a blank.
class PdfBuffer {
public:
    const std::string& text() const { return text_; }
    operator std::string_view() const { return text_; }
    void clear() { text_.clear(); }

    PdfBuffer& raw(std::string_view text) {
        text_.append(text);
        return *this;
    }
    /// Operators, keys and delimiters, as they are.
    PdfBuffer& word(std::string_view text) {
        text_.append(text).push_back(' ');
        return *this;
    }
    /// A name of any bytes, with its slash.
    PdfBuffer& name(std::string_view bytes);
    PdfBuffer& integer(int64_t value);
    PdfBuffer& reference(int object) { return integer(object).word("0 R"); }
    /// The name of a shared resource, such as "/X3".
    PdfBuffer& resource(std::string_view prefix, int index) { return raw(prefix).integer(index); }

    /// Ten significant digits or more, and never an exponent. NaN is 0; magnitudes end where a reader's integers do.
    PdfBuffer& number(double value);
    /// Rounded to thousandths.
    PdfBuffer& coordinate(double value);
    /// A point of the drawing, whose y runs downward.
    PdfBuffer& point(VectorPoint p) { return coordinate(p.x).coordinate(-p.y); }
    /// The six numbers of a map in PDF's order.
    PdfBuffer& matrix(const Affine& map);
    /// The same with the translation rounded to thousandths.
    PdfBuffer& placement(const Affine& map);

private:
    std::string text_;
};

}  // namespace qlx

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/vector/geometry.h"

namespace qlx {

/// The id of an element: a prefix and a number that is unique in the process.
struct SvgId {
    std::string_view prefix;
    int64_t number;

    static SvgId fresh();
};

/// Builds SVG text. Values are written as they are, except through `escaped`. Numbers that are not finite become 0.
class SvgElementWriter {
public:
    static constexpr int kDefaultDigits = 6;
    static constexpr int kMatrixDigits = 4;

    const std::string& text() const { return text_; }
    void clear();

    // Elements. `name` is a literal.

    SvgElementWriter& open(std::string_view name);
    SvgElementWriter& open(std::string_view name, SvgId id) { return open(name).beginValue("id").raw(id).endValue(); }
    /// Ends the innermost start tag, so that content may follow.
    SvgElementWriter& finishStartTag();
    /// Ends the innermost element, if there is one.
    SvgElementWriter& end();

    // Attributes of the open start tag.

    SvgElementWriter& attribute(std::string_view name, std::string_view value) {
        return beginValue(name).raw(value).endValue();
    }
    SvgElementWriter& attribute(std::string_view name, int value) { return beginValue(name).integer(value).endValue(); }
    SvgElementWriter& attribute(std::string_view name, double value, int digits = kDefaultDigits) {
        return beginValue(name).number(value, digits).endValue();
    }
    SvgElementWriter& coordinateAttribute(std::string_view name, double value) {
        return beginValue(name).coordinate(value).endValue();
    }
    /// x, y, width and height; a negative size becomes 0.
    SvgElementWriter& rectAttributes(double x, double y, double width, double height);
    SvgElementWriter& hrefAttribute(SvgId id) { return beginValue("xlink:href").raw('#').raw(id).endValue(); }
    SvgElementWriter& urlAttribute(std::string_view name, SvgId id) {
        return beginValue(name).raw("url(#").raw(id).raw(')').endValue();
    }
    /// The colour and, unless it is opaque, its opacity. Nothing for an invisible one.
    SvgElementWriter& colorAttribute(std::string_view name, Color color);
    /// Nothing for a code without dashes.
    SvgElementWriter& dashAttributes(int dashCode);

    // An attribute piece by piece, and content.

    SvgElementWriter& beginValue(std::string_view name) { return raw(' ').raw(name).raw('=').raw('\''); }
    SvgElementWriter& endValue() { return raw('\''); }
    SvgElementWriter& raw(char c) {
        text_.push_back(c);
        return *this;
    }
    SvgElementWriter& raw(std::string_view text) {
        text_.append(text);
        return *this;
    }
    SvgElementWriter& raw(SvgId id) { return raw(id.prefix).integer(id.number); }
    SvgElementWriter& integer(int64_t value);
    SvgElementWriter& number(double value, int digits = kDefaultDigits);
    /// Rounded to thousandths, and then to six digits.
    SvgElementWriter& coordinate(double value);
    SvgElementWriter& point(VectorPoint p, char separator = ',') {
        return coordinate(p.x).raw(separator).coordinate(p.y);
    }
    /// "#rrggbb".
    SvgElementWriter& rgb(Color color);
    /// "matrix(...)".
    SvgElementWriter& matrix(const Affine& map, int digits);
    /// Text in UTF-8 with "&", "<", ">" and the characters of `alsoEscaped` as references, and U+FFFD for whatever XML
    /// forbids.
    SvgElementWriter& escaped(std::u16string_view text, std::u16string_view alsoEscaped = {});

private:
    std::string text_;
    std::vector<std::string_view> openElements_;
    bool inStartTag_ = false;
};

}  // namespace qlx

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/format/text_arg.h"
#include "engine/text/format/value_formatter.h"

namespace qlx {

/// Flags of a `LabelTemplate`. Every kind of escaping also removes mark-up tags from the inserted values.
enum TemplateFlag : int {
    kEscapeNone = 0,
    kEscapeHtml = 1,
    kEscapeUrl = 2,
    kAmpersandFields = 4,  ///< "&name&" is a field too
    kEscapeJavaScript = 8,
};

/// Walks the fields "{name}" and "{name|format}" of a text, lets the caller fill them, and at the end evaluates the
/// arithmetic fields "{=expression|format}". The work is linear in the text. See `expandTemplate` for the usual loop.
/// A label that grows beyond `kMaxLabelBytes` is refused with `RefusedAllocation` as it reaches the bound.
class LabelTemplate {
public:
    /// A link that begins with "javascript:" gets HTML and JavaScript escaping in place of URL escaping.
    explicit LabelTemplate(TextArg text = {}, int flags = kEscapeNone);
    /// Starts again with another text, keeping the buffers.
    void assign(TextArg text, int flags = kEscapeNone);

    /// The name of the next field, or nothing at the end. Escape directives are applied and removed on the way; a
    /// field that is not filled stays as written. The name is valid until `assign` or `evalExpressions`.
    std::optional<std::string_view> nextField();
    /// The format of the current field, empty without one. Inside an arithmetic field it begins with
    /// `kPlainNumberMarker`.
    const std::string& fieldFormat() const { return format_; }

    /// Replaces the current field by `value`, escaped as the flags say. The value is not searched for fields.
    void setFieldValue(TextArg value);
    /// Replaces the current field by `value` in the field's format.
    void setFieldNumber(const ValueFormatter& formatter, double value);

    /// Ends the walk, evaluates the arithmetic fields and returns the finished text.
    std::string evalExpressions(const ValueFormatter& formatter);
    /// Ends the walk and returns the text with its arithmetic fields as written.
    std::string text();

private:
    std::optional<std::string_view> nextRawField();
    std::size_t findFieldOpener();
    bool enterExpression(std::size_t brace);
    bool applyDirective(std::string_view name);
    void appendEscaped(std::string& out, std::string_view value) const;
    static void refuseIfTooLong(const std::string& label);

    std::string source_;
    std::string result_;  ///< what `source_` up to `copied_` has become
    std::size_t copied_ = 0;
    std::size_t scanPos_ = 0;      ///< also the end of the current field
    std::size_t nextOpening_ = 0;  ///< the next "{" and "}": searched again only when `scanPos_` has passed them
    std::size_t nextClosing_ = 0;
    std::optional<std::size_t> fieldStart_;  ///< set while the current field awaits its value
    std::string format_;
    int flags_ = kEscapeNone;
    bool stripMarkup_ = false;
    bool inExpression_ = false;
};

/// Expands a template in one go: calls `fillField(LabelTemplate&, std::string_view name)` for every field.
template <class FillField>
std::string expandTemplate(TextArg text, int flags, const ValueFormatter& formatter, FillField&& fillField) {
    LabelTemplate label(text, flags);
    while (const std::optional<std::string_view> name = label.nextField()) fillField(label, *name);
    return label.evalExpressions(formatter);
}

/// `text` with every "{default}" replaced by `defaultText`; an empty `text` gives `defaultText` itself.
std::string applyDefaultTemplate(TextArg text, TextArg defaultText);

/// `text` with every occurrence of `key` replaced by `value`.
std::string replaceAll(TextArg text, TextArg key, TextArg value);

/// `url` with `parameters` in place of "{queryParam}", else appended as its query. An empty `url` stays empty.
std::string addQueryParameter(TextArg url, TextArg parameters);

inline constexpr int kFieldPrefixDiffers = -2;
inline constexpr int kFieldWithoutIndex = -1;

/// The number that follows `prefix` in `name` ("dataSet3" gives 3), else one of the two codes above.
int matchIndexedField(TextArg name, TextArg prefix);

}  // namespace qlx

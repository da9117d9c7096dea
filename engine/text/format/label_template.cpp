/*
 * Expands label templates in two passes. The first walks the fields: `nextField` finds one, and
 * `setFieldValue` copies the literal text before it from `source_` to `result_` and adds the
 * value. A field nobody fills is carried along with the next piece of literal text. Directives
 * such as "{escape_html}" act on the way and change how later values are escaped. Fields nested in
 * "{=...}" are filled during this walk, and `evalExpressions` then computes the arithmetic in the
 * finished text.
 */
#include "engine/text/format/label_template.h"

#include <algorithm>
#include <utility>

#include "engine/base/ascii.h"
#include "engine/base/limits.h"
#include "engine/base/number_text.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/text/format/expression.h"

namespace qlx {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t kMaxFieldPartLength = 255;
constexpr int kAnyEscaping = kEscapeHtml | kEscapeUrl | kEscapeJavaScript;

struct FieldParts {
    std::string_view name;
    std::string_view format;
};

// Only the format is cut to the maximum length here. The part before the bar can be a whole
// expression, so `nextRawField` shortens names itself.
FieldParts splitAtBar(std::string_view field) {
    const std::size_t bar = field.find('|');
    return {field.substr(0, bar), bar == npos ? std::string_view() : field.substr(bar + 1, kMaxFieldPartLength)};
}

bool isJavaScriptLink(std::string_view text) {
    return startsWithIgnoringCase(text, "javascript:");
}

/// Drops the tags of a mark-up text; a line break becomes a blank and "<<*" the literal "<*".
std::string withoutMarkup(std::string_view text) {
    std::string plain;
    for (std::size_t open = text.find("<*"); open != npos; open = text.find("<*")) {
        plain += text.substr(0, open);
        // The first "<" of "<<*" was copied with the text before the match, so only the asterisk
        // is missing.
        if (open > 0 && text[open - 1] == '<') {
            plain += '*';
            text.remove_prefix(open + 2);
            continue;
        }
        const std::size_t close = text.find("*>", open + 2);
        // A tag that never ends swallows the rest of the text.
        if (close == npos) return plain;
        if (text.substr(open, close + 2 - open) == "<*br*>") plain += ' ';
        text.remove_prefix(close + 2);
    }
    return plain += text;
}

void appendHtmlEscaped(std::string& out, char c) {
    switch (c) {
        case '"': out += "&#34;"; break;
        case '\'': out += "&#39;"; break;
        case '>': out += "&#62;"; break;
        default: out += c;
    }
}

void appendEscapedChar(std::string& out, char c, int flags) {
    // URL escaping comes first and is final for these characters, whatever other flags are set:
    // "&" becomes "%26".
    if ((flags & kEscapeUrl) && std::string_view(" %?&+=#").find(c) != npos) {
        constexpr std::string_view kHexDigits = "0123456789ABCDEF";
        const auto code = static_cast<unsigned char>(c);
        out += {'%', kHexDigits[code / 16], kHexDigits[code % 16]};
        return;
    }
    if (flags & kEscapeJavaScript) {
        // A browser decodes entities before it runs the script, so "&#39;" in a value would end its string.
        if (c == '&' || c == '\n') {
            out += c == '&' ? "&#38;" : "\\n";
            return;
        }
        // The backslash is added before the HTML step. With both flags an apostrophe becomes
        // "\&#39;", which a browser decodes to "\'" before the script runs.
        if (c == '\'' || c == '"' || c == '\\') out += '\\';
    }
    if (flags & (kEscapeHtml | kEscapeUrl)) {
        appendHtmlEscaped(out, c);
    } else {
        out += c;
    }
}

}  // namespace

LabelTemplate::LabelTemplate(TextArg text, int flags) {
    assign(text, flags);
}

void LabelTemplate::assign(TextArg text, int flags) {
    source_ = text;
    result_.clear();
    format_.clear();
    copied_ = scanPos_ = 0;
    nextOpening_ = source_.find('{');
    nextClosing_ = source_.find('}');
    fieldStart_.reset();
    inExpression_ = false;
    // `kAmpersandFields` is no escaping and does not switch the removal of tags on.
    stripMarkup_ = (flags & kAnyEscaping) != 0;
    flags_ = flags;
    if ((flags & kEscapeUrl) && isJavaScriptLink(source_)) {
        flags_ = (flags & ~kEscapeUrl) | kEscapeHtml | kEscapeJavaScript;
    }
}

std::optional<std::string_view> LabelTemplate::nextField() {
    while (const std::optional<std::string_view> name = nextRawField()) {
        // The marker takes one character of the format inside an arithmetic field, so only a
        // longer format counts there. A name with a format goes to the caller even if it reads
        // like a directive.
        const bool hasFormat = format_.size() > (inExpression_ ? 1u : 0u);
        if (hasFormat || !applyDirective(*name)) return name;
        // Removes the directive from the output by filling it with nothing.
        setFieldValue({});
    }
    return std::nullopt;
}

std::optional<std::string_view> LabelTemplate::nextRawField() {
    // Forgets a field the caller left unfilled. `copied_` still lies before it, so its text is
    // copied as written later.
    fieldStart_.reset();
    std::size_t opener = findFieldOpener();
    while (opener != npos && enterExpression(opener)) opener = findFieldOpener();

    const std::size_t closer = opener == npos ? npos : source_.find(source_[opener] == '{' ? '}' : '&', opener + 1);
    if (closer == npos) {
        // An opener without its closer ends the walk; the rest stays literal text.
        scanPos_ = source_.size();
        inExpression_ = false;
        return std::nullopt;
    }
    const FieldParts parts = splitAtBar(std::string_view(source_).substr(opener + 1, closer - opener - 1));
    // The count is 0 or 1, so the marker stands in front only inside an arithmetic field.
    format_.assign(inExpression_ ? 1 : 0, kPlainNumberMarker).append(parts.format);
    fieldStart_ = opener;
    scanPos_ = closer + 1;
    return parts.name.substr(0, kMaxFieldPartLength);
}

/// Also notices when the arithmetic field ends before the opener.
std::size_t LabelTemplate::findFieldOpener() {
    // A failed search leaves npos, which is never below `scanPos_`, so it is not repeated. This
    // keeps the brace searches linear.
    if (nextOpening_ < scanPos_) nextOpening_ = source_.find('{', scanPos_);
    std::size_t opener = nextOpening_;
    if (flags_ & kAmpersandFields) {
        const std::string_view beforeBrace = std::string_view(source_).substr(0, nextOpening_);
        const std::size_t ampersand = beforeBrace.find('&', scanPos_);
        // An ampersand opens a field only if a second one follows before the next brace: in
        // "a&b&{c}" the field is "b", while in "a&b{c}" the brace wins.
        if (ampersand != npos && beforeBrace.find('&', ampersand + 1) != npos) opener = ampersand;
    }
    if (inExpression_) {
        if (nextClosing_ < scanPos_) nextClosing_ = source_.find('}', scanPos_);
        // The arithmetic field is over when its "}" comes before the next opener. With no opener
        // left, npos makes this false as well.
        inExpression_ = nextClosing_ != npos && nextClosing_ > opener;
    }
    return opener;
}

bool LabelTemplate::enterExpression(std::size_t brace) {
    if (source_[brace] != '{') return false;
    const std::size_t equals = source_.find_first_not_of(kBlanks, brace + 1);
    if (equals == npos || source_[equals] != '=') return false;
    // Moves the "=" next to the brace, turning "{ =1+2}" into "{= 1+2}", because `evalExpressions`
    // looks for "{=" exactly. The text keeps its length, so stored positions stay valid.
    std::swap(source_[brace + 1], source_[equals]);
    // Scanning goes on inside the braces, so nested fields are found and the arithmetic field
    // itself is never handed to the caller.
    scanPos_ = brace + 1;
    inExpression_ = true;
    return true;
}

bool LabelTemplate::applyDirective(std::string_view name) {
    const bool on = !name.starts_with("no");
    // Shortens only the local copy; if "note" turns out to be no directive, the caller still gets
    // the full name.
    if (!on) name.remove_prefix(2);
    const auto apply = [&](int setFlags, int clearFlags) { flags_ = on ? flags_ | setFlags : flags_ & ~clearFlags; };

    if (name == "escape_html") {
        // Switching HTML escaping off also switches JavaScript escaping off, but switching it on
        // sets HTML alone.
        apply(kEscapeHtml, kEscapeHtml | kEscapeJavaScript);
    } else if (name == "escape_url") {
        apply(kEscapeUrl, kEscapeUrl);
    } else if (name == "escape_js") {
        apply(kEscapeJavaScript, kEscapeJavaScript);
    } else if (name == "escape_qlpml") {
        // The sense is reversed: "escape_qlpml" keeps the tags and "noescape_qlpml" strips them.
        stripMarkup_ = !on;
    } else {
        return false;
    }
    return true;
}

void LabelTemplate::setFieldValue(TextArg value) {
    // Each field takes one value; a second call before the next `nextField` does nothing.
    if (!fieldStart_) return;
    result_.append(source_, copied_, *fieldStart_ - copied_);
    if (inExpression_) {
        // Operands go in raw, since escaping could alter what the expression reads; the result is
        // escaped after evaluation.
        result_ += value;
    } else {
        appendEscaped(result_, value);
    }
    refuseIfTooLong(result_);
    copied_ = scanPos_;
    fieldStart_.reset();
}

void LabelTemplate::setFieldNumber(const ValueFormatter& formatter, double value) {
    setFieldValue(formatValue(formatter, format_, value));
}

void LabelTemplate::appendEscaped(std::string& out, std::string_view value) const {
    // Declared outside the condition because `value` views it until the end of the method.
    std::string plain;
    if (stripMarkup_ && value.find("<*") != npos) value = plain = withoutMarkup(value);
    if (flags_ & kAnyEscaping) {
        for (const char c : value) appendEscapedChar(out, c, flags_);
    } else {
        out += value;
    }
}

void LabelTemplate::refuseIfTooLong(const std::string& label) {
    refuseAbove<RefusedAllocation>({"A label", static_cast<std::int64_t>(label.size()), "bytes", kMaxLabelBytes});
}

std::string LabelTemplate::text() {
    result_.append(source_, copied_);
    refuseIfTooLong(result_);
    // Moving both positions to the end makes a second call append nothing and return the same
    // text.
    copied_ = scanPos_ = source_.size();
    fieldStart_.reset();
    return result_;
}

std::string LabelTemplate::evalExpressions(const ValueFormatter& formatter) {
    std::string filled = text();
    std::string_view rest = filled;
    std::size_t open = rest.find("{=");
    if (open == npos) return filled;

    std::string out;
    for (; open != npos; open = rest.find("{=")) {
        const std::size_t close = rest.find('}', open);
        // An arithmetic field without "}" stays as written, together with everything after it.
        if (close == npos) break;
        // For "{={value}*2|1}" with the value 3 the filled text is "{=3*2|1}", which splits into
        // the expression "3*2" and the format "1".
        const FieldParts parts = splitAtBar(rest.substr(open + 2, close - open - 2));
        out += rest.substr(0, open);
        // Escaped by the flags as they stand after the walk, directives included.
        appendEscaped(out, formatValue(formatter, parts.format, evalExpression(parts.name)));
        refuseIfTooLong(out);
        rest.remove_prefix(close + 1);
    }
    out += rest;
    refuseIfTooLong(out);
    return out;
}

std::string applyDefaultTemplate(TextArg text, TextArg defaultText) {
    return text.empty() ? std::string(defaultText) : replaceAll(text, "{default}", defaultText);
}

std::string replaceAll(TextArg text, TextArg key, TextArg value) {
    std::string out;
    // An empty key would be found at position 0 forever, so it counts as not found and the text
    // comes back unchanged. Inserted values are not searched again, so a value may contain the
    // key.
    for (std::size_t at = key.empty() ? npos : text.find(key); at != npos; at = text.find(key)) {
        out.append(text.substr(0, at)).append(value);
        text.remove_prefix(at + key.size());
    }
    out += text;
    return out;
}

std::string addQueryParameter(TextArg url, TextArg parameters) {
    constexpr std::string_view kPlaceholder = "{queryParam}";
    constexpr std::string_view kInsertedSeparator = "\x1e";
    if (url.find(kPlaceholder) != npos) {
        // Ampersands of the inserted parameters become the byte 0x1E, which keeps them distinct
        // from those of the URL itself.
        return replaceAll(url, kPlaceholder, replaceAll(parameters, "&", kInsertedSeparator));
    }
    std::string link(url);
    if (url.empty() || parameters.empty() || parameters == " ") return link;
    // Parameters that bring their own separator keep it. Otherwise "a.php?x=1" and "y=2" join with
    // "&", and "a.php" and "y=2" with "?".
    if (!parameters.starts_with('?') && !parameters.starts_with('&')) link += url.find('?') == npos ? '?' : '&';
    link += parameters;
    return link;
}

int matchIndexedField(TextArg name, TextArg prefix) {
    if (!name.starts_with(prefix)) return kFieldPrefixDiffers;
    name.remove_prefix(prefix.size());
    const int index = parseInt(name);
    // A parsed 0 is an index only if a digit 0 is really there: "field0" gives 0, but "field"
    // gives `kFieldWithoutIndex`, as a negative number does.
    return index > 0 || (index == 0 && name.starts_with('0')) ? index : kFieldWithoutIndex;
}

}  // namespace qlx

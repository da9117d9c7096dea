/*
 * Checks how templates with fields in braces or ampersands turn into label text, from escaping and
 * arithmetic to links and extra data columns. The template tests go through one helper, which
 * hands the template to the engine along with a callback that fills in the fields it knows by
 * name. Most cases sit in tables of input and expected text, and a failure prints the input so
 * that the case can be found.
 */
#include "engine/text/format/label_template.h"

#include <gtest/gtest.h>

#include "engine/base/calendar.h"
#include "engine/text/format/extra_field.h"

namespace qlx {
namespace {

// Fills just two names: value is fixed at 0.25 and label is the caller's text. A field of another
// name is not set and so stays as written, while an empty label still counts as set and its field
// vanishes.
std::string expand(TextArg text, int flags = 0, const char* label = "") {
    const ValueFormatter formatter;
    return expandTemplate(text, flags, formatter, [&](LabelTemplate& t, std::string_view name) {
        if (name == "value") t.setFieldNumber(formatter, 0.25);
        if (name == "label") t.setFieldValue(label);
    });
}

TEST(LabelTemplate, FillsAndEscapesFields) {
    // Inserted text is not searched for plain fields again, so a label of {value} stays literal.
    // Where two escapes apply, the JavaScript one comes first: ' becomes \' and then \&#39;. With
    // HTML escaping, the br tag turns into a space and other tags are dropped.
    const struct {
        const char* text;
        int flags;
        const char* label;
        const char* expected;
    } cases[] = {
        {"Sales: {value|3} {other} {value|}", 0, "", "Sales: 0.250 {other} 0.25"},
        {"{label}{value}", 0, "{value}", "{value}0.25"},
        {"abc{", 0, "", "abc{"},
        {"{value}{value", 0, "", "0.25{value"},
        {"&value|1& &{value}&", kAmpersandFields, "", "0.2 &0.25&"},
        {"&value&", 0, "", "&value&"},
        {"{label}", kEscapeHtml, "a\"b>c&amp;", "a&#34;b&#62;c&amp;"},
        {"{escape_url}{label}{noescape_url|}{label}", 0, "a b&c", "a%20b%26ca b&c"},
        {"{escape_url|2}", 0, "", "{escape_url|2}"},
        {"{label}", kEscapeHtml, "x<*br*>y<*b*>z<*open", "x yz"},
        {"{label}", kEscapeHtml, "<<*b*>", "<*b*&#62;"},
        {"{escape_qlpml}{noescape_html}{label}", kEscapeHtml, "<*b*>", "<*b*>"},
        {"JavaScript:show('{label}')", kEscapeUrl, "it's a\n", "JavaScript:show('it\\&#39;s a\\n')"},
        {"{escape_js}{label}", kEscapeHtml, "&#39;\\", "&#38;#39;\\\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(expand(c.text, c.flags, c.label), c.expected) << c.text;
}

TEST(LabelTemplate, EvaluatesArithmeticFields) {
    // Operators of equal rank don't matter to ^, which is no stronger than * here: 2*3^2 is
    // (2*3)^2 = 36. The joined result 31990 reads as 3, 1, 99 and 0, so 0/0 counts as 1 and an
    // unreadable term as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"{={value}*2|1} {value}", "0.5 0.25"},
        {"{ \t= 1 + 2 + 3 }", "6"},
        {"{=10-2-3}", "5"},
        {"{=(1+2)*-(3)+1}", "-8"},
        {"{=2*3^2}", "36"},
        {"{=-2*-3}", "6"},
        {"{=7%4}{=0/0}{=1e+2-1}{=x+}", "31990"},
        {"{=-1/0|E2}", "-1.79E+308"},
        {"{=1+2", "{=1+2"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(expand(text), expected) << text;
    // Unlike a plain field, an arithmetic field that arrives inside a label is still evaluated.
    EXPECT_EQ(expand("{label}", 0, "{=1+1}"), "2");
}

TEST(LabelTemplate, SurvivesDeepNestingAndManyFields) {
    EXPECT_EQ(expand("{=" + std::string(1000000, '(') + "}"), "0");
    std::string many;
    // The empty label removes &label& and leaves the unclosed "{=", so 200000 pieces of 2
    // characters make 400000.
    for (int i = 0; i < 200000; ++i) many += "{=&label&";
    EXPECT_EQ(expand(many, kAmpersandFields).size(), 400000u);
}

TEST(LabelTemplate, RefusesALabelBeyondTheMostAsItReachesIt) {
    // Each field gives the label's 4 MiB: three make the most that a label may have. The refusal comes as the part
    // that passes the most is made, whatever follows, and says how long the label had grown by then.
    const std::string label(std::size_t{4} << 20, 'a');
    EXPECT_EQ(expand("{label}{label}{label}", 0, label.c_str()).size(), std::size_t{12} << 20);
    // In the last case the four characters "{=1+" count on top of four labels: 16777216 + 4 =
    // 16777220.
    const std::pair<const char*, const char*> refused[] = {
        {"{label}{label}{label}{label}", "A label of 16777216 bytes is refused: the most is 12582912."},
        {"{label}{label}{label}{label}{label} and more", "A label of 16777216 bytes is refused: the most is 12582912."},
        {"{label}{label}{label}!", "A label of 12582913 bytes is refused: the most is 12582912."},
        // Inside an arithmetic field, the text of the field counts as it is filled.
        {"{label}{label}{label}{=1+{label}}", "A label of 16777220 bytes is refused: the most is 12582912."},
    };
    for (const auto& [format, refusal] : refused) {
        try {
            expand(format, 0, label.c_str());
            ADD_FAILURE() << format << " is not refused";
        } catch (const std::bad_alloc& failure) {
            EXPECT_STREQ(failure.what(), refusal) << format;
        }
    }
}

TEST(LabelTemplate, BuildsLinks) {
    EXPECT_EQ(addQueryParameter("a.html", "x=1&y=2"), "a.html?x=1&y=2");
    EXPECT_EQ(addQueryParameter("a.html?p=0", "x=1"), "a.html?p=0&x=1");
    EXPECT_EQ(addQueryParameter("a.html", "&x=1"), "a.html&x=1");
    // Inside the placeholder, & is replaced by the character 0x1E. The hex escape ends before y,
    // which is no hex digit.
    EXPECT_EQ(addQueryParameter("f({queryParam})", "x=1&y=2"), "f(x=1\x1ey=2)");
    EXPECT_EQ(addQueryParameter("a.html", " "), "a.html");
    EXPECT_EQ(addQueryParameter(nullptr, "x=1"), "");
    EXPECT_EQ(applyDefaultTemplate("{default}+{default}", "{default}x"), "{default}x+{default}x");
    EXPECT_EQ(applyDefaultTemplate(nullptr, "x"), "x");
}

TEST(ExtraField, SelectsColumnAndRow) {
    const auto day = static_cast<double>(CalendarTime(2024, 3, 5).toSeconds());
    const char* texts[] = {"a", nullptr, "c"};
    ExtraFields columns;
    addExtraFieldTexts(columns, texts);
    // 61 seconds past midnight shows as 00:01:01, while midnight itself shows the date alone.
    addExtraFieldNumbers(columns, std::vector{1.5, day, day + 61});
    const ValueFormatter formatter;
    const auto expandFor = [&](const char* text, int dataSet, int dataItem) {
        return expandTemplate(text, 0, formatter, [&](LabelTemplate& t, std::string_view name) {
            formatExtraField(columns, t, formatter, dataSet, dataItem, name);
        });
    };
    // The item picks the row for field0, the set picks it for dsField, and dsdiField0 takes column
    // 0 + 1 at row 2.
    EXPECT_EQ(expandFor("{field0}|{dsField0}|{dsField1}|{dsdiField0}", 1, 2), "c||Mar 05, 2024|Mar 05, 2024 00:01:01");
    // Set -1 leads to no column, so dsdiField0 stays as written, as do a column past the last and
    // a name without a number.
    EXPECT_EQ(expandFor("{diField1|2}|{field2}|{field}|{dsdiField0}", -1, 0), "1.50|{field2}|{field}|{dsdiField0}");
    // Row 3 is past the end: a text column then gives empty text, but a number column leaves its
    // field unfilled.
    EXPECT_EQ(expandFor("{field0}|{field1}", 0, 3), "|{field1}");
}

}  // namespace
}  // namespace qlx

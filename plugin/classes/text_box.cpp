// QlpTextBoxXRV: a box with text, such as a title, a label or a table cell.
#include "abc/text_box.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::TextBox;

// Describes a text box to the script host by pairing signature strings with members of
// abc::TextBox and a doc text. The signatures are template arguments, so they must be compile-time
// constants. Where an argument is a length or a font size, with<...> names one type per parameter;
// codes, angles and colours are bound as they are. The builder names abc::Box as the base, and
// kClass hands this function to the host class at the end.
void declare(ClassBuilder<TextBox, abc::Box>& c) {
    c.method<"setText(text as string)">(
        &TextBox::setText,
        doc("Sets the text, in mark-up: tags in it can change the font, size and colour of parts of it. After the "
            "chart's first output a text box that it drew keeps the text it had then."));
    c.method<"setFontStyle(font as string, fontIndex as integer = 0)">(
        &TextBox::setFontStyle,
        doc("Sets the font. `font`: a font file name, the name of an installed font, or \"@/\" and a resource id, each "
            "optionally followed by \"bold\" or \"italic\"; several joined by \";\" are tried in turn for each "
            "character; `fontIndex`: the face in a font collection, 0 for the first."));
    // Both sizes use FontSize, not Pixels, so that height and width go through the same
    // conversion. setFontSize(10) arrives as (10, 0), and the 0 makes the width follow the height.
    c.method<"setFontSize(fontHeight as double, fontWidth as double = 0)">(
        with<FontSize, FontSize>(&TextBox::setFontSize),
        doc("Sets the size of the font in points; `fontWidth`: 0 or less for `fontHeight`, else the characters are "
            "stretched to it."));
    c.method<"setFontAngle(angle as double, vertical as boolean=false)">(
        &TextBox::setFontAngle,
        doc("Turns the text by `angle` degrees, counter-clockwise. `vertical`: True sets the characters one below the "
            "other."));
    c.method<"setFontColor(colorvalue as integer|color)">(
        &TextBox::setFontColor, doc("Sets the colour of the text; kTransparent (&hFF000000) hides it."));
    // The argument is a keypad code, not a length, so it must not be wrapped in Pixels as the
    // margins below are.
    c.method<"setAlignment(a as integer)">(
        &TextBox::setAlignment,
        doc("Sets where the text lies in the box, 1 to 9 as on a numeric keypad (5 centred), and which point of a box "
            "of automatic size lies at its position."));
    // setMargin is bound here with one type and below with four, and this list is what tells the
    // two overloads apart.
    c.method<"setMargin(m as integer)">(
        with<Pixels>(&TextBox::setMargin),
        doc("Sets the margin in pixels between the box's edges and its text on all four sides; a negative margin "
            "follows the font size."));
    // The order is left, right, top, bottom, not clockwise: setMargin(10, 10, 2, 2) leaves 10
    // pixels at the sides and 2 above and below.
    c.method<"setMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&TextBox::setMargin),
        tag("setMargin2") | doc("Sets the margins in pixels between the box's edges and its text, side by side; a "
                                "negative margin follows the font size."));
    c.method<"setWidth(width as integer)">(with<Pixels>(&TextBox::setWidth),
                                           doc("Fixes the width of the box in pixels and wraps the text within it."));
    c.method<"setHeight(height as integer)">(with<Pixels>(&TextBox::setHeight),
                                             doc("Fixes the height of the box in pixels."));
    c.method<"setMaxWidth(width as integer)">(with<Pixels>(&TextBox::setMaxWidth),
                                              doc("Wraps the text so that the box is no wider than `width` pixels."));
    // The width is a length but the line count is not, hence Pixels beside a plain int.
    // setTruncate(200) wraps at 200 pixels and keeps one line.
    c.method<"setTruncate(maxWidth as integer, maxLines as integer = 1)">(
        with<Pixels, int>(&TextBox::setTruncate),
        doc("Wraps the text so that the box is no wider than `maxWidth` pixels, and ends it with dots after `maxLines` "
            "lines."));
}

const HostClass kClass("QlpTextBoxXRV", "textbox", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpTextBoxXRV: a box with text, such as a title, a label or a table cell.
#include "abc/text_box.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::TextBox;

void declare(ClassBuilder<TextBox, abc::Box>& c) {
    c.method<"setText(text as string)">(&TextBox::setText);
    c.method<"setFontStyle(font as string, fontIndex as integer = 0)">(&TextBox::setFontStyle);
    c.method<"setFontSize(fontHeight as double, fontWidth as double = 0)">(
        with<FontSize, FontSize>(&TextBox::setFontSize));
    c.method<"setFontAngle(angle as double, vertical as boolean=false)">(&TextBox::setFontAngle);
    c.method<"setFontColor(colorvalue as integer|color)">(&TextBox::setFontColor);
    c.method<"setAlignment(a as integer)">(&TextBox::setAlignment);
    c.method<"setMargin(m as integer)">(with<Pixels>(&TextBox::setMargin));
    c.method<"setMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&TextBox::setMargin), tag("setMargin2"));
    c.method<"setWidth(width as integer)">(with<Pixels>(&TextBox::setWidth));
    c.method<"setHeight(height as integer)">(with<Pixels>(&TextBox::setHeight));
    c.method<"setMaxWidth(width as integer)">(with<Pixels>(&TextBox::setMaxWidth));
    c.method<"setTruncate(maxWidth as integer, maxLines as integer = 1)">(with<Pixels, int>(&TextBox::setTruncate));
}

const HostClass kClass("QlpTextBoxXRV", "textbox", declare);

}  // namespace
}  // namespace qlx::plugin

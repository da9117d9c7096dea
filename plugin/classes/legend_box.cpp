// QlpLegendBoxXRV: the legend of a chart.
#include "abc/legend_box.h"

#include "abc/draw_area.h"
#include "engine/base/color.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::DrawArea;
using abc::LegendBox;

/// The line width of an entry that has no key.
constexpr int kTextOnly = -999;

void declare(ClassBuilder<LegendBox, abc::TextBox>& c) {
    c.method<
        "addKey(text as string, colorvalue as integer|color, lineWidth as integer = -1, "
        "drawarea as QlpDrawAreaXRV=nil)">(with<const char*, int, PixelsOrNegative, DrawArea*>(&LegendBox::addKey),
                                           holdsArguments);
    c.method<
        "addKey(pos as integer, text as string, colorvalue as integer|color, lineWidth as integer = -1, "
        "drawarea as QlpDrawAreaXRV=nil)">(with<int, const char*, int, PixelsOrNegative, DrawArea*>(&LegendBox::addKey),
                                           holdsArguments | tag("addKey2"));
    c.method<"addText(text as string)">(
        [](LegendBox& legend, const char* text) { legend.addKey(text, kTransparent, kTextOnly, nullptr); });
    c.method<"addText(pos as Integer, text as string)">(
        [](LegendBox& legend, int pos, const char* text) {
            legend.addKey(pos, text, kTransparent, kTextOnly, nullptr);
        },
        tag("addText2"));
    c.method<"setCols(noOfCols as integer)">(&LegendBox::setCols);
    c.method<"setReverse(b as boolean=true)">(&LegendBox::setReverse);
    c.method<"setLineStyleKey(b as boolean=true)">(&LegendBox::setLineStyleKey);
    c.method<"setKeySize(width as integer = -1, height as integer = -1, gap as integer = -1)">(
        with<PixelsOrDefault, PixelsOrDefault, int>(&LegendBox::setKeySize));
    c.method<"setKeySpacing(keySpacing as integer, lineSpacing as integer = -1)">(&LegendBox::setKeySpacing);
    c.method<"setKeyBorder(edgeColor as integer|color, raisedEffect as integer = 0)">(&LegendBox::setKeyBorder);
    c.method<"getImageCoor(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<int, Pixels, Pixels>(&LegendBox::getImageCoor));
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, Pixels, Pixels>(&LegendBox::getHTMLImageMap));
}

const HostClass kClass("QlpLegendBoxXRV", "legendbox", declare);

}  // namespace
}  // namespace qlx::plugin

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

// Binds script signatures to LegendBox members, one row per method: the signature text is the
// template argument, followed by the function to call, then flags and help text. Where arguments
// need treatment on their way in, `with<...>` lists a type for each parameter in order; rows
// without it pass the member or a lambda as it stands. The addText rows lead back into
// LegendBox::addKey, so entries with and without keys share one ordering. kClass hands this
// function to the host class.
void declare(ClassBuilder<LegendBox, abc::TextBox>& c) {
    c.method<
        "addKey(text as string, colorvalue as integer|color, lineWidth as integer = -1, "
        "drawarea as QlpDrawAreaXRV=nil)">(
        with<const char*, int, PixelsOrNegative, DrawArea*>(&LegendBox::addKey),
        holdsArguments |
            doc("Adds an entry after all others: a key in `colorvalue` and the label `text`. `lineWidth`: pixels, "
                "drawn as a line when setLineStyleKey is on, negative for none; `drawarea`: an icon to show in the "
                "key, nil for none."));
    // The type list also picks the addKey overload that begins with a position. By the numbering
    // in the help text, the first layer's data sets stand at 10010 and 10020 and the second
    // layer's start at 20010, so an entry at 10015 lands between the first two and one at 5 comes
    // ahead of them.
    c.method<
        "addKey(pos as integer, text as string, colorvalue as integer|color, lineWidth as integer = -1, "
        "drawarea as QlpDrawAreaXRV=nil)">(
        with<int, const char*, int, PixelsOrNegative, DrawArea*>(&LegendBox::addKey),
        holdsArguments | tag("addKey2") |
            doc("Adds an entry at `pos`: entries are listed by ascending position, equal ones in the order of adding, "
                "and the data sets of the nth layer added (from 0) have 10000 * (n + 1) + 10, + 20 and so on. The "
                "other arguments as for the form without a position."));
    // The lambda calls the engine directly, past the PixelsOrNegative type of the addKey rows, so
    // the width arrives as exactly -999. No drawing area is passed, and the row does without
    // holdsArguments.
    c.method<"addText(text as string)">(
        [](LegendBox& legend, const char* text) { legend.addKey(text, kTransparent, kTextOnly, nullptr); },
        doc("Adds an entry of text without a key after all others."));
    c.method<"addText(pos as Integer, text as string)">(
        [](LegendBox& legend, int pos, const char* text) {
            legend.addKey(pos, text, kTransparent, kTextOnly, nullptr);
        },
        tag("addText2") | doc("Adds an entry of text without a key at `pos`, as addKey with a position orders "
                              "them."));
    // Five entries with `noOfCols` 2 make rows of two, two and one.
    c.method<"setCols(noOfCols as integer)">(
        &LegendBox::setCols,
        doc("Lays the entries out in a grid of `noOfCols` columns, filled row by row, or of as many as fit for "
            "QlpBaseChartXRV.kAutoGrid (-2); 0 lets them flow in rows as wide as the legend may be."));
    c.method<"setReverse(b as boolean=true)">(&LegendBox::setReverse, doc("Lists the entries in the reverse order."));
    c.method<"setLineStyleKey(b as boolean=true)">(
        &LegendBox::setLineStyleKey,
        doc("Draws the keys of entries that have a line width, such as those of line layers, as short lines in place "
            "of boxes."));
    // The gap is a plain int beside two PixelsOrDefault measures, which keeps it as the script
    // gave it, unscaled.
    c.method<"setKeySize(width as integer = -1, height as integer = -1, gap as integer = -1)">(
        with<PixelsOrDefault, PixelsOrDefault, int>(&LegendBox::setKeySize),
        doc("Sets the width and height in pixels of the keys, and the gap between a key and its label in pixels not "
            "scaled by ScaleFactor; -1 leaves a measure to the font and the icons."));
    c.method<"setKeySpacing(keySpacing as integer, lineSpacing as integer = -1)">(
        &LegendBox::setKeySpacing,
        doc("Sets the space between entries side by side and between lines of entries, in pixels not scaled by "
            "ScaleFactor; -1 for a space that follows the font size."));
    // One number serves as border width or effect code, so it is passed plain: scaling it would
    // turn one code into another.
    c.method<"setKeyBorder(edgeColor as integer|color, raisedEffect as integer = 0)">(
        &LegendBox::setKeyBorder,
        doc("Sets the edge colour of the keys and their effect: the width in pixels (not scaled by ScaleFactor) of a "
            "raised or sunken border, or an effect code; 0 for none."));
    // `dataItem` follows the listing order, so an entry added at a lower position, or a call of
    // setReverse, changes which entry a given number means.
    c.method<"getImageCoor(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<int, Pixels, Pixels>(&LegendBox::getImageCoor),
        doc("Returns the shape and coords attributes of the area of entry `dataItem`, counted from 0 in the order of "
            "listing, once the chart is drawn; \"\" when there is no such entry. The area covers the entry's key "
            "and text, not the legend's width. Give all three arguments: with one or two the call is "
            "QlpBoxXRV.getImageCoor(offsetX, offsetY), the area of the whole legend, so getImageCoor(0) is the "
            "legend and getImageCoor(1) the legend moved a pixel right. `offsetX`, `offsetY`: pixels added to the "
            "coordinates."));
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, Pixels, Pixels>(&LegendBox::getHTMLImageMap),
        doc("Returns an HTML area element for each entry, once the chart is drawn, over the entry's key and text. "
            "`queryFormat`: the query added to "
            "the link, \"\" for dataSet={dataSet}&dataSetName={dataSetName}; `extraAttr`: further attributes; "
            "`offsetX`, `offsetY`: pixels added to the coordinates."));
}

// Must stand after declare, which it takes as an argument; nothing else here uses declare.
const HostClass kClass("QlpLegendBoxXRV", "legendbox", declare);

}  // namespace
}  // namespace qlx::plugin

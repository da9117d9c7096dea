// QlpPolarLayerXRV: what every layer of a polar chart has.
#include "abc/polar_layer.h"

#include "abc/text_box.h"
#include "plugin/classes/draw_area_arguments.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PolarLayer;
using Builder = ClassBuilder<PolarLayer>;

// Unwraps the host's drawing area for the C++ overload. Taking a `RequiredDrawArea` puts the nil
// check in the argument's conversion, so the body needs none. A free function works as a member
// here because its first parameter is the layer.
void setAreaSymbol(PolarLayer& layer, RequiredDrawArea area) {
    layer.setDataSymbol(area.get());
}

void declareData(Builder& c) {
    // Colour and name are replaced along with the radii, so a call with data alone also returns
    // the layer to an automatic colour and empties its name. A NaN keeps its index, so the items
    // after it do not shift: in 4, NaN, 6 the last radius still belongs to item 2.
    c.method<"setData(data() as double, colorvalue as integer = -1, name as string = \"\")",
             "setData(data() as double, colorvalue as color, name as string = \"\")">(
        with<DoubleArray, int, TextOrNil>(&PolarLayer::setData),
        doc("Replaces the radii of the layer's items, its colour and its name; NaN is a missing value. "
            "`colorvalue`: -1 for the next data colour; `name`: for the legend, \"\" for none."));
    // Without this call item 3 stands at the value 3 of the angular axis. The numbers are axis
    // values, not degrees on the chart: where they fall depends on the axis's scale and on the
    // chart's setStartAngle.
    c.method<"setAngles(data() as double)">(
        &PolarLayer::setAngles,
        doc("Sets the angles of the items, in values of the angular axis; without them the angle of an "
            "item is its index."));
    // The array passes unconverted because its unit depends on `scaleType`; even with kPixelScale
    // the sizes are pixels of the image, unlike the `size` of setDataSymbol. The same numbers fill
    // the {z} field of labels and links.
    c.method<"setSymbolScale(data() as double, scaleType as integer = 0)">(
        &PolarLayer::setSymbolScale,
        doc("Gives each item a symbol of a size of its own. `scaleType`: QlpBaseChartXRV.kPixelScale (0) "
            "for pixels of the image, kAngularAxisScale (1) for units of the angular axis, "
            "kRadialAxisScale (2) for units of the radial axis."));
    c.method<"setLineWidth(w as integer)">(with<Pixels>(&PolarLayer::setLineWidth),
                                           doc("Sets the width of the layer's line, in pixels; 1 at first."));
    // Symbols follow this colour too: an `edgeColor` of -1 in setDataSymbol takes the layer's
    // border colour.
    c.method<"setBorderColor(edgeColor as integer|color)">(
        &PolarLayer::setBorderColor,
        doc("Sets the colour of the layer's border; -1 for the layer's colour at half brightness, or its "
            "colour itself on a vector layer."));
}

// setDataSymbol is declared five times, for a shape code, a polygon, an image file, a drawing area
// and a picture. The numbers in the tags do not follow the order of declaration (4, 2, 3), so a
// new form needs a number that is not yet taken.
void declareSymbols(Builder& c) {
    // `size` can be a pixel count or a code of xySize that packs more than a count, hence
    // `SymbolSize` where the line width is simply `Pixels`.
    c.method<
        "setDataSymbol(symbol as integer, size as integer = 7, fillColor as integer = -1, "
        "edgeColor as integer = -1, lineWidth as integer = 1)",
        "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, "
        "lineWidth as integer = 1)">(
        with<int, SymbolSize, int, int, Pixels>(&PolarLayer::setDataSymbol),
        doc("Draws a symbol at each item. `symbol`: a shape such as QlpBaseChartXRV.kCircleSymbol or a "
            "code of the shape methods; `size`: pixels, or a code of xySize; `fillColor`: -1 for the "
            "layer's colour; `edgeColor`: -1 for its border colour; `lineWidth`: pixels."));
    // The polygon -500, 0, 500, 0, 0, 1000 is a triangle that stands on the full width of the
    // symbol with its tip at the top centre; at the default size it is 11 pixels high. In the
    // colour form `edgecolor` stays an integer, which lets it keep its default of -1.
    c.method<
        "setDataSymbol(polygon() as integer, size as integer = 11, fillcolor as integer = -1, "
        "edgecolor as integer = -1)",
        "setDataSymbol(polygon() as integer, size as integer, fillcolor as color, edgecolor as integer = -1)">(
        with<IntArray, SymbolSize, int, int>(&PolarLayer::setDataSymbol),
        tag("setDataSymbol4") |
            doc("Draws a polygon at each item. `polygon()`: its corners as x, y pairs, x from -500 to 500 "
                "and y from 0 (bottom) to 1000 (top) across the symbol; `size`: pixels, or a code of xySize; "
                "`fillcolor`: -1 for the layer's colour; `edgecolor`: -1 for its border colour."));
    // `with<Path>` states the C++ argument type and so singles out the file overload among those
    // of the same name.
    c.method<"setDataSymbol(image as folderitem)">(
        with<Path>(&PolarLayer::setDataSymbol),
        tag("setDataSymbol2") |
            doc("Draws the image of the file at each item, at its own size; nil raises NilObjectException."));
    // The area is read when the chart is drawn, not during this call, so it has to live on after
    // the call returns; `holdsArguments` belongs to this form for that reason. Changes made to the
    // area before drawing still show.
    c.method<"setDataSymbol(area as QlpDrawAreaXRV)">(
        setAreaSymbol,
        holdsArguments | tag("setDataSymbol3") |
            doc("Draws the drawing area at each item, at its own size, as it is when the chart is drawn; nil "
                "raises NilObjectException."));
    c.method<"setDataSymbol(pic as Picture)">(
        setPictureSymbol<PolarLayer>,
        noTag | doc("Draws the picture at each item, at its own size; nil raises NilObjectException, and a "
                    "picture without pixels changes nothing."));
    // The offsets bind as plain ints and count pixels of the image, whereas those of getImageCoor
    // and getHTMLImageMap go through `Pixels`.
    c.method<"setSymbolOffset(offsetX as integer, offsetY as integer)">(
        &PolarLayer::setSymbolOffset,
        noTag | doc("Moves the symbols and their image-map areas by (`offsetX`, `offsetY`) pixels of the image."));
}

void declareLabels(Builder& c) {
    // With the template "{label}: {value}", an item of radius 12 at the label North reads "North:
    // 12".
    c.method<"setDataLabelFormat(formatString as string)">(
        &PolarLayer::setDataLabelFormat,
        doc("Shows a label at each item, of this template with the fields {value}, {name}, {radius}, "
            "{angle} ({x}), {label} (the angular axis's label there), {i}, {z} (its symbol scale) and "
            "the chart's extra fields; in kTextColor unless a colour is set."));
    // The default colour is black, not kTextColor. Calling this only to change the font therefore
    // also turns labels that were in kTextColor black, unless &hffff0002 is passed.
    c.method<
        "setDataLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = 0, "
        "fontangle as double = 0) as QlpTextBoxXRV",
        "setDataLabelStyle(font as string, fontsize as double, fontcolor as color, fontangle as double = 0) "
        "as QlpTextBoxXRV">(
        with<TextOrNil, FontSize, int, double>(&PolarLayer::setDataLabelStyle),
        doc("Sets the font of the item labels and returns their text box. `font`: \"\" for the default "
            "font; `fontsize`: points; `fontcolor`: default 0, black; `fontangle`: degrees "
            "counter-clockwise."));
    // `label` is a plain `const char*` because it must be given, while `font` may be left out and
    // is a `TextOrNil`. The default colour is the kTextColor code, unlike in setDataLabelStyle.
    c.method<
        "addCustomDataLabel(i as integer, label as string, font as string = \"\", fontSize as double = 8, "
        "fontColor as integer = &hffff0002, fontAngle as double = 0) as QlpTextBoxXRV",
        "addCustomDataLabel(i as integer, label as string, font as string, fontSize as double, "
        "fontColor as color, fontAngle as double = 0) as QlpTextBoxXRV">(
        with<int, const char*, TextOrNil, FontSize, int, double>(&PolarLayer::addCustomDataLabel),
        doc("Gives item `i` a label of its own and returns its text box. `label`: a template with the "
            "fields of setDataLabelFormat; `font`: \"\" for the default font; `fontSize`: points; "
            "`fontColor`: default kTextColor; `fontAngle`: degrees counter-clockwise."));
}

void declareImageMaps(Builder& c) {
    // Matters only for items without a symbol.
    c.method<"setImageMapWidth(width as integer)">(
        with<Pixels>(&PolarLayer::setImageMapWidth),
        doc("Sets the size of the image-map area of an item without a symbol, in pixels."));
    // `dataItem` is an index and stays an int; only the two offsets are lengths and go through
    // `Pixels`.
    c.method<"getImageCoor(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<int, Pixels, Pixels>(&PolarLayer::getImageCoor),
        doc("Returns the shape and coords attributes of the image-map area of item `dataItem`, moved by "
            "(`offsetX`, `offsetY`) pixels; \"\" for an item without area."));
    // With the default query, an item at angle 90 with label E, name A and value 12 links to
    // x=90&label=E&name=A&value=12. `url` must be given, while nil is accepted for the two
    // templates.
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, Pixels, Pixels>(&PolarLayer::getHTMLImageMap),
        doc("Returns the hot spots of the layer's items, once the chart is laid out, as HTML `<area>` "
            "elements, each linking to `url` with its query. `queryFormat`: a template with the fields "
            "of setDataLabelFormat, \"\" for \"x={x}&label={label}&name={name}&value={value}\"; `extraAttr`: "
            "more attributes of each area, a template too; `offsetX`, `offsetY`: pixels added to every "
            "coordinate."));
    // Stores settings and returns nothing; they take effect when the chart's own image map is
    // made. Passing "{default}" for one of the three keeps the chart's choice for it, so a layer
    // can change its link alone.
    c.method<"setHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\")">(
        with<const char*, TextOrNil, TextOrNil>(&PolarLayer::setHTMLImageMap),
        doc("Sets the layer's own link, query and attributes for the chart's image map, in which "
            "\"{default}\" stands for those that the chart is asked for; a `url` of \"{disable}\" leaves the "
            "layer out."));
}

// The polar layer classes that name `PolarLayer` as their base build on the members declared here.
// None of them declares a constructor; layers that belong to a chart come from the chart's add
// methods, such as addLineLayer.
void declare(Builder& c) {
    c.emptyConstructor();
    declareData(c);
    declareSymbols(c);
    declareLabels(c);
    declareImageMaps(c);
}

const HostClass kClass("QlpPolarLayerXRV", "polarlayer", declare);

}  // namespace
}  // namespace qlx::plugin

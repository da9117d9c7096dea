// QlpPolarLayerXRV: what every layer of a polar chart has.
#include "abc/polar_layer.h"

#include "abc/text_box.h"
#include "plugin/classes/draw_area_arguments.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PolarLayer;
using Builder = ClassBuilder<PolarLayer>;

void setAreaSymbol(PolarLayer& layer, RequiredDrawArea area) {
    layer.setDataSymbol(area.get());
}

void declareData(Builder& c) {
    c.method<"setData(data() as double, colorvalue as integer = -1, name as string = \"\")",
             "setData(data() as double, colorvalue as color, name as string = \"\")">(
        with<DoubleArray, int, TextOrNil>(&PolarLayer::setData));
    c.method<"setAngles(data() as double)">(&PolarLayer::setAngles);
    c.method<"setSymbolScale(data() as double, scaleType as integer = 0)">(&PolarLayer::setSymbolScale);
    c.method<"setLineWidth(w as integer)">(with<Pixels>(&PolarLayer::setLineWidth));
    c.method<"setBorderColor(edgeColor as integer|color)">(&PolarLayer::setBorderColor);
}

void declareSymbols(Builder& c) {
    c.method<
        "setDataSymbol(symbol as integer, size as integer = 7, fillColor as integer = -1, "
        "edgeColor as integer = -1, lineWidth as integer = 1)",
        "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, "
        "lineWidth as integer = 1)">(with<int, SymbolSize, int, int, Pixels>(&PolarLayer::setDataSymbol));
    c.method<
        "setDataSymbol(polygon() as integer, size as integer = 11, fillcolor as integer = -1, "
        "edgecolor as integer = -1)",
        "setDataSymbol(polygon() as integer, size as integer, fillcolor as color, edgecolor as integer = -1)">(
        with<IntArray, SymbolSize, int, int>(&PolarLayer::setDataSymbol), tag("setDataSymbol4"));
    c.method<"setDataSymbol(image as folderitem)">(with<Path>(&PolarLayer::setDataSymbol), tag("setDataSymbol2"));
    c.method<"setDataSymbol(area as QlpDrawAreaXRV)">(setAreaSymbol, holdsArguments | tag("setDataSymbol3"));
    c.method<"setDataSymbol(pic as Picture)">(setPictureSymbol<PolarLayer>, noTag);
    c.method<"setSymbolOffset(offsetX as integer, offsetY as integer)">(&PolarLayer::setSymbolOffset, noTag);
}

void declareLabels(Builder& c) {
    c.method<"setDataLabelFormat(formatString as string)">(&PolarLayer::setDataLabelFormat);
    c.method<
        "setDataLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = 0, "
        "fontangle as double = 0) as QlpTextBoxXRV",
        "setDataLabelStyle(font as string, fontsize as double, fontcolor as color, fontangle as double = 0) "
        "as QlpTextBoxXRV">(with<TextOrNil, FontSize, int, double>(&PolarLayer::setDataLabelStyle));
    c.method<
        "addCustomDataLabel(i as integer, label as string, font as string = \"\", fontSize as double = 8, "
        "fontColor as integer = &hffff0002, fontAngle as double = 0) as QlpTextBoxXRV",
        "addCustomDataLabel(i as integer, label as string, font as string, fontSize as double, "
        "fontColor as color, fontAngle as double = 0) as QlpTextBoxXRV">(
        with<int, const char*, TextOrNil, FontSize, int, double>(&PolarLayer::addCustomDataLabel));
}

void declareImageMaps(Builder& c) {
    c.method<"setImageMapWidth(width as integer)">(with<Pixels>(&PolarLayer::setImageMapWidth));
    c.method<"getImageCoor(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<int, Pixels, Pixels>(&PolarLayer::getImageCoor));
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, Pixels, Pixels>(&PolarLayer::getHTMLImageMap));
    c.method<"setHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\")">(
        with<const char*, TextOrNil, TextOrNil>(&PolarLayer::setHTMLImageMap));
}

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

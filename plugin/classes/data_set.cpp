// QlpDataSetXRV: one series of a layer.
#include "abc/data_set.h"

#include "abc/axis.h"
#include "abc/text_box.h"
#include "plugin/classes/draw_area_arguments.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Axis;
using abc::DataSet;
using Builder = ClassBuilder<DataSet>;

void setAreaSymbol(DataSet& dataSet, RequiredDrawArea area) {
    DebugTrace("a", area.hostObject());
    dataSet.setDataSymbol(area.get());
}

void declareData(Builder& c) {
    c.method<"setData(data() as double)">(&DataSet::setData);
    c.method<"getValue(i as integer) as double">(&DataSet::getValue, noTag);
    c.method<"getPosition(i as integer) as double">(&DataSet::getPosition, noTag);
    c.method<"setDataName(name as string)">(with<TextOrNil>(&DataSet::setDataName));
    c.method<"getDataName as string">(&DataSet::getDataName, noTag);
    c.method<"setUseYAxis(b as boolean=true)">(with<bool>(&DataSet::setUseYAxis), tag("setUseYAxis2"));
    // The axis may be another chart's, and `getUseYAxis` hands it out again.
    c.method<"setUseYAxis(axis as QlpAxisXRV)">(with<Axis*>(&DataSet::setUseYAxis), holdsArguments);
    c.method<"getUseYAxis as QlpAxisXRV">(&DataSet::getUseYAxis, cachedWhileSame("yAxis") | noTag);
}

void declareStyle(Builder& c) {
    c.method<
        "setDataColor(dataColor as integer, edgeColor as integer = -1, shadowColor as integer = -1, "
        "shadowEdgeColor as integer = -1)",
        "setDataColor(dataColor as color, edgeColor as color, shadowColor as color, shadowEdgeColor as color)">(
        &DataSet::setDataColor);
    c.method<"getDataColor as integer">(&DataSet::getDataColor, noTag);
    c.method<"getLegendIcon as string">(&DataSet::getLegendIcon, noTag);
    c.method<"setLineWidth(w as integer)">(with<Pixels>(&DataSet::setLineWidth));
    c.method<"setDataLabelFormat(formatString as string)">(with<TextOrNil>(&DataSet::setDataLabelFormat));
    c.method<
        "setDataLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = 0, "
        "fontangle as double = 0) as QlpTextBoxXRV",
        "setDataLabelStyle(font as string, fontsize as double, fontcolor as color, fontangle as double = 0) "
        "as QlpTextBoxXRV">(with<TextOrNil, FontSize, int, double>(&DataSet::setDataLabelStyle));
}

void declareSymbols(Builder& c) {
    c.method<
        "setDataSymbol(symbol as integer, size as integer = 5, fillColor as integer = -1, "
        "edgeColor as integer = -1, lineWidth as integer = 1)",
        "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, "
        "lineWidth as integer = 1)">(with<int, SymbolSize, int, int, Pixels>(&DataSet::setDataSymbol));
    c.method<
        "setDataSymbol(polygon() as integer, size as integer = 11, fillcolor as integer = -1, "
        "edgeColor as integer = -1)",
        "setDataSymbol(polygon() as integer, size as integer, fillcolor as color, edgeColor as color)">(
        with<IntArray, SymbolSize, int, int>(&DataSet::setDataSymbol), tag("setDataSymbol4"));
    c.method<"setDataSymbol(ImageFilePath as string)">(with<const char*>(&DataSet::setDataSymbol),
                                                       tag("setDataSymbol5"));
    c.method<"setDataSymbol(file as folderitem)">(with<Path>(&DataSet::setDataSymbol), tag("setDataSymbol2"));
    c.method<"setDataSymbol(drawobj as QlpDrawAreaXRV)">(setAreaSymbol,
                                                         holdsArguments | tag("setDataSymbol3") | nilLabel("x"));
    c.method<"setDataSymbol(pic as Picture)">(setPictureSymbol<DataSet>, tag("setDataSymbolPic"));
    c.method<"setSymbolOffset(offsetX as integer, offsetY as integer)">(
        with<Pixels, Pixels>(&DataSet::setSymbolOffset));
}

void declare(Builder& c) {
    c.emptyConstructor();
    declareData(c);
    declareStyle(c);
    declareSymbols(c);
}

const HostClass kClass("QlpDataSetXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpLayerXRV: what every layer of an XY chart has.
#include "abc/layer.h"

#include "abc/array_math.h"
#include "abc/axis.h"
#include "abc/data_set.h"
#include "abc/text_box.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Axis;
using abc::Layer;
using Builder = ClassBuilder<Layer>;

// Without an axis, these two use the primary y axis.

int getYCoor(Layer& layer, double value, Axis* axis) {
    return axis ? layer.getYCoor(value, axis) : layer.getYCoor(value, true);
}

int yZoneColor(Layer& layer, double threshold, int belowColor, int aboveColor, Axis* axis) {
    return axis ? layer.yZoneColor(threshold, belowColor, aboveColor, axis)
                : layer.yZoneColor(threshold, belowColor, aboveColor, true);
}

void declareData(Builder& c) {
    c.method<"addDataSet(data() as double, colorvalue as integer = -1, name as string = \"\") as QlpDataSetXRV",
             "addDataSet(data() as double, colorvalue as color, name as string = \"\") as QlpDataSetXRV">(
        with<DoubleArray, int, TextOrNil>(&Layer::addDataSet), ownedByOwner);
    c.method<"addDataSet(data as QlpArrayXRV, colorvalue as integer = -1, name as string = \"\") as QlpDataSetXRV",
             "addDataSet(data as QlpArrayXRV, colorvalue as color, name as string = \"\") as QlpDataSetXRV">(
        with<DoubleArray, int, TextOrNil>(&Layer::addDataSet), ownedByOwner | tag("addDataSet2"));
    c.method<"addDataGroup(name as string)">(&Layer::addDataGroup);
    c.method<"getDataSet(dataSet as integer) as QlpDataSetXRV">(&Layer::getDataSet, ownedByOwner);
    c.method<"getDataSetByZ(z as integer) as QlpDataSetXRV">(&Layer::getDataSetByZ, ownedByOwner | noTag);
    c.method<"getDataSetCount as integer">(&Layer::getDataSetCount, noTag);
    c.method<"setDataCombineMethod(m as integer)">(&Layer::setDataCombineMethod);
    c.method<"addExtraField(texts() as string)">(with<StringArray>(&Layer::addExtraField));
    c.method<"addExtraField(numbers() as double)">(with<DoubleArray>(&Layer::addExtraField), tag("addExtraField2"));
}

void declareXValues(Builder& c) {
    c.method<"setXData(data() as double)", "setXData(dates() as date)", "setXData(dates() as dateTime)">(
        with<DoubleArray>(&Layer::setXData), tag(",setXDataDate, setXDataDateTime"));
    c.method<"setXData(data as QlpArrayXRV)">(
        [](Layer& layer, Object<abc::ArrayMath> data) {
            if (data.get()) layer.setXData(data->result());
        },
        tag("setXData3"));
    c.method<"setXData(minValue as double, maxValue as double)">(with<double, double>(&Layer::setXData),
                                                                 tag("setXData2"));
    c.method<"getXPosition(i as integer) as double">(&Layer::getXPosition, noTag);
    c.method<"getNearestXValue(target as double) as double">(with<RealPixels>(&Layer::getNearestXValue), noTag);
    c.method<"getXIndexOf(xValue as double, tolerance as double = 0) as integer">(&Layer::getXIndexOf, noTag);
}

void declareCoordinates(Builder& c) {
    // The axis may be another chart's, and a data set hands it out again.
    c.method<"setUseYAxis(axis as QlpAxisXRV)">(&Layer::setUseYAxis, holdsArguments);
    c.method<"setUseYAxis2(b as boolean=true)">(&Layer::setUseYAxis2);
    c.method<"getXCoor(value as double) as integer">(&Layer::getXCoor, scaledResult);
    c.method<"getYCoor(value as double, axis as boolean=true) as integer">(with<double, bool>(&Layer::getYCoor),
                                                                           scaledResult);
    c.method<"getYCoor(value as double, axis as QlpAxisXRV) as integer">(getYCoor, scaledResult | tag("getYCoor2"));
    c.method<"xZoneColor(threshold as double, belowColor as integer|color, aboveColor as integer|color) as integer">(
        &Layer::xZoneColor);
    c.method<
        "yZoneColor(threshold as double, belowColor as integer|color, aboveColor as integer|color, "
        "yAxis as boolean=true) as integer">(with<double, int, int, bool>(&Layer::yZoneColor));
    c.method<
        "yZoneColor(threshold as double, belowColor as integer|color, aboveColor as integer|color, "
        "yAxis as QlpAxisXRV) as integer">(yZoneColor, tag("yZoneColor2"));
}

void declareLabels(Builder& c) {
    c.method<"setDataLabelFormat(formatString as string)">(with<TextOrNil>(&Layer::setDataLabelFormat));
    c.method<"setAggregateLabelFormat(formatString as string)">(with<TextOrNil>(&Layer::setAggregateLabelFormat));
    c.method<
        "setDataLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as QlpTextBoxXRV",
        "setDataLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as color, "
        "fontAngle as double = 0) as QlpTextBoxXRV">(with<TextOrNil, FontSize, int, double>(&Layer::setDataLabelStyle));
    c.method<
        "setAggregateLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as QlpTextBoxXRV",
        "setAggregateLabelStyle(font as string, fontSize as double, fontcolor as color, fontAngle as double = 0) "
        "as QlpTextBoxXRV">(with<TextOrNil, FontSize, int, double>(&Layer::setAggregateLabelStyle));
    c.method<
        "addCustomDataLabel(dataSet as integer, dataItem as integer, label as string, font as string = \"\", "
        "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as QlpTextBoxXRV",
        "addCustomDataLabel(dataSet as integer, dataItem as integer, label as string, font as string, "
        "fontSize as double, fontColor as color, fontAngle as double = 0) as QlpTextBoxXRV">(
        with<int, int, const char*, TextOrNil, FontSize, int, double>(&Layer::addCustomDataLabel));
    c.method<
        "addCustomAggregateLabel(dataItem as integer, label as string, font as string = \"\", "
        "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as QlpTextBoxXRV",
        "addCustomAggregateLabel(dataItem as integer, label as string, font as string, fontSize as double, "
        "fontColor as color, fontAngle as double = 0) as QlpTextBoxXRV">(
        with<int, const char*, TextOrNil, FontSize, int, double>(&Layer::addCustomAggregateLabel));
    c.method<
        "addCustomGroupLabel(dataGroup as integer, dataItem as integer, label as string, font as string =\"\", "
        "fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as QlpTextBoxXRV",
        "addCustomGroupLabel(dataGroup as integer, dataItem as integer, label as string, font as string, "
        "fontSize as double, fontColor as color, fontAngle as double = 0) as QlpTextBoxXRV">(
        with<int, int, const char*, TextOrNil, FontSize, int, double>(&Layer::addCustomGroupLabel));
    c.method<"setLegend(m as integer)">(&Layer::setLegend);
    c.method<"setLegendOrder(dataSetOrder as integer, layerOrder as integer = -1)">(&Layer::setLegendOrder);
    c.method<"getLegendIcon(dataSetNo as integer) as string">(&Layer::getLegendIcon);
}

void declareStyle(Builder& c) {
    c.method<"setLineWidth(w as integer)">(with<Pixels>(&Layer::setLineWidth));
    c.method<"setBorderColor(colorvalue as integer|color, lightingEffect as integer = 0)">(&Layer::setBorderColor);
    c.method<"set3D(d as integer = -1, zGap as integer = 0)">(&Layer::set3D);
    c.method<"setBaseLine(BaseLine as double)">(&Layer::setBaseLine);
    c.method<"moveFront(layer as QlpLayerXRV=nil)">(&Layer::moveFront);
    c.method<"moveBack(layer as QlpLayerXRV=nil)">(&Layer::moveBack);
    c.method<"alignLayer(layer as QlpLayerXRV, dataSet as integer)">(&Layer::alignLayer);
}

void declareImageMaps(Builder& c) {
    c.method<"setHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\")">(
        with<const char*, TextOrNil, TextOrNil>(&Layer::setHTMLImageMap));
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, Pixels, Pixels>(&Layer::getHTMLImageMap));
    c.method<
        "getImageCoor(dataSet as integer, dataItem as integer = &h80000001, offsetX as integer = 0, "
        "offsetY as integer = 0) as string">(with<int, int, int, int>(&Layer::getImageCoor));
    c.method<"getImageCoor2(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<int, int, int>(&Layer::getImageCoor));
}

void declare(Builder& c) {
    c.emptyConstructor();
    declareData(c);
    declareXValues(c);
    declareCoordinates(c);
    declareLabels(c);
    declareStyle(c);
    declareImageMaps(c);
}

const HostClass kClass("QlpLayerXRV", "layer", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpAxisXRV: the scale, labels, title, ticks, marks and zones of an axis.
#include "abc/axis.h"

#include "abc/mark.h"
#include "abc/markup_table.h"
#include "engine/base/numeric.h"
#include "plugin/classes/axis_labels.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::Axis;
using Builder = ClassBuilder<Axis>;

void declareScales(Builder& c) {
    c.method<
        "setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)">(with<double, double, double, double>(&Axis::setLinearScale),
                                       tag("setLinearScale1"));
    c.method<"setLinearScale(lowerLimit as double, upperLimit as double, labels() as string)">(
        with<double, double, StringArray>(&Axis::setLinearScale), tag("setLinearScale2"));
    c.method<"setLinearScale(formatString as string = \"\")">(with<TextOrNil>(&Axis::setLinearScale),
                                                              tag("setLinearScale3"));
    c.method<
        "setLogScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)">(with<double, double, double, double>(&Axis::setLogScale), tag("setLogScale1"));
    c.method<"setLogScale(lowerLimit as double, upperLimit as double, labels() as string)">(
        with<double, double, StringArray>(&Axis::setLogScale), tag("setLogScale2"));
    c.method<"setLogScale(formatString as string = \"\")">(with<TextOrNil>(&Axis::setLogScale), tag("setLogScale3"));
    c.method<
        "setDateScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)">(with<double, double, double, double>(&Axis::setDateScale), tag("setDateScale1"));
    c.method<"setDateScale(lowerLimit as double, upperLimit as double, labels() as string)">(
        with<double, double, StringArray>(&Axis::setDateScale), tag("setDateScale2"));
    c.method<"setDateScale(formatString as string = \"\")">(with<TextOrNil>(&Axis::setDateScale), tag("setDateScale3"));
    c.method<
        "setAutoScale(topExtension as double = 0.1, bottomExtension as double = 0.1, zeroAffinity as double = 0.8)">(
        &Axis::setAutoScale);
    c.method<"setRounding(roundMin as boolean, roundMax as boolean)">(&Axis::setRounding);
    c.method<"setMinTickInc(value as double)">(&Axis::setMinTickInc);
    c.method<"setTickDensity(majorTickSpacing as integer, minorTickSpacing as integer = -1)">(
        with<Pixels, Pixels>(&Axis::setTickDensity));
    c.method<"setReverse(value as boolean=true)">(&Axis::setReverse);
    c.method<"setIndent(indent as boolean)">(&Axis::setIndent);
    c.method<"syncAxis(axis as QlpAxisXRV, slope as double = 1.0, intercept as double = 0.0)">(&Axis::syncAxis);
    c.method<"syncScale(axis as QlpAxisXRV = nil, slope as double = 1.0, intercept as double = 0.0)">(&Axis::syncScale);
    c.method<"copyAxis(axis as QlpAxisXRV)">(&Axis::copyAxis);
    c.method<"getMinValue as double">(&Axis::getMinValue);
    c.method<"getMaxValue as double">(&Axis::getMaxValue);
    c.method<"getTicks as QlpArrayXRV">(&Axis::getTicks);
}

void declareLabels(Builder& c) {
    c.method<"setLabels(labels() as string) as QlpTextBoxXRV">(setTextLabels<Axis>);
    c.method<"setLabels(labels() as double, formatString as string = \"\") as QlpTextBoxXRV">(
        with<DoubleArray, TextOrNil>(&Axis::setLabels), tag("setLabels2"));
    c.method<"addLabel(pos as double, label as string)">(&Axis::addLabel);
    c.method<"setLabelFormat(formatString as string)">(&Axis::setLabelFormat);
    c.method<
        "setMultiFormat(filter1 as integer, format1 as string, filter2 as integer, format2 as string, "
        "labelSpan as integer = 1, promoteFirst as boolean=true)">(
        with<int, TextOrNil, int, TextOrNil, int, bool>(&Axis::setMultiFormat));
    c.method<
        "setMultiFormat(filter as integer, format as string, labelSpan as integer = 1, promoteFirst as boolean=true)">(
        with<int, const char*, int, bool>(&Axis::setMultiFormat), tag("setMultiFormat2"));
    c.method<"setFormatCondition(condition as string, operand as double = 0)">(&Axis::setFormatCondition);
    c.method<
        "setLabelStep(majorTickStep as integer, minorTickStep as integer = 0, majorTickOffset as integer = 0, "
        "minorTickOffset as integer = -2147483647)">(&Axis::setLabelStep);
    c.method<
        "setLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as QlpTextBoxXRV",
        "setLabelStyle(font as string, fontsize as double, fontcolor as color, fontAngle as double = 0) "
        "as QlpTextBoxXRV">(with<TextOrNil, FontSize, int, double>(&Axis::setLabelStyle));
    c.method<"setLabelGap(d as integer)">(with<Pixels>(&Axis::setLabelGap));
    c.method<"setLabelOffset(offset as double)">(&Axis::setLabelOffset);
    c.method<"setLabelAlignment(alignment as integer, minLabelSpace as integer = 3)">(&Axis::setLabelAlignment);
    c.method<"getLabel(i as double) as string">(&Axis::getLabel);
    c.method<"getFormattedLabel(v as double, options as string = \"\") as string">(&Axis::getFormattedLabel, noTag);
    c.method<"makeLabelTable as QlpMLTableXRV">(&Axis::makeLabelTable);
    c.method<"getLabelTable as QlpMLTableXRV">(&Axis::getLabelTable);
    c.method<
        "setTitle(text as string, font as string = \"\", fontsize as double = 8, "
        "fontcolor as integer = &hffff0002) as QlpTextBoxXRV",
        "setTitle(text as string, font as string, fontsize as double, fontcolor as color) as QlpTextBoxXRV">(
        with<const char*, TextOrNil, FontSize, int>(&Axis::setTitle));
    c.method<"setTitlePos(alignment as integer, titleGap as integer = 3)">(&Axis::setTitlePos);
}

void declareTicksAndMarks(Builder& c) {
    c.method<"setTickLength(majorTickLen as integer)">(with<Pixels>(&Axis::setTickLength));
    c.method<"setTickLength(majorTickLen as integer, minorTickLen as integer)">(
        with<Pixels, Pixels>(&Axis::setTickLength), tag("setTickLength2"));
    c.method<"setTickWidth(majorTickWidth as integer, minorTickWidth as integer = -1)">(
        with<PixelsOrDefault, PixelsOrDefault>(&Axis::setTickWidth));
    c.method<"setTickOffset(offset as double)">(&Axis::setTickOffset);
    c.method<"setTickColor(majorTickColor as integer, minorTickColor as integer = -1)",
             "setTickColor(majorTickColor as color, minorTickColor as color)">(&Axis::setTickColor);
    c.method<
        "setColors(axisColor as integer, labelColor as integer = &hffff0002, titleColor as integer = -1, "
        "tickColor as integer = -1)",
        "setColors(axisColor as color, labelColor as color, titleColor as color, tickColor as color)">(
        &Axis::setColors);
    c.method<"addZone(startValue as double, endValue as double, colorvalue as integer|color)">(&Axis::addZone);
    c.method<
        "addMark(value as double, lineColor as integer|color, text as string = \"\", font as string = \"\", "
        "fontsize as double = 8) as QlpMarkXRV">(with<double, int, const char*, const char*, FontSize>(&Axis::addMark));
}

void declareGeometry(Builder& c) {
    c.method<"setWidth(width as integer)">(with<Pixels>(&Axis::setWidth));
    c.method<"setLength(length as integer)">(&Axis::setLength);
    c.method<"setOffset(x as integer, y as integer)">(&Axis::setOffset);
    c.method<"setMargin(topMargin as integer, bottomMargin as integer = 0)">(&Axis::setMargin);
    c.method<"setAngle(angle as double)">(&Axis::setAngle);
    c.method<"getCoor(value as double) as integer">(&Axis::getCoor);
    c.method<"getX as integer">(&Axis::getX, noTag);
    c.method<"getY as integer">(&Axis::getY, noTag);
    c.method<"getAlignment as integer">(&Axis::getAlignment, noTag);
    c.method<"getThickness as integer">(
        [](Axis& axis) { return truncToInt(axis.getThickness() / scaleFactor() + 0.5); });
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, int, int>(&Axis::getHTMLImageMap));
    c.method<
        "getAxisImageMap(noOfSegments as integer, mapWidth as integer, url as string, "
        "queryFormat as string = \"\", extraAttr as string = \"\", offsetX as integer = 0, offsetY as integer = 0) "
        "as string">(with<int, int, const char*, TextOrNil, TextOrNil, int, int>(&Axis::getAxisImageMap));
}

void declare(Builder& c) {
    c.emptyConstructor();
    declareScales(c);
    declareLabels(c);
    declareTicksAndMarks(c);
    declareGeometry(c);
}

const HostClass kClass("QlpAxisXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

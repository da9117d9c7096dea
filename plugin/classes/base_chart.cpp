// QlpBaseChartXRV: what every chart has. Its constants and shared members are in the two files beside this one.
#include "abc/base_chart.h"

#include "abc/legend_box.h"
#include "abc/line.h"
#include "abc/markup_table.h"
#include "engine/base/image_format.h"
#include "engine/base/palettes.h"
#include "plugin/classes/draw_area_arguments.h"
#include "plugin/classes/gradient_colors.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::BaseChart;
using Builder = ClassBuilder<BaseChart>;

constexpr std::size_t kResourcesOffset = 216;
constexpr int kSameAsOffsetX = 0x7FFFFFFF;

template <const BuiltInPalette& Palette>
void setPalette(BaseChart& chart, int firstEntry) {
    chart.setColors(firstEntry, Palette);
}

MemBlock makeBitmap(BaseChart& chart) {
    const MemBlock bytes = chart.makeChart(kBMP);
    DebugTrace("b", bytes.empty() ? 0 : 1);
    return bytes;
}

void declareLayout(Builder& c) {
    c.method<"setSize(width as integer, height as integer)">(with<Pixels, Pixels>(&BaseChart::setSize));
    c.method<"getWidth as integer">(&BaseChart::getWidth, scaledResult);
    c.method<"getHeight as integer">(&BaseChart::getHeight, scaledResult);
    c.method<"getAbsOffsetX as integer">(&BaseChart::getAbsOffsetX, scaledResult | noTag);
    c.method<"getAbsOffsetY as integer">(&BaseChart::getAbsOffsetY, scaledResult | noTag);
    c.method<"layout">(&BaseChart::layout);
    c.method<"layoutLegend as QlpLegendBoxXRV">(&BaseChart::layoutLegend);
}

void declareOutput(Builder& c) {
    c.method<"makeChart(path as folderitem) as boolean">(with<Path>(&BaseChart::makeChart),
                                                         tag("makeChart1") | nilLabel("filename"));
    c.method<"makeChart(format as integer) as string">(with<int>(&BaseChart::makeChart), tag("makeChart2"));
    c.method<"makeChartPicture as picture">(makeBitmap, scaledResult);
    c.method<"makeChart as QlpDrawAreaXRV">(with<>(&BaseChart::makeChart));
    c.method<"getDrawArea as QlpDrawAreaXRV">(&BaseChart::getDrawArea);
    c.method<"initDynamicLayer as QlpDrawAreaXRV">(&BaseChart::initDynamicLayer, noTag);
    c.method<"removeDynamicLayer">(&BaseChart::removeDynamicLayer, noTag);
    c.method<"setOutputOptions(options as string)">(&BaseChart::setOutputOptions);
    c.method<"enableVectorOutput">([](BaseChart&) {}, deprecated);
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, int, int>(&BaseChart::getHTMLImageMap));
    c.method<"getChartMetrics as string">(&BaseChart::getChartMetrics);
}

void declareFrame(Builder& c) {
    c.method<"setBackground(colorvalue as integer, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
             "setBackground(colorvalue as color, edgeColor as color, raisedEffect as integer = 0)">(
        &BaseChart::setBackground);
    c.method<"setBorder(colorvalue as integer|color)">(&BaseChart::setBorder);
    c.method<
        "setRoundedFrame(extColor as integer = &hFFFFFF, r1 as integer = 10, r2 as integer = -1, "
        "r3 as integer = -1, r4 as integer = -1)",
        "setRoundedFrame(extColor as color, r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, "
        "r4 as integer = -1)">(
        with<int, PixelsOrNegative, PixelsOrNegative, PixelsOrNegative, PixelsOrNegative>(&BaseChart::setRoundedFrame));
    c.method<
        "setThickFrame(thickness as integer, frameColor as integer = -1, outerEdgeColor as integer = -1, "
        "innerEdgeColor as integer = -1)">(with<Pixels, int, int, int>(&BaseChart::setThickFrame));
    c.method<
        "setDropShadow(ColorValue as integer = &hAAAAAA, OffsetX as integer = 5, OffsetY as integer = &h7fffffff, "
        "blurRadius as integer = 5)",
        "setDropShadow(ColorValue as color, OffsetX as integer = 5, OffsetY as integer = &h7fffffff, "
        "blurRadius as integer = 5)">(with<int, Pixels, PixelsOr<kSameAsOffsetX>, Pixels>(&BaseChart::setDropShadow));
    c.method<"setWallpaper(img as folderitem)">(with<Path>(&BaseChart::setWallpaper));
    c.method<"setBgImage(img as string, align as integer = 5)">(&BaseChart::setBgImage);
    c.method<"setTransparentColor(c as integer|color)">(&BaseChart::setTransparentColor);
    c.method<"setAntiAlias(shapeAntiAlias as Boolean, textAntiAlias as integer)">(&BaseChart::setAntiAlias);
    c.method<"setSearchPath(path as string)">(&BaseChart::setSearchPath);
}

void declareDrawables(Builder& c) {
    c.method<
        "addTitle(text as string, font as string = \"\", fontsize as double = 12, "
        "fontColor as integer = &hffff0002, bgColor as integer = &hff000000, edgeColor as integer = &hff000000) "
        "as QlpTextBoxXRV",
        "addTitle(text as string, font as string, fontsize as double, fontColor as color, bgColor as color, "
        "edgeColor as color) as QlpTextBoxXRV">(
        with<const char*, TextOrNil, FontSize, int, int, int>(&BaseChart::addTitle), tag("addTitle1"));
    c.method<
        "addTitle(alignment as integer, text as string, font as string = \"\", fontsize as double = 12, "
        "fontColor as integer = &hffff0002, bgColor as integer = &hff000000, edgeColor as integer = &hff000000) "
        "as QlpTextBoxXRV",
        "addTitle(alignment as integer, text as string, font as string, fontsize as double, fontColor as color, "
        "bgColor as color, edgeColor as color) as QlpTextBoxXRV">(
        with<int, const char*, TextOrNil, FontSize, int, int, int>(&BaseChart::addTitle), tag("addTitle2"));
    c.method<
        "addLegend(x as integer, y as integer, vertical as boolean=true, font as string = \"\", "
        "fontsize as double = 10) as QlpLegendBoxXRV">(
        with<Pixels, Pixels, bool, const char*, FontSize>(&BaseChart::addLegend));
    c.method<
        "addLegend(x as integer, y as integer, noOfCols as integer, font as string = \"\", "
        "fontsize as double = 10) as QlpLegendBoxXRV">(
        with<Pixels, Pixels, int, const char*, FontSize>(&BaseChart::addLegend), tag("addLegend2"));
    c.method<"getLegend as QlpLegendBoxXRV">(&BaseChart::getLegend);
    c.method<
        "addText(x as integer, y as integer, text as string, font as string = \"\", fontsize as double = 8, "
        "fontcolor as integer = &hffff0002, alignment as integer = 7, angle as double = 0, "
        "vertical as boolean=false) as QlpTextBoxXRV",
        "addText(x as integer, y as integer, text as string, font as string, fontsize as double, "
        "fontcolor as color, alignment as integer = 7, angle as double = 0, vertical as boolean=false) "
        "as QlpTextBoxXRV">(
        with<Pixels, Pixels, const char*, TextOrNil, FontSize, int, int, double, bool>(&BaseChart::addText));
    c.method<
        "addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, colorvalue as integer = &hffff0001, "
        "lineWidth as integer = 1) as QlpLineXRV",
        "addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, colorvalue as color, "
        "lineWidth as integer = 1) as QlpLineXRV">(
        with<Pixels, Pixels, Pixels, Pixels, int, Pixels>(&BaseChart::addLine));
    c.method<
        "addTable(x as integer, y as integer, alignment as integer, col as integer, row as integer) as QlpMLTableXRV">(
        with<Pixels, Pixels, int, int, int>(&BaseChart::addTable));
}

void declarePalette(Builder& c) {
    c.method<"setColors(paletteEntry as integer, numbers() as integer|color)">(&BaseChart::setColors,
                                                                               tag("setColorsi, setColorsc"));
    c.method<"setColors(numbers() as integer|color)">(
        [](BaseChart& chart, IntArray colors) { chart.setColors(0, colors); }, tag("setColorsi, setColorsc"));
    c.method<"setColor(paletteEntry as integer, colorvalue as integer|color)">(
        [](BaseChart& chart, int entry, int color) { chart.setColors(entry, IntArray(&color, 1)); });
    c.method<"setDefaultColors(paletteEntry as integer = 0)">(setPalette<kDefaultPalette>);
    c.method<"setWhiteOnBlackColors(paletteEntry as integer = 0)">(setPalette<kWhiteOnBlackPalette>);
    c.method<"setTransparentColors(paletteEntry as integer = 0)">(setPalette<kTransparentPalette>);
    c.method<"getColor(index as integer) as integer">(&BaseChart::getColor);
}

void declareColors(Builder& c) {
    c.method<"halfColor(c as integer) as integer">(&BaseChart::halfColor);
    c.method<"adjustBrightness(ColorValue as integer|color, brightness as double) as integer">(
        &BaseChart::adjustBrightness);
    c.method<"dashLineColor(colorvalue as integer|color, patternCode as integer = &h0505) as integer">(
        &BaseChart::dashLineColor);
    declareGradientColors(c);
    c.method<"patternColor(file as folderitem, startX as integer = 0, startY as integer = 0) as integer",
             "patternColor(path as string, startX as integer = 0, startY as integer = 0) as integer">(
        with<Path, int, int>(&BaseChart::patternColor), tag("patternColor2, patternColorS") | nilLabel("file"));
    c.method<
        "patternColor(colorvalues() as integer|color, height as integer, startX as integer = 0, "
        "startY as integer = 0) as integer">(with<IntArray, int, int, int>(&BaseChart::patternColor),
                                             tag("patternColori, patternColorc"));
    c.method<"patternColor(pic as picture, startX as integer = 0, startY as integer = 0) as integer">(
        [](BaseChart& chart, PicturePixels pixels, int startX, int startY) {
            return chart.patternColor(pixels.colors, pixels.height, startX, startY);
        },
        tag("patternColorPic"));
}

void declareFormats(Builder& c) {
    c.method<"formatValue(value as double, formatstring as string) as string">(&BaseChart::formatValue);
    c.method<"setAMPM(am as string, pm as string)">(&BaseChart::setAMPM);
    c.method<"setWeekDayNames(names() as string)">(&BaseChart::setWeekDayNames);
    c.method<"setMonthNames(names() as string)">(&BaseChart::setMonthNames);
    c.method<
        "setNumberFormat(thousandSeparator as string = \"~\", decimalPointChar as string = \".\", "
        "signChar as string = \"-\")">(&BaseChart::setNumberFormat);
    c.method<"setDefaultFonts(normal as string, bold as string, italic as string, boldItalic as string)">(
        &BaseChart::setDefaultFonts);
    c.method<"setFontTable(index as integer, font as string)">(&BaseChart::setFontTable);
    c.method<"addExtraField(texts() as string)", "addExtraField(paths() as folderitem)">(
        with<StringArray>(&BaseChart::addExtraField), tag(",addExtraField3"));
    c.method<"addExtraField(numbers() as double)">(with<DoubleArray>(&BaseChart::addExtraField), tag("addExtraField2"));
}

void declareResources(Builder& c) {
    c.resourcesProperty(kResourcesOffset);
    c.method<"setResource(id as string, data as MemoryBlock)", "setResource(id as string, data as string)">(
        setDataResource<BaseChart>, keepsResource | tag("setResourceM, setResourceS"));
    c.method<"setResource(id as string, DataArea as QlpDrawAreaXRV)">(setAreaResource<BaseChart>,
                                                                      keepsResource | tag("setResourceD"));
}

void declare(Builder& c) {
    c.emptyConstructor();
    c.destructorMethod("BaseChartDestructor");
    c.handleProperty();
    declareLayout(c);
    declareOutput(c);
    declareFrame(c);
    declareDrawables(c);
    declarePalette(c);
    declareColors(c);
    declareFormats(c);
    declareResources(c);
}

const HostClass kClass("QlpBaseChartXRV", "basechart", declare);

}  // namespace
}  // namespace qlx::plugin

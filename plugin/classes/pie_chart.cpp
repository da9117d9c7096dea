// QlpPieChartXRV: a pie or donut chart, flat or in 3D.
#include "abc/pie_chart.h"

#include <algorithm>

#include "abc/sector.h"
#include "abc/text_box.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PieChart;
using Builder = ClassBuilder<PieChart, abc::BaseChart>;

std::unique_ptr<PieChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    auto chart = std::make_unique<PieChart>(width, height, bgColor, edgeColor, raisedEffect);
    if (scaleFactor() > 1) chart->setLabelStyle("", scaled(kDefaultLabelSize), kTextColor);
    return chart;
}

/// A label position of `setLabelPos`: from 32768 on, the low 15 bits are the distance of side labels. Only the
/// distance is scaled, so that a scale factor such as 1.5 does not carry into the bit that chooses the side layout.
int scaledLabelPos(int pos) {
    constexpr int kSideLayoutFlag = 0x8000;
    if (pos == -1) return pos;
    if (pos < kSideLayoutFlag) return scaled(pos);
    return kSideLayoutFlag | std::clamp(scaled(pos & (kSideLayoutFlag - 1)), 0, kSideLayoutFlag - 1);
}

void declareData(Builder& c) {
    c.method<"setData(data() as double)">([](PieChart& chart, DoubleArray data) { chart.setData(data, {}); },
                                          tag("setData1"));
    c.method<"setData(data() as double, label() as string)">(&PieChart::setData, tag("setData2"));
    c.method<"setPieSize(x as integer, y as integer, r as integer)">(
        with<Pixels, Pixels, Pixels>(&PieChart::setPieSize));
    c.method<"setDonutSize(x as integer, y as integer, r as integer, r2 as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&PieChart::setDonutSize));
    c.method<"setStartAngle(startAngle as double, clockWise as boolean=true)">(&PieChart::setStartAngle);
    c.method<"set3D(depth as integer = -1, angle as double = -1, shadowMode as boolean=false)">(
        with<PixelsOrNegative, double, bool>(&PieChart::set3D));
    c.method<"set3D(depths() as double, angle as double = 45, shadowMode as boolean=false)">(
        with<DoubleArray, double, bool>(&PieChart::set3D), tag("set3D2"));
}

void declareSectors(Builder& c) {
    c.method<"setExplode(sectorNo as integer, distance as integer = -1)">(
        with<int, PixelsOrNegative>(&PieChart::setExplode));
    c.method<"setExplodeGroup(startSector as integer, endSector as integer, distance as integer = -1)">(
        with<int, int, PixelsOrNegative>(&PieChart::setExplodeGroup));
    c.method<"setSectorStyle(shadingMethod as integer, edgeColor as integer = -1, edgeWidth as integer = -1)",
             "setSectorStyle(shadingMethod as integer, edgeColor as color, edgeWidth as integer = -1)">(
        &PieChart::setSectorStyle);
    c.method<"setLineColor(edgeColor as integer, joinLineColor as integer = -1)",
             "setLineColor(edgeColor as color, joinLineColor as color)">(&PieChart::setLineColor);
    c.method<"sector(sectorNo as integer) as QlpSectorXRV">(&PieChart::sector);
}

void declareLabels(Builder& c) {
    c.method<"setLabelFormat(formatString as string)">(&PieChart::setLabelFormat);
    c.method<
        "setLabelStyle(font as string = \"\", fontsize as double = 8, fontColor as integer = &hffff0002) "
        "as QlpTextBoxXRV",
        "setLabelStyle(font as string, fontsize as double, fontColor as color) as QlpTextBoxXRV">(
        with<const char*, FontSize, int>(&PieChart::setLabelStyle));
    c.method<
        "setLabelLayout(layoutMethod as integer, pos as integer = -1, topBound as integer = -1, "
        "bottomBound as integer = -1)">(with<int, PixelsOrDefault, int, int>(&PieChart::setLabelLayout));
    c.method<"setLabelPos(pos as integer, joinLineColor as integer = -1)",
             "setLabelPos(pos as integer, joinLineColor as color)">(
        [](PieChart& chart, int pos, int joinLineColor) { chart.setLabelPos(scaledLabelPos(pos), joinLineColor); });
    c.method<"setJoinLine(joinLineColor as integer|color, joinLineWidth as integer = -1)">(
        with<int, PixelsOrDefault>(&PieChart::setJoinLine));
}

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgcolor as integer = &hFFFF0000, "
        "edgeColor as integer = &hFF000000, raisedEffect as integer = 0)">(create, tag("PieChartConstructor"));
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgcolor as color, edgeColor as color, "
        "raisedEffect as integer = 0)">(create, tag("PieChartConstructor") | registeredLast);
    declareData(c);
    declareSectors(c);
    declareLabels(c);
}

const HostClass kClass("QlpPieChartXRV", "piechart", declare);

}  // namespace
}  // namespace qlx::plugin

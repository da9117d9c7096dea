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
    c.method<"setData(data() as double)">(
        [](PieChart& chart, DoubleArray data) { chart.setData(data, {}); },
        tag("setData1") |
            doc("Replaces the sectors with one for each value, each as large as its share of the total; NaN "
                "is a missing value. Sectors handed out before stay valid but leave the chart. After the first output "
                "the chart keeps what it drew."));
    c.method<"setData(data() as double, label() as string)">(
        &PieChart::setData,
        tag("setData2") |
            doc("Replaces the sectors with one for each value and label, each as large as its share of the "
                "total; NaN is a missing value. Sectors handed out before stay valid but leave the chart. After the "
                "first output the chart keeps what it drew."));
    c.method<"setPieSize(x as integer, y as integer, r as integer)">(
        with<Pixels, Pixels, Pixels>(&PieChart::setPieSize),
        doc("Places the pie with its centre at (`x`, `y`) and a radius of `r`, all in pixels."));
    c.method<"setDonutSize(x as integer, y as integer, r as integer, r2 as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&PieChart::setDonutSize),
        doc("Makes the pie a ring with its centre at (`x`, `y`), all in pixels; the larger of `r` and "
            "`r2` is the outer radius and the smaller the inner one."));
    c.method<"setStartAngle(startAngle as double, clockWise as boolean=true)">(
        &PieChart::setStartAngle,
        doc("Sets where the first sector starts, in degrees clockwise from 12 o'clock, and whether the "
            "sectors follow each other clockwise or counter-clockwise."));
    c.method<"set3D(depth as integer = -1, angle as double = -1, shadowMode as boolean=false)">(
        with<PixelsOrNegative, double, bool>(&PieChart::set3D),
        doc("Draws the pie as a disc `depth` pixels thick, tilted by `angle` degrees (0 seen from the "
            "front, round). `depth`: -1 for a twentieth of the chart's height; `angle`: -1 for 45, or 0 "
            "with a depth of 0; `shadowMode`: the pie stays round, and its depth falls toward the pie "
            "angle `angle` (clockwise from 12 o'clock) as a shadow."));
    c.method<"set3D(depths() as double, angle as double = 45, shadowMode as boolean=false)">(
        with<DoubleArray, double, bool>(&PieChart::set3D),
        tag("set3D2") | doc("Gives each sector a depth of its own, in pixels of the image, added to the chart's. "
                            "`angle`: as in the other set3D, -1 for 45; `shadowMode`: as in the other set3D."));
}

void declareSectors(Builder& c) {
    c.method<"setExplode(sectorNo as integer, distance as integer = -1)">(
        with<int, PixelsOrNegative>(&PieChart::setExplode),
        doc("Moves a sector out from the centre. `sectorNo`: counted from 0, -1 for every sector; "
            "`distance`: pixels, -1 for a quarter of the radius."));
    c.method<"setExplodeGroup(startSector as integer, endSector as integer, distance as integer = -1)">(
        with<int, int, PixelsOrNegative>(&PieChart::setExplodeGroup),
        doc("Moves the sectors from `startSector` to `endSector` out from the centre together, wrapping "
            "round past the last; the whole pie does not move. `distance`: pixels, -1 for a quarter of "
            "the radius."));
    c.method<"setSectorStyle(shadingMethod as integer, edgeColor as integer = -1, edgeWidth as integer = -1)",
             "setSectorStyle(shadingMethod as integer, edgeColor as color, edgeWidth as integer = -1)">(
        &PieChart::setSectorStyle,
        doc("Sets how every sector is shaded and edged. `shadingMethod`: "
            "QlpBaseChartXRV.kDefaultShading, kFlatShading, kLocalGradientShading, "
            "kGlobalGradientShading, kConcaveShading, kRoundedEdgeNoGlareShading, kRoundedEdgeShading, "
            "kRadialShading or kRingShading, -1 keeps the setting; `edgeColor`: -1 keeps it, each "
            "sector's own colour at first; `edgeWidth`: pixels of the image, -1 keeps it, 1 at first."));
    c.method<"setLineColor(edgeColor as integer, joinLineColor as integer = -1)",
             "setLineColor(edgeColor as color, joinLineColor as color)">(
        &PieChart::setLineColor,
        doc("Sets the colour of the sectors' edges and of the lines that join the labels to them; -1 "
            "keeps a colour."));
    c.method<"sector(sectorNo as integer) as QlpSectorXRV">(
        &PieChart::sector, doc("Returns the sector at `sectorNo`, counted from 0; nil outside the sectors."));
}

void declareLabels(Builder& c) {
    c.method<"setLabelFormat(formatString as string)">(
        &PieChart::setLabelFormat,
        doc("Sets the template of the sector labels: the fields {label}, {value}, {percent} (with two "
            "decimals unless a format follows), {sector} and the chart's extra fields. \"\" for the "
            "default: \"{label} ({percent}%)\" at the sides, else the label above its percentage."));
    c.method<
        "setLabelStyle(font as string = \"\", fontsize as double = 8, fontColor as integer = &hffff0002) "
        "as QlpTextBoxXRV",
        "setLabelStyle(font as string, fontsize as double, fontColor as color) as QlpTextBoxXRV">(
        with<const char*, FontSize, int>(&PieChart::setLabelStyle),
        doc("Sets the font of the sector labels and returns their text box, through which their other "
            "settings, such as the background, can be changed. `font`: \"\" for the default font; "
            "`fontsize`: points; `fontColor`: default kTextColor."));
    c.method<
        "setLabelLayout(layoutMethod as integer, pos as integer = -1, topBound as integer = -1, "
        "bottomBound as integer = -1)">(
        with<int, PixelsOrDefault, int, int>(&PieChart::setLabelLayout),
        doc("Places the labels around the pie (QlpBaseChartXRV.kCircleLayout) or in columns at its sides "
            "(kSideLayout). `pos`: how far from the rim, in pixels, -1 for a tenth of the radius around "
            "the pie or 0.35 of it at the sides; `topBound`, `bottomBound`: where the side columns end, "
            "in pixels of the image, -1 for the top and the bottom of the chart."));
    c.method<"setLabelPos(pos as integer, joinLineColor as integer = -1)",
             "setLabelPos(pos as integer, joinLineColor as color)">(
        [](PieChart& chart, int pos, int joinLineColor) { chart.setLabelPos(scaledLabelPos(pos), joinLineColor); },
        doc("Places the labels around the pie, `pos` pixels beyond the rim, or inside it when negative; "
            "&h8000 + a distance puts them in columns at the sides instead. `joinLineColor`: of the "
            "lines that join labels to their sectors, -1 for kLineColor at the sides and none around the "
            "pie."));
    c.method<"setJoinLine(joinLineColor as integer|color, joinLineWidth as integer = -1)">(
        with<int, PixelsOrDefault>(&PieChart::setJoinLine),
        doc("Sets the colour and width of the lines that join the labels to their sectors. "
            "`joinLineWidth`: pixels, 1 at first; the default -1 keeps the width, and one below 1 draws no "
            "lines."));
}

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgcolor as integer = &hFFFF0000, "
        "edgeColor as integer = &hFF000000, raisedEffect as integer = 0)">(
        create, tag("PieChartConstructor") |
                    doc("Makes a pie chart of `width` by `height` pixels. `bgcolor`: default kBackgroundColor, the "
                        "palette's background; `edgeColor`: default kTransparent, no edge; `raisedEffect`: as in "
                        "setBackground."));
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgcolor as color, edgeColor as color, "
        "raisedEffect as integer = 0)">(
        create, tag("PieChartConstructor") | registeredLast |
                    doc("Makes a pie chart of `width` by `height` pixels. `raisedEffect`: as in setBackground."));
    declareData(c);
    declareSectors(c);
    declareLabels(c);
}

const HostClass kClass("QlpPieChartXRV", "piechart", declare);

}  // namespace
}  // namespace qlx::plugin

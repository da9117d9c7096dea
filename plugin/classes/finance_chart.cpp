// QlpFinanceChartXRV: a price chart with volume and indicator panels, built on the multi-chart.
#include "finance/finance_chart.h"
#include "abc/axis.h"
#include "abc/bar_layer.h"
#include "abc/candle_stick_layer.h"
#include "abc/hloc_layer.h"
#include "abc/inter_line_layer.h"
#include "abc/line_layer.h"
#include "abc/text_box.h"
#include "abc/xy_chart.h"
#include "plugin/runtime/class_builder.h"
#include "plugin/runtime/scaling.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

using abc::FinanceChart;
using abc::XYChart;
using Builder = ClassBuilder<FinanceChart, abc::MultiChart>;
using Panel = Required<XYChart, "The chart parameter is nil.">;
using Line = Required<abc::LineLayer, "The layer parameter is nil.">;

// Every indicator panel's height is scaled; its periods, ranges and colours are not.

void declareConstructor(Builder& c) {
    // The trace shows the width as the host gave it; every other member writes only its handle, apart from setData
    // and addMainChart, which name themselves first.
    c.constructor<"Constructor(width as integer)">(
        [](int width) {
            // Traces the width before scaling, so the log matches the host program's own number:
            // at a ScaleFactor of 2, a width of 600 is logged as 600 while the chart is built 1200
            // pixels wide. Swapping in the scaled value here would make the trace disagree with
            // the caller's source.
            DebugTrace("FinanceChartConstructor", width);
            // The chart is handed over as a unique_ptr, so ownership leaves this lambda with the
            // return value. Scaling happens here by hand because the constructor is a lambda, not
            // a member wrapped in with<Pixels>.
            return std::make_unique<FinanceChart>(scaled(width));
        },
        noTag | doc("Creates a finance chart `width` pixels wide and without panels; each panel added makes it "
                    "taller."));
}

// Most of these settings are read when a panel or layer is created, so a program has to call them
// before the add methods they should affect. setLogScale is an exception, as it also changes a
// main panel that already stands. The converters inside with<> follow the argument order, and a
// member bound without with<> gets its numbers just as the host passed them.
void declareSettings(Builder& c) {
    c.method<"enableAntiAlias(antiAlias as boolean)">(
        &FinanceChart::enableAntiAlias,
        noTag | doc("Sets whether the panels added later draw their lines and shapes anti-aliased; True by "
                    "default."));
    // Each margin has its own Pixels converter, so all four grow with ScaleFactor together with
    // the chart width and the panel heights. Leaving one out would keep that side fixed while the
    // rest of the layout grows.
    c.method<
        "setMargins(leftMargin as integer, topMargin as integer, rightMargin as integer, bottomMargin as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&FinanceChart::setMargins),
        noTag | doc("Sets the pixels kept free around the plot areas of the panels added later: left and right of "
                    "each, above the first and below the last; 40, 30, 40 and 35 by default."));
    // Neither argument is a length, so the member is bound directly: `alignment` is a code from 1
    // to 9 and must not be scaled.
    c.method<"addPlotAreaTitle(alignment as integer, text as string) as QlpTextBoxXRV">(
        &FinanceChart::addPlotAreaTitle,
        noTag | doc("Adds a title in bold 10-point type to the top margin, as wide as the plot areas, and returns "
                    "its text box. `alignment`: where the text lies in that box, 1 to 9 as on a numeric keypad "
                    "(QlpBaseChartXRV.kLeft, QlpBaseChartXRV.kCenter and their kin)."));
    // All five arguments are colours of the same integer type, so the compiler can't notice two of
    // them changing places. The order in the signature has to stay that of the C++ member:
    // background, major horizontal, major vertical, minor horizontal, minor vertical.
    c.method<
        "setPlotAreaStyle(bgColor as integer|color, majorHGridColor as integer|color, "
        "majorVGridColor as integer|color, minorHGridColor as integer|color, minorVGridColor as integer|color)">(
        &FinanceChart::setPlotAreaStyle,
        noTag | doc("Sets the background colour and the colours of the major and minor grid lines of the plot "
                    "areas of the panels added later; &hFFFFFF and &hDDDDDD by default."));
    // Bound without Pixels on purpose of the documented contract: at a ScaleFactor of 2 a gap of 2
    // stays 2 pixels although the panels around it double in height. Adding the converter would
    // shift the layout of programs that already multiply the gap themselves.
    c.method<"setPlotAreaBorder(borderColor as integer|color, borderGap as integer)">(
        &FinanceChart::setPlotAreaBorder,
        noTag | doc("Sets the border colour of the plot areas of the panels added later (&h888888 by default) and "
                    "the gap between two panels. `borderGap`: pixels, not scaled by ScaleFactor; 2 by default."));
    // Only the second slot converts, through FontSize. The font name and the two colours are
    // listed with their plain types because with<> needs an entry for each argument in order, even
    // for those that pass unchanged.
    c.method<
        "setLegendStyle(font as string, fontSize as double, fontColor as integer|color, bgColor as integer|color)">(
        with<const char*, FontSize, int, int>(&FinanceChart::setLegendStyle),
        noTag | doc("Sets the font, size, text colour and background of the legend along the top of each panel "
                    "added later. `fontSize`: points; `fontColor`: QlpBaseChartXRV.kTransparent leaves those "
                    "panels without a legend; the defaults are \"normal\", 8, &hFFFF0002 (the palette's text "
                    "colour) and &h80CCCCCC."));
    // `fontSize` goes through FontSize but `fontAngle` is a plain double: an angle of 45 degrees
    // must remain 45 at whatever ScaleFactor the chart is drawn.
    c.method<"setXAxisStyle(font as string, fontSize as double, fontColor as integer|color, fontAngle as double)">(
        with<const char*, FontSize, int, double>(&FinanceChart::setXAxisStyle),
        noTag | doc("Sets the font, size, colour and angle of the time axis labels of the panels added later. "
                    "`fontSize`: points; `fontAngle`: degrees, counter-clockwise; the defaults are \"normal\", 8, "
                    "&hFFFF0002 (the palette's text colour) and 0."));
    // The fourth argument is the y axis margin in pixels, unscaled, whichever form passes it.
    c.method<"setYAxisStyle(font as string, fontSize as double, fontColor as integer|color, bgColor as integer|color)">(
        with<const char*, FontSize, int, int>(&FinanceChart::setYAxisStyle),
        noTag | doc("Sets the label font, size and colour of the y axes of the panels added later, and the room "
                    "kept free at the top of each. `fontSize`: points; `bgColor`: not a colour but that room in "
                    "pixels, twice as much on the main panel, not scaled by ScaleFactor; the defaults are "
                    "\"normal\", 8, &hFFFF0002 and 14."));
    // The side is fixed for each panel as it is added, so a call between two panels leaves the
    // earlier one's axis where it was and moves only the later ones.
    c.method<"setAxisOnRight(b as Boolean)">(
        &FinanceChart::setAxisOnRight,
        noTag | doc("Sets whether the y axes of the panels added later stand on the right (True, the default) or "
                    "on the left."));
    // Unlike the settings around it, this one may come before or after addMainChart with the same
    // result, since it reaches the existing main panel too. Indicator panels keep their own axis
    // scale.
    c.method<"setLogScale(b as Boolean)">(
        &FinanceChart::setLogScale,
        noTag | doc("Sets whether the main panel's price axis is logarithmic; a main panel already added changes "
                    "at once."));
    // Bound directly, so the spacing is in unscaled pixels: at a ScaleFactor of 2, labels twice as
    // large still ask for only 50 pixels by default. It has to be set before the first panel of
    // any kind, because later panels don't read it.
    c.method<"setDateLabelSpacing(labelSpacing as integer)">(
        &FinanceChart::setDateLabelSpacing,
        noTag | doc("Sets the least room wanted between two labels of the time axis. `labelSpacing`: pixels, not "
                    "scaled by ScaleFactor; 50 by default, a negative value counts as 0. Only the first panel "
                    "reads it."));
    // TextOrNil stands in this file where an empty text means "keep what is set". The font names
    // in the style methods use const char* instead, so the two kinds of string argument aren't
    // interchangeable.
    c.method<"setNumberLabelFormat(formatString as string)">(
        with<TextOrNil>(&FinanceChart::setNumberLabelFormat),
        noTag | doc("Sets the number format of the values in the legends, price tooltips and threshold labels of "
                    "the layers added later; \"P3\" by default. An empty text keeps the current format."));
    // With a TextOrNil in each slot one template can be replaced alone: passing empty texts for
    // the first and third changes only the day template. The step of the data picks the one in
    // use, so weekly bars (7 days) take `dayFormat`, monthly bars averaging 30.4 days take
    // `monthFormat` and hourly bars take `hourFormat`.
    c.method<"setToolTipDateFormat(monthFormat as string, dayFormat as string, hourFormat as string)">(
        with<TextOrNil, TextOrNil, TextOrNil>(&FinanceChart::setToolTipDateFormat),
        noTag | doc("Sets the date templates of the price tooltips: `monthFormat` for data whose mean step is 30 "
                    "days or more, `dayFormat` for one day or more, `hourFormat` for less. An empty text keeps "
                    "the current one; the defaults are \"[{xLabel|mmm yyyy}]\", \"[{xLabel|mmm d, yyyy}]\" and "
                    "\"[{xLabel|mmm d, yyyy hh:nn:ss}]\"."));
    // Seven arguments of one type in a row: a swapped pair would still compile and show up only as
    // wrong labels, so the signature has to keep the C++ order, which runs from years to hours
    // with each "first" form before its "other" form. Since only the first panel reads the
    // templates, a call after it has no effect on the axis.
    c.method<
        "setDateLabelFormat(yearFormat as string, firstMonthFormat as string, otherMonthFormat as string, "
        "firstDayFormat as string, otherDayFormat as string, firstHourFormat as string, otherHourFormat as string)">(
        with<TextOrNil, TextOrNil, TextOrNil, TextOrNil, TextOrNil, TextOrNil, TextOrNil>(
            &FinanceChart::setDateLabelFormat),
        noTag | doc("Sets the label templates of the time axis, which labels years, months, days or hours as the "
                    "data's span asks; `firstMonthFormat`, `firstDayFormat` and `firstHourFormat` serve a year's "
                    "first month, a month's first day and a day's first hour. An empty text keeps the current "
                    "template; only the first panel reads them, and the panels below copy its axis. The defaults are "
                    "\"{value|yyyy}\", \"<*font=bold*>{value|mmm yy}\", \"{value|mmm}\", "
                    "\"<*font=bold*>{value|d mmm}\", \"{value|d}\", \"<*font=bold*>{value|d mmm\\nh:nna}\" "
                    "(two lines: \\n stands for a line feed) and \"{value|h:nna}\"."));
}

// setData comes first in a program's sequence, since the price layers, the indicators and the
// tooltip template are all derived from the series it stores. The other method here only reports a
// choice made from those time stamps.
void declareData(Builder& c) {
    // It has no noTag because its call is named in the trace. With 120 values a series and
    // `extraPoints` 20, the panels show 100 bars, and a 20-bar average, which needs 19 bars before
    // its own, already has a value at the first one shown. Series given later to the line and bar
    // indicators have to count those 20 leading bars too, or they would be out of step with the
    // prices.
    c.method<
        "setData(timeStamps() as double, highData() as double, lowData() as double, openData() as double, "
        "closeData() as double, volData() as double, extraPoints as integer)">(
        &FinanceChart::setData,
        doc("Stores the price and volume series, one value a bar, in place of the former ones. "
            "`timeStamps`: chart times in seconds, as QlpBaseChartXRV.chartTime makes them; NoValue "
            "(1.7e308) marks a missing value; `extraPoints`: the leading bars that the indicators compute "
            "with but the panels do not show, so that a 20-bar average has a value from the first bar "
            "shown (a negative count is 0). Volumes are shown in thousands, millions or billions (K, M, "
            "B) as their largest value asks; call it before the first panel."));
    // The answer depends on both setData and setToolTipDateFormat, so it can change after a call
    // to either: with daily bars it is the day template, and after loading bars an hour apart it
    // is the hour template.
    c.method<"getToolTipDateFormat as string">(
        &FinanceChart::getToolTipDateFormat,
        noTag | doc("Returns the date template that the price tooltips use, chosen by the mean step of the time "
                    "stamps among those of setToolTipDateFormat."));
}

// Panels stack downwards in the order of the calls, and the main panel need not be the first. What
// does depend on the order is the price layers, which need addMainChart to have run, and
// currentChart, which follows the last panel added.
void declarePanels(Builder& c) {
    // Like setData it lacks noTag, so the trace names the call. The height is that of the plot
    // area alone: margins and gaps come on top, and Pixels scales the number first, so 200 becomes
    // 400 at a ScaleFactor of 2.
    c.method<"addMainChart(height as integer) as QlpXYChartXRV">(
        with<Pixels>(&FinanceChart::addMainChart),
        doc("Adds the main panel, whose plot area is `height` pixels high, under the panels before it, "
            "and returns it. The price layers, moving averages, bands and volume bars go onto it."));
    // The returned panel is meant to be filled through the two overloads that take a chart,
    // addLineIndicator and addBarIndicator. The time axis labels move down to it if it is the
    // lowest, so adding another panel takes them away from this one.
    c.method<"addIndicator(height as integer) as QlpXYChartXRV">(
        with<Pixels>(&FinanceChart::addIndicator),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, under the panels before it, and "
                    "returns it empty, for layers of your own. Only the lowest panel shows the time axis labels."));
    // cached keeps the returned axis under the given key, which fits a method that hands back one
    // and the same axis on each later call. The percentage counts from the first usable close
    // among the bars shown, not among the extra points: with a base of 50, a price of 55 reads as
    // 10 and a price of 45 as -10.
    c.method<"setPercentageAxis as QlpAxisXRV">(
        &FinanceChart::setPercentageAxis,
        cached("percentageAxis") | noTag |
            doc("Adds to the main panel an axis, on the side opposite the price axis, that shows prices as "
                "their change in per cent from the first close shown (neither 0 nor missing), hides the price "
                "axis and returns the new axis; later calls return the same axis. Returns Nil and changes "
                "nothing before addMainChart or without such a close."));
    // The result changes with each panel added, whereas mainChart keeps answering with the same
    // panel. A program that wants to return to an earlier panel has to keep the object it got when
    // adding it.
    c.method<"currentChart as QlpXYChartXRV">(&FinanceChart::currentChart,
                                              noTag | doc("Returns the panel added last, or Nil before the first."));
    c.method<"mainChart as QlpXYChartXRV">(&FinanceChart::mainChart,
                                           noTag | doc("Returns the main panel, or Nil before addMainChart."));
}

// These methods draw on the main panel, so they return Nil rather than a layer until addMainChart
// has been called, and a caller has to test for that before styling the result. They take no panel
// height, and so most bind the member without any converter.
void declarePriceLayers(Builder& c) {
    // The colour rule differs from that of addCandleStick: here the close is measured against the
    // previous close. With a previous close of 100, an open of 105 and a close of 102, this bar is
    // drawn in `upColor`, while the candle for the same data is filled with `downColor`.
    c.method<"addHLOC(upColor as integer|color, downColor as integer|color) as QlpHLOCLayerXRV">(
        &FinanceChart::addHLOC,
        noTag | doc("Adds high-low-open-close bars of the prices to the main panel, each with a tooltip, and a "
                    "legend entry with the last prices; returns the layer, or Nil before addMainChart. A bar is "
                    "drawn in `upColor` when its close is not below the previous close, else in `downColor`."));
    // The comparison is within the bar, so the first bar needs no predecessor to get its colour.
    // An unchanged bar, with open and close both 100, counts as up because the test is "not
    // below".
    c.method<"addCandleStick(upColor as integer|color, downColor as integer|color) as QlpCandleStickLayerXRV">(
        &FinanceChart::addCandleStick,
        noTag | doc("Adds candlesticks of the prices to the main panel, each with a tooltip, and a legend entry "
                    "with the last prices; returns the layer, or Nil before addMainChart. A candle is filled with "
                    "`upColor` when its close is not below its open, else with `downColor`."));
    // The factor comes from the first shown bar where both series are usable. With a close of 50
    // and a series value of 200 there, the series is drawn at a quarter of its size, so its later
    // 220 sits at the height of price 55, while the legend still reads 220.
    c.method<"addComparison(data() as double, ColorValue as integer|color, Name as string) as QlpLineLayerXRV">(
        &FinanceChart::addComparison,
        noTag | doc("Adds to the main panel a line of another series, scaled so that it starts at the close of "
                    "the first bar shown where both are present and not 0, with a hidden axis of its own; returns "
                    "the line, or Nil when there is no such bar or no main panel. Its legend shows `Name` and the "
                    "series' own last value."));
    // Both lines have to be as long as the price series, extra points included, to line up with
    // the bars. If the newest bar lacks one of the two values, the legend goes back to the last
    // bar that has both, so its numbers may be older than the chart's right edge.
    c.method<
        "addBand(upperLine() as double, lowerLine() as double, LineColor as integer|color, "
        "FillColor as integer|color, Name as string) as QlpInterLineLayerXRV">(
        &FinanceChart::addBand,
        noTag | doc("Adds to the main panel two lines in `LineColor` with the band between them filled with "
                    "`FillColor`, and returns the fill layer, or Nil before addMainChart. The legend shows `Name` "
                    "with the lower and the upper value of the last bar where both are present."));
    // The height of the volume bars stands unscaled, as callers have long passed it.
    c.method<
        "addVolBars(height as integer, upColor as integer|color, downColor as integer|color, "
        "flatColor as integer|color) as QlpBarLayerXRV">(
        &FinanceChart::addVolBars,
        noTag | doc("Adds volume bars at the foot of the main panel, on an axis of their own, and returns the bar "
                    "layer, or Nil before addMainChart. `height`: the pixels above the foot of the plot area that "
                    "the tallest bar may reach, less the y axis room of setYAxisStyle, not scaled by ScaleFactor; "
                    "a bar is `upColor` where the close rose from the previous bar, `downColor` where it fell, "
                    "`flatColor` where it stayed or has no previous close."));
    // Here the height is that of a whole panel and passes through Pixels, unlike the height of
    // addVolBars: at a ScaleFactor of 2, a value of 60 gives a plot area of 120 pixels here but
    // leaves the bars on the main panel limited to 60.
    c.method<
        "addVolIndicator(height as integer, upColor as integer|color, downColor as integer|color, "
        "flatColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int>(&FinanceChart::addVolIndicator),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with volume bars coloured as "
                    "addVolBars colours them, and returns the panel."));
}

// Layers and panels of the caller's own series, and the thresholds marked on them. A layer added to a given chart is
// that chart's, which may be one that the program made.
void declareGenericIndicators(Builder& c) {
    // The host sees two methods of this name, told apart by their first argument: an integer
    // height makes a new panel and returns the panel, a chart object takes the line onto that
    // chart and returns the layer.
    c.method<
        "addLineIndicator(height as integer, data() as double, ColorValue as integer|color, "
        "name as string) as QlpXYChartXRV">(
        with<Pixels, DoubleArray, int, const char*>(&FinanceChart::addLineIndicator),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with `data` as a line, and returns the "
                    "panel. `data`: one value a bar, the extra points included, NoValue (1.7e308) for a gap; the "
                    "legend shows `name` and the last value."));
    // Its twin below takes a panel instead of a height. Only this form has a length to scale, so
    // only this one uses Pixels; colour, data and name pass alike in both.
    c.method<
        "addBarIndicator(height as integer, data() as double, ColorValue as integer|color, "
        "name as string) as QlpXYChartXRV">(
        with<Pixels, DoubleArray, int, const char*>(&FinanceChart::addBarIndicator),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with `data` as bars without border, "
                    "and returns the panel. `data`: one value a bar, the extra points included, NoValue (1.7e308) "
                    "for a gap; the legend shows `name` and the last value."));
    // A lambda is used because the C++ name is overloaded: the call's argument types pick the
    // right overload, which a bare member pointer would leave open. Panel refuses a nil chart with
    // its message before get() is used.
    c.method<
        "addLineIndicator(chart as QlpXYChartXRV, data() as double, ColorValue as integer|color, "
        "name as string) as QlpLineLayerXRV">(
        [](FinanceChart& chart, Panel panel, DoubleArray data, int color, const char* name) {
            // The panel is unwrapped only here, after the nil check of its type.
            return chart.addLineIndicator(panel.get(), data, color, name);
        },
        partOf("chart") | noTag |
            doc("Adds `data` as a line to the panel `chart` and returns the line layer. `data`: one value a "
                "bar, the extra points included, NoValue (1.7e308) for a gap; the legend shows `name` and the "
                "last value."));
    // partOf names the argument that the returned layer belongs to. Without it the layer would be
    // treated as the finance chart's, though `chart` may be a panel obtained elsewhere. The string
    // has to match the parameter name in the signature, "chart".
    c.method<
        "addBarIndicator(chart as QlpXYChartXRV, data() as double, ColorValue as integer|color, "
        "name as string) as QlpBarLayerXRV">(
        [](FinanceChart& chart, Panel panel, DoubleArray data, int color, const char* name) {
            return chart.addBarIndicator(panel.get(), data, color, name);
        },
        partOf("chart") | noTag |
            doc("Adds `data` as bars without border to the panel `chart` and returns the bar layer. `data`: "
                "one value a bar, the extra points included, NoValue (1.7e308) for a gap; the legend shows "
                "`name` and the last value."));
    // Two objects are checked, each with its own message, so the caller learns whether the chart
    // or the layer was nil. There is no partOf because nothing is returned. With marks at 70 and
    // 30, a line running from 60 to 75 is filled only over the stretch above 70.
    c.method<
        "addThreshold(chart as QlpXYChartXRV, layer as QlpLineLayerXRV, topRange as double, "
        "topColor as integer|color, bottomRange as double, bottomColor as integer|color)">(
        [](FinanceChart& chart, Panel panel, Line layer, double top, int topColor, double bottom, int bottomColor) {
            // `chart` is the finance chart itself, not the signature's parameter of that name,
            // which arrives as `panel`.
            chart.addThreshold(panel.get(), layer.get(), top, topColor, bottom, bottomColor);
        },
        noTag | doc("Marks `topRange` and `bottomRange` on the y axis of the panel `chart`, labelled with their "
                    "values, and fills where the line `layer` rises above the top mark with `topColor` and where "
                    "it falls below the bottom mark with `bottomColor`."));
}

// All of these are computed from the series of setData, so they take no data and need the main
// panel. A period counts bars and is never scaled; parabolic symbols are the one thing in this
// group with a size in pixels.
void declarePriceLines(Builder& c) {
    // Each value needs `period` bars ending at its own, so a 20-bar average starts at the 20th bar
    // of the series; that start stays out of sight when setData was given at least 19 extra
    // points.
    c.method<"addSimpleMovingAvg(period as integer, ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addSimpleMovingAvg,
        noTag | doc("Adds to the main panel the simple moving average of the close over `period` bars, and "
                    "returns the line; Nil before addMainChart."));
    // With a period of 9 the factor is 2 / 10 = 0.2: closes of 10 and then 15 give 10 and then 10
    // + 0.2 x 5 = 11. Because the first close is the seed, early values lean on it, and more extra
    // points make the first shown ones steadier.
    c.method<"addExpMovingAvg(period as integer, ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addExpMovingAvg,
        noTag | doc("Adds to the main panel the exponential moving average of the close over `period` bars "
                    "(factor 2 / (period + 1), starting at the first close), and returns the line; Nil before "
                    "addMainChart."));
    // For a period of 20 each pass averages 20 / 2 + 1 = 11 bars, so the second pass reaches back
    // over 11 + 11 - 1 = 21 bars in all, with the heaviest weight in the middle.
    c.method<"addTriMovingAvg(period as integer, ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addTriMovingAvg,
        noTag | doc("Adds to the main panel the triangular moving average of the close over `period` bars (two "
                    "simple averages over period / 2 + 1 bars), and returns the line; Nil before addMainChart."));
    // For a period of 3 and closes of 10, 11 and 13 the value is (3 x 13 + 2 x 11 + 1 x 10) / 6 =
    // 11.83, nearer the newest close than the simple average of 11.33.
    c.method<"addWeightedMovingAvg(period as integer, ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addWeightedMovingAvg,
        noTag | doc("Adds to the main panel the moving average of the close over `period` bars weighted period, "
                    "period - 1, ..., 1 from the newest bar back, and returns the line; Nil before addMainChart."));
    // Takes only a colour, as there is no period: each bar is computed from itself alone. A bar
    // from 8 to 12 gives 10 wherever it closed.
    c.method<"addMedianPrice(ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addMedianPrice,
        noTag | doc("Adds to the main panel the line (high + low) / 2, and returns it; Nil before addMainChart."));
    // The close counts as one of three equal parts: high 12, low 8 and close 11 give 31 / 3 =
    // 10.33.
    c.method<"addTypicalPrice(ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addTypicalPrice,
        noTag | doc("Adds to the main panel the line (high + low + close) / 3, and returns it; Nil before "
                    "addMainChart."));
    // The close counts double and the divisor grows to 4 to match: high 12, low 8 and close 11
    // give 42 / 4 = 10.5, closer to the close than the typical price.
    c.method<"addWeightedClose(ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addWeightedClose,
        noTag | doc("Adds to the main panel the line (high + low + 2 x close) / 4, and returns it; Nil before "
                    "addMainChart."));
    c.method<"addCloseLine(ColorValue as integer|color) as QlpLineLayerXRV">(
        &FinanceChart::addCloseLine,
        noTag | doc("Adds to the main panel a line of the close, and returns it; Nil before addMainChart."));
    // Only the fifth slot is a size in pixels and has a converter; `symbolType` just before it is
    // a code and must pass untouched. With the usual factors the acceleration starts at 0.02 and
    // gains 0.02 at each new extreme, so it reaches the cap of 0.2 at the ninth one and stays
    // there until the trend turns.
    c.method<
        "addParabolicSAR(accInitial as double, accIncrement as double, accMaximum as double, "
        "symbolType as integer, symbolSize as integer, fillColor as integer|color, "
        "edgeColor as integer|color) as QlpLineLayerXRV">(
        with<double, double, double, int, SymbolSize, int, int>(&FinanceChart::addParabolicSAR),
        noTag | doc("Adds to the main panel the parabolic stop-and-reverse as a symbol at each bar, and returns "
                    "the layer of the symbols; Nil before addMainChart. `accInitial`, `accIncrement`, "
                    "`accMaximum`: the acceleration factor at the start of a trend, its step at each new extreme "
                    "and its cap (0.02, 0.02 and 0.2 are usual); `symbolType`: a symbol code such as "
                    "QlpBaseChartXRV.kDiamondSymbol; `symbolSize`: pixels."));
}

// Channels on the main panel, and their widths on panels of their own.
void declareChannels(Builder& c) {
    // The band width is a count of deviations, not pixels: it passes unscaled, as in addBollingerWidth.
    c.method<
        "addBollingerBand(period as integer, bandWidth as double, lineColor as integer|color, "
        "FillColor as integer|color) as QlpInterLineLayerXRV">(
        &FinanceChart::addBollingerBand,
        noTag | doc("Adds to the main panel the Bollinger band: the simple moving average of the close over "
                    "`period` bars, plus and minus `bandWidth` standard deviations over the same bars (2 is "
                    "usual; the lower line stops at 0), in `lineColor`, filled with `FillColor`; returns the fill "
                    "layer, or Nil before addMainChart."));
    // The channel uses highs and lows, not closes: if the last `period` bars range from a low of
    // 95 to a high of 110, those are its two edges, even when no bar closed near them.
    c.method<
        "addDonchianChannel(period as integer, lineColor as integer|color, "
        "FillColor as integer|color) as QlpInterLineLayerXRV">(
        &FinanceChart::addDonchianChannel,
        noTag | doc("Adds to the main panel the Donchian channel, from the lowest low to the highest high of the "
                    "last `period` bars, in `lineColor`, filled with `FillColor`; returns the fill layer, or Nil "
                    "before addMainChart."));
    // `range` is a fraction and passes unscaled. An average of 200 with 0.05 gives lines at 210
    // and 190; passing 5 for five per cent would put them at 1200 and -800.
    c.method<
        "addEnvelop(period as integer, range as double, lineColor as integer|color, "
        "FillColor as integer|color) as QlpInterLineLayerXRV">(
        &FinanceChart::addEnvelop,
        noTag | doc("Adds to the main panel the simple moving average of the close over `period` bars times 1 + "
                    "`range` and 1 - `range`, in `lineColor`, filled with `FillColor`; returns the fill layer, or "
                    "Nil before addMainChart. `range`: a fraction, 0.05 for 5 per cent."));
    // Three kinds of number stand side by side: a height in scaled pixels, a count of bars and a
    // count of deviations. A deviation of 1.5 with `width` 2 gives 2 x 2 x 1.5 = 6, the distance
    // between the lines of addBollingerBand as long as its lower line isn't held at 0.
    c.method<
        "addBollingerWidth(height as integer, period as integer, width as double, "
        "colorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, double, int>(&FinanceChart::addBollingerWidth),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the width of the Bollinger band, "
                    "2 x `width` standard deviations of the close over `period` bars, and returns the panel."));
    // Shows the spread of addDonchianChannel as one line: a highest high of 110 and a lowest low
    // of 95 give 15. Use the same period in both if the panel is to match the channel.
    c.method<"addDonchianWidth(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addDonchianWidth),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the highest high minus the lowest "
                    "low of the last `period` bars, and returns the panel."));
}

// Directional movement, true range and Aroon.
void declareDirectionalIndicators(Builder& c) {
    // The smoothing factor is 1 / period, not the 2 / (period + 1) of addExpMovingAvg: for 14 bars
    // that is 0.071 against 0.133, so equal periods don't mean equal smoothing. The three colours
    // follow the order +DI, -DI, index, and being plain integers they would swap unnoticed.
    c.method<
        "addADX(height as integer, period as integer, posColor as integer|color, negColor as integer|color, "
        "ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int>(&FinanceChart::addADX),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the directional indicators +DI in "
                    "`posColor` and -DI in `negColor` and the average directional index in `ColorValue`, each "
                    "smoothed over `period` bars (factor 1 / period; 14 is usual), and returns the panel."));
    // The true range also counts a gap from the previous close: a bar from 101 to 105 after a
    // close of 98 has a range of 105 - 98 = 7, not 4.
    c.method<
        "addATR(height as integer, period as integer, color1 as integer|color, "
        "color2 as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int>(&FinanceChart::addATR),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the true range in `color1` and "
                    "its exponential average over `period` bars in `color2`, and returns the panel."));
    // The window holds period + 1 bars so that the age of an extreme can run from 0 to `period`.
    // With a period of 25, a highest high 5 bars back gives 100 - 5 x 4 = 80, and one 25 bars back
    // gives 0.
    c.method<
        "addAroon(height as integer, period as integer, upColor as integer|color, "
        "downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int>(&FinanceChart::addAroon),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, scaled 0 to 100, with Aroon Up in "
                    "`upColor` and Aroon Down in `downColor` over `period` bars, and returns the panel: 100 where "
                    "the highest high (the lowest low) of the last period + 1 bars is the bar's own, 100 / period "
                    "less for each bar that it lies back."));
    // The difference needs a scale twice as wide as that of addAroon: Up at 80 and Down at 20 give
    // 60, and the reverse gives -60.
    c.method<"addAroonOsc(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addAroonOsc),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, scaled -100 to 100, with Aroon Up "
                    "minus Aroon Down over `period` bars, and returns the panel."));
}

// Close location and volume flow.
void declareVolumeFlowIndicators(Builder& c) {
    // For a high of 12, a low of 8 and a close of 11 the value is (22 - 8 - 12) / 4 = 0.5; a close
    // at the middle, 10, gives 0. It is the base of the volume methods that follow in this group.
    c.method<"addCLV(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addCLV),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the close location value (2 x "
                    "close - low - high) / (high - low), from -1 at the low to 1 at the high, and returns the "
                    "panel."));
    // A running total, so its level depends on the bar where the series starts and only its
    // direction is meaningful. A close location of 0.5 on a volume of 1000 adds 500.
    c.method<"addAccDist(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addAccDist),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the accumulation/distribution "
                    "line, the running total of the close location value times the volume, and returns the panel."));
    // Averages are divided after they are taken, so heavy bars weigh more: 0.5 on a volume of 1000
    // and -0.5 on 500 give 250 / 1500 = 0.167, where a plain mean of the two locations would give
    // 0.
    c.method<"addChaikinMoneyFlow(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addChaikinMoneyFlow),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the Chaikin money flow as bars: "
                    "the close location value times the volume, averaged over `period` bars, divided by the "
                    "average volume over those bars; returns the panel."));
    // The 3 and 10 bars are fixed in the chart, hence no period argument. Subtracting two averages
    // of the same running total cancels the arbitrary level at which that total starts.
    c.method<"addChaikinOscillator(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addChaikinOscillator),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the 3-bar minus the 10-bar "
                    "exponential average of the accumulation/distribution line, and returns the panel."));
    // A midpoint rising from 10 to 10.5 on a bar 2 high with a volume of 1000 gives 0.5 x 2 / 1000
    // = 0.001, so values get small when volumes are large. The first bar has no predecessor to
    // move from.
    c.method<
        "addEaseOfMovement(height as integer, period as integer, ColorValue1 as integer|color, "
        "ColorValue2 as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int>(&FinanceChart::addEaseOfMovement),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the ease of movement in "
                    "`ColorValue1`, the move of (high + low) / 2 from the previous bar times (high - low) / "
                    "volume, and its simple moving average over `period` bars in `ColorValue2` (named EMV EMA in "
                    "the legend); returns the panel."));
}

// In this group a double is a threshold and the integers are heights, periods or colours. Only the
// leading height is converted, so the rest of each with<> list repeats plain types to keep the
// positions.
void declarePriceOscillators(Builder& c) {
    // `range` is measured from 0, since the index has no fixed bounds: 100 marks +100 and -100. In
    // the bounded oscillators the same argument is a distance from the middle of the scale
    // instead.
    c.method<
        "addCCI(height as integer, period as integer, ColorValue as integer|color, range as double, "
        "upColor as integer|color, downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, double, int, int>(&FinanceChart::addCCI),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the commodity channel index over "
                    "`period` bars, and returns the panel. `range`: marks at +range and -range (100 is usual), "
                    "with the index filled with `upColor` above +range and with `downColor` below -range."));
    // The average is taken from earlier bars to remove the trend: with a period of 20, each close
    // is compared with the average that ended 20 / 2 + 1 = 11 bars before it, so the line starts
    // later than the average itself.
    c.method<"addDPO(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addDPO),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the detrended price oscillator, "
                    "the close minus the simple moving average over `period` bars of period / 2 + 1 bars before, "
                    "and returns the panel."));
    // `period1` sets the window of highs and lows, `period2` only smooths the result. A close of
    // 14 between a lowest low of 10 and a highest high of 20 gives 40.
    c.method<
        "addFastStochastic(height as integer, period1 as integer, period2 as integer, "
        "ColorValue1 as integer|color, ColorValue2 as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int>(&FinanceChart::addFastStochastic),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, scaled 0 to 100, with the fast "
                    "stochastic %K in `ColorValue1`, where the close lies between the lowest low (0) and the "
                    "highest high (100) of the last `period1` bars, and %D, its simple moving average over "
                    "`period2` bars, in `ColorValue2`; returns the panel."));
    // The two periods do different work: `period1` smooths high - low, `period2` says how far back
    // to compare. If the smoothed span was 2 and is now 2.5, the value is 25.
    c.method<
        "addChaikinVolatility(height as integer, period1 as integer, period2 as integer, "
        "ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int>(&FinanceChart::addChaikinVolatility),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the Chaikin volatility, the "
                    "change in per cent over `period2` bars of the exponential average of high - low over "
                    "`period1` bars, and returns the panel."));
}

// Oscillators with a signal line and a divergence histogram.
void declareSignalLineOscillators(Builder& c) {
    // `period1` is the longer period and `period2` the shorter, so giving 12 before 26 turns the
    // line upside down. With averages of 105 over 12 bars and 102 over 26, the line is at 3; with
    // a signal at 2 the bar is 1 high.
    c.method<
        "addMACD(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer|color, signalColor as integer|color, divColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int, int, int>(&FinanceChart::addMACD),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the MACD line in `ColorValue`, "
                    "the exponential average of the close over `period2` bars minus that over `period1` bars (26, "
                    "12 and 9 give EMA 12 - EMA 26); the signal, its exponential average over `period3` bars, in "
                    "`signalColor`; and their difference as bars in `divColor`. Returns the panel."));
    // Takes its arguments in the same order as addMACD, longer period first. Being a percentage,
    // it can be compared between securities at very different prices, which the price difference
    // of the MACD does not allow.
    c.method<
        "addPPO(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer|color, signalColor as integer|color, divColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int, int, int>(&FinanceChart::addPPO),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the percentage price oscillator "
                    "in `ColorValue`, the exponential average of the close over `period2` bars minus that over "
                    "`period1` bars in per cent of the first; its exponential average over `period3` bars in "
                    "`signalColor`; and their difference as bars in `divColor`. Returns the panel."));
    // The volume counterpart of addPPO with the same argument order, so the two can be swapped in
    // a program by name. It reads the volume series of setData and ignores prices.
    c.method<
        "addPVO(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer|color, signalColor as integer|color, divColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int, int, int>(&FinanceChart::addPVO),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the percentage volume oscillator "
                    "in `ColorValue`, the exponential average of the volume over `period2` bars minus that over "
                    "`period1` bars in per cent of the first; its exponential average over `period3` bars in "
                    "`signalColor`; and their difference as bars in `divColor`. Returns the panel."));
}

// Oscillators between fixed bounds, with zones beyond a range of them.
void declareBoundedOscillators(Builder& c) {
    // `range` is a distance, not a level: to mark 70 and 30 pass 20, whereas passing 70 falls
    // outside 0 to 50 and draws no lines. That also gives a plain way to leave the thresholds out,
    // by passing 0.
    c.method<
        "addRSI(height as integer, period as integer, ColorValue as integer|color, range as double, "
        "upColor as integer|color, downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, double, int, int>(&FinanceChart::addRSI),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, scaled 0 to 100, with the relative "
                    "strength index over `period` bars (Wilder's smoothing; 14 is usual), and returns the panel. "
                    "`range`: the distance of two threshold lines from 50, so 30 marks 80 and 20, with the index "
                    "filled with `upColor` above 80 and `downColor` below 20; no lines unless 0 < range < 50."));
    // The one period serves twice, for the strength index and for the window in which it is
    // ranked. An index of 60 between a lowest of 40 and a highest of 80 gives 50, so the line
    // reaches 0 and 100 far more often than the index itself.
    c.method<
        "addStochRSI(height as integer, period as integer, ColorValue as integer|color, range as double, "
        "upColor as integer|color, downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, double, int, int>(&FinanceChart::addStochRSI),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, scaled 0 to 100, with the stochastic "
                    "RSI: where the relative strength index over `period` bars lies between its lowest (0) and "
                    "highest (100) of the last `period` bars; returns the panel. `range`: the distance of two "
                    "threshold lines from 50, filled beyond with `upColor` and `downColor`; none unless 0 < range "
                    "< 50."));
    // The 3-bar averaging is fixed, so `period2` affects %D only: fast values of 40, 50 and 60
    // give a slow %K of 50. The arguments match addFastStochastic, which makes the two easy to
    // exchange.
    c.method<
        "addSlowStochastic(height as integer, period1 as integer, period2 as integer, "
        "ColorValue1 as integer|color, ColorValue2 as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int>(&FinanceChart::addSlowStochastic),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, scaled 0 to 100, with the slow "
                    "stochastic %K in `ColorValue1`, the fast %K over `period1` bars averaged over 3 bars, and "
                    "%D, its simple moving average over `period2` bars, in `ColorValue2`; returns the panel."));
    // The scale is the fast stochastic shifted down by 100: a close of 14 between 10 and 20 gives
    // -60 where %K gives 40. The thresholds are therefore measured from -50, yet `range` itself
    // stays positive.
    c.method<
        "addWilliamR(height as integer, period as integer, ColorValue as integer|color, range as double, "
        "upColor as integer|color, downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, double, int, int>(&FinanceChart::addWilliamR),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, scaled -100 to 0, with Williams %R "
                    "over `period` bars, from -100 at the lowest low to 0 at the highest high, and returns the "
                    "panel. `range`: the distance of two threshold lines from -50, so 30 marks -20 and -80, with "
                    "the line filled with `upColor` above -20 and `downColor` below -80."));
    // The arguments are those of addRSI, but the index weighs price moves by volume, so it needs
    // the volume series as well as high, low and close.
    c.method<
        "addMFI(height as integer, period as integer, ColorValue as integer|color, range as double, "
        "upColor as integer|color, downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, double, int, int>(&FinanceChart::addMFI),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, scaled 0 to 100, with the money flow "
                    "index over `period` bars, and returns the panel. `range`: the distance of two threshold "
                    "lines from 50, so 30 marks 80 and 20, with the index filled with `upColor` above 80 and "
                    "`downColor` below 20."));
    // The weights add up to 7, which divides the sum: ratios of 0.6, 0.5 and 0.4 for the three
    // periods give (2.4 + 1.0 + 0.4) / 7 = 0.543, shown as 54.3. As the first period weighs most,
    // pass the shortest one first.
    c.method<
        "addUltimateOscillator(height as integer, period1 as integer, period2 as integer, period3 as integer, "
        "ColorValue as integer|color, range as double, upColor as integer|color, "
        "downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int, int, double, int, int>(&FinanceChart::addUltimateOscillator),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, scaled 0 to 100, with the ultimate "
                    "oscillator: the average buying pressure (the close less the lower of the low and the "
                    "previous close) over the average true range, taken over `period1`, `period2` and `period3` "
                    "bars and weighted 4, 2 and 1 (7, 14 and 28 are usual); returns the panel. `range`: the "
                    "distance of two threshold lines from 50, filled beyond with `upColor` and `downColor`."));
}

// Each of these builds on the bar before, so a value depends on the whole series up to it, extra
// points included. Loading a different number of leading bars shifts the levels without changing
// what the moves mean.
void declareVolumeIndexes(Builder& c) {
    // The whole volume counts, however small the move: a rise on 1000 followed by a fall on 400
    // leaves 600.
    c.method<"addOBV(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addOBV),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the on-balance volume, the "
                    "running total of the volume added where the close rose and taken away where it fell, and "
                    "returns the panel."));
    // Unlike the on-balance volume, the size of the move matters: a close going from 50 to 51 on a
    // volume of 1000 adds 0.02 x 1000 = 20.
    c.method<"addPVT(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addPVT),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the price volume trend, the "
                    "running total of the volume times the close's relative change, and returns the panel."));
    // On a bar with falling volume a close up 2 per cent takes the index from 100 to 102; on other
    // bars it stands still. With 200 bars loaded, a period of 255 draws no signal line, and
    // `signalColor` then goes unused.
    c.method<
        "addNVI(height as integer, period as integer, ColorValue as integer|color, "
        "signalColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int>(&FinanceChart::addNVI),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the negative volume index in "
                    "`ColorValue`, which starts at 100 and follows the close's relative change on the bars whose "
                    "volume falls, and, when `period` is less than the number of bars, its simple moving average "
                    "over `period` bars in `signalColor`; returns the panel."));
    // The mirror of addNVI, moving on the bars where that one stands still, except that equal
    // volumes move neither. The same limit on `period` decides whether there is a signal line.
    c.method<
        "addPVI(height as integer, period as integer, ColorValue as integer|color, "
        "signalColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int>(&FinanceChart::addPVI),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the positive volume index in "
                    "`ColorValue`, which starts at 100 and follows the close's relative change on the bars whose "
                    "volume rises, and, when `period` is less than the number of bars, its simple moving average "
                    "over `period` bars in `signalColor`; returns the panel."));
}

// One line a panel, most with a single period. The methods without a period work from a fixed base
// or fixed lengths.
void declareSingleLineIndicators(Builder& c) {
    // The result is in price units: 55 against 50 gives 5, so panels of securities at different
    // prices can't be compared directly.
    c.method<"addMomentum(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addMomentum),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the close minus the close "
                    "`period` bars before, and returns the panel."));
    // The same comparison as addMomentum, taken relative to the older close: 55 against 50 gives
    // 10.
    c.method<"addROC(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addROC),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the rate of change, the close's "
                    "change in per cent from the close `period` bars before, and returns the panel."));
    // Three passes of smoothing come before the change is taken, so values are small and lag the
    // price; the first bar has none before it to compare with.
    c.method<"addTRIX(height as integer, Period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addTRIX),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the TRIX, the change in per cent "
                    "from the bar before of the close's exponential average taken three times over `Period` bars, "
                    "and returns the panel."));
    // Uses the same base as setPercentageAxis, so both read alike: from a first shown close of 40,
    // a close of 50 is 25. Changing the number of extra points moves that base.
    c.method<"addPerformance(height as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int>(&FinanceChart::addPerformance),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the close's change in per cent "
                    "from the first close shown (neither 0 nor missing), and returns the panel, which stays empty "
                    "without such a close."));
    // Population means dividing by the number of bars, not by one less: closes of 2, 4, 4, 4, 5,
    // 5, 7 and 9 give exactly 2, where the sample formula would give 2.14.
    c.method<"addStdDev(height as integer, period as integer, ColorValue as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int>(&FinanceChart::addStdDev),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the population standard deviation "
                    "of the close over `period` bars, and returns the panel."));
    // The lengths 9 and 25 and both marks are fixed, so only colours are left to choose. Each
    // ratio is near 1 while the bar spans are steady, which keeps the sum near 25; it takes
    // widening spans to lift it to the marks.
    c.method<
        "addMassIndex(height as integer, ColorValue as integer|color, upColor as integer|color, "
        "downColor as integer|color) as QlpXYChartXRV">(
        with<Pixels, int, int, int>(&FinanceChart::addMassIndex),
        noTag | doc("Adds a panel whose plot area is `height` pixels high, with the mass index, the sum over 25 "
                    "bars of the 9-bar exponential average of high - low divided by its own 9-bar exponential "
                    "average, and marks at 27 in `upColor` and 26.5 in `downColor`; returns the panel."));
}

// Runs each group on the one builder, so a new group has to be called from here or its methods
// never reach the host. The builder's second type names abc::MultiChart as the base class, which
// is why nothing general to multi-charts is declared in these groups.
void declare(Builder& c) {
    declareConstructor(c);
    declareSettings(c);
    declareData(c);
    declarePanels(c);
    declarePriceLayers(c);
    declareGenericIndicators(c);
    declarePriceLines(c);
    declareChannels(c);
    // The indicator panels, in the groups in which the finance chart computes them.
    declareDirectionalIndicators(c);
    declareVolumeFlowIndicators(c);
    declarePriceOscillators(c);
    declareSignalLineOscillators(c);
    declareBoundedOscillators(c);
    declareVolumeIndexes(c);
    declareSingleLineIndicators(c);
}

// The first string is the class name that host programs write and that signatures returning this
// type would use, so renaming it breaks them. declare is passed as a callback and adds the members
// to the builder it receives.
const HostClass kClass("QlpFinanceChartXRV", "financechart", declare);

}  // namespace
}  // namespace qlx::plugin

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

// Registers the scale setters and the getters that read the scale back. Values reach C++ by
// position, so a signature's parameters must stay in the order and number of the C++ ones. The
// defaults are written out in the signature because a pointer to a member function carries no C++
// default arguments; a default changed in `Axis` alone has no effect here.
void declareScales(Builder& c) {
    // `setLinearScale` is overloaded, so its bare address is ambiguous; the type list given to
    // `with` picks the form, here four doubles. Each of the three forms has its own tag, so a
    // further form needs a new one. For example, limits 0 and 100 with steps 25 and 5 give major
    // ticks at 0, 25, 50, 75 and 100, with four minor ticks between neighbours.
    c.method<
        "setLinearScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)">(
        with<double, double, double, double>(&Axis::setLinearScale),
        tag("setLinearScale1") |
            doc("Fixes a linear scale from `lowerLimit` at the axis's start to `upperLimit` at its end, with major "
                "ticks every `majorTickInc` and minor ticks every `minorTickInc` (0 for none). `majorTickInc`: 0 "
                "leaves the ticks to the automatic scale, which rounds the limits out to them unless setRounding says "
                "otherwise; NoValue (1.7E308) fixes the scale without ticks. A limit of NoValue is left to the "
                "data."));
    // No step is passed, as it follows from the number of labels: five labels from 0 to 100 stand
    // 25 apart. An empty label still counts as a place, so dropping it from the array instead
    // would move the others.
    c.method<"setLinearScale(lowerLimit as double, upperLimit as double, labels() as string)">(
        with<double, double, StringArray>(&Axis::setLinearScale),
        tag("setLinearScale2") |
            doc("Fixes a linear scale from `lowerLimit` to `upperLimit` and spreads the labels evenly over it, the "
                "first at `lowerLimit` and the last at `upperLimit`; an empty label leaves its place without one. A "
                "label beginning with \"-\" stands at a minor tick, with \"~\" at no tick."));
    // A call without arguments can only mean this form, because the other two require both limits.
    // It changes the kind of the scale and leaves the limits to the data.
    c.method<"setLinearScale(formatString as string = \"\")">(
        with<TextOrNil>(&Axis::setLinearScale),
        tag("setLinearScale3") | doc("Makes the automatic scale linear, with the label format `formatString` (as for "
                                     "setLabelFormat) unless it is empty."));
    // The major step multiplies where the linear one adds: 1 to 1000 with 10 gives ticks at 1, 10,
    // 100 and 1000. Zero has no logarithm and no factor leads from a negative value to a positive
    // one, hence the rule on the signs of the limits.
    c.method<
        "setLogScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)">(
        with<double, double, double, double>(&Axis::setLogScale),
        tag("setLogScale1") |
            doc("Fixes a logarithmic scale from `lowerLimit` to `upperLimit`, two values of one sign; with limits of "
                "both signs or 0 it changes nothing. `majorTickInc`: the factor between major ticks, such as 10, or "
                "QlpBaseChartXRV.kLinearTick for a tick at every mantissa 1 to 9, or kLogTick for the mantissas 1, 2 "
                "and 5; 0 leaves the ticks to the automatic scale. `minorTickInc`: likewise, 0 for none."));
    // The factor between labels is the root of the ratio of the limits: four labels from 1 to 1000
    // leave three gaps, so each step is the cube root of 1000, which is 10, and the labels stand
    // at 1, 10, 100 and 1000.
    c.method<"setLogScale(lowerLimit as double, upperLimit as double, labels() as string)">(
        with<double, double, StringArray>(&Axis::setLogScale),
        tag("setLogScale2") |
            doc("Fixes a logarithmic scale from `lowerLimit` to `upperLimit` and spreads the labels over it at even "
                "factors, the first at `lowerLimit` and the last at `upperLimit`; with limits of both signs or 0 it "
                "changes nothing."));
    c.method<"setLogScale(formatString as string = \"\")">(
        with<TextOrNil>(&Axis::setLogScale),
        tag("setLogScale3") | doc("Makes the automatic scale logarithmic, with the label format `formatString` (as for "
                                  "setLabelFormat) unless it is empty."));
    // Chart times need doubles, since a present-day date is over 63 billion seconds from year 1,
    // far beyond a 32-bit integer. The special steps are whole days: 30 * 86400 = 2592000 and 360
    // * 86400 = 31104000. So 7776000 steps by three calendar months, while a week, 604800, is no
    // multiple of 2592000 and remains a fixed number of seconds.
    c.method<
        "setDateScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, "
        "minorTickInc as double = 0)">(
        with<double, double, double, double>(&Axis::setDateScale),
        tag("setDateScale1") |
            doc("Fixes a date scale from `lowerLimit` to `upperLimit`, chart times (seconds from 1 January 0001), with "
                "ticks every `majorTickInc` and `minorTickInc` seconds; 2592000 (30 days) and its multiples step by "
                "calendar months, 31104000 (360 days) and its multiples by calendar years. `majorTickInc`: 0 leaves "
                "the ticks to the automatic scale, NoValue (1.7E308) gives none; `minorTickInc`: 0 for none."));
    // Evenly means equal spans of time, not calendar steps. Three labels from 1 January to 1 March
    // of a common year put the middle one after 29.5 of the 59 days, on 30 January and not on 1
    // February. Labels that must hit month starts need the form with a tick step.
    c.method<"setDateScale(lowerLimit as double, upperLimit as double, labels() as string)">(
        with<double, double, StringArray>(&Axis::setDateScale),
        tag("setDateScale2") |
            doc("Fixes a date scale from `lowerLimit` to `upperLimit`, chart times, and spreads the labels evenly over "
                "it, the first at `lowerLimit` and the last at `upperLimit`."));
    c.method<"setDateScale(formatString as string = \"\")">(
        with<TextOrNil>(&Axis::setDateScale),
        tag("setDateScale3") | doc("Makes the automatic scale a date scale, whose values are chart times, with the "
                                   "label format `formatString` (as for setLabelFormat) unless it is empty."));
    // With the defaults, data from 400 to 480 has the ratio 400 / 480 = 0.83, above 0.8, so the
    // scale doesn't start at 0. The two extensions leave 0.8 of the axis to the 80 units of data,
    // so the whole covers 100 units, from 390 to 490 before any rounding. Data from 300 to 480 has
    // the ratio 0.63 and brings in 0.
    c.method<
        "setAutoScale(topExtension as double = 0.1, bottomExtension as double = 0.1, zeroAffinity as double = 0.8)">(
        &Axis::setAutoScale,
        doc("Sets how the automatic scale fits the data. `topExtension`, `bottomExtension`: the shares of the axis "
            "left free beyond the data at its upper and its lower end, ignored when they add up to 1 or more; "
            "`zeroAffinity`: from 0 to 1, the scale starts at 0 when the data's end nearer to 0 is at most this share "
            "of the farther one, so 0 never moves it and 1 always does. NoValue (1.7E308) keeps a setting."));
    // For example, ends at 390 and 490 with major ticks every 50 move out to 350 and 500 when both
    // arguments are true. With `roundMax` false the upper end stays at 490, above the last major
    // tick at 450.
    c.method<"setRounding(roundMin as boolean, roundMax as boolean)">(
        &Axis::setRounding, doc("Sets whether the automatic scale moves its lower and its upper end out to the next "
                                "major tick, or keeps them where the data and the extensions put them."));
    c.method<"setMinTickInc(value as double)">(
        &Axis::setMinTickInc,
        doc("Sets the least step between major ticks that the automatic scale may choose, in axis units; 1, for "
            "example, keeps a scale of whole numbers from ticks at fractions."));
    // Both arguments are tested for 0 or less, so the default of -1 only has to keep its sign when
    // it is converted as a pixel distance. That is why plain `Pixels` will do here, while
    // setTickWidth takes `PixelsOrDefault`.
    c.method<"setTickDensity(majorTickSpacing as integer, minorTickSpacing as integer = -1)">(
        with<Pixels, Pixels>(&Axis::setTickDensity),
        doc("Sets the least distance in pixels between the major and between the minor ticks of the automatic scale. "
            "`majorTickSpacing`: 0 or less for 50 pixels along a horizontal axis and 20 up a vertical one; "
            "`minorTickSpacing`: 0 or less for no minor ticks."));
    c.method<"setReverse(value as boolean=true)">(
        &Axis::setReverse,
        doc("Makes the axis run from its largest value at its start to its smallest at its end: downward on a vertical "
            "axis, leftward on a horizontal one."));
    c.method<"setIndent(indent as boolean)">(
        &Axis::setIndent, doc("Sets whether the axis keeps half a unit free beyond its first and its last value, as an "
                              "x axis of bars does by default."));
    // With slope 1.8 and intercept 32, an axis tied to one in degrees Celsius shows Fahrenheit:
    // 212 stands beside 100, and 32 beside 0. The ticks are taken over too, so they can fall on
    // uneven values here, such as 50, 68 and 86 beside 10, 20 and 30.
    c.method<"syncAxis(axis as QlpAxisXRV, slope as double = 1.0, intercept as double = 0.0)">(
        &Axis::syncAxis,
        doc("Makes this axis show, at the place of each value v of `axis`, the value slope * v + intercept, with its "
            "ticks where `axis` has them. `axis` may belong to another chart; nil, or this axis itself, gives it back "
            "its own scale."));
    // Here `axis` has a default of nil, unlike in syncAxis, so a call without arguments undoes the
    // link. Since the ticks are chosen anew, they can stand at round values of this axis but need
    // not line up with those of `axis`.
    c.method<"syncScale(axis as QlpAxisXRV = nil, slope as double = 1.0, intercept as double = 0.0)">(
        &Axis::syncScale,
        doc("Makes this axis show the values of `axis` times `slope` plus `intercept`, as syncAxis does, but over its "
            "own length and direction and with ticks of its own; nil gives it back its own scale."));
    c.method<"copyAxis(axis as QlpAxisXRV)">(
        &Axis::copyAxis, doc("Makes this axis show the scale and the label texts of `axis`, which may belong to "
                             "another chart; nil gives it back its own scale."));
    // The pair getMinValue and getMaxValue follows the direction of the axis, not the size of the
    // values: a reversed axis of 0 to 100 returns 100 here and 0 from the other. Callers that need
    // an ordered range must sort the two.
    c.method<"getMinValue as double">(
        &Axis::getMinValue, doc("Returns the value at the start of the axis (the larger one when it is reversed), once "
                                "the chart is laid out."));
    c.method<"getMaxValue as double">(
        &Axis::getMaxValue, doc("Returns the value at the end of the axis (the smaller one when it is reversed), once "
                                "the chart is laid out."));
    c.method<"getTicks as QlpArrayXRV">(
        &Axis::getTicks, doc("Returns the positions of the ticks and labels that show on the axis, ascending, once the "
                             "chart is laid out; nil when there are none."));
}

// Registers what concerns the label texts, their formats, their look and the title. Several of
// these calls build on earlier ones: formats obey the condition set before them, and setLabelStep
// works on the labels present when it is called, so the order of the calls matters.
void declareLabels(Builder& c) {
    // The texts go through the function template `setTextLabels`, not straight to a member of
    // `Axis` as in the form with numbers below.
    c.method<"setLabels(labels() as string) as QlpTextBoxXRV">(
        setTextLabels<Axis>,
        doc("Puts the labels at 0, 1, 2 and so on, where a layer without x data puts its points, makes the scale run "
            "from 0 to the last, and returns the labels' common style. A label beginning with \"-\" stands at a minor "
            "tick, one beginning with \"~\" at no tick; an empty label leaves its place without one."));
    // An array of doubles can't hold an empty text, so NoValue marks the gap. The values are what
    // the labels say, not where they stand: 2.5, NoValue, 4 writes 2.5 at position 0 and 4 at
    // position 2.
    c.method<"setLabels(labels() as double, formatString as string = \"\") as QlpTextBoxXRV">(
        with<DoubleArray, TextOrNil>(&Axis::setLabels),
        tag("setLabels2") |
            doc("Puts the values, as labels, at 0, 1, 2 and so on, as the form with texts does, and returns the "
                "labels' common style; NoValue (1.7E308) leaves a place empty. `formatString`: a template such as "
                "{value|2}, \"\" for the axis's label format."));
    c.method<"addLabel(pos as double, label as string)">(
        &Axis::addLabel, doc("Puts a label at the value `pos`, or removes the one there when `label` is empty; the "
                             "prefixes \"-\" and \"~\" work as for setLabels. A tick of the scale at that value "
                             "replaces it."));
    // The effect depends on what was called earlier: set a plain format before any setMultiFormat
    // or setFormatCondition if it is meant to be replaced later, because after them a second call
    // no longer overwrites the first.
    c.method<"setLabelFormat(formatString as string)">(
        &Axis::setLabelFormat,
        doc("Sets the template of the labels that the scale makes, such as {value|2} for two decimals or "
            "{value|mm/dd/yyyy} for a date; once setMultiFormat or setFormatCondition was called, it adds one more "
            "format in place of replacing it."));
    // The filters are tried in order, so a label that passes both gets `format1`; the rarer filter
    // therefore belongs first. Take years as the first filter and months as the second on an axis
    // that starts in March: the first label passes only the month filter, but `promoteFirst` gives
    // it the year format, so the reader sees the year at once.
    c.method<
        "setMultiFormat(filter1 as integer, format1 as string, filter2 as integer, format2 as string, "
        "labelSpan as integer = 1, promoteFirst as boolean=true)">(
        with<int, TextOrNil, int, TextOrNil, int, bool>(&Axis::setMultiFormat),
        doc("Formats the labels that pass `filter1` with `format1`, and of the rest those that pass `filter2` with "
            "`format2`: a date axis can name the year at each year's first label and the month elsewhere. `filter1`, "
            "`filter2`: codes of QlpBaseChartXRV.StartOfYearFilter, StartOfMonthFilter, RegularSpacingFilter and their "
            "kin; `labelSpan`: the label places each formatted label claims, its near neighbours becoming minor ticks; "
            "`promoteFirst`: True gives the first label the format of the filter before its own."));
    // The fourth argument tells the two forms apart, a boolean here and a text in the form above,
    // which can't be called with fewer than four arguments. Because labels that already have a
    // format are passed over, a broad filter called first would leave nothing for the narrower
    // ones.
    c.method<
        "setMultiFormat(filter as integer, format as string, labelSpan as integer = 1, promoteFirst as boolean=true)">(
        with<int, const char*, int, bool>(&Axis::setMultiFormat),
        tag("setMultiFormat2") | doc("Formats the labels that pass `filter` and have no format yet with `format`; call "
                                     "it once for each level, the highest first. The arguments as for the form with "
                                     "two filters."));
    // The condition is kept as state and governs the format calls after it until it is changed, so
    // it must come before the formats it guards. A typical order is a condition, its formats, then
    // "else" and the formats for the opposite case.
    c.method<"setFormatCondition(condition as string, operand as double = 0)">(
        &Axis::setFormatCondition,
        doc("Makes the formats that follow apply only while `condition` holds for the labels' values: \"align\" when "
            "each is a multiple of `operand` (2592000 for the start of a month, 31104000 of a year), \">\", \"<\", "
            "\">=\", \"<=\", \"=\" or \"<>\" to compare their largest magnitude with `operand`, \"else\" for the "
            "opposite of the condition before, \"true\" or \"false\"."));
    // With `majorTickStep` 5, twelve labels of index 0 to 11 keep 0, 5 and 10; with
    // `majorTickOffset` 2 they keep 2 and 7. The default of `minorTickOffset` is an extreme number
    // that stands for "not given", which leaves small values such as 0 and -1 free as real
    // offsets.
    c.method<
        "setLabelStep(majorTickStep as integer, minorTickStep as integer = 0, majorTickOffset as integer = 0, "
        "minorTickOffset as integer = -2147483647)">(
        &Axis::setLabelStep,
        doc("Thins the labels that the axis has so far: every `majorTickStep`-th keeps its label and tick, from index "
            "`majorTickOffset`; of the others every `minorTickStep`-th becomes a minor tick (0 for none), from index "
            "`minorTickOffset`, and the rest vanish with their ticks. `minorTickOffset`: the default takes "
            "`majorTickOffset`."));
    // The second signature serves the colour type. A numeric default can't serve as a default of
    // that type, so there `fontcolor` and the arguments before it are required; a call that leaves
    // the colour out uses the first signature. setTitle, setTickColor and setColors are split for
    // the same reason.
    c.method<
        "setLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = &hffff0002, "
        "fontAngle as double = 0) as QlpTextBoxXRV",
        "setLabelStyle(font as string, fontsize as double, fontcolor as color, fontAngle as double = 0) "
        "as QlpTextBoxXRV">(
        with<TextOrNil, FontSize, int, double>(&Axis::setLabelStyle),
        doc("Sets the font of the labels and returns their common style, whose other settings apply to every label. "
            "`font`: a font file or name, \"\" for the default; `fontsize`: points; `fontcolor`: kTransparent "
            "(&hFF000000) hides the labels; `fontAngle`: degrees, counter-clockwise."));
    c.method<"setLabelGap(d as integer)">(
        with<Pixels>(&Axis::setLabelGap),
        doc("Sets the distance in pixels between the ticks and the labels; a negative one puts the labels on the other "
            "side of the axis line."));
    // The one double carries two units: a plain number is a distance in axis units, a multiple of
    // kTickInc a number of tick steps. It must therefore reach `Axis` unchanged, without rounding
    // or scaling. The same holds for setTickOffset.
    c.method<"setLabelOffset(offset as double)">(
        &Axis::setLabelOffset,
        doc("Shifts the labels along the axis by `offset`, in axis units; a multiple of QlpBaseChartXRV.kTickInc "
            "counts in major tick steps, so that 0.5 * kTickInc puts them halfway between the ticks."));
    // The member is bound directly, without `Pixels`, which is why neither distance follows
    // ScaleFactor. Wrapping it as in setLabelGap would change the layout of existing charts drawn
    // at a factor other than 1.
    c.method<"setLabelAlignment(alignment as integer, minLabelSpace as integer = 3)">(
        &Axis::setLabelAlignment,
        doc("Puts each label beside its tick in place of centred on it: `alignment` pixels, not scaled by ScaleFactor, "
            "towards larger values, or towards smaller ones when negative; 0 centres them. A label that would come "
            "closer than `minLabelSpace` pixels to the end of the axis is left out."));
    c.method<"getLabel(i as double) as string">(
        &Axis::getLabel, doc("Returns the text of the label at exactly the value `i`, \"\" when there is none."));
    c.method<"getFormattedLabel(v as double, options as string = \"\") as string">(
        &Axis::getFormattedLabel,
        noTag | doc("Returns the text given for the label at exactly `v`; otherwise `v` (or that label's value) in the "
                    "format `options`, such as \"2\" or \"mm/dd/yyyy\", \"\" for a plain number, or a date for chart "
                    "times."));
    // This changes more than the look of the labels: a mark added with addMark then has its text
    // on the line in the plot area, since the table takes the space beside the axis.
    c.method<"makeLabelTable as QlpMLTableXRV">(
        &Axis::makeLabelTable,
        doc("Turns the labels into a table drawn in their place, one row of cells on a horizontal axis or one column "
            "on a vertical one, and returns it, so that rows or columns of further texts can be added; the axis is "
            "indented and its ticks move between the labels."));
    c.method<"getLabelTable as QlpMLTableXRV">(&Axis::getLabelTable,
                                               doc("Returns the table that makeLabelTable made, nil before."));
    // The text is a plain `const char*` but the font a `TextOrNil`, because only the font has a
    // default that an empty argument stands for.
    c.method<
        "setTitle(text as string, font as string = \"\", fontsize as double = 8, "
        "fontcolor as integer = &hffff0002) as QlpTextBoxXRV",
        "setTitle(text as string, font as string, fontsize as double, fontcolor as color) as QlpTextBoxXRV">(
        with<const char*, TextOrNil, FontSize, int>(&Axis::setTitle),
        doc("Sets the title, drawn beyond the labels (turned upright beside a vertical axis), and returns its text "
            "box. `font`: \"\" for the bold default; `fontsize`: points."));
    c.method<"setTitlePos(alignment as integer, titleGap as integer = 3)">(
        &Axis::setTitlePos,
        doc("Places the title around the axis and its labels, as on a numeric keypad: 8 above, 2 below, 4 to the left, "
            "6 to the right, and 7, 9, 1, 3 at those corners; -1 for the middle of the axis's outer side. `titleGap`: "
            "pixels, not scaled by ScaleFactor, between the labels and the title."));
}

// Registers the look of the ticks and the axis colours, along with the zones and marks, which are
// placed by axis value and drawn across the plot area.
void declareTicksAndMarks(Builder& c) {
    // The minor length is set as well, to half, so a length of 10 gives minor ticks of 5. Calling
    // this after the form with two lengths therefore overwrites the minor length chosen there.
    c.method<"setTickLength(majorTickLen as integer)">(
        with<Pixels>(&Axis::setTickLength),
        doc("Sets the length in pixels of the major ticks, and of the minor ones half of it; a negative length points "
            "into the plot area."));
    c.method<"setTickLength(majorTickLen as integer, minorTickLen as integer)">(
        with<Pixels, Pixels>(&Axis::setTickLength),
        tag("setTickLength2") | doc("Sets the lengths in pixels of the major and of the minor ticks; a negative length "
                                    "points into the plot area."));
    // The -1 is a signal, not a width, so it must arrive as exactly -1. `PixelsOrDefault` is used
    // for that; scaled like an ordinary distance, it would become -2 at a factor of 2 and no
    // longer be recognised.
    c.method<"setTickWidth(majorTickWidth as integer, minorTickWidth as integer = -1)">(
        with<PixelsOrDefault, PixelsOrDefault>(&Axis::setTickWidth),
        doc("Sets the widths in pixels of the major and of the minor ticks. `minorTickWidth`: -1 for the major ticks' "
            "width."));
    c.method<"setTickOffset(offset as double)">(
        &Axis::setTickOffset,
        doc("Shifts the ticks along the axis by `offset`, in axis units; a multiple of QlpBaseChartXRV.kTickInc counts "
            "in major tick steps. On an indented axis of labels, 0.5 puts the ticks between the labels."));
    c.method<"setTickColor(majorTickColor as integer, minorTickColor as integer = -1)",
             "setTickColor(majorTickColor as color, minorTickColor as color)">(
        &Axis::setTickColor,
        doc("Sets the colours of the major and of the minor ticks. `minorTickColor`: -1 for the major ticks' "
            "colour."));
    // The defaults chain: with only `axisColor` given, the line and the major ticks take it, while
    // the title follows `labelColor`, which is the palette's text colour. Minor ticks aren't among
    // the arguments; setTickColor sets theirs.
    c.method<
        "setColors(axisColor as integer, labelColor as integer = &hffff0002, titleColor as integer = -1, "
        "tickColor as integer = -1)",
        "setColors(axisColor as color, labelColor as color, titleColor as color, tickColor as color)">(
        &Axis::setColors,
        doc("Sets the colours of the axis line, the labels, the title and the major ticks; kTransparent (&hFF000000) "
            "hides a part. `labelColor`: by default &hFFFF0002, the palette's text colour; `titleColor`: -1 for "
            "`labelColor`; `tickColor`: -1 for `axisColor`."));
    // The colour has no default here, so a single signature with `integer|color` covers both types
    // and no second one is needed. addMark does the same for its `lineColor`.
    c.method<"addZone(startValue as double, endValue as double, colorvalue as integer|color)">(
        &Axis::addZone, doc("Fills the band of the plot area between two values of this axis with a colour, behind the "
                            "grid and the layers."));
    c.method<
        "addMark(value as double, lineColor as integer|color, text as string = \"\", font as string = \"\", "
        "fontsize as double = 8) as QlpMarkXRV">(
        with<double, int, const char*, const char*, FontSize>(&Axis::addMark),
        doc("Adds a mark at `value` and returns it: a line across the plot area in front of the layers, a tick on the "
            "axis and the label `text` there, all in `lineColor`. The label stands beside the axis among its tick "
            "labels, in their place at `value`, and the tick labels that it would overlap are left out; on an axis "
            "with a label table it stands on the line in the plot area instead. Like the axis labels it lies outside "
            "the plot area, so leave room for it there. `font`: \"\" for the default; `fontsize`: points."));
}

// Registers the size and position of the axis, and the image maps. Two kinds of pixels meet here:
// setWidth and getThickness work in units independent of ScaleFactor, while the other lengths,
// offsets and coordinates are raw chart pixels. Convert before combining them.
void declareGeometry(Builder& c) {
    c.method<"setWidth(width as integer)">(with<Pixels>(&Axis::setWidth),
                                           doc("Sets the width in pixels of the axis line."));
    // Because the layout of an XY chart sets the lengths anew, a length given here doesn't last on
    // its axes; there the size of the plot area decides.
    c.method<"setLength(length as integer)">(
        &Axis::setLength, doc("Sets the length of the axis in pixels, not scaled by ScaleFactor; an XY chart sets the "
                              "lengths of its axes anew whenever it lays them out."));
    c.method<"setOffset(x as integer, y as integer)">(
        &Axis::setOffset, doc("Moves the axis by `x` pixels to the right and `y` down from where its chart puts it, "
                              "not scaled by ScaleFactor."));
    c.method<"setMargin(topMargin as integer, bottomMargin as integer = 0)">(
        &Axis::setMargin, doc("Keeps `topMargin` pixels at the far end of the axis and `bottomMargin` at its start "
                              "free of the scale, not scaled by ScaleFactor."));
    c.method<"setAngle(angle as double)">(
        &Axis::setAngle, doc("Sets the direction of the radial axis of a polar chart, in degrees clockwise from "
                             "straight up."));
    c.method<"getCoor(value as double) as integer">(
        &Axis::getCoor,
        doc("Returns the position of a value along the axis, in pixels from its start (its left or its bottom end), "
            "not divided by ScaleFactor; it needs the chart laid out."));
    c.method<"getX as integer">(&Axis::getX, noTag | doc("Returns the x coordinate in pixels of the start of the axis, "
                                                         "not divided by ScaleFactor."));
    c.method<"getY as integer">(&Axis::getY, noTag | doc("Returns the y coordinate in pixels of the start of the axis, "
                                                         "not divided by ScaleFactor."));
    c.method<"getAlignment as integer">(
        &Axis::getAlignment,
        noTag | doc("Returns the side of the plot area on which the axis stands: 2 bottom, 4 left, 6 right, 8 top."));
    // The raw thickness is divided by the factor, then 0.5 is added before the fraction is cut
    // off, which rounds a positive value to the nearest integer: 40 at a factor of 1.5 gives
    // 26.67, then 27.17, then 27. A lambda is used because the division has no counterpart in the
    // member itself.
    c.method<"getThickness as integer">(
        [](Axis& axis) { return truncToInt(axis.getThickness() / scaleFactor() + 0.5); },
        doc("Returns how far the axis's ticks, labels and title reach out from its line, in pixels."));
    // The areas belong to labels that were drawn, so this needs a later stage than
    // getAxisImageMap, for which a finished layout is enough. The offsets are for an image that is
    // shown shifted within its page element.
    c.method<
        "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", "
        "offsetX as integer = 0, offsetY as integer = 0) as string">(
        with<const char*, TextOrNil, TextOrNil, int, int>(&Axis::getHTMLImageMap),
        doc("Returns an HTML area element for each label drawn, once the chart is drawn; \"\" for the `url` "
            "\"{disable}\". `queryFormat`: the query added to the link, with the fields {value} and {label}, \"\" for "
            "value={value}&label={label}; `offsetX`, `offsetY`: pixels, not scaled by ScaleFactor, added to the "
            "coordinates."));
    // The pieces are equal in length and independent of ticks and labels: four pieces on a linear
    // axis of 0 to 100 carry 12.5, 37.5, 62.5 and 87.5. More pieces give finer values at the price
    // of longer HTML.
    c.method<
        "getAxisImageMap(noOfSegments as integer, mapWidth as integer, url as string, "
        "queryFormat as string = \"\", extraAttr as string = \"\", offsetX as integer = 0, offsetY as integer = 0) "
        "as string">(
        with<int, int, const char*, TextOrNil, TextOrNil, int, int>(&Axis::getAxisImageMap),
        doc("Returns HTML area elements that cut the axis line into `noOfSegments` equal pieces, each carrying the "
            "value at its middle, once the chart is laid out. `mapWidth`: the width of each area across the line, in "
            "pixels not scaled by ScaleFactor; the other arguments as for getHTMLImageMap."));
}

// Gathers the four groups for the class builder. All forms of an overloaded name sit in the same
// group, which makes it easy to see which tags are taken; a new group has to be called here, or
// its methods are not declared.
void declare(Builder& c) {
    c.emptyConstructor();
    declareScales(c);
    declareLabels(c);
    declareTicksAndMarks(c);
    declareGeometry(c);
}

// Nothing in this file uses the object by name: constructing it during static initialization, with
// `declare` passed as a function pointer, is what ties the class name to its methods. It has
// internal linkage, so no other file can refer to it, and a linker taking this file from a static
// library would need to be told to keep it.
const HostClass kClass("QlpAxisXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

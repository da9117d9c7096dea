// QlpBaseChartXRV: the shared members, which belong to no one chart.
#include <algorithm>
#include <array>

#include "abc/base_chart.h"
#include "abc/draw_area.h"
#include "abc/functions.h"
#include "engine/base/label_filter_code.h"
#include "engine/base/numeric.h"
#include "engine/base/palettes.h"
#include "engine/base/shading.h"
#include "engine/base/symbol_codes.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using Builder = ClassBuilder<abc::BaseChart>;

/// Four stops, each a position and a colour.
using Gradient = std::array<int, 8>;

// Lays the colours out as position and colour in turn, with the positions rising from 0 to 0x100 =
// 256, the full length. The highlight therefore sits at 96 / 256 = 37.5 % and the sheen at 176 /
// 256 = 68.75 %. The rim colour is used at both ends, so the gradient closes with the colour that
// it starts with.
constexpr Gradient metalGradient(int rim, int highlight, int sheen) {
    return {0, rim, 0x60, highlight, 0xB0, sheen, 0x100, rim};
}

// Evaluated at compile time to 0, 0xFFE743, 0x60, 0xFFFFE0, 0xB0, 0xFFF0B0, 0x100, 0xFFE743. The
// top byte of each colour is 0, which means opaque. The table needs static storage, as it has
// here, because entriesOf takes it by reference as a template argument.
constexpr Gradient kGoldGradient = metalGradient(0xFFE743, 0xFFFFE0, 0xFFF0B0);
constexpr Gradient kSilverGradient = metalGradient(0xC8C8C8, 0xF8F8F8, 0xE0E0E0);
constexpr Gradient kRedMetalGradient = metalGradient(0xE09898, 0xFFF0F0, 0xF0D8D8);
constexpr Gradient kBlueMetalGradient = metalGradient(0x9898E0, 0xF0F0FF, 0xD8D8F0);
constexpr Gradient kGreenMetalGradient = metalGradient(0x98E098, 0xF0FFF0, 0xD8F0D8);

// Makes a function without parameters out of a table, so that a table can be passed to
// sharedMethod like any other function. The table is part of the template argument, and auto
// leaves its type open, so the 8 numbers of a gradient and the longer palettes go through the same
// body.
template <const auto& Table>
IntArray entriesOf() {
    return Table;
}

/// Nothing is masked: a component above 255 spills into its neighbour.
HostInteger rgb(HostInteger red, HostInteger green, HostInteger blue, HostInteger alpha) {
    // In C++ a shift binds tighter than |, so each component is moved to its byte before they are
    // merged. rgb(255, 128, 0, 128) gives 0x80FF8000. As an example of the spill, rgb(0, 256, 0,
    // 0) gives 0x10000, the same as rgb(1, 0, 0, 0).
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// Packs a count of sides above a shape number: the low 12 bits hold Shape, the bits from 12 up the
// count. 6 sides add 6 << 12 = 0x6000 to the shape number. Shape is a template argument so that
// each shape gets a function of its own that takes the one integer which the host passes.
template <ShapeNumber Shape>
int shapeWithSides(int sides) {
    constexpr int kMaxSides = 100;
    // The clamp comes before the shift so that a negative count cannot set the high bits of the
    // code: -5 becomes 0 and leaves the bare shape number, and 250 becomes 100, which gives 100 <<
    // 12 = 0x64000. Counts of 1 and 2 are not raised to 3 but go into the code as they are.
    return std::clamp(sides, 0, kMaxSides) << 12 | Shape;
}

// Fixes the tag at compile time, so that all the periods from second to year share one body whose
// parameters are just the two that the host declares. The step and the margin are handed on
// unchanged; the margin is a fraction of the period, unlike the count that regularSpacingFilter
// takes.
template <LabelFilterTag Tag>
int calendarFilter(int labelStep, double initialMargin) {
    return abc::encodeFilter(Tag, labelStep, initialMargin);
}

/// The margin is a number of labels, which goes into the code's margin field as it is.
int regularSpacingFilter(int labelStep, int initialMargin) {
    // encodeFilter takes its margin as a fraction, so the count is divided by 4095, the largest
    // number that 12 bits hold; a margin of 3 goes in as 3 / 4095, about 0.00073. The constant has
    // to be a double: with an integer, each count from 0 to 4094 would be divided down to 0.
    constexpr double kFullMargin = 4095;
    return abc::encodeFilter(kRegularSpacingTag, labelStep, initialMargin / kFullMargin);
}

// Lets the engine write its log into a local buffer and hands that to the host's byref parameter
// before the result is returned, so the caller gets the log whether the font opened or not. The
// qualified call picks the engine's function of the same name.
bool testFont(const char* font, int fontIndex, FontSize height, FontSize width, double angle, TextOut report) {
    // The empty braces fill the buffer with zeros, so that it reads as an empty text as long as
    // nothing has been written to it.
    std::array<char, 4096> buffer{};
    const bool found = abc::testFont(font, fontIndex, height, width, angle, buffer.data());
    report.set(buffer.data());
    return found;
}

/// Fills both of the engine's tables, so that neither goes on referring to the former value of the id.
void replaceGlobalResource(const char* id, MemBlock data, abc::DrawArea* area) {
    // The type of the second argument selects the overload and with it the table. Both calls are
    // made each time: the callers pass one real value and leave the other empty, so one call
    // registers and the other removes. If "logo" named a drawing area and is now given bytes, the
    // second call drops the drawing area.
    abc::setResourceGlobal(id, data);
    abc::setResourceGlobal(id, area);
}

// Each entry joins a host signature, given as a template argument, to the C++ callables that serve
// it, here a getter and a setter. The parameters of the callables have to follow the signature in
// number, order and kind.
void declareProperties(Builder& c) {
    c.sharedProperty<"ScaleFactor as Double">(
        [] {
            DebugTrace("result", scaleFactor());
            return scaleFactor();
        },
        [](double factor) {
            // Traces the value as the caller gave it, before setScaleFactor limits it. After an
            // assignment of 0.5 the trace shows 0.5, while the getter then returns and traces 1.
            DebugTrace("value", factor);
            setScaleFactor(factor);
        },
        tag("getScaleFactor, setScaleFactor") |
            doc("The factor, for the whole program, by which every member multiplies the pixels that it is "
                "given and divides those that it returns, as for a HiDPI screen; kept between 1 and 100, 1 "
                "at first. Objects already made keep their pixel sizes."));
    // load reads the flag's value explicitly; a lambda that returned Debugging itself would have
    // the flag object as its return type and not a Boolean.
    c.sharedProperty<"Debugging as Boolean">(
        [] { return Debugging.load(); }, [](bool on) { Debugging = on; },
        hidden | doc("Whether every member writes a line of what it is called with to the system's debug output; "
                     "False at first."));
}

// Declares the methods that pack a lighting or border effect into one integer. The engine's
// functions are passed as they are, so the order of the parameters in each signature has to be the
// engine's order. The defaults stand in the signatures alone and can be changed there.
void declareEffects(Builder& c) {
    // The defaults 3 and 8 are kNormalGlare and kTop, so a call without arguments gives a large
    // glare from above on a bevel of 5 pixels.
    c.sharedMethod<
        "glassEffect(glareSize as integer = 3, glareDirection as integer = 8, raisedEffect as integer = 5) as integer">(
        abc::glassEffect,
        tag("glassEffectRB") |
            doc("Returns the effect code of a bevel with a glass-like glare, for any `raisedEffect` "
                "parameter. `glareSize`: QlpBaseChartXRV.kNormalGlare, kReducedGlare or kNoGlare; "
                "`glareDirection`: the side of the glare, 8 top, 4 left, 2 bottom or 6 right; "
                "`raisedEffect`: the bevel's width, in pixels of the image when positive, in percent of the "
                "box's smaller side when negative."));
    c.sharedMethod<"softLighting(direction as integer = 8, raisedEffect as integer = 4) as integer">(
        abc::softLighting,
        tag("softLightingRB") |
            doc("Returns the effect code of a bevel whose fill is lit softly from one side, for any "
                "`raisedEffect` parameter. `direction`: the lit side, 8 top, 4 left, 2 bottom or 6 right; "
                "`raisedEffect`: the bevel's width, in pixels of the image when positive, in percent of the "
                "box's smaller side when negative."));
    // The defaults lie on both sides of 1, so a bar runs from darker than its own colour to
    // lighter.
    c.sharedMethod<"barLighting(startBrightness as double = 0.75, endBrightness as double = 1.5) as integer">(
        abc::barLighting,
        tag("barLightingRB") |
            doc("Returns the effect code that shades a bar from `startBrightness` at one side to "
                "`endBrightness` at the other, for any `raisedEffect` parameter. The brightnesses: 1 is the "
                "colour itself, less is darker, more lighter."));
    // The default orientation 5 is none of 8, 2, 4 and 6, so it falls under "any other code" and
    // follows the box: one of 200 by 50 pixels is lit along its width.
    c.sharedMethod<
        "cylinderEffect(orientation as integer = 5, ambientIntensity as double = 0.5, "
        "diffuseIntensity as double = 0.5, specularIntensity as double = 0.75, shininess as integer = 8) as integer">(
        abc::cylinderEffect,
        tag("cylinderEffectRB") |
            doc("Returns the effect code that lights a box or bar as a cylinder, for any `raisedEffect` "
                "parameter. `orientation`: 8 or 2 for an upright cylinder, 4 or 6 for a lying one, any other "
                "code along the box's longer side; the intensities: how strong the ambient, diffuse and "
                "specular light are; `shininess`: 1 to 32, the sharper the highlight the higher."));
    c.sharedMethod<"flatBorder(thickness as integer) as integer">(
        abc::flatBorder,
        tag("flatBorderrb") |
            doc("Returns the effect code of a flat border in the edge colour, for any `raisedEffect` "
                "parameter. `thickness`: pixels of the image, inside the box when positive and outside when "
                "negative."));
    // Has the parameters of cylinderEffect without the orientation, and the same defaults. Whoever
    // changes a default in one of the two should change it in the other, or calls without
    // arguments stop giving the same effect.
    c.sharedMethod<
        "phongLighting(ambientIntensity as double = 0.5, diffuseIntensity as double = 0.5, "
        "specularIntensity as double = 0.75, shininess as integer = 8) as integer">(
        abc::phongLighting,
        doc("Returns the effect code of cylinderEffect along the box's longer side. The intensities: how "
            "strong the ambient, diffuse and specular light are; `shininess`: 1 to 32."));
}

// Two kinds of results are declared here: single integers that stand for a colour, and integer
// arrays with the stops of a gradient or the entries of a palette.
void declareColors(Builder& c) {
    // With 4 bits for a channel, only colours whose channels repeat one hexadecimal digit are kept
    // exactly. The base colours of gold and silver, &hFFEE44 and &hDDDDDD, are of that kind; a
    // channel such as &hE7 is not.
    c.sharedMethod<"metalColor(c as integer, angle as integer = 90) as integer">(
        abc::metalColor,
        tag("metalColorRB") |
            doc("Returns a colour that shines like metal of the colour `c`, which keeps 4 bits of each "
                "channel. `angle`: the direction of the shine in degrees, kept as 0, 45, 90 or 135."));
    c.sharedMethod<"goldColor(angle as integer = 90) as integer">(
        goldColor, tag("goldColorRB") |
                       doc("Returns the metal colour of gold (metalColor of &hFFEE44). `angle`: the direction of the "
                           "shine in degrees, kept as 0, 45, 90 or 135."));
    c.sharedMethod<"silverColor(angle as integer = 90) as integer">(
        silverColor,
        tag("silverColorRB") |
            doc("Returns the metal colour of silver (metalColor of &hDDDDDD). `angle`: the direction of the "
                "shine in degrees, kept as 0, 45, 90 or 135."));
    c.sharedMethod<"brushedMetalColor(c as integer, texture as integer = 2, angle as integer = 90) as integer">(
        abc::brushedMetalColor,
        doc("Returns a metal colour (as metalColor) with the texture of brushed metal. `texture`: its "
            "strength, 1 to 3, 0 for none; `angle`: the direction of the shine in degrees, kept as 0, "
            "45, 90 or 135."));
    c.sharedMethod<"brushedSilverColor(texture as integer = 2, angle as integer = 90) as integer">(
        abc::brushedSilverColor,
        doc("Returns the colour of brushed silver (brushedMetalColor of &hDDDDDD). `texture`: its "
            "strength, 1 to 3, 0 for none; `angle`: the direction of the shine in degrees."));
    c.sharedMethod<"brushedGoldColor(texture as integer = 2, angle as integer = 90) as integer">(
        abc::brushedGoldColor, doc("Returns the colour of brushed gold (brushedMetalColor of &hFFEE44). `texture`: its "
                                   "strength, 1 to 3, 0 for none; `angle`: the direction of the shine in degrees."));
    // The brackets at the end of the signature belong to the return type, an integer array; the
    // method itself takes no parameters.
    c.sharedMethod<"goldGradient as integer()">(
        entriesOf<kGoldGradient>,
        doc("Returns the stops of a gold gradient for the gradient colours: four pairs of a position (0, "
            "&h60, &hB0, &h100) and a colour."));
    c.sharedMethod<"silverGradient as integer()">(
        entriesOf<kSilverGradient>,
        doc("Returns the stops of a silver gradient for the gradient colours: four pairs of a position "
            "(0, &h60, &hB0, &h100) and a colour."));
    c.sharedMethod<"redMetalGradient as integer()">(
        entriesOf<kRedMetalGradient>,
        doc("Returns the stops of a red metal gradient for the gradient colours: four pairs of a "
            "position (0, &h60, &hB0, &h100) and a colour."));
    c.sharedMethod<"blueMetalGradient as integer()">(
        entriesOf<kBlueMetalGradient>,
        doc("Returns the stops of a blue metal gradient for the gradient colours: four pairs of a "
            "position (0, &h60, &hB0, &h100) and a colour."));
    c.sharedMethod<"greenMetalGradient as integer()">(
        entriesOf<kGreenMetalGradient>,
        doc("Returns the stops of a green metal gradient for the gradient colours: four pairs of a "
            "position (0, &h60, &hB0, &h100) and a colour."));
    c.sharedMethod<"defaultPalette as integer()">(
        entriesOf<kDefaultPalette>,
        doc("Returns the default palette: 40 colours (white background, black lines and text, five "
            "greys, then 32 data colours) and the end mark -1."));
    c.sharedMethod<"whiteOnBlackPalette as integer()">(
        entriesOf<kWhiteOnBlackPalette>,
        doc("Returns the white-on-black palette: 40 colours (black background, white lines and text, "
            "five greys, then 32 data colours) and the end mark -1."));
    // Keeps the order of the default palette, so a reference such as kPalette + 8 means the same
    // role in either.
    c.sharedMethod<"transparentPalette as integer()">(
        entriesOf<kTransparentPalette>,
        doc("Returns the default palette with half-transparent data colours: 40 colours and the end mark "
            "-1."));
    c.sharedMethod<"RGB(r as integer, g as integer, b as integer, a as integer = 0) as integer">(
        rgb, doc("Returns the colour &hAARRGGBB of the components. `a`: the transparency, 0 opaque and 255 "
                 "fully transparent; nothing is masked, so a component above 255 spills into its neighbour."));
    // The braces turn the host's colour into a HostInteger before the |, and reject a narrowing
    // conversion at compile time. &h336699 with an alpha of 128 gives &h80336699. As in rgb, alpha
    // is not masked.
    c.sharedMethod<"ColorToInteger(c as color, alpha as integer = 0) as integer">(
        [](HostColor color, HostInteger alpha) { return alpha << 24 | HostInteger{color}; },
        doc("Returns a Color as a colour integer. `alpha`: the transparency put into the top byte, 0 "
            "opaque and 255 fully transparent."));
}

// Each of these methods packs a shape and its measures into a single integer, so the measures are
// kept only in coarse steps or within limits.
void declareShapes(Builder& c) {
    c.sharedMethod<"CrossShape(width as double = 0.5) as integer">(
        abc::CrossShape,
        doc("Returns the shape code of an upright cross (a +), for a data symbol. `width`: the width of "
            "its bars as a part of the symbol's size, 0 to 1."));
    c.sharedMethod<"Cross2Shape(width as double = 0.5) as integer">(
        abc::Cross2Shape,
        doc("Returns the shape code of a diagonal cross (an X), for a data symbol. `width`: the width of "
            "its bars as a part of the symbol's size, 0 to 1."));
    // This method, Polygon2Shape and StarShape run the same code and differ only in the shape
    // number in the low 12 bits; the count, named `slide` in the signature, lies in the same place
    // in all three.
    c.sharedMethod<"PolygonShape(slide as integer) as integer">(
        shapeWithSides<kPolygonShape>,
        doc("Returns the shape code of a regular polygon with a corner at the top, for a data symbol. "
            "`slide`: its number of sides, up to 100; fewer than 3 give a circle."));
    c.sharedMethod<"Polygon2Shape(slide as integer) as integer">(
        shapeWithSides<kPolygon2Shape>,
        doc("Returns the shape code of a regular polygon with an edge at the top, for a data symbol. "
            "`slide`: its number of sides, up to 100; fewer than 3 give a circle."));
    c.sharedMethod<"StarShape(slide as integer) as integer">(
        shapeWithSides<kStarShape>,
        doc("Returns the shape code of a star, for a data symbol. `slide`: its number of points, up to "
            "100; fewer than 3 give a circle."));
    // The steps decide which values survive: 90 degrees is 15 steps of 6 and is kept exactly,
    // while 45 lies between 42 and 48. The default ratios 1 and 0.5 are 50 and 25 steps of 0.02,
    // so they are exact.
    c.sharedMethod<
        "ArrowShape(angle as double = 0.0, widthRatio as double = 1, stemWidthRatio as double = 0.5, "
        "stemLengthRatio as double = 0.5) as integer">(
        abc::arrowShape,
        doc("Returns the shape code of an arrow, for a data symbol. `angle`: degrees clockwise from "
            "pointing up, kept in steps of 6; the ratios, 0 to 1 in steps of 0.02: `widthRatio` the "
            "head's width, `stemWidthRatio` and `stemLengthRatio` the stem's width and length, as parts "
            "of the symbol's size."));
    // 32767 is the largest number of 15 bits, so that both sizes fit into one 32-bit integer.
    c.sharedMethod<"xySize(x as Integer, y as Integer) as Integer">(
        abc::xySize,
        tag("rbxySize") | doc("Returns one size argument that holds a width `x` and a height `y`, for a data symbol's "
                              "size. `x`, `y`: pixels, 0 to 32767."));
}

// All these methods end in abc::encodeFilter, which takes a tag, a whole number and a fraction.
// The calendar filters and the regular spacing use the number as a step and the fraction as a
// margin.
void declareLabelFilters(Builder& c) {
    // Neither a step nor a margin applies to this filter, so both are given as 0; the tag says
    // everything.
    c.sharedMethod<"AllPassFilter as integer">(
        [] { return abc::encodeFilter(kAllPassTag, 0, 0); },
        doc("Returns the label filter that lets every label pass, for an axis's multi-format."));
    c.sharedMethod<"NonePassFilter as integer">(
        [] { return abc::encodeFilter(kNonePassTag, 0, 0); },
        doc("Returns the label filter that lets no label pass, for an axis's multi-format."));
    // The item's index travels in the argument that holds the step for the other filters; the tag
    // tells the reader of the code which of the two it is.
    c.sharedMethod<"SelectItemFilter(item as integer) as integer">(
        [](int item) { return abc::encodeFilter(kSelectItemTag, item, 0); },
        doc("Returns the label filter that lets only the label at index `item` pass, counted from 0, for "
            "an axis's multi-format."));
    // With a step of 3 and a margin of 2 the labels at index 2, 5, 8 and so on pass. The margin is
    // declared as an integer here, since it counts labels.
    c.sharedMethod<"RegularSpacingFilter(labelStep as integer = 1, initialMargin as integer = 0) as integer">(
        regularSpacingFilter,
        doc("Returns the label filter that lets every `labelStep`-th label pass, from the one at index "
            "`initialMargin` on, for an axis's multi-format."));
    // The default margin of 0.05 is 3 minutes of an hour: if the first label lies at 10:02 it
    // still counts as the start of the hour, at 10:04 it does not.
    c.sharedMethod<"StartOfHourFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfHourTag>,
        doc("Returns the label filter that lets the labels at the start of an hour pass, every "
            "`labelStep`-th of them, for an axis's multi-format. `initialMargin`: the part of an hour "
            "into it within which the first label still counts as a start."));
    // Here 0.05 is 1.2 hours, so a first label at 01:00 still counts and one at 02:00 does not.
    c.sharedMethod<"StartOfDayFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfDayTag>,
        doc("Returns the label filter that lets the labels at the start of a day pass, every "
            "`labelStep`-th of them, for an axis's multi-format. `initialMargin`: the part of a day into "
            "it within which the first label still counts as a start."));
    c.sharedMethod<"StartOfWeekFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfWeekTag>,
        doc("Returns the label filter that lets the labels at the start of a week pass, every "
            "`labelStep`-th of them, for an axis's multi-format. `initialMargin`: the part of a week "
            "into it within which the first label still counts as a start."));
    // The period is taken as 31 days whatever the month, so 0.05 is 1.55 days, also in February.
    c.sharedMethod<"StartOfMonthFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfMonthTag>,
        doc("Returns the label filter that lets the labels at the start of a month pass, every "
            "`labelStep`-th of them, for an axis's multi-format. `initialMargin`: the part of 31 days "
            "into the month within which the first label still counts as a start."));
    // 0.05 of 366 days is 18.3 days, so a first label on 10 January still counts as the start of
    // the year.
    c.sharedMethod<"StartOfYearFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfYearTag>,
        doc("Returns the label filter that lets the labels at the start of a year pass, every "
            "`labelStep`-th of them, for an axis's multi-format. `initialMargin`: the part of 366 days "
            "into the year within which the first label still counts as a start."));
    c.sharedMethod<"StartOfMinuteFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfMinuteTag>,
        doc("Returns the label filter that lets the labels at the start of a minute pass, every "
            "`labelStep`-th of them, for an axis's multi-format. `initialMargin`: the part of a minute "
            "into it within which the first label still counts as a start."));
    c.sharedMethod<"StartOfSecondFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfSecondTag>,
        doc("Returns the label filter that lets the labels at the start of a second pass, every "
            "`labelStep`-th of them, for an axis's multi-format."));
}

// Declares calculations with times and numbers, then methods without parameters that stand in for
// constants. Those return reserved values which the engine recognises by the number itself, so
// they have to be passed on without any rounding or arithmetic, except for kTickInc, which is
// meant to be multiplied.
void declareNumbers(Builder& c) {
    c.sharedMethod<
        "chartTime(year as integer, month as integer, day as integer, hour as integer = 0, minute as integer = 0, "
        "second as integer = 0) as double">(
        abc::chartTime,
        doc("Returns the chart time of a date and time: seconds since 0001-01-01 00:00:00, without time "
            "zone."));
    // The host tells the two chartTime methods apart by their parameters: the other one needs at
    // least year, month and day, so a single integer can only mean this one. For a clock set to
    // UTC, t = 0 gives 62135596800, the seconds from year 1 to 1970.
    c.sharedMethod<"chartTime(t as integer) as double">(
        abc::chartTime2,
        doc("Returns the chart time of the local clock at `t` seconds after 1970-01-01 00:00:00 UTC (a "
            "Unix time); a negative `t` counts as 0."));
    // 5 March 2024 gives 20240305. Such integers sort like the dates, but their difference is not
    // a number of days.
    c.sharedMethod<"getChartYMD(t as double) as integer">(
        abc::getChartYMD, doc("Returns the date of a chart time as the integer yyyymmdd."));
    c.sharedMethod<"getChartWeekDay(t as double) as integer">(
        abc::getChartWeekDay, doc("Returns the weekday of a chart time, 0 for Sunday to 6 for Saturday."));
    // For the values 10, 20, 30 a search for 25 gives 1.5, for 5 it gives 0 and for 40 it gives 2.
    // A real index is never negative, so -1 is free to mark the empty array.
    c.sharedMethod<"bSearch(values() as double, value as double) as double">(
        abc::bSearch, doc("Returns where `value` lies in the ascending `values`, as a fractional index (2.5 halfway "
                          "between the third and the fourth), limited to the array; -1 for an empty one."));
    // The degree is itself the regression type, so it is returned unchanged: 2 for a parabola, and
    // 1 is the same as kLinearRegression. It is not checked, so 0 and -1 give
    // kConstrainedLinearRegression and kExponentialRegression.
    c.sharedMethod<"PolynomialRegression(n as integer) as integer">(
        [](int degree) { return degree; },
        doc("Returns the regression type of a polynomial of degree `n`, for a trend layer's "
            "setRegressionType."));

    // The host's constants cannot hold these values.
    c.sharedMethod<"kNoValue as double">(
        [] { return NoValue; }, doc("Returns NoValue, 1.7E+308, which marks a missing value in any data array."));
    c.sharedMethod<"kLogTick as double">(
        [] { return 1.6e308; },
        doc("Returns 1.6E+308, the tick step of a logarithmic axis with ticks at 1, 2 and 5 of each "
            "decade."));
    c.sharedMethod<"kLinearTick as double">(
        [] { return 1.5e308; },
        doc("Returns 1.5E+308, the tick step of a logarithmic axis with a tick at every whole mantissa: "
            "1, 2, 3 to 10, 20, 30."));
    // An offset of half a major step is written as 0.5 * kTickInc = 5E+199; the huge factor keeps
    // it apart from ordinary offsets.
    c.sharedMethod<"kTickInc as double">(
        [] { return 1e200; },
        doc("Returns 1E+200: a tick or label offset of an axis given in multiples of it counts in major "
            "tick steps."));
    // This is kNoValue with the opposite sign, so the sign has to be kept or a minor tick turns
    // into a missing value.
    c.sharedMethod<"kMinorTickOnly as double">(
        [] { return -1.7e308; },
        doc("Returns -1.7E+308, which in a list of label values makes a minor tick without a label."));
    c.sharedMethod<"kMicroTickOnly as double">(
        [] { return -1.6e308; },
        doc("Returns -1.6E+308, which in a meter's list of label values makes a micro tick without a "
            "label."));
    c.sharedMethod<"kDataBound as double">(
        [] { return -1.7e-100; },
        doc("Returns -1.7E-100, which as a bound of a contour layer's scale stands for the bound of the "
            "data."));
    // The same number as kDataBound; the parameter that it is passed to decides which is meant. It
    // is practically 0 but not equal to it, so a gap of exactly 0 remains a different request.
    c.sharedMethod<"kTouchBar as double">([] { return -1.7e-100; },
                                          doc("Returns -1.7E-100, which as a bar gap lets the bars touch."));
}

// Declares what concerns the engine as a whole. The font path and the global resources are state
// of the whole program, so a change here reaches more than the caller's own chart.
void declareEngine(Builder& c) {
    c.sharedMethod<"getVersion as integer">(abc::getVersion,
                                            tag("getVersionRB") | doc("Returns the version of the chart engine."));
    c.sharedMethod<"getDescription as string">(
        abc::getDescription, tag("getDescriptionRB") | doc("Returns the name and description of the chart engine."));
    c.sharedMethod<"getCopyright as string">(
        abc::getCopyright, tag("getCopyrightRB") | doc("Returns the copyright notice of the chart engine."));
    c.sharedMethod<"GetPath(path as folderitem) as string">(
        [](Path path) { return path.value; },
        tag("rbGetPath") | doc("Returns the native path of the folder item; nil raises NilObjectException."));
    c.sharedMethod<"SetFontSearchPath(path as string)">(
        abc::setFontSearchPath,
        tag("rbChart_setFontSearchPathS") |
            doc("Sets the folders, separated by \";\", in which every chart of the program looks for font "
                "files. It counts only when set before the first text is drawn."));
    // The lambda's parameter type makes this the overload for a folder item; inside it the path is
    // converted to what the engine's function takes. Passed directly, that function would have the
    // string's signature of the overload above.
    c.sharedMethod<"SetFontSearchPath(path as folderitem)">(
        [](PathOrNil path) { abc::setFontSearchPath(path); },
        tag("rbChart_setFontSearchPathF") |
            doc("Sets the folder in which every chart of the program looks for font files. It counts only "
                "when set before the first text is drawn."));
    c.sharedMethod<
        "testFont(font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
        "angle as double, byref buffer as string) as boolean">(
        testFont,
        tag("rbtestFont") | doc("Looks the font up afresh and puts into `buffer` the log of every attempt, such as "
                                "\"Successfully opened \" and the file; returns whether the font opened: False for "
                                "one that opens nowhere, such as \"@/none\" when no resource has that id, or a file "
                                "that is found nowhere. `font`: a file name or an installed font's name; "
                                "`fontHeight`, `fontWidth`, `angle`: play no part."));
    c.sharedMethod<"ClearTypeMono(gamma as double = 0) as integer">(
        abc::ClearTypeMono, doc("Returns the text anti-alias code of sub-pixel text without colour fringes, for "
                                "setAntiAlias. `gamma`: 0 for the default."));
    c.sharedMethod<"ClearTypeColor(gamma as double = 0) as integer">(
        abc::ClearTypeColor,
        doc("Returns the text anti-alias code of sub-pixel text with colour fringes, for setAntiAlias. "
            "`gamma`: 0 for the default."));
    // Two host signatures share this lambda, since MemBlock receives a memory block as well as a
    // string. The null drawing area makes replaceGlobalResource clear the id in the table of
    // drawing areas.
    c.sharedMethod<"setResourceGlobal(id as string, data as MemoryBlock)",
                   "setResourceGlobal(id as string, data as string)">(
        [](const char* id, MemBlock data) { replaceGlobalResource(id, data, nullptr); },
        keepsResource | tag("setResourceMg, setResourceSg") |
            doc("Registers the bytes under `id` for every chart and drawing area of the program, so that a "
                "file name \"@/\" & `id` reads them; empty data removes the registration. The value is kept "
                "until the program ends."));
    // The counterpart for drawing areas: {} is an empty MemBlock, which removes bytes registered
    // earlier under the same id.
    c.sharedMethod<"setResourceGlobal(id as string, DrawArea as QlpDrawAreaXRV)">(
        [](const char* id, abc::DrawArea* area) { replaceGlobalResource(id, {}, area); },
        keepsResource | tag("setResourceDg") |
            doc("Registers the drawing area under `id` for every chart and drawing area of the program, so "
                "that an image name \"@/\" & `id` shows it; nil removes the registration. The value is kept "
                "until the program ends."));
}

// Fills the builder group by group. Each helper adds its own members and returns nothing, so a new
// helper has to be called here for its members to reach the host class.
void declare(Builder& c) {
    declareProperties(c);
    declareEffects(c);
    declareColors(c);
    declareShapes(c);
    declareLabelFilters(c);
    declareNumbers(c);
    declareEngine(c);
}

// Hands declare over as a function under the same two names as the table of constants, so both
// describe one host class.
const HostClass kClass("QlpBaseChartXRV", "basechart", declare);

}  // namespace
}  // namespace qlx::plugin

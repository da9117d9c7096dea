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

constexpr Gradient metalGradient(int rim, int highlight, int sheen) {
    return {0, rim, 0x60, highlight, 0xB0, sheen, 0x100, rim};
}

constexpr Gradient kGoldGradient = metalGradient(0xFFE743, 0xFFFFE0, 0xFFF0B0);
constexpr Gradient kSilverGradient = metalGradient(0xC8C8C8, 0xF8F8F8, 0xE0E0E0);
constexpr Gradient kRedMetalGradient = metalGradient(0xE09898, 0xFFF0F0, 0xF0D8D8);
constexpr Gradient kBlueMetalGradient = metalGradient(0x9898E0, 0xF0F0FF, 0xD8D8F0);
constexpr Gradient kGreenMetalGradient = metalGradient(0x98E098, 0xF0FFF0, 0xD8F0D8);

template <const auto& Table>
IntArray entriesOf() {
    return Table;
}

/// Nothing is masked: a component above 255 spills into its neighbour.
HostInteger rgb(HostInteger red, HostInteger green, HostInteger blue, HostInteger alpha) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

template <ShapeNumber Shape>
int shapeWithSides(int sides) {
    constexpr int kMaxSides = 100;
    return std::clamp(sides, 0, kMaxSides) << 12 | Shape;
}

template <LabelFilterTag Tag>
int calendarFilter(int labelStep, double initialMargin) {
    return abc::encodeFilter(Tag, labelStep, initialMargin);
}

/// The margin is a number of labels, which goes into the code's margin field as it is.
int regularSpacingFilter(int labelStep, int initialMargin) {
    constexpr double kFullMargin = 4095;
    return abc::encodeFilter(kRegularSpacingTag, labelStep, initialMargin / kFullMargin);
}

bool testFont(const char* font, int fontIndex, FontSize height, FontSize width, double angle, TextOut report) {
    std::array<char, 4096> buffer{};
    const bool found = abc::testFont(font, fontIndex, height, width, angle, buffer.data());
    report.set(buffer.data());
    return found;
}

/// Fills both of the engine's tables, so that neither goes on referring to the former value of the id.
void replaceGlobalResource(const char* id, MemBlock data, abc::DrawArea* area) {
    abc::setResourceGlobal(id, data);
    abc::setResourceGlobal(id, area);
}

void declareProperties(Builder& c) {
    c.sharedProperty<"ScaleFactor as Double">(
        [] {
            DebugTrace("result", scaleFactor());
            return scaleFactor();
        },
        [](double factor) {
            DebugTrace("value", factor);
            setScaleFactor(factor);
        },
        tag("getScaleFactor, setScaleFactor"));
    c.sharedProperty<"Debugging as Boolean">([] { return Debugging; }, [](bool on) { Debugging = on; }, hidden);
}

void declareEffects(Builder& c) {
    c.sharedMethod<
        "glassEffect(glareSize as integer = 3, glareDirection as integer = 8, raisedEffect as integer = 5) as integer">(
        abc::glassEffect, tag("glassEffectRB"));
    c.sharedMethod<"softLighting(direction as integer = 8, raisedEffect as integer = 4) as integer">(
        abc::softLighting, tag("softLightingRB"));
    c.sharedMethod<"barLighting(startBrightness as double = 0.75, endBrightness as double = 1.5) as integer">(
        abc::barLighting, tag("barLightingRB"));
    c.sharedMethod<
        "cylinderEffect(orientation as integer = 5, ambientIntensity as double = 0.5, "
        "diffuseIntensity as double = 0.5, specularIntensity as double = 0.75, shininess as integer = 8) as integer">(
        abc::cylinderEffect, tag("cylinderEffectRB"));
    c.sharedMethod<"flatBorder(thickness as integer) as integer">(abc::flatBorder, tag("flatBorderrb"));
    c.sharedMethod<
        "phongLighting(ambientIntensity as double = 0.5, diffuseIntensity as double = 0.5, "
        "specularIntensity as double = 0.75, shininess as integer = 8) as integer">(abc::phongLighting);
}

void declareColors(Builder& c) {
    c.sharedMethod<"metalColor(c as integer, angle as integer = 90) as integer">(abc::metalColor, tag("metalColorRB"));
    c.sharedMethod<"goldColor(angle as integer = 90) as integer">(goldColor, tag("goldColorRB"));
    c.sharedMethod<"silverColor(angle as integer = 90) as integer">(silverColor, tag("silverColorRB"));
    c.sharedMethod<"brushedMetalColor(c as integer, texture as integer = 2, angle as integer = 90) as integer">(
        abc::brushedMetalColor);
    c.sharedMethod<"brushedSilverColor(texture as integer = 2, angle as integer = 90) as integer">(
        abc::brushedSilverColor);
    c.sharedMethod<"brushedGoldColor(texture as integer = 2, angle as integer = 90) as integer">(abc::brushedGoldColor);
    c.sharedMethod<"goldGradient as integer()">(entriesOf<kGoldGradient>);
    c.sharedMethod<"silverGradient as integer()">(entriesOf<kSilverGradient>);
    c.sharedMethod<"redMetalGradient as integer()">(entriesOf<kRedMetalGradient>);
    c.sharedMethod<"blueMetalGradient as integer()">(entriesOf<kBlueMetalGradient>);
    c.sharedMethod<"greenMetalGradient as integer()">(entriesOf<kGreenMetalGradient>);
    c.sharedMethod<"defaultPalette as integer()">(entriesOf<kDefaultPalette>);
    c.sharedMethod<"whiteOnBlackPalette as integer()">(entriesOf<kWhiteOnBlackPalette>);
    c.sharedMethod<"transparentPalette as integer()">(entriesOf<kTransparentPalette>);
    c.sharedMethod<"RGB(r as integer, g as integer, b as integer, a as integer = 0) as integer">(rgb);
    c.sharedMethod<"ColorToInteger(c as color, alpha as integer = 0) as integer">(
        [](HostColor color, HostInteger alpha) { return alpha << 24 | HostInteger{color}; });
}

void declareShapes(Builder& c) {
    c.sharedMethod<"CrossShape(width as double = 0.5) as integer">(abc::CrossShape);
    c.sharedMethod<"Cross2Shape(width as double = 0.5) as integer">(abc::Cross2Shape);
    c.sharedMethod<"PolygonShape(slide as integer) as integer">(shapeWithSides<kPolygonShape>);
    c.sharedMethod<"Polygon2Shape(slide as integer) as integer">(shapeWithSides<kPolygon2Shape>);
    c.sharedMethod<"StarShape(slide as integer) as integer">(shapeWithSides<kStarShape>);
    c.sharedMethod<
        "ArrowShape(angle as double = 0.0, widthRatio as double = 1, stemWidthRatio as double = 0.5, "
        "stemLengthRatio as double = 0.5) as integer">(abc::arrowShape);
    c.sharedMethod<"xySize(x as Integer, y as Integer) as Integer">(abc::xySize, tag("rbxySize"));
}

void declareLabelFilters(Builder& c) {
    c.sharedMethod<"AllPassFilter as integer">([] { return abc::encodeFilter(kAllPassTag, 0, 0); });
    c.sharedMethod<"NonePassFilter as integer">([] { return abc::encodeFilter(kNonePassTag, 0, 0); });
    c.sharedMethod<"SelectItemFilter(item as integer) as integer">(
        [](int item) { return abc::encodeFilter(kSelectItemTag, item, 0); });
    c.sharedMethod<"RegularSpacingFilter(labelStep as integer = 1, initialMargin as integer = 0) as integer">(
        regularSpacingFilter);
    c.sharedMethod<"StartOfHourFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfHourTag>);
    c.sharedMethod<"StartOfDayFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfDayTag>);
    c.sharedMethod<"StartOfWeekFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfWeekTag>);
    c.sharedMethod<"StartOfMonthFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfMonthTag>);
    c.sharedMethod<"StartOfYearFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfYearTag>);
    c.sharedMethod<"StartOfMinuteFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfMinuteTag>);
    c.sharedMethod<"StartOfSecondFilter(labelStep as integer = 1, initialMargin as double = 0.05) as integer">(
        calendarFilter<kStartOfSecondTag>);
}

void declareNumbers(Builder& c) {
    c.sharedMethod<
        "chartTime(year as integer, month as integer, day as integer, hour as integer = 0, minute as integer = 0, "
        "second as integer = 0) as double">(abc::chartTime);
    c.sharedMethod<"chartTime(t as integer) as double">(abc::chartTime2);
    c.sharedMethod<"getChartYMD(t as double) as integer">(abc::getChartYMD);
    c.sharedMethod<"getChartWeekDay(t as double) as integer">(abc::getChartWeekDay);
    c.sharedMethod<"bSearch(values() as double, value as double) as double">(abc::bSearch);
    c.sharedMethod<"PolynomialRegression(n as integer) as integer">([](int degree) { return degree; });

    // The host's constants cannot hold these values.
    c.sharedMethod<"kNoValue as double">([] { return NoValue; });
    c.sharedMethod<"kLogTick as double">([] { return 1.6e308; });
    c.sharedMethod<"kLinearTick as double">([] { return 1.5e308; });
    c.sharedMethod<"kTickInc as double">([] { return 1e200; });
    c.sharedMethod<"kMinorTickOnly as double">([] { return -1.7e308; });
    c.sharedMethod<"kMicroTickOnly as double">([] { return -1.6e308; });
    c.sharedMethod<"kDataBound as double">([] { return -1.7e-100; });
    c.sharedMethod<"kTouchBar as double">([] { return -1.7e-100; });
}

void declareEngine(Builder& c) {
    c.sharedMethod<"getVersion as integer">(abc::getVersion, tag("getVersionRB"));
    c.sharedMethod<"getDescription as string">(abc::getDescription, tag("getDescriptionRB"));
    c.sharedMethod<"getCopyright as string">(abc::getCopyright, tag("getCopyrightRB"));
    c.sharedMethod<"GetPath(path as folderitem) as string">([](Path path) { return path.value; }, tag("rbGetPath"));
    c.sharedMethod<"SetFontSearchPath(path as string)">(abc::setFontSearchPath, tag("rbChart_setFontSearchPathS"));
    c.sharedMethod<"SetFontSearchPath(path as folderitem)">([](PathOrNil path) { abc::setFontSearchPath(path); },
                                                            tag("rbChart_setFontSearchPathF"));
    c.sharedMethod<
        "testFont(font as string, fontIndex as integer, fontHeight as double, fontWidth as double, "
        "angle as double, byref buffer as string) as boolean">(testFont, tag("rbtestFont"));
    c.sharedMethod<"ClearTypeMono(gamma as double = 0) as integer">(abc::ClearTypeMono);
    c.sharedMethod<"ClearTypeColor(gamma as double = 0) as integer">(abc::ClearTypeColor);
    c.sharedMethod<"setResourceGlobal(id as string, data as MemoryBlock)",
                   "setResourceGlobal(id as string, data as string)">(
        [](const char* id, MemBlock data) { replaceGlobalResource(id, data, nullptr); },
        keepsResource | tag("setResourceMg, setResourceSg"));
    c.sharedMethod<"setResourceGlobal(id as string, DrawArea as QlpDrawAreaXRV)">(
        [](const char* id, abc::DrawArea* area) { replaceGlobalResource(id, {}, area); },
        keepsResource | tag("setResourceDg"));
}

void declare(Builder& c) {
    declareProperties(c);
    declareEffects(c);
    declareColors(c);
    declareShapes(c);
    declareLabelFilters(c);
    declareNumbers(c);
    declareEngine(c);
}

const HostClass kClass("QlpBaseChartXRV", "basechart", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpAngularMeterXRV: a round dial with rings, zones, a cap, a glare and shaped pointers.
#include "abc/angular_meter.h"

#include "abc/meter_pointer.h"
#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::AngularMeter;
using Builder = ClassBuilder<AngularMeter, abc::BaseMeter>;

std::unique_ptr<AngularMeter> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    return std::make_unique<AngularMeter>(width, height, bgColor, edgeColor, raisedEffect);
}

void declareFace(Builder& c) {
    c.method<"setMeter(cx as integer, cy as integer, radius as integer, startAngle as double, endAngle as double)">(
        with<Pixels, Pixels, Pixels, double, double>(&AngularMeter::setMeter),
        doc("Places the dial's centre at (`cx`, `cy`) and its scale arc at `radius` pixels from it, the lower "
            "limit at `startAngle` and the upper at `endAngle`: degrees, 0 up, clockwise, -90 and 90 at first; a "
            "span of 360 closes the circle."));
    c.method<"addRing(startRadius as integer, endRadius as integer, fillColor as integer, edgeColor as integer = -1)",
             "addRing(startRadius as integer, endRadius as integer, fillColor as color, edgeColor as color)">(
        &AngularMeter::addRing,
        doc("Adds a ring about the dial's centre between the two radii, pixels not scaled by ScaleFactor. "
            "`edgeColor`: -1 for the fill colour."));
    c.method<
        "addRingSector(startRadius as integer, endRadius as integer, a1 as double, a2 as double, fillColor as "
        "integer, edgeColor as integer = -1)",
        "addRingSector(startRadius as integer, endRadius as integer, a1 as double, a2 as double, fillColor as color, "
        "edgeColor as color)">(
        &AngularMeter::addRingSector,
        doc("Adds the part of a ring about the dial's centre between the two radii, pixels not scaled by "
            "ScaleFactor, from `a1` to `a2`, degrees, 0 up, clockwise. `edgeColor`: -1 for the fill colour."));
    c.method<
        "addZone(startValue as double, endValue as double, startRadius as integer, endRadius as integer, fillColor "
        "as integer, edgeColor as integer = -1)",
        "addZone(startValue as double, endValue as double, startRadius as integer, endRadius as integer, fillColor "
        "as color, edgeColor as color)">(
        with<double, double, Pixels, Pixels, int, int>(&AngularMeter::addZone),
        doc("Colours the part of the dial between two values and two radii in pixels. `edgeColor`: -1 for the fill "
            "colour."));
    c.method<"addZone(startValue as double, endValue as double, fillColor as integer, edgeColor as integer = -1)",
             "addZone(startValue as double, endValue as double, fillColor as color, edgeColor as color)">(
        with<double, double, int, int>(&AngularMeter::addZone),
        tag("addZone2") |
            doc("Colours the part of the tick band, from the scale arc to the major ticks' ends as they are now, "
                "between two values. `edgeColor`: -1 for the fill colour."));
    c.method<
        "addScaleBackground(bgRadius as integer, fillColor as integer|color, edgeWidth as integer, "
        "edgeColor as integer|color, scaleRadius as integer, startAngle as double, endAngle as double)">(
        &AngularMeter::addScaleBackground,
        tag("addScaleBackground6, addScaleBackgroundC6") |
            doc("Adds a background round the scale from `startAngle` to `endAngle` (degrees, 0 up, clockwise): a "
                "circular segment whose arc of `bgRadius` and chord keep one margin from the scale arc of "
                "`scaleRadius`. Radii and `edgeWidth` are pixels not scaled by ScaleFactor; `scaleRadius` "
                "-2147483647 is the dial radius."));
    c.method<
        "addScaleBackground(bgRadius as integer, fillColor as integer, edgeWidth as integer = 0, edgeColor as "
        "integer = -1, scaleRadius as integer = -2147483647)",
        "addScaleBackground(bgRadius as integer, fillColor as color, edgeWidth as integer = 0, edgeColor as color = "
        "&cFFFFFFFF, scaleRadius as integer = -2147483647)">(
        [](AngularMeter& meter, int bgRadius, int fill, int edgeWidth, int edge, int scaleRadius) {
            meter.addScaleBackground(bgRadius, fill, edgeWidth, edge, scaleRadius, NoValue, NoValue);
        },
        tag("addScaleBackground4, addScaleBackgroundC4") |
            doc("Adds a background round the whole scale: a circular segment whose arc of `bgRadius` and chord "
                "keep one margin from the scale arc of `scaleRadius`. Radii and `edgeWidth` are pixels not scaled "
                "by ScaleFactor; `scaleRadius` -2147483647 is the dial radius; `edgeColor`: -1 for the fill "
                "colour."));
}

void declareCap(Builder& c) {
    c.method<"setCap(radius as integer, fillColor as integer, edgeColor as integer = &hffff0001)",
             "setCap(radius as integer, fillColor as color, edgeColor as color)">(
        &AngularMeter::setCap,
        doc("Sets the cap over the pointers' bases: a disc of `radius` pixels, not scaled by ScaleFactor, filled "
            "with `fillColor` and edged in `edgeColor`, the palette's line colour by default."));
    c.method<
        "setCap2(backcolor as Integer = &h888888, frontColor as Integer = &h000000, frontEdgeColor as Integer = "
        "&h888888)",
        "setCap2(backcolor as Color = &c888888, frontColor as Color = &c000000, frontEdgeColor as Color = "
        "&c888888)">(
        [](AngularMeter& m, int back, int front, int edge) {
            m.setCap2(back, front, edge, NoValue, NoValue, NoValue, NoValue);
        },
        tag("setCap2I3, setCap2C3") |
            doc("Sets a cap of two discs sized by the dial: a back disc of `backcolor` under the scale and a front "
                "disc of `frontColor` edged in `frontEdgeColor` over the pointers' bases, shaded from the upper "
                "left to the lower right. The back disc has 0.15 and the front 0.11 of the dial radius, its edge "
                "0.01; the lower right has 0.2 of the brightness."));
    c.method<
        "setCap2(backcolor as Integer|Color, frontColor as Integer|Color, frontEdgeColor as Integer|Color, "
        "lightingRatio as double)">(
        [](AngularMeter& m, int back, int front, int edge, double lighting) {
            m.setCap2(back, front, edge, lighting, NoValue, NoValue, NoValue);
        },
        tag("setCap2I4, setCap2C4") |
            doc("Sets a cap of two discs sized by the dial: a back disc of `backcolor` under the scale and a front "
                "disc of `frontColor` edged in `frontEdgeColor` over the pointers' bases, shaded from the upper "
                "left to the lower right. `lightingRatio`: the brightness at the lower right, 1 for none; the back "
                "disc has 0.15 and the front 0.11 of the dial radius."));
    c.method<
        "setCap2(backcolor as Integer|Color, frontColor as Integer|Color, frontEdgeColor as Integer|Color, "
        "lightingRatio as double, backRadiusRatio as double)">(
        [](AngularMeter& m, int back, int front, int edge, double lighting, double backRatio) {
            m.setCap2(back, front, edge, lighting, backRatio, NoValue, NoValue);
        },
        tag("setCap2I5, setCap2C5") |
            doc("Sets a cap of two discs sized by the dial: a back disc of `backcolor` under the scale and a front "
                "disc of `frontColor` edged in `frontEdgeColor` over the pointers' bases, shaded from the upper "
                "left to the lower right. `lightingRatio`: the brightness at the lower right; `backRadiusRatio`: "
                "the back disc's radius, a fraction of the dial radius (0.15 by default)."));
    c.method<
        "setCap2(backcolor as Integer|Color, frontColor as Integer|Color, frontEdgeColor as Integer|Color, "
        "lightingRatio as double, backRadiusRatio as double, frontRadiusRatio as double)">(
        [](AngularMeter& m, int back, int front, int edge, double lighting, double backRatio, double frontRatio) {
            m.setCap2(back, front, edge, lighting, backRatio, frontRatio, NoValue);
        },
        tag("setCap2I6, setCap2C6") |
            doc("Sets a cap of two discs sized by the dial: a back disc of `backcolor` under the scale and a front "
                "disc of `frontColor` edged in `frontEdgeColor` over the pointers' bases, shaded from the upper "
                "left to the lower right. `lightingRatio`: the brightness at the lower right; `backRadiusRatio`, "
                "`frontRadiusRatio`: the discs' radii as fractions of the dial radius (0.15 and 0.11 by default)."));
    c.method<
        "setCap2(backcolor as Integer|Color, frontColor as Integer|Color, frontEdgeColor as Integer|Color, "
        "lightingRatio as double, backRadiusRatio as double, frontRadiusRatio as double, "
        "frontEdgeWidthRatio as double)">(
        &AngularMeter::setCap2,
        tag("setCap2I7, setCap2C7") |
            doc("Sets a cap of two discs sized by the dial: a back disc of `backcolor` under the scale and a front "
                "disc of `frontColor` edged in `frontEdgeColor` over the pointers' bases, shaded from the upper "
                "left to the lower right. `lightingRatio`: the brightness at the lower right; the radii and the "
                "front edge's width are fractions of the dial radius (0.15, 0.11 and 0.01 by default)."));
    c.method<"addGlare">(
        [](AngularMeter& m) { m.addGlare(NoValue, 135, 0, NoValue, 0.13); },
        tag("addGlare0") |
            doc("Adds a glare over the dial: a white crescent, 13 per cent opaque, along the top 135 degrees of "
                "the dial."));
    c.method<"addGlare(radius as double, span as double = 135, rotate as double = 0.0)">(
        [](AngularMeter& m, double radius, double span, double rotate) {
            m.addGlare(radius, span, rotate, NoValue, 0.13);
        },
        tag("addGlare3") |
            doc("Adds a white glare, 13 per cent opaque, between the arc of `radius` over `span` degrees about the "
                "direction `rotate` (degrees, 0 up, clockwise) and a flatter arc inside it. `radius`: pixels not "
                "scaled by ScaleFactor, a negative one for the dial's; a `span` of 0 removes the glare."));
    c.method<
        "addGlare(radius as double, span as double, rotate as double, glareRadius as double, intensity as double = "
        "0.13)">(
        &AngularMeter::addGlare,
        tag("addGlare5") |
            doc("Adds a white glare between the arc of `radius` over `span` degrees about the direction `rotate` "
                "(degrees, 0 up, clockwise) and an arc of `glareRadius` inside it, which bends the other way for a "
                "negative span. Radii: pixels not scaled by ScaleFactor; `radius` negative for the dial's, "
                "`glareRadius` negative for 1.5 times `radius`; `intensity`: 0 to 1; a `span` of 0 removes the "
                "glare."));
    c.method<"relativeRadialGradient(gradient() as double, radius as double = -1.0) as Integer">(
        &AngularMeter::relativeRadialGradient,
        doc("Returns a dynamic colour that runs out from the dial's centre: `gradient`, position and colour pairs "
            "whose positions are fractions of `radius` (pixels not scaled by ScaleFactor, -1 for the dial's)."));
    c.method<"relativeLinearGradient(gradient() as double, angle as double = 0.0, radius as double = -1.0) as Integer">(
        &AngularMeter::relativeLinearGradient,
        doc("Returns a dynamic colour that runs from the dial's centre towards `angle` (degrees, 0 up, clockwise): "
            "`gradient`, position and colour pairs whose positions are fractions of `radius` (pixels not scaled by "
            "ScaleFactor, -1 for the dial's)."));
}

void declarePointers(Builder& c) {
    c.method<
        "addPointer(value as double, fillColor as integer, edgeColor as integer = -1, pointerType as integer = 6) as "
        "QlpMeterPointerXRV",
        "addPointer(value as double, fillColor as color, edgeColor as color = &cFFFFFFFF, pointerType as integer = 6) "
        "as QlpMeterPointerXRV">(
        [](AngularMeter& m, double value, int fill, int edge, int type) {
            return m.addPointer(value, fill, edge, type, NoValue, NoValue, NoValue);
        },
        tag("addPointer2I4, addPointer2C4") |
            doc("Adds a pointer at `value` and returns it; the first one gives the dial a cap when it has none. "
                "`edgeColor`: -1 for the fill colour; `pointerType`: QlpBaseChartXRV.kDiamondPointer, "
                "kTriangularPointer, kArrowPointer, kArrowPointer2, kLinePointer, kPencilPointer, "
                "kTriangularPointer2 or kLinePointer2 (the default), running from -0.15 to 0.95 of the radius for "
                "the last two and 0 to 1 for the others."));
    c.method<
        "addPointer(value as double, fillColor as integer|color, edgeColor as integer|color, pointerType as integer, "
        "startOffset as double) as QlpMeterPointerXRV">(
        [](AngularMeter& m, double value, int fill, int edge, int type, double start) {
            return m.addPointer(value, fill, edge, type, start, NoValue, NoValue);
        },
        tag("addPointer2I5, addPointer2C5") |
            doc("Adds a pointer at `value` as the addPointer with four arguments does, starting at `startOffset` "
                "of the dial radius from the centre; it ends at 1 of it for the types up to kPencilPointer and at "
                "0.95 for the others."));
    c.method<
        "addPointer(value as double, fillColor as integer|color, edgeColor as integer|color, pointerType as integer, "
        "startOffset as double, endOffset as double) as QlpMeterPointerXRV">(
        [](AngularMeter& m, double value, int fill, int edge, int type, double start, double end) {
            return m.addPointer(value, fill, edge, type, start, end, NoValue);
        },
        tag("addPointer2I6, addPointer2C6") |
            doc("Adds a pointer at `value` as the addPointer with four arguments does, running from `startOffset` "
                "to `endOffset` of the dial radius, counted from the centre."));
    c.method<
        "addPointer(value as double, fillColor as integer|color, edgeColor as integer|color, pointerType as integer, "
        "startOffset as double, endOffset as double, widthRatio as double) as QlpMeterPointerXRV">(
        with<double, int, int, int, double, double, double>(&AngularMeter::addPointer),
        tag("addPointer2I7, addPointer2C7") |
            doc("Adds a pointer at `value` as the addPointer with four arguments does, running from `startOffset` "
                "to `endOffset` of the dial radius, counted from the centre, its width multiplied by `widthRatio`."));
}

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as integer = &hffff0000, edgeColor as integer = "
        "&hff000000, raisedEffect as integer = 0)">(
        create, tag("AngularMeterConstructor") |
                    doc("Creates an angular meter `width` x `height` pixels large. `bgColor`: the palette's "
                        "background colour by default; `edgeColor`: none by default; `raisedEffect`: an effect "
                        "code for its edge, 0 for none."));
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as "
        "integer = 0)">(create,
                        tag("AngularMeterConstructor") | registeredLast |
                            doc("Creates an angular meter `width` x `height` pixels large. `bgColor`: the palette's "
                                "background colour by default; `edgeColor`: none by default; `raisedEffect`: an effect "
                                "code for its edge, 0 for none."));
    // The pointers first: of the two members that old hosts cannot declare, addPointer stands before
    // addScaleBackground.
    declarePointers(c);
    declareFace(c);
    declareCap(c);
}

const HostClass kClass("QlpAngularMeterXRV", "angularmeter", declare);

}  // namespace
}  // namespace qlx::plugin

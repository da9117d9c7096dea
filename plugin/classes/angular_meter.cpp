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
        with<Pixels, Pixels, Pixels, double, double>(&AngularMeter::setMeter));
    c.method<"addRing(startRadius as integer, endRadius as integer, fillColor as integer, edgeColor as integer = -1)",
             "addRing(startRadius as integer, endRadius as integer, fillColor as color, edgeColor as color)">(
        &AngularMeter::addRing);
    c.method<
        "addRingSector(startRadius as integer, endRadius as integer, a1 as double, a2 as double, fillColor as "
        "integer, edgeColor as integer = -1)",
        "addRingSector(startRadius as integer, endRadius as integer, a1 as double, a2 as double, fillColor as color, "
        "edgeColor as color)">(&AngularMeter::addRingSector);
    c.method<
        "addZone(startValue as double, endValue as double, startRadius as integer, endRadius as integer, fillColor "
        "as integer, edgeColor as integer = -1)",
        "addZone(startValue as double, endValue as double, startRadius as integer, endRadius as integer, fillColor "
        "as color, edgeColor as color)">(with<double, double, Pixels, Pixels, int, int>(&AngularMeter::addZone));
    c.method<"addZone(startValue as double, endValue as double, fillColor as integer, edgeColor as integer = -1)",
             "addZone(startValue as double, endValue as double, fillColor as color, edgeColor as color)">(
        with<double, double, int, int>(&AngularMeter::addZone), tag("addZone2"));
    c.method<
        "addScaleBackground(bgRadius as integer, fillColor as integer|color, edgeWidth as integer, "
        "edgeColor as integer|color, scaleRadius as integer, startAngle as double, endAngle as double)">(
        &AngularMeter::addScaleBackground, tag("addScaleBackground6, addScaleBackgroundC6"));
    c.method<
        "addScaleBackground(bgRadius as integer, fillColor as integer, edgeWidth as integer = 0, edgeColor as "
        "integer = -1, scaleRadius as integer = -2147483647)",
        "addScaleBackground(bgRadius as integer, fillColor as color, edgeWidth as integer = 0, edgeColor as color = "
        "&cFFFFFFFF, scaleRadius as integer = -2147483647)">(
        [](AngularMeter& meter, int bgRadius, int fill, int edgeWidth, int edge, int scaleRadius) {
            meter.addScaleBackground(bgRadius, fill, edgeWidth, edge, scaleRadius, NoValue, NoValue);
        },
        tag("addScaleBackground4, addScaleBackgroundC4"));
}

void declareCap(Builder& c) {
    c.method<"setCap(radius as integer, fillColor as integer, edgeColor as integer = &hffff0001)",
             "setCap(radius as integer, fillColor as color, edgeColor as color)">(&AngularMeter::setCap);
    c.method<
        "setCap2(backcolor as Integer = &h888888, frontColor as Integer = &h000000, frontEdgeColor as Integer = "
        "&h888888)",
        "setCap2(backcolor as Color = &c888888, frontColor as Color = &c000000, frontEdgeColor as Color = "
        "&c888888)">([](AngularMeter& m, int back, int front,
                        int edge) { m.setCap2(back, front, edge, NoValue, NoValue, NoValue, NoValue); },
                     tag("setCap2I3, setCap2C3"));
    c.method<
        "setCap2(backcolor as Integer|Color, frontColor as Integer|Color, frontEdgeColor as Integer|Color, "
        "lightingRatio as double)">(
        [](AngularMeter& m, int back, int front, int edge, double lighting) {
            m.setCap2(back, front, edge, lighting, NoValue, NoValue, NoValue);
        },
        tag("setCap2I4, setCap2C4"));
    c.method<
        "setCap2(backcolor as Integer|Color, frontColor as Integer|Color, frontEdgeColor as Integer|Color, "
        "lightingRatio as double, backRadiusRatio as double)">(
        [](AngularMeter& m, int back, int front, int edge, double lighting, double backRatio) {
            m.setCap2(back, front, edge, lighting, backRatio, NoValue, NoValue);
        },
        tag("setCap2I5, setCap2C5"));
    c.method<
        "setCap2(backcolor as Integer|Color, frontColor as Integer|Color, frontEdgeColor as Integer|Color, "
        "lightingRatio as double, backRadiusRatio as double, frontRadiusRatio as double)">(
        [](AngularMeter& m, int back, int front, int edge, double lighting, double backRatio, double frontRatio) {
            m.setCap2(back, front, edge, lighting, backRatio, frontRatio, NoValue);
        },
        tag("setCap2I6, setCap2C6"));
    c.method<
        "setCap2(backcolor as Integer|Color, frontColor as Integer|Color, frontEdgeColor as Integer|Color, "
        "lightingRatio as double, backRadiusRatio as double, frontRadiusRatio as double, "
        "frontEdgeWidthRatio as double)">(&AngularMeter::setCap2, tag("setCap2I7, setCap2C7"));
    c.method<"addGlare">([](AngularMeter& m) { m.addGlare(NoValue, 135, 0, NoValue, 0.13); }, tag("addGlare0"));
    c.method<"addGlare(radius as double, span as double = 135, rotate as double = 0.0)">(
        [](AngularMeter& m, double radius, double span, double rotate) {
            m.addGlare(radius, span, rotate, NoValue, 0.13);
        },
        tag("addGlare3"));
    c.method<
        "addGlare(radius as double, span as double, rotate as double, glareRadius as double, intensity as double = "
        "0.13)">(&AngularMeter::addGlare, tag("addGlare5"));
    c.method<"relativeRadialGradient(gradient() as double, radius as double = -1.0) as Integer">(
        &AngularMeter::relativeRadialGradient);
    c.method<"relativeLinearGradient(gradient() as double, angle as double = 0.0, radius as double = -1.0) as Integer">(
        &AngularMeter::relativeLinearGradient);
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
        tag("addPointer2I4, addPointer2C4"));
    c.method<
        "addPointer(value as double, fillColor as integer|color, edgeColor as integer|color, pointerType as integer, "
        "startOffset as double) as QlpMeterPointerXRV">(
        [](AngularMeter& m, double value, int fill, int edge, int type, double start) {
            return m.addPointer(value, fill, edge, type, start, NoValue, NoValue);
        },
        tag("addPointer2I5, addPointer2C5"));
    c.method<
        "addPointer(value as double, fillColor as integer|color, edgeColor as integer|color, pointerType as integer, "
        "startOffset as double, endOffset as double) as QlpMeterPointerXRV">(
        [](AngularMeter& m, double value, int fill, int edge, int type, double start, double end) {
            return m.addPointer(value, fill, edge, type, start, end, NoValue);
        },
        tag("addPointer2I6, addPointer2C6"));
    c.method<
        "addPointer(value as double, fillColor as integer|color, edgeColor as integer|color, pointerType as integer, "
        "startOffset as double, endOffset as double, widthRatio as double) as QlpMeterPointerXRV">(
        with<double, int, int, int, double, double, double>(&AngularMeter::addPointer),
        tag("addPointer2I7, addPointer2C7"));
}

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as integer = &hffff0000, edgeColor as integer = "
        "&hff000000, raisedEffect as integer = 0)">(create, tag("AngularMeterConstructor"));
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as "
        "integer = 0)">(create, tag("AngularMeterConstructor") | registeredLast);
    // The pointers first: of the two members that old hosts cannot declare, addPointer stands before
    // addScaleBackground.
    declarePointers(c);
    declareFace(c);
    declareCap(c);
}

const HostClass kClass("QlpAngularMeterXRV", "angularmeter", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpMeterPointerXRV: the needle of an angular meter or the slider of a linear one.
#include "abc/meter_pointer.h"

#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::MeterPointer;
using Builder = ClassBuilder<MeterPointer, abc::DrawObj>;

void declareTypes(Builder& c) {
    c.method<"setShape(pointerType as integer)">([](MeterPointer& p, int type) { p.setShape(type, NoValue, NoValue); },
                                                 tag("setShape1"));
    c.method<"setShape(pointerType as integer, lengthRatio as double)">(
        [](MeterPointer& p, int type, double length) { p.setShape(type, length, NoValue); }, tag("setShape2"));
    c.method<"setShape(pointerType as integer, lengthRatio as double, widthRatio as double)">(
        with<int, double, double>(&MeterPointer::setShape), tag("setShape3"));
    c.method<"setShapeAndOffset(pointerType as integer)">(
        [](MeterPointer& p, int type) { p.setShapeAndOffset(type, NoValue, NoValue, NoValue); },
        tag("setShapeAndOffset1"));
    c.method<"setShapeAndOffset(pointerType as integer, startOffset as double)">(
        [](MeterPointer& p, int type, double start) { p.setShapeAndOffset(type, start, NoValue, NoValue); },
        tag("setShapeAndOffset2"));
    c.method<"setShapeAndOffset(pointerType as integer, startOffset as double, endOffset as double)">(
        [](MeterPointer& p, int type, double start, double end) { p.setShapeAndOffset(type, start, end, NoValue); },
        tag("setShapeAndOffset3"));
    c.method<
        "setShapeAndOffset(pointerType as integer, startOffset as double, endOffset as double, widthRatio as double)">(
        with<int, double, double, double>(&MeterPointer::setShapeAndOffset), tag("setShapeAndOffset4"));
}

void declareCustomShapes(Builder& c) {
    c.method<"setShape(pointerCoor() as integer)">(
        [](MeterPointer& p, IntArray xy) { p.setShape(xy, NoValue, NoValue); }, tag("setShape4"));
    c.method<"setShape(pointerCoor() as integer, lengthRatio as double)">(
        [](MeterPointer& p, IntArray xy, double length) { p.setShape(xy, length, NoValue); }, tag("setShape5"));
    c.method<"setShape(pointerCoor() as integer, lengthRatio as double, widthRatio as double)">(
        with<IntArray, double, double>(&MeterPointer::setShape), tag("setShape6"));
    c.method<"setShapeAndOffset(pointerCoor() as integer)">(
        [](MeterPointer& p, IntArray xy) { p.setShapeAndOffset(xy, NoValue, NoValue, NoValue); },
        tag("setShapeAndOffset1a"));
    c.method<"setShapeAndOffset(pointerCoor() as integer, startOffset as double)">(
        [](MeterPointer& p, IntArray xy, double start) { p.setShapeAndOffset(xy, start, NoValue, NoValue); },
        tag("setShapeAndOffset2a"));
    c.method<"setShapeAndOffset(pointerCoor() as integer, startOffset as double, endOffset as double)">(
        [](MeterPointer& p, IntArray xy, double start, double end) { p.setShapeAndOffset(xy, start, end, NoValue); },
        tag("setShapeAndOffset3a"));
    c.method<
        "setShapeAndOffset(pointerCoor() as integer, startOffset as double, endOffset as double, widthRatio as "
        "double)">(with<IntArray, double, double, double>(&MeterPointer::setShapeAndOffset),
                   tag("setShapeAndOffset4a"));
}

void declare(Builder& c) {
    c.method<"setPos(value as double)">(&MeterPointer::setPos);
    c.method<"setColor(fillColor as integer, edgeColor as integer = -1)",
             "setColor(fillColor as color, edgeColor as color)">(&MeterPointer::setColor);
    declareTypes(c);
    declareCustomShapes(c);
}

const HostClass kClass("QlpMeterPointerXRV", "meterpointer", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpMeterPointerXRV: the needle of an angular meter or the slider of a linear one.
#include "abc/meter_pointer.h"

#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::MeterPointer;
using Builder = ClassBuilder<MeterPointer, abc::DrawObj>;

void declareTypes(Builder& c) {
    c.method<"setShape(pointerType as integer)">(
        [](MeterPointer& p, int type) { p.setShape(type, NoValue, NoValue); },
        tag("setShape1") | doc("Sets the pointer's shape: QlpBaseChartXRV.kDiamondPointer, kTriangularPointer, "
                               "kArrowPointer, kArrowPointer2, kLinePointer, kPencilPointer, kTriangularPointer2 or "
                               "kLinePointer2."));
    c.method<"setShape(pointerType as integer, lengthRatio as double)">(
        [](MeterPointer& p, int type, double length) { p.setShape(type, length, NoValue); },
        tag("setShape2") |
            doc("Sets the pointer's shape, as setShape with one argument takes it, and its length: `lengthRatio`, "
                "a fraction of the dial radius, or of the body's thickness on a linear meter (1, or 0.75 on a "
                "linear meter, at first)."));
    c.method<"setShape(pointerType as integer, lengthRatio as double, widthRatio as double)">(
        with<int, double, double>(&MeterPointer::setShape),
        tag("setShape3") |
            doc("Sets the pointer's shape, as setShape with one argument takes it, its length and its width. "
                "`lengthRatio`: a fraction of the dial radius, or of the body's thickness on a linear meter; "
                "`widthRatio`: a factor on its width, 1 at first."));
    c.method<"setShapeAndOffset(pointerType as integer)">(
        [](MeterPointer& p, int type) { p.setShapeAndOffset(type, NoValue, NoValue, NoValue); },
        tag("setShapeAndOffset1") |
            doc("Sets the pointer's shape, as setShape takes it, and on a dial lets it run from 0 to 1 of the "
                "radius, or from -0.15 to 0.95 for kTriangularPointer2 and kLinePointer2."));
    c.method<"setShapeAndOffset(pointerType as integer, startOffset as double)">(
        [](MeterPointer& p, int type, double start) { p.setShapeAndOffset(type, start, NoValue, NoValue); },
        tag("setShapeAndOffset2") |
            doc("Sets the pointer's shape, as setShape takes it, and where it starts on a dial: `startOffset`, a "
                "fraction of the radius from the centre; it ends at 1 of it for the types up to kPencilPointer and "
                "at 0.95 for the others."));
    c.method<"setShapeAndOffset(pointerType as integer, startOffset as double, endOffset as double)">(
        [](MeterPointer& p, int type, double start, double end) { p.setShapeAndOffset(type, start, end, NoValue); },
        tag("setShapeAndOffset3") |
            doc("Sets the pointer's shape, as setShape takes it, and where it starts and ends on a dial: "
                "`startOffset`, `endOffset`, fractions of the radius from the centre."));
    c.method<
        "setShapeAndOffset(pointerType as integer, startOffset as double, endOffset as double, widthRatio as double)">(
        with<int, double, double, double>(&MeterPointer::setShapeAndOffset),
        tag("setShapeAndOffset4") |
            doc("Sets the pointer's shape, as setShape takes it, where it starts and ends on a dial, and its "
                "width: `startOffset`, `endOffset`, fractions of the radius from the centre; `widthRatio`, a factor "
                "on its width, 1 at first."));
}

void declareCustomShapes(Builder& c) {
    c.method<"setShape(pointerCoor() as integer)">(
        [](MeterPointer& p, IntArray xy) { p.setShape(xy, NoValue, NoValue); },
        tag("setShape4") |
            doc("Sets a shape of your own: `pointerCoor`, a polygon of x, y pairs in a frame where y runs "
                "from the pointer's base (0) to its tip (1000) and x across it. On a dial x counts in the units of "
                "y, thousandths of the radius, times the length ratio along y and the width ratio across, so x "
                "from -100 to 100 is a fifth of the radius wide; on a linear meter x counts tenths of a pixel, "
                "times the width ratio."));
    c.method<"setShape(pointerCoor() as integer, lengthRatio as double)">(
        [](MeterPointer& p, IntArray xy, double length) { p.setShape(xy, length, NoValue); },
        tag("setShape5") |
            doc("Sets a shape of your own and its length: `pointerCoor`, a polygon of x, y pairs in a frame "
                "where y runs from the pointer's base (0) to its tip (1000) and x across it, as setShape with one "
                "argument takes it; `lengthRatio`: its length as a fraction of the dial radius, or of the body's "
                "thickness on a linear meter (1, or 0.75 on a linear meter, at first)."));
    c.method<"setShape(pointerCoor() as integer, lengthRatio as double, widthRatio as double)">(
        with<IntArray, double, double>(&MeterPointer::setShape),
        tag("setShape6") |
            doc("Sets a shape of your own, its length and width: `pointerCoor`, a polygon of x, y pairs in a "
                "frame where y runs from the pointer's base (0) to its tip (1000) and x across it, as setShape "
                "with one argument takes it; `lengthRatio`: its length as a fraction of the dial radius, or of "
                "the body's thickness on a linear meter (1, or 0.75 on a linear meter, at first); `widthRatio`: a "
                "factor on its width, 1 at first."));
    c.method<"setShapeAndOffset(pointerCoor() as integer)">(
        [](MeterPointer& p, IntArray xy) { p.setShapeAndOffset(xy, NoValue, NoValue, NoValue); },
        tag("setShapeAndOffset1a") |
            doc("Sets a shape of your own, `pointerCoor`, a polygon of x, y pairs in a frame where y runs "
                "from the pointer's base (0) to its tip (1000) and x across it in the same units, running from "
                "-0.15 to 0.95 of the dial radius."));
    c.method<"setShapeAndOffset(pointerCoor() as integer, startOffset as double)">(
        [](MeterPointer& p, IntArray xy, double start) { p.setShapeAndOffset(xy, start, NoValue, NoValue); },
        tag("setShapeAndOffset2a") |
            doc("Sets a shape of your own and where it starts and ends: `pointerCoor`, a polygon of x, y "
                "pairs in a frame where y runs from the pointer's base (0) to its tip (1000) and x across it in "
                "the same units; "
                "`startOffset`, `endOffset`: fractions of the dial radius, -0.15 and 0.95 by default."));
    c.method<"setShapeAndOffset(pointerCoor() as integer, startOffset as double, endOffset as double)">(
        [](MeterPointer& p, IntArray xy, double start, double end) { p.setShapeAndOffset(xy, start, end, NoValue); },
        tag("setShapeAndOffset3a") |
            doc("Sets a shape of your own and where it starts and ends: `pointerCoor`, a polygon of x, y "
                "pairs in a frame where y runs from the pointer's base (0) to its tip (1000) and x across it in "
                "the same units; "
                "`startOffset`, `endOffset`: fractions of the dial radius."));
    c.method<
        "setShapeAndOffset(pointerCoor() as integer, startOffset as double, endOffset as double, widthRatio as "
        "double)">(
        with<IntArray, double, double, double>(&MeterPointer::setShapeAndOffset),
        tag("setShapeAndOffset4a") |
            doc("Sets a shape of your own, where it starts and ends, and its width: `pointerCoor`, a polygon "
                "of x, y pairs in a frame where y runs from the pointer's base (0) to its tip (1000) and x "
                "across it in the same units; `startOffset`, `endOffset`: fractions of the dial radius; "
                "`widthRatio`: a factor on its width, 1 at first."));
}

void declare(Builder& c) {
    c.method<"setPos(value as double)">(
        &MeterPointer::setPos,
        doc("Moves the pointer to `value` on the scale. After the chart's first output the pointer stays where it was "
            "drawn: make a new chart to show a new value."));
    c.method<"setColor(fillColor as integer, edgeColor as integer = -1)",
             "setColor(fillColor as color, edgeColor as color)">(
        &MeterPointer::setColor, doc("Sets the pointer's fill and edge colours; an `edgeColor` of -1 draws no edge."));
    declareTypes(c);
    declareCustomShapes(c);
}

const HostClass kClass("QlpMeterPointerXRV", "meterpointer", declare);

}  // namespace
}  // namespace qlx::plugin

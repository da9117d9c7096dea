// The gradient colours, which the base chart and the drawing area declare alike.
#pragma once

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {

/// The rows of `gradientColor`, `linearGradientColor` and `radialGradientColor`, for a wrapper that has all of them.
template <class Wrapper, class Base>
void declareGradientColors(ClassBuilder<Wrapper, Base>& c) {
    c.template method<
        "gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer|color, endColor as integer|color) as integer">(
        with<int, int, int, int, int, int>(&Wrapper::gradientColor));
    c.template method<
        "gradientColor(colors() as integer|color, angle as double = 90, scale as double = 1.0, startX as integer = 0, "
        "startY as integer = 0) as integer">(with<IntArray, double, double, int, int>(&Wrapper::gradientColor),
                                             tag("gradientColor2i, gradientColor2c"));
    c.template method<
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer|color, endColor as integer|color, periodic as boolean=false) as integer">(
        with<int, int, int, int, int, int, bool>(&Wrapper::linearGradientColor));
    c.template method<
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "colors() as integer|color, periodic as boolean=false) as integer">(
        with<int, int, int, int, IntArray, bool>(&Wrapper::linearGradientColor),
        tag("linearGradientColor2i, linearGradientColor2c"));
    c.template method<
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as integer|color, "
        "endColor as integer|color, periodic as boolean=false) as integer">(
        with<Pixels, Pixels, Pixels, Pixels, int, int, bool>(&Wrapper::radialGradientColor));
    c.template method<
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, data() as integer, "
        "periodic as boolean=false) as integer">(
        with<Pixels, Pixels, Pixels, Pixels, IntArray, bool>(&Wrapper::radialGradientColor),
        tag("radialGradientColor2"));
}

}  // namespace qlx::plugin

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
        with<int, int, int, int, int, int>(&Wrapper::gradientColor),
        doc("Returns a dynamic colour that runs from `startColor` at (`startX`, `startY`) to `endColor` "
            "at (`endX`, `endY`) and stays so beyond. The points are pixels, not scaled by ScaleFactor."));
    c.template method<
        "gradientColor(colors() as integer|color, angle as double = 90, scale as double = 1.0, startX as integer = 0, "
        "startY as integer = 0) as integer">(
        with<IntArray, double, double, int, int>(&Wrapper::gradientColor),
        tag("gradientColor2i, gradientColor2c") |
            doc("Returns a dynamic colour that repeats the stops `colors` every 255 x `scale` pixels from "
                "(`startX`, `startY`). `colors`: position and colour pairs, positions 0 to 256; `angle`: the "
                "direction, degrees, 0 downward and 90 to the left; the start point is pixels, not scaled by "
                "ScaleFactor."));
    c.template method<
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer|color, endColor as integer|color, periodic as boolean=false) as integer">(
        with<int, int, int, int, int, int, bool>(&Wrapper::linearGradientColor),
        doc("Returns a dynamic colour that runs from `startColor` at (`startX`, `startY`) to `endColor` "
            "at (`endX`, `endY`), beyond them repeated with `periodic`, else kept. The points are pixels, "
            "not scaled by ScaleFactor."));
    c.template method<
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "colors() as integer|color, periodic as boolean=false) as integer">(
        with<int, int, int, int, IntArray, bool>(&Wrapper::linearGradientColor),
        tag("linearGradientColor2i, linearGradientColor2c") |
            doc("Returns a dynamic colour that runs through the stops `colors` from (`startX`, `startY`) to "
                "(`endX`, `endY`), beyond them repeated with `periodic`, else kept. `colors`: position and "
                "colour pairs, positions 0 to 256; the points are pixels, not scaled by ScaleFactor."));
    c.template method<
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as integer|color, "
        "endColor as integer|color, periodic as boolean=false) as integer">(
        with<Pixels, Pixels, Pixels, Pixels, int, int, bool>(&Wrapper::radialGradientColor),
        doc("Returns a dynamic colour that runs from `startColor` at (`cx`, `cy`) to `endColor` on the "
            "ellipse with the radii `rx` and `ry` (`ry` below 1 takes `rx`), beyond it repeated with "
            "`periodic`, else kept."));
    c.template method<
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, data() as integer, "
        "periodic as boolean=false) as integer">(
        with<Pixels, Pixels, Pixels, Pixels, IntArray, bool>(&Wrapper::radialGradientColor),
        tag("radialGradientColor2") |
            doc("Returns a dynamic colour that runs through the stops `data` from (`cx`, `cy`) to the ellipse "
                "with the radii `rx` and `ry`, beyond it repeated with `periodic`, else kept. `data`: "
                "position and colour pairs, positions 0 at the centre to 256 on the ellipse."));
}

}  // namespace qlx::plugin

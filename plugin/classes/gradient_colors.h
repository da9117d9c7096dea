// The gradient colours, which the base chart and the drawing area declare alike.
#pragma once

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {

/// The rows of `gradientColor`, `linearGradientColor` and `radialGradientColor`, for a wrapper that has all of them.
template <class Wrapper, class Base>
void declareGradientColors(ClassBuilder<Wrapper, Base>& c) {
    // `c` has a type that depends on the template parameters, so the calls need the word
    // `template`; without it the `<` would parse as a comparison. `with` lists the parameter types
    // to single out one overload of gradientColor. Plain int for the coordinates goes with their
    // being unscaled, unlike the Pixels of the radial rows below.
    c.template method<
        "gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer|color, endColor as integer|color) as integer">(
        with<int, int, int, int, int, int>(&Wrapper::gradientColor),
        doc("Returns a dynamic colour that runs from `startColor` at (`startX`, `startY`) to `endColor` "
            "at (`endX`, `endY`) and keeps the end colours beyond them. The coordinates: pixels of the "
            "image, not scaled."));
    // With `scale` 1.0 the gradient repeats every 255 pixels, with 2.0 every 510. Positions are
    // relative to the last one: in pairs at 0, 50 and 100, the middle colour falls 127.5 pixels
    // from the start at scale 1.0. One signature carries two tag names because `integer|color`
    // stands for two array types.
    c.template method<
        "gradientColor(colors() as integer|color, angle as double = 90, scale as double = 1.0, startX as integer = 0, "
        "startY as integer = 0) as integer">(
        with<IntArray, double, double, int, int>(&Wrapper::gradientColor),
        tag("gradientColor2i, gradientColor2c") |
            doc("Returns a dynamic colour that repeats a gradient every 255 times `scale` pixels of the "
                "image. `colors()`: pairs of a position and a colour, the last position standing for the end "
                "of the gradient, as in goldGradient; `angle`: the direction in which it runs, in degrees, 0 "
                "downward and 90 to the left; `startX`, `startY`: where it starts, in pixels of the image, "
                "not scaled."));
    // For a run from x 0 to x 100 along a level line, the point at x 150 has `endColor`, unless
    // `periodic` carries the pattern on.
    c.template method<
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "startColor as integer|color, endColor as integer|color, periodic as boolean=false) as integer">(
        with<int, int, int, int, int, int, bool>(&Wrapper::linearGradientColor),
        doc("Returns a dynamic colour that runs from `startColor` at (`startX`, `startY`) to `endColor` "
            "at (`endX`, `endY`); beyond them it keeps the end colours, or repeats when `periodic`. The "
            "coordinates: pixels of the image, not scaled."));
    // The array takes the place of the two end colours, so this overload has six parameters
    // against seven above. With positions 0, 1 and 4, the second colour stands a quarter of the
    // way along the line.
    c.template method<
        "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, "
        "colors() as integer|color, periodic as boolean=false) as integer">(
        with<int, int, int, int, IntArray, bool>(&Wrapper::linearGradientColor),
        tag("linearGradientColor2i, linearGradientColor2c") |
            doc("Returns a dynamic colour that runs from (`startX`, `startY`) to (`endX`, `endY`) through "
                "the colours; beyond them it keeps the end colours, or repeats when `periodic`. `colors()`: "
                "pairs of a position and a colour, the last position standing for the end point, as in "
                "goldGradient; the coordinates: pixels of the image, not scaled."));
    // Centre and radii go through Pixels, not int, so they are treated as chart pixels rather than
    // raw image pixels. An `rx` of 50 with an `ry` of 0 gives a circle of radius 50.
    c.template method<
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as integer|color, "
        "endColor as integer|color, periodic as boolean=false) as integer">(
        with<Pixels, Pixels, Pixels, Pixels, int, int, bool>(&Wrapper::radialGradientColor),
        doc("Returns a dynamic colour that runs from `startColor` at the centre (`cx`, `cy`) to "
            "`endColor` on the ellipse of radii `rx` and `ry`; beyond it keeps the end colour, or "
            "repeats when `periodic`. The centre and radii: pixels; an `ry` below 1 takes `rx`."));
    // `data()` is declared for integers alone, so there is a single tag here, where the other
    // array forms have two. Positions count outward: with a last position of 10, a colour at 5
    // lies halfway between the centre and the ellipse.
    c.template method<
        "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, data() as integer, "
        "periodic as boolean=false) as integer">(
        with<Pixels, Pixels, Pixels, Pixels, IntArray, bool>(&Wrapper::radialGradientColor),
        tag("radialGradientColor2") |
            doc("Returns a dynamic colour that runs from the centre (`cx`, `cy`) out to the ellipse of radii "
                "`rx` and `ry` through the colours; beyond it keeps the end colour, or repeats when "
                "`periodic`. `data()`: pairs of a position and a colour, the last position standing for the "
                "ellipse, as in goldGradient; the centre and radii: pixels; an `ry` below 1 takes `rx`."));
}

}  // namespace qlx::plugin

// QlpPolarChartXRV: a chart in polar coordinates, with its angular and radial axes.
#include "abc/polar_chart.h"

#include "abc/angular_axis.h"
#include "abc/axis.h"
#include "abc/polar_layer.h"
#include "abc/polar_vector_layer.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PolarChart;
using Builder = ClassBuilder<PolarChart, abc::BaseChart>;

// Both constructors go through this factory, so a chart gets its axis labels restyled whether its
// colours come as integers or as colours. The sizes arrive as `Pixels` and the colours as plain
// ints. The caller receives sole ownership through the unique_ptr.
std::unique_ptr<PolarChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    auto chart = std::make_unique<PolarChart>(width, height, bgColor, edgeColor, raisedEffect);
    // The axes exist as soon as the chart is constructed. Restyling them here, before the host
    // code holds the chart, means that whatever the host sets on them later comes afterwards and
    // is not overwritten.
    restyleLabels(chart->radialAxis());
    restyleLabels(chart->angularAxis());
    return chart;
}

void declarePlotArea(Builder& c) {
    // Both signatures feed the same six arguments. The colour form has no defaults for its
    // colours, so a call with just x, y and r fits the integer form alone. The centre and radius
    // go through `Pixels`, while `edgeWidth` stays an int because it counts pixels of the image.
    c.method<
        "setPlotArea(x as integer, y as integer, r as integer, bgColor as integer = &hff000000, "
        "edgeColor as integer = &hff000000, edgeWidth as integer = 1)",
        "setPlotArea(x as integer, y as integer, r as integer, bgColor as color, edgeColor as color, "
        "edgeWidth as integer = 1)">(
        with<Pixels, Pixels, Pixels, int, int, int>(&PolarChart::setPlotArea),
        doc("Places the plot circle with its centre at (`x`, `y`) and a radius of `r`, in pixels, and "
            "sets its background and edge. `bgColor`, `edgeColor`: default kTransparent, none; "
            "`edgeWidth`: pixels of the image."));
    // `integer|color` writes the integer and the colour form as one string. That fits where the
    // two share their defaults; setPlotArea spells out two strings because its defaults differ.
    c.method<"setPlotAreaBg(bgColor1 as integer|color, bgColor2 as integer|color, altRings as boolean = true)">(
        &PolarChart::setPlotAreaBg,
        doc("Fills the plot circle with stripes of two colours: between the rings of the radial axis "
            "when `altRings`, else between the spokes of the angular axis."));
    // The top byte of a colour is its transparency: &hff000000 is kTransparent, so &h80000000 has
    // 128 of 255, about half. In the colour form `rGridWidth` loses its default because
    // `aGridColor`, which has none, follows it. The widths are not wrapped in `Pixels`, since they
    // count pixels of the image.
    c.method<
        "setGridColor(rGridColor as integer = &h80000000, rGridWidth as integer = 1, "
        "aGridColor as integer = &h80000000, aGridWidth as integer = 1)",
        "setGridColor(rGridColor as color, rGridWidth as integer, aGridColor as color, aGridWidth as integer = 1)">(
        &PolarChart::setGridColor,
        doc("Sets the colours and widths of the rings (`rGridColor`) and the spokes (`aGridColor`) of "
            "the grid; the widths in pixels of the image. The colours: default &h80000000, "
            "half-transparent black."));
    c.method<"setGridStyle(polygonGrid as boolean, gridOnTop as boolean=true)">(
        &PolarChart::setGridStyle,
        doc("Draws the rings of the grid as polygons through the spokes when `polygonGrid` (the "
            "default), else as circles; `gridOnTop`: the grid over the layers (the default), else under "
            "them."));
    // With a `startAngle` of 90 the angular axis starts at 3 o'clock, and the radial axis is drawn
    // there. Its values then run down towards 6 o'clock, or up towards 12 when `clockwise` is
    // false. Items keep their axis values but move on the chart, so coordinates read before such a
    // call no longer hold.
    c.method<"setStartAngle(startAngle as double, clockwise as boolean=true)">(
        &PolarChart::setStartAngle,
        doc("Sets where the angular axis starts, in degrees clockwise from 12 o'clock, and whether its "
            "values grow clockwise; the radial axis is drawn at that angle."));
    // The arguments are axis values and pass through as plain doubles; only the result is in
    // pixels, and `scaledResult` marks it for conversion on the way out, the counterpart of
    // `Pixels` on the way in.
    c.method<"getXCoor(r as double, a as double) as integer">(
        &PolarChart::getXCoor,
        scaledResult |
            doc("Returns the x coordinate on the chart of the point of radius `r` and angle `a`, both values "
                "of the axes, in pixels, once the chart is laid out."));
    // Needs the same `scaledResult` as getXCoor, or the two halves of one point would be in
    // different units.
    c.method<"getYCoor(r as double, a as double) as integer">(
        &PolarChart::getYCoor,
        scaledResult |
            doc("Returns the y coordinate on the chart of the point of radius `r` and angle `a`, both values "
                "of the axes, in pixels, once the chart is laid out."));
    // This is the accessor through which `create` restyled the labels, so the host gets the axis
    // with that styling already on it. Each of the two axis properties has a cache key of its own,
    // equal to its name.
    c.property<"angularAxis as QlpAngularAxisXRV">(
        &PolarChart::angularAxis, cached("angularAxis") | doc("The angular axis, around the plot circle."));
    c.property<"radialAxis as QlpRadialAxisXRV">(
        &PolarChart::radialAxis, cached("radialAxis") | doc("The radial axis, from the centre to the plot circle."));
}

/// The double and date forms of a layer-adding member, each with its colour twin, and what they add.
#define QLP_ADD_POLAR_LAYER_DATES(name, result, what)                                                  \
    c.method<#name "(data() as double, colorvalue as integer = -1, name as string = \"\") as " result, \
             #name "(data() as double, colorvalue as color, name as string = \"\") as " result,        \
             #name "(dates() as date, colorvalue as integer = -1, name as string = \"\") as " result,  \
             #name "(dates() as date, colorvalue as color, name as string = \"\") as " result>(        \
        with<DoubleArray, int, TextOrNil>(&PolarChart::name),                                          \
        tag(#name ", " #name ", " #name "Date, " #name "Date") | doc(what QLP_POLAR_LAYER_DATA_DOC))

/// The DateTime forms, which old hosts lose; `options` may add the flag word of a date member.
#define QLP_ADD_POLAR_LAYER_DATE_TIMES(name, result, what, options)                                       \
    c.method<#name "(dates() as dateTime, colorvalue as integer = -1, name as string = \"\") as " result, \
             #name "(dates() as dateTime, colorvalue as color, name as string = \"\") as " result>(       \
        with<DoubleArray, int, TextOrNil>(&PolarChart::name),                                             \
        tag(#name "DateTime, " #name "DateTime") | doc(what QLP_POLAR_LAYER_DATA_DOC) options)

/// What the layer-adding members say of their arguments, after what they add.
#define QLP_POLAR_LAYER_DATA_DOC                                                                                     \
    " and returns it. `data()`, `dates()`: the radius of each item, whose angle is its index until setAngles gives " \
    "angles; `colorvalue`: -1 for the next data colour; `name`: for the legend."

// These four texts are macros, not constants, because the layer macros join them to the next
// string literal at compile time: "...through its items" runs on into " and returns it. ...". A
// text must therefore end without a full stop or space. Each one serves twice, for the double and
// date forms and for the DateTime forms.
#define QLP_AREA_DOC "Adds a layer that fills the area inside the line through its items"
#define QLP_LINE_DOC "Adds a layer that joins its items with a line"
#define QLP_SPLINE_LINE_DOC "Adds a layer that joins its items with a smooth curve"
#define QLP_SPLINE_AREA_DOC "Adds a layer that fills the area inside a smooth curve through its items"

// Declares the double and date forms of the four layer kinds first, then their DateTime forms,
// then the vector layer, which has a signature of its own and so uses no macro.
void declareLayers(Builder& c) {
    // The name is passed bare because the macro uses it both as text and in `&PolarChart::name`,
    // while the result type is already a string. This line yields four signatures, with the tags
    // addAreaLayer twice and addAreaLayerDate twice, in the order of the signatures. Doubles and
    // dates both arrive as a `DoubleArray`, so one C++ method serves all four.
    QLP_ADD_POLAR_LAYER_DATES(addAreaLayer, "QlpPolarAreaLayerXRV", QLP_AREA_DOC);
    QLP_ADD_POLAR_LAYER_DATES(addLineLayer, "QlpPolarLineLayerXRV", QLP_LINE_DOC);
    QLP_ADD_POLAR_LAYER_DATES(addSplineLineLayer, "QlpPolarSplineLineLayerXRV", QLP_SPLINE_LINE_DOC);
    QLP_ADD_POLAR_LAYER_DATES(addSplineAreaLayer, "QlpPolarSplineAreaLayerXRV", QLP_SPLINE_AREA_DOC);
    // The DateTime forms stand last, in this order, which old hosts trim; only those of addLineLayer carry the flag
    // word of a date member.
    QLP_ADD_POLAR_LAYER_DATE_TIMES(addSplineLineLayer, "QlpPolarSplineLineLayerXRV", QLP_SPLINE_LINE_DOC, );
    // The comma before the closing bracket passes an empty `options`, so nothing follows the
    // `doc(...)` in the expansion.
    QLP_ADD_POLAR_LAYER_DATE_TIMES(addSplineAreaLayer, "QlpPolarSplineAreaLayerXRV", QLP_SPLINE_AREA_DOC, );
    // The area layer comes third here although it comes first among the forms above; the sequence
    // is deliberate and must not be sorted to match.
    QLP_ADD_POLAR_LAYER_DATE_TIMES(addAreaLayer, "QlpPolarAreaLayerXRV", QLP_AREA_DOC, );
    // The argument is pasted straight after `doc(...)`, so it has to begin with the `|` that joins
    // it to the other options.
    QLP_ADD_POLAR_LAYER_DATE_TIMES(addLineLayer, "QlpPolarLineLayerXRV", QLP_LINE_DOC, | dateFlags);
    // With radii 3 and 5 and an empty `adata()`, the items stand at angles 0 and 1. `lengths()`
    // crosses as plain numbers because its unit depends on `lengthScale`. The colour form takes
    // away the default of `lengthScale`, which stands before the required colour, and leaves only
    // `name` optional.
    c.method<
        "addVectorLayer(rdata() as double, adata() as double, lengths() as double, directions() as double, "
        "lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as QlpPolarVectorLayerXRV",
        "addVectorLayer(rdata() as double, adata() as double, lengths() as double, directions() as double, "
        "lengthScale as integer, colorvalue as color, name as string = \"\") as QlpPolarVectorLayerXRV">(
        with<DoubleArray, DoubleArray, DoubleArray, DoubleArray, int, int, TextOrNil>(&PolarChart::addVectorLayer),
        doc("Adds a layer of arrows and returns it: one from each item at radius `rdata()` and angle "
            "`adata()` (empty for the item indexes). `lengths()`, `directions()`, `lengthScale`: as in "
            "QlpPolarVectorLayerXRV.setVector; `colorvalue`: -1 for the next data colour; `name`: for "
            "the legend."));
}

#undef QLP_ADD_POLAR_LAYER_DATES
#undef QLP_ADD_POLAR_LAYER_DATE_TIMES
#undef QLP_POLAR_LAYER_DATA_DOC
#undef QLP_AREA_DOC
#undef QLP_LINE_DOC
#undef QLP_SPLINE_LINE_DOC
#undef QLP_SPLINE_AREA_DOC

void declare(Builder& c) {
    // The default &hffff0000 is a code that refers to the palette rather than a fixed colour, so
    // the background follows the palette unless the caller names a colour.
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, "
        "edgeColor as integer = &hff000000, raisedEffect as integer = 0)">(
        create, tag("PolarChartConstructor") |
                    doc("Makes a polar chart of `width` by `height` pixels. `bgColor`: default kBackgroundColor, the "
                        "palette's background; `edgeColor`: default kTransparent, no edge; `raisedEffect`: as in "
                        "setBackground."));
    // A separate call, not a second signature of the constructor above, because options apply to a
    // whole call and this form needs its own tag, its own text and `registeredLast`.
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as color, edgeColor as color, "
        "raisedEffect as integer = 0)">(
        create, tag("PolarChartConstructorC") | registeredLast |
                    doc("Makes a polar chart of `width` by `height` pixels. `raisedEffect`: as in setBackground."));
    declarePlotArea(c);
    declareLayers(c);
}

// Constructing this object is what hands `declare` over; nothing else here refers to either. C++
// does not fix the order in which such objects in different source files are constructed, so
// nothing in this class may rely on another class's object existing already.
const HostClass kClass("QlpPolarChartXRV", "polarchart", declare);

}  // namespace
}  // namespace qlx::plugin

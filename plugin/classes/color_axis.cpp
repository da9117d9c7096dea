// QlpColorAxisXRV: an axis that maps values to colours.
#include "abc/color_axis.h"

#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::ColorAxis;
using Builder = ClassBuilder<ColorAxis, abc::Axis>;

// The setters work at two levels: setColorGradient gives colours for a scale that the axis works
// out itself, while setColorScale fixes the values along with the colours. getColorScale and
// getColor read the outcome of either.
void declareColors(Builder& c) {
    // Adjacent literals with no comma between them join, so these five literals make three
    // signatures; a stray comma would split one in two. The third signature keeps integer ends
    // beside colour stops, so that -1 can still ask for the first and the last colour.
    c.method<
        "setColorGradient(isContinuous as boolean, Colors() as color, underflowColor as color, overflowColor as color)",
        "setColorGradient(isContinuous as boolean, Colors() as integer, underflowColor as integer = -1, "
        "overflowColor as integer = -1)",
        "setColorGradient(isContinuous as boolean, Colors() as color, underflowColor as integer, "
        "overflowColor as integer = -1)">(
        &ColorAxis::setColorGradient,
        tag("setColorGradient1c, setColorGradient1i, setColorGradient1ci") |
            doc("Sets the colours that the axis spreads over its ticks when it scales itself: blended smoothly when "
                "`isContinuous` is True, else one for each interval between two ticks. `Colors`: none for the default "
                "from dark blue through green and yellow to red; `underflowColor`, `overflowColor`: the colours of "
                "values below and above the scale, -1 for the first and the last colour."));
    // The lambda fills in what the short form leaves out: an empty list, which selects the default
    // gradient, and -1 at both ends, which selects that gradient's first and last colour.
    c.method<"setColorGradient(isContinuous as boolean=true)">(
        [](ColorAxis& axis, bool isContinuous) { axis.setColorGradient(isContinuous, {}, -1, -1); },
        tag("setColorGradient2") | doc("Spreads the default colours, from dark blue through green and yellow to red, "
                                       "over the ticks: blended smoothly when `isContinuous` is True, else one for "
                                       "each interval."));
    // Values and colours share one array of doubles, which holds a 32-bit colour exactly. The
    // count picks the form: 0, &h0000FF, 10, &hFF0000 is even and blends from blue to red, while
    // 0, &h0000FF, 10, &hFF0000, 20 is odd and paints 0 to 10 blue and 10 to 20 red.
    c.method<"setColorScale(colorStops() as double, underflowColor as integer = -1, overflowColor as integer = -1)">(
        &ColorAxis::setColorScale,
        doc("Sets the scale by hand, which also fixes the axis's range and ticks, unless the axis follows another, as "
            "a 3D chart's colour axis follows its z axis: there the colours change but the range and ticks stay the "
            "other axis's. `colorStops`: value, colour, value, colour and so on, blended from value to value; an odd "
            "count, ending with a value, gives each interval between two values the colour between them, -1 for one "
            "from the gradient; fewer than three numbers remove the scale. `underflowColor`, `overflowColor`: as for "
            "setColorGradient."));
    // The result can go straight into another axis's setColorScale. An empty one would remove the
    // scale there, as it has fewer than three numbers.
    c.method<"getColorScale as Double()">(
        &ColorAxis::getColorScale,
        noHandleLine | doc("Returns the scale, once the axis is scaled, in the form that setColorScale takes; empty "
                           "while there is none."));
    // The result before scaling is an ordinary colour value, so a caller has to compare it with
    // kTransparent to notice that it asked too early.
    c.method<"getColor(z as double) as integer">(
        &ColorAxis::getColor,
        doc("Returns the colour of the value `z`, once the axis is scaled (when the chart is laid out, or at once by "
            "setColorScale); kTransparent (&hFF000000) while there is no scale. To colour other layers by it, ask "
            "before they are added: a layer added after the layout is not drawn."));
    c.method<"setLevels(maxLevels as integer)">(
        &ColorAxis::setLevels,
        doc("Sets about how many intervals between major ticks, and so how many colour bands, the scale may have at "
            "most; 16 by default."));
}

// Arguments listed as Pixels follow ScaleFactor. Methods registered without `with` take their
// numbers as given, which suits colours and effect codes such as `raisedEffect`.
void declareBox(Builder& c) {
    c.method<"setCompactAxis(b as boolean=true)">(&ColorAxis::setCompactAxis,
                                                  doc("Shortens the colour bar to the length that its ticks need."));
    // `alignment` is a code and not a length, so it stays an int: scaled by 2, a 3 would become a
    // 6. With 3 the bottom-right corner lies at (x, y), and the box extends to the left and upward
    // from there.
    c.method<"setAxisPos(x as integer, y as integer, alignment as integer)">(
        with<Pixels, Pixels, int>(&ColorAxis::setAxisPos),
        doc("Places the colour axis with the point of its box that `alignment` names, 1 to 9 as on a numeric keypad (7 "
            "the top-left corner), at the pixel (x, y); until then it is not drawn."));
    c.method<"setAxisBorder(edgeColor as integer|color, raisedEffect as integer = 0)">(
        &ColorAxis::setAxisBorder,
        doc("Sets the edge colour of the colour bar, kTransparent (&hFF000000) by default, and its effect: the width "
            "in pixels (not scaled by ScaleFactor) of a raised or sunken border, or an effect code; 0 for none."));
    // With integers the edge may be left out and is then transparent; with colours it has to be
    // given.
    c.method<"setBoundingBox(fillColor as integer, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
             "setBoundingBox(fillColor as color, edgeColor as color, raisedEffect as integer = 0)">(
        &ColorAxis::setBoundingBox,
        doc("Draws a box behind the colour axis with its labels and title, in `fillColor` and edged in `edgeColor`. "
            "`raisedEffect`: the width in pixels (not scaled by ScaleFactor) of a raised or sunken border, or an "
            "effect code; 0 for none."));
    c.method<"setBoxMargin(m as integer)">(
        with<Pixels>(&ColorAxis::setBoxMargin),
        doc("Sets the margin in pixels between the box and the axis on all four sides, and turns the box on."));
    // The order is left, right, top, bottom, not clockwise as in setRoundedCorners. The four share
    // one type, so the compiler would not notice two of them swapped.
    c.method<
        "setBoxMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&ColorAxis::setBoxMargin),
        tag("setBoxMarginRB") | doc("Sets the margins in pixels between the box and the axis, side by side, and turns "
                                    "the box on."));
    // -1 is a marker and must not be scaled like a length, hence PixelsOrDefault. The call (10, 0,
    // 0, -1) rounds the two left corners by 10 and leaves the two right ones square.
    c.method<"setRoundedCorners(r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, r4 as integer = -1)">(
        with<PixelsOrDefault, PixelsOrDefault, PixelsOrDefault, PixelsOrDefault>(&ColorAxis::setRoundedCorners),
        doc("Rounds the corners of the box, in pixels clockwise from the top-left one, and turns the box on; -1 for "
            "the radius `r1`."));
    // Turning the box on, as setBoxMargin does, can change the width reported for the same level
    // bar, because its labels, title and margins then count too.
    c.method<"getBoxWidth as integer">(
        &ColorAxis::getBoxWidth,
        scaledResult | doc("Returns the width in pixels of the colour axis with its ticks, labels and title, and its "
                           "box's margins, once the axis is scaled; without a box, a level bar gives its length."));
    c.method<"getBoxHeight as integer">(
        &ColorAxis::getBoxHeight,
        scaledResult | doc("Returns the height in pixels of the colour axis with its ticks, labels and title, and its "
                           "box's margins, once the axis is scaled; without a box, an upright bar gives its "
                           "length."));
}

void declare(Builder& c) {
    declareColors(c);
    declareBox(c);
}

// Nothing else here refers to this object: constructing it during static initialisation hands over
// the name and `declare`. C++ sets no order between files for that, so `declare` must not count on
// another file's class being there already.
const HostClass kClass("QlpColorAxisXRV", "coloraxis", declare);

}  // namespace
}  // namespace qlx::plugin

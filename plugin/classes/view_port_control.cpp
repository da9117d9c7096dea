// QlpViewPortControlBaseXRV: moves and resizes a viewport with the mouse, on an overview chart.
#include "abc/view_port_control.h"
#include "abc/base_chart.h"
#include "abc/view_port_manager.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using Control = abc::ViewPortControlBase;
using Builder = ClassBuilder<Control>;

// The numbers of the properties that have no accessors.
constexpr int kMouseMargin = 4;
// Both numbers must agree with the engine's numbering of properties, which the text of getProperty
// lists; a wrong one would read and write another setting.
constexpr int kCornerMargin = 5;

// Where the host finds the two object properties in the data block.
constexpr std::size_t kChartOffset = 32;
// Lies 8 bytes after the chart's slot, room for one 64-bit reference. Both offsets depend on the
// layout of the data block and must change with it.
constexpr std::size_t kManagerOffset = 40;

// Makes a separate function for each property number, because a property needs a getter that takes
// only the control. The result is in unscaled engine pixels, so its declaration adds scaledResult.
template <int Id>
int getMargin(Control& control) {
    return control.getProperty(Id);
}

// The counterpart of getMargin: the Pixels parameter has the host's number converted on the way
// in, as scaledResult converts it on the way out, so a value written reads back the same.
template <int Id>
void setMargin(Control& control, Pixels margin) {
    control.setProperty(Id, margin);
}

// Called at the end of `declare` with the same builder. Properties given two functions can be read
// and written; Cursor and the needUpdate flags get only a getter and are read-only.
void declareProperties(Builder& c) {
    // The move follows only the scroll direction of setZoomScrollDirection, which is horizontal
    // unless changed.
    c.property<"DragInsideToMove as Boolean">(
        &Control::getDragInsideToMove, &Control::setDragInsideToMove,
        noTag | doc("Sets whether dragging inside the viewport moves it; True by default."));
    c.property<"DragBorderToResize as Boolean">(
        &Control::getDragBorderToResize, &Control::setDragBorderToResize,
        noTag | doc("Sets whether dragging an edge or a corner of the viewport resizes it; True by default."));
    // The zoom on release follows the zoom direction, so with the default horizontal one only the
    // rectangle's width counts.
    c.property<"DragOutsideToSelect as Boolean">(
        &Control::getDragOutsideToSelect, &Control::setDragOutsideToSelect,
        noTag | doc("Sets whether dragging outside the viewport draws a rectangle that the release zooms to; True by "
                    "default."));
    c.property<"ClickToCenter as Boolean">(
        &Control::getClickToCenter, &Control::setClickToCenter,
        noTag | doc("Sets whether a click without a move centres the viewport on the point; True by default."));
    // The margin counts on both sides: with 4, an edge at x = 100 is grabbed from 96 to 104.
    c.property<"MouseMargin as Integer">(
        getMargin<kMouseMargin>, setMargin<kMouseMargin>,
        scaledResult | noTag |
            doc("Sets how far on each side of an edge of the viewport a press grabs it, in pixels; 4 by default."));
    // With 8, a press on the top edge 6 pixels from a corner grabs the corner, and one 20 pixels
    // from it grabs the edge.
    c.property<"CornerMargin as Integer">(
        getMargin<kCornerMargin>, setMargin<kCornerMargin>,
        scaledResult | noTag |
            doc("Sets how far along the edges from a corner a press grabs the corner, in pixels; 8 by default."));
    // The top byte of a colour is its transparency, not its opacity: 00 is solid, 7F about half
    // and FF invisible.
    c.property<"ViewPortExternalColor as Color">(
        &Control::getViewPortExternalColor, &Control::setViewPortExternalColor,
        noTag | doc("Sets the shade over the plot area outside the viewport; half-transparent white (&h7FFFFFFF) by "
                    "default."));
    c.property<"ViewPortBorderColor as Color">(
        &Control::getViewPortBorderColor, &Control::setViewPortBorderColor,
        noTag | doc("Sets the colour of the viewport's frame; half-transparent black (&h7F000000) by default."));
    c.property<"ViewPortFillColor as Color">(
        &Control::getViewPortFillColor, &Control::setViewPortFillColor,
        noTag | doc("Sets the fill inside the viewport; none (&hFF000000) by default."));
    // Needs both conversions: at a ScaleFactor of 2, writing 3 stores 6 and reading turns 6 back
    // into 3. Dropping either one would make the value change when read back.
    c.property<"ViewPortBorderWidth as Integer">(
        &Control::getViewPortBorderWidth, with<Pixels>(&Control::setViewPortBorderWidth),
        scaledResult | noTag | doc("Sets the thickness of the viewport's frame, in pixels; 1 by default."));
    c.property<"SelectionBorderColor as Color">(
        &Control::getSelectionBorderColor, &Control::setSelectionBorderColor,
        noTag | doc("Sets the colour of the selection's frame; half-transparent black (&h7F000000) by default."));
    c.property<"SelectionBorderWidth as Integer">(
        &Control::getSelectionBorderWidth, with<Pixels>(&Control::setSelectionBorderWidth),
        scaledResult | noTag | doc("Sets the thickness of the selection's frame, in pixels; 1 by default."));
    // The digits follow the keypad's layout, so 7 is the top left corner and 3 the bottom right.
    // While a drag lasts the grabbed part stays reported even if the mouse leaves it.
    c.property<"Cursor as Integer">(
        &Control::getCursor,
        noTag |
            doc("Returns the part of the viewport under the mouse, or grabbed while the button is down, for choosing "
                "the mouse cursor: 5 inside, 4, 6, 8 and 2 the left, right, top and bottom edge, 7, 9, 1 and "
                "3 the corners as on a numeric keypad, 0 none."));
    // Read this after paintViewPort, since it reports what that call has drawn; the other two
    // flags follow from the mouse event alone.
    c.property<"needUpdateDisplay as Boolean">(
        &Control::needUpdateDisplay,
        noTag |
            doc("Returns whether paintViewPort has drawn since the last mouse event, so that the chart's picture must "
                "be shown again."));
    // Can be True on move after move during a drag, unlike needUpdateImageMap, which waits for the
    // end. A caller can so redraw the chart continuously and build its image map once.
    c.property<"needUpdateChart as Boolean">(
        &Control::needUpdateChart,
        noTag | doc("Returns whether the last mouse event changed the viewport manager's viewport, so that the zoomed "
                    "chart must be rebuilt."));
    c.property<"needUpdateImageMap as Boolean">(
        &Control::needUpdateImageMap,
        noTag | doc("Returns whether the last mouse event ended a change of the viewport, so that the zoomed chart's "
                    "image map must be rebuilt too."));
    // The nil check comes before setChart, so a refused assignment doesn't reach the engine.
    // ViewPortManager below has no such check, because Nil is a valid value there.
    c.objectProperty<"Chart as QlpBaseChartXRV">(
        kChartOffset, &Control::setChart,
        refusesNilFirst("Chart is nil.") | noTag |
            doc("Sets the chart whose plot area shows all the data and carries the viewport; assign it again after "
                "each rebuild, as it reads the chart's metrics. Nil raises NilObjectException."));
    c.objectProperty<"ViewPortManager as QlpViewPortManagerXRV">(
        kManagerOffset, &Control::setViewPortManager,
        noTag | doc("Sets the viewport manager whose viewport the control shows and changes; Nil detaches it, and "
                    "without one the mouse events change nothing."));
}

void declare(Builder& c) {
    // Builds a new engine control, which knows neither chart nor manager. After a second call the
    // two host properties still show the old objects, so assign both again or the mouse events
    // change nothing.
    c.constructor<"Constructor">(
        [] { return std::make_unique<Control>(); },
        tag("ViewPortControlBaseConstructor") |
            doc("Creates a viewport control without chart or viewport manager; assign Chart and "
                "ViewPortManager before passing it the mouse. Called again, it makes the control anew with the "
                "default settings, while Chart and ViewPortManager still name what they held, for assigning again."));
    c.traceDestructor("ViewPortControlBaseDestructor");
    // RealPixels is the converter for coordinates given as doubles, where the integer sizes in
    // this class use Pixels.
    c.method<"handleMouseDown(x as double, y as double)">(
        with<RealPixels, RealPixels>(&Control::handleMouseDown),
        doc("Passes a press of the mouse button at (x, y), pixels of the chart, which grabs the part of "
            "the viewport under it (see Cursor); then read the needUpdate properties."));
    // If the mouse has travelled since the last event, pass a handleMouseMove to the final
    // position first; otherwise a selection or drag ends where the last event left it.
    c.method<"handleMouseUp(x as double, y as double)">(
        with<RealPixels, RealPixels>(&Control::handleMouseUp),
        doc("Passes the release of the mouse button: it zooms the viewport manager to a selection, ends a "
            "drag, or after a plain click centres the viewport on the point. It acts on the last position "
            "of the press or a move; `x` and `y` are not used."));
    // The caller must track the button: with `isDragging` False a move during a drag is taken as
    // hovering and only sets Cursor.
    c.method<"handleMouseMove(x as double, y as double, isDragging as boolean)">(
        with<RealPixels, RealPixels, bool>(&Control::handleMouseMove),
        doc("Passes a move of the mouse to (x, y), pixels of the chart: with the button down it moves or "
            "resizes the viewport or draws a selection, with it up it only sets Cursor. `isDragging`: "
            "whether the button is held."));
    // Because the edges count, a plot area from x = 50 with a width of 200 includes both 50 and
    // 250.
    c.method<"isOnPlotArea(x as double, y as double) as boolean">(
        with<RealPixels, RealPixels>(&Control::isOnPlotArea),
        doc("Returns whether the point (x, y) of the chart lies in its plot area, the edges included."));
    // Call it after the mouse event and, if the overview chart was rebuilt, after assigning Chart
    // again, since the drawing relies on that chart's plot area.
    c.method<"paintViewPort">(
        &Control::paintViewPort,
        doc("Draws the viewport over the chart's plot area on the chart's dynamic layer: a shade outside "
            "it, its frame and any selection; output the chart again to show it. Without a chart and a "
            "viewport manager it draws nothing."));
    // Bound without a converter, so pixel settings come back as the engine holds them: a
    // MouseMargin set to 6 at a ScaleFactor of 2 reads 12 here.
    c.method<"getProperty(attr as integer) as integer">(
        &Control::getProperty,
        doc("Returns the property numbered `attr`, not scaled by ScaleFactor: 0 DragInsideToMove, 1 "
            "DragBorderToResize, 2 DragOutsideToSelect, 3 ClickToCenter, 4 MouseMargin, 5 CornerMargin, 6 "
            "ViewPortExternalColor, 7 ViewPortBorderColor, 8 ViewPortFillColor, 9 ViewPortBorderWidth, 10 "
            "SelectionBorderColor, 11 SelectionBorderWidth, 12 the zoom and 13 the scroll direction, 14 "
            "Cursor, 15 to 17 the needUpdate flags; 0 for any other number."));
    // To match a MouseMargin of 6 at a ScaleFactor of 2, pass 12 for number 4. The properties
    // convert, this method doesn't.
    c.method<"setProperty(attr as integer, value as integer)">(
        &Control::setProperty,
        doc("Sets the property numbered `attr` (as getProperty numbers them) to `value`, not scaled by "
            "ScaleFactor; a Boolean one takes any value but 0 as True, and other numbers are ignored."));
    // Sets the settings that getProperty reads as numbers 12 and 13; they have no property of
    // their own.
    c.method<"setZoomScrollDirection(zoomDirection as integer, scrollDirection as integer)">(
        &Control::setZoomScrollDirection,
        doc("Sets the directions in which resizing and selecting (`zoomDirection`) and moving and "
            "centring (`scrollDirection`) act: QlpBaseChartXRV.kDirectionHorizontal (the default for "
            "both), kDirectionVertical or kDirectionHorizontalVertical."));
    // Does in one call what assigning the two margin properties does, with the same conversion of
    // pixels.
    c.method<"setMouseMargin(mouseMargin as Integer, cornerMargin as Integer)">(
        with<Pixels, Pixels>(&Control::setMouseMargin), noTag | doc("Sets MouseMargin and CornerMargin, pixels."));
    declareProperties(c);
}

const HostClass kClass("QlpViewPortControlBaseXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

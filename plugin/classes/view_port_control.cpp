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
constexpr int kCornerMargin = 5;

// Where the host finds the two object properties in the data block.
constexpr std::size_t kChartOffset = 32;
constexpr std::size_t kManagerOffset = 40;

template <int Id>
int getMargin(Control& control) {
    return control.getProperty(Id);
}

template <int Id>
void setMargin(Control& control, Pixels margin) {
    control.setProperty(Id, margin);
}

void declareProperties(Builder& c) {
    c.property<"DragInsideToMove as Boolean">(&Control::getDragInsideToMove, &Control::setDragInsideToMove, noTag);
    c.property<"DragBorderToResize as Boolean">(&Control::getDragBorderToResize, &Control::setDragBorderToResize,
                                                noTag);
    c.property<"DragOutsideToSelect as Boolean">(&Control::getDragOutsideToSelect, &Control::setDragOutsideToSelect,
                                                 noTag);
    c.property<"ClickToCenter as Boolean">(&Control::getClickToCenter, &Control::setClickToCenter, noTag);
    c.property<"MouseMargin as Integer">(getMargin<kMouseMargin>, setMargin<kMouseMargin>, scaledResult | noTag);
    c.property<"CornerMargin as Integer">(getMargin<kCornerMargin>, setMargin<kCornerMargin>, scaledResult | noTag);
    c.property<"ViewPortExternalColor as Color">(&Control::getViewPortExternalColor, &Control::setViewPortExternalColor,
                                                 noTag);
    c.property<"ViewPortBorderColor as Color">(&Control::getViewPortBorderColor, &Control::setViewPortBorderColor,
                                               noTag);
    c.property<"ViewPortFillColor as Color">(&Control::getViewPortFillColor, &Control::setViewPortFillColor, noTag);
    c.property<"ViewPortBorderWidth as Integer">(&Control::getViewPortBorderWidth,
                                                 with<Pixels>(&Control::setViewPortBorderWidth), scaledResult | noTag);
    c.property<"SelectionBorderColor as Color">(&Control::getSelectionBorderColor, &Control::setSelectionBorderColor,
                                                noTag);
    c.property<"SelectionBorderWidth as Integer">(
        &Control::getSelectionBorderWidth, with<Pixels>(&Control::setSelectionBorderWidth), scaledResult | noTag);
    c.property<"Cursor as Integer">(&Control::getCursor, noTag);
    c.property<"needUpdateDisplay as Boolean">(&Control::needUpdateDisplay, noTag);
    c.property<"needUpdateChart as Boolean">(&Control::needUpdateChart, noTag);
    c.property<"needUpdateImageMap as Boolean">(&Control::needUpdateImageMap, noTag);
    c.objectProperty<"Chart as QlpBaseChartXRV">(kChartOffset, &Control::setChart,
                                                 refusesNilFirst("Chart is nil.") | noTag);
    c.objectProperty<"ViewPortManager as QlpViewPortManagerXRV">(kManagerOffset, &Control::setViewPortManager, noTag);
}

void declare(Builder& c) {
    c.constructor<"Constructor">([] { return std::make_unique<Control>(); }, tag("ViewPortControlBaseConstructor"));
    c.traceDestructor("ViewPortControlBaseDestructor");
    c.method<"handleMouseDown(x as double, y as double)">(with<RealPixels, RealPixels>(&Control::handleMouseDown));
    c.method<"handleMouseUp(x as double, y as double)">(with<RealPixels, RealPixels>(&Control::handleMouseUp));
    c.method<"handleMouseMove(x as double, y as double, isDragging as boolean)">(
        with<RealPixels, RealPixels, bool>(&Control::handleMouseMove));
    c.method<"isOnPlotArea(x as double, y as double) as boolean">(with<RealPixels, RealPixels>(&Control::isOnPlotArea));
    c.method<"paintViewPort">(&Control::paintViewPort);
    c.method<"getProperty(attr as integer) as integer">(&Control::getProperty);
    c.method<"setProperty(attr as integer, value as integer)">(&Control::setProperty);
    c.method<"setZoomScrollDirection(zoomDirection as integer, scrollDirection as integer)">(
        &Control::setZoomScrollDirection);
    c.method<"setMouseMargin(mouseMargin as Integer, cornerMargin as Integer)">(
        with<Pixels, Pixels>(&Control::setMouseMargin), noTag);
    declareProperties(c);
}

const HostClass kClass("QlpViewPortControlBaseXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

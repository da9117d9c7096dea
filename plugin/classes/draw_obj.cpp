// QlpDrawObjXRV: anything that a chart draws in z-order.
#include "abc/draw_obj.h"

#include "plugin/classes/draw_area_arguments.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::DrawObj;

// Registers the chart's drawable base class with the host under a compile-time signature string
// for each method. setZOrder binds straight to the C++ member, while paint goes through
// RequiredDrawArea, so that a nil area ends in the host's exception before DrawObj::paint runs.
void declare(ClassBuilder<DrawObj>& c) {
    c.emptyConstructor();
    c.method<"setZOrder(z as integer)">(
        &DrawObj::setZOrder,
        doc("Sets when the chart paints the object among its parts, the lowest first: below QlpBaseChartXRV.kPlotAreaZ "
            "(&h1000) behind all its content; on an XY chart below kGridLinesZ (&h2000) behind the grid and below "
            "kChartFrontZ behind the layers; from kChartFrontZ (&hFFFF, the default) in front of everything, the "
            "legend too. Equal values keep the order of adding."));
    c.method<"paint(d as QlpDrawAreaXRV)">(
        with<RequiredDrawArea>(&DrawObj::paint),
        doc("Draws the object at once onto the drawing area `d`; nil raises NilObjectException."));
}

// A namespace-scope constant, so the class is described when its constructor runs, with declare
// passed as the callback that fills in the members.
const HostClass kClass("QlpDrawObjXRV", "drawobj", declare);

}  // namespace
}  // namespace qlx::plugin

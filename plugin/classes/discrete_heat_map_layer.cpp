// QlpDiscreteHeatMapLayerXRV: a grid of coloured cells.
#include "abc/discrete_heat_map_layer.h"

#include "abc/color_axis.h"
#include "plugin/classes/restyling.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::DiscreteHeatMapLayer;

void declare(ClassBuilder<DiscreteHeatMapLayer, abc::Layer>& c) {
    c.method<"setCellGap(gap as integer)">(with<PixelsOrDefault>(&DiscreteHeatMapLayer::setCellGap));
    c.method<"setDirectColoring(b as boolean = true)">(&DiscreteHeatMapLayer::setDirectColoring);
    c.method<"colorAxis as QlpColorAxisXRV">(&DiscreteHeatMapLayer::colorAxis, cached("colorAxis"));
    c.method<
        "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, orientation as integer) as QlpColorAxisXRV">(
        setRestyledColorAxis<DiscreteHeatMapLayer>, replacesCached("colorAxis"));
}

const HostClass kClass("QlpDiscreteHeatMapLayerXRV", "discreteHeatMapLayer", declare);

}  // namespace
}  // namespace qlx::plugin

// QlpPolarVectorLayerXRV: a layer of arrows on a polar chart.
#include "abc/polar_vector_layer.h"

#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::PolarVectorLayer;

void declare(ClassBuilder<PolarVectorLayer, abc::PolarLayer>& c) {
    c.method<"setVector(lengths() as double, directions() as double, lengthScale as integer = 0)">(
        &PolarVectorLayer::setVector);
    c.method<"setArrowAlignment(alignment as integer)">(&PolarVectorLayer::setArrowAlignment);
    c.method<"setArrowHead(width as integer, height as integer)">(
        with<Pixels, Pixels>(&PolarVectorLayer::setArrowHead));
    c.method<"setArrowHead(polygon() as integer)">(with<IntArray>(&PolarVectorLayer::setArrowHead),
                                                   tag("setArrowHead1"));
    c.method<"setArrowStem(polygon() as integer)">(&PolarVectorLayer::setArrowStem);
    c.method<"setIconSize(height as integer, width as integer = 0)">(
        with<Pixels, Pixels>(&PolarVectorLayer::setIconSize));
    c.method<"setVectorMargin(startMargin as double, endMargin as double)">(
        with<RealPixels, RealPixels>(&PolarVectorLayer::setVectorMargin), tag("setVectorMargin2"));
    c.method<"setVectorMargin(startMargin as double)">(
        [](PolarVectorLayer& layer, RealPixels startMargin) { layer.setVectorMargin(startMargin, NoValue); },
        tag("setVectorMargin1"));
}

const HostClass kClass("QlpPolarVectorLayerXRV", "polarvectorlayer", declare);

}  // namespace
}  // namespace qlx::plugin

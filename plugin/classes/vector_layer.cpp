// QlpVectorLayerXRV: a layer of arrows.
#include "abc/vector_layer.h"

#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::VectorLayer;

void declare(ClassBuilder<VectorLayer, abc::Layer>& c) {
    c.method<"setVector(lengths() as double, directions() as double, lengthScale as integer = 0)">(
        &VectorLayer::setVector);
    c.method<"setArrowHead(width as integer, height as integer = 0)">(with<Pixels, Pixels>(&VectorLayer::setArrowHead));
    c.method<"setArrowHead(polygon() as integer)">(with<IntArray>(&VectorLayer::setArrowHead), tag("setArrowHead2"));
    c.method<"setArrowStem(polygon() as integer)">(&VectorLayer::setArrowStem);
    c.method<"setArrowAlignment(alignment as integer)">(&VectorLayer::setArrowAlignment);
    c.method<"setIconSize(height as integer, width as integer = 0)">(with<Pixels, Pixels>(&VectorLayer::setIconSize));
    c.method<"setVectorMargin(startMargin as double, endMargin as double)">(&VectorLayer::setVectorMargin,
                                                                            tag("setVectorMargin2"));
    c.method<"setVectorMargin(startMargin as double)">(
        [](VectorLayer& layer, double startMargin) { layer.setVectorMargin(startMargin, NoValue); },
        tag("setVectorMargin1"));
}

const HostClass kClass("QlpVectorLayerXRV", "vectorlayer", declare);

}  // namespace
}  // namespace qlx::plugin

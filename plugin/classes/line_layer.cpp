// QlpLineLayerXRV: a layer of lines. QlpScatterLayerXRV is the same under another name.
#include "abc/line_layer.h"

#include "engine/base/line_obj.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::LineLayer;

void declare(ClassBuilder<LineLayer, abc::Layer>& c) {
    c.method<
        "setSymbolScale(zDataX() as double, scaleTypeX as integer, zDataY() as double, scaleTypeY as integer = 0)">(
        &LineLayer::setSymbolScale, tag("setSymbolScale4"));
    c.method<"setSymbolScale(zDataX() as double, scaleTypeX as integer = 0)">(
        [](LineLayer& layer, DoubleArray sizes, int scaleType) { layer.setSymbolScale(sizes, scaleType, {}, 0); },
        tag("setSymbolScale2"));
    c.method<"setGapColor(lineColor as integer|color, lineWidth as integer = -1)">(
        with<int, PixelsOrDefault>(&LineLayer::setGapColor), tag(",setGapColorC"));
    c.method<"setImageMapWidth(Width as integer)">(with<Pixels>(&LineLayer::setImageMapWidth));
    c.method<"setFastLineMode(b as boolean = true)">(&LineLayer::setFastLineMode, noTag);
    c.method<"getLine(dataSet as integer = 0) as QlpLineObjXRV">(&LineLayer::getLine);
}

const HostClass kClass("QlpLineLayerXRV", "linelayer", declare);

}  // namespace
}  // namespace qlx::plugin

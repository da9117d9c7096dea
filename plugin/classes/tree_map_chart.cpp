// QlpTreeMapChartXRV: nested rectangles of a tree of weighted nodes.
#include "abc/tree_map_chart.h"

#include "abc/tree_map_node.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::TreeMapChart;
using Builder = ClassBuilder<TreeMapChart, abc::BaseChart>;

std::unique_ptr<TreeMapChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    return std::make_unique<TreeMapChart>(width, height, bgColor, edgeColor, raisedEffect);
}

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as "
        "integer = &hff000000, raisedEffect as integer = 0)">(create, tag("TreeMapChartConstructor"));
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as "
        "integer = 0)">(create, tag("TreeMapChartConstructor") | registeredLast);
    c.method<"setPlotArea(x as integer, y as integer, width as integer, height as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&TreeMapChart::setPlotArea));
    c.method<"setMapLevel(n as integer)">(&TreeMapChart::setMapLevel);
    c.method<"getLevelPrototype(index as integer) as QlpTreeMapNodeXRV">(&TreeMapChart::getLevelPrototype);
    c.property<"RootNode as QlpTreeMapNodeXRV">(&TreeMapChart::getRootNode, tag("getRootNode"));
}

const HostClass kClass("QlpTreeMapChartXRV", "treemapchart", declare);

}  // namespace
}  // namespace qlx::plugin

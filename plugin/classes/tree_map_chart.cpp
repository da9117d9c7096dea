// QlpTreeMapChartXRV: nested rectangles of a tree of weighted nodes.
#include "abc/tree_map_chart.h"

#include "abc/tree_map_node.h"
#include "plugin/runtime/class_builder.h"

namespace qlx::plugin {
namespace {

using abc::TreeMapChart;
using Builder = ClassBuilder<TreeMapChart, abc::BaseChart>;

// Makes a treemap chart and gives a script access to its tree. Both constructor signatures lead to
// this function, which passes its arguments on unchanged. Data does not enter through the chart: a
// script takes RootNode and calls setData on it, and uses getLevelPrototype to style a whole depth
// at once.
std::unique_ptr<TreeMapChart> create(Pixels width, Pixels height, int bgColor, int edgeColor, int raisedEffect) {
    return std::make_unique<TreeMapChart>(width, height, bgColor, edgeColor, raisedEffect);
}

void declare(Builder& c) {
    c.constructor<
        "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as "
        "integer = &hff000000, raisedEffect as integer = 0)">(
        create, tag("TreeMapChartConstructor") |
                    doc("Makes a treemap chart of `width` by `height` pixels, whose root node fills it but for a "
                        "margin of 1 pixel. `bgColor`: default kBackgroundColor, the palette's background; "
                        "`edgeColor`: default kTransparent, no edge; `raisedEffect`: as in setBackground."));
    // The colour form shares its create function and tag with the form above, but is declared
    // apart because it alone carries registeredLast and its doc names no default colours.
    c.constructor<
        "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as "
        "integer = 0)">(
        create, tag("TreeMapChartConstructor") | registeredLast |
                    doc("Makes a treemap chart of `width` by `height` pixels, whose root node fills it but for a "
                        "margin of 1 pixel. `raisedEffect`: as in setBackground."));
    // setPlotArea(10, 20, 300, 200) makes the root node reach from (10, 20) to (310, 220).
    c.method<"setPlotArea(x as integer, y as integer, width as integer, height as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&TreeMapChart::setPlotArea),
        doc("Sets the root node's rectangle, with its top-left corner at (`x`, `y`), `width` by `height` "
            "pixels."));
    // The level is a depth, so it stays a plain int. With level 2, a leaf at depth 1 still gets an
    // area, so no branch of the tree is left without one.
    c.method<"setMapLevel(n as integer)">(
        &TreeMapChart::setMapLevel,
        doc("Sets the depth whose nodes get the areas of the image map: 0 the root, 1 its children and "
            "so on, -1 (the default) the leaves; a leaf above that depth gets one too."));
    // Depths count as in setMapLevel, but -1 has no meaning here: 0 to 19 gives 20 prototypes. A
    // value set on a node itself wins over its prototype.
    c.method<"getLevelPrototype(index as integer) as QlpTreeMapNodeXRV">(
        &TreeMapChart::getLevelPrototype,
        doc("Returns the prototype of a depth (0 the root, 1 its children, up to 19), whose colours, "
            "label and layout its nodes take where they set none. By default the nodes of depth 1 are "
            "filled with the data colours in turn and edged in kLineColor."));
    // The script sees a property, while the tag keeps the name of the engine's getter.
    c.property<"RootNode as QlpTreeMapNodeXRV">(
        &TreeMapChart::getRootNode, tag("getRootNode") | doc("The root node, whose children its setData makes."));
}

const HostClass kClass("QlpTreeMapChartXRV", "treemapchart", declare);

}  // namespace
}  // namespace qlx::plugin

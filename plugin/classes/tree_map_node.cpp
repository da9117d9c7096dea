// QlpTreeMapNodeXRV: a node of a treemap, a level prototype or the root.
#include "abc/tree_map_node.h"

#include "abc/text_box.h"
#include "engine/base/numeric.h"
#include "plugin/runtime/class_builder.h"
#include "plugin/runtime/errors.h"

namespace qlx::plugin {
namespace {

using abc::TreeMapNode;
using Builder = ClassBuilder<TreeMapNode>;

/// The host's layout constants number the layouts otherwise than the engine: kTreeMapSliceAndDice = 1,
/// kTreeMapSquarify = 2, kTreeMapStrip = 3, kTreeMapBinaryBySize = 4, kTreeMapBinaryByMid = 5.
int engineLayoutMethod(int hostMethod) {
    switch (hostMethod) {
        case 1: return 5;
        case 2: return 1;
        case 3: return 2;
        case 4: return 3;
        case 5: return 4;
        default: return hostMethod;
    }
}

TreeMapNode* node(TreeMapNode& parent, int index) {
    const int count = parent.getNodeCount();
    if (index < 0 || index >= count) failOutOfBounds(index, 0, count, "index", "Node");
    return parent.getNode(index);
}

void declareData(Builder& c) {
    c.method<"setData(data() as double)">([](TreeMapNode& n, DoubleArray data) { n.setData(data, {}, {}); },
                                          tag("setData1"));
    c.method<"setData(data() as double, labels() as string)">(
        [](TreeMapNode& n, DoubleArray data, StringArray labels) { n.setData(data, labels, {}); }, tag("setData2"));
    c.method<"setData(data() as double, labels() as string, colors() as Integer|Color)">(&TreeMapNode::setData,
                                                                                         tag("setData3, setData4"));
    c.method<"addExtraField(texts() as string)">(with<StringArray>(&TreeMapNode::addExtraField));
    c.method<"addExtraField(numbers() as double)">(with<DoubleArray>(&TreeMapNode::addExtraField),
                                                   tag("addExtraField2"));
}

void declareStyle(Builder& c) {
    c.method<"setColors(fillColor as integer, edgeColor as integer = -1, raisedEffect as integer = -2147483647)",
             "setColors(fillColor as color, edgeColor as color, raisedEffect as integer = -2147483647)">(
        &TreeMapNode::setColors, tag("setColors, setColorsC"));
    c.method<
        "setLabelFormat(formatString as string = \"{label}\", font as string = \"normal\", fontSize as Integer = 10, "
        "fontColor as Integer = &hffff0002, alignment as Integer = 7)",
        "setLabelFormat(formatString as string, font as string, fontSize as Integer, fontColor as Color, alignment "
        "as Integer = 7)">([](TreeMapNode& n, TextOrNil format, TextOrNil font, Pixels size, int color,
                              int alignment) { n.setLabelFormat(format, font, size, color, alignment); },
                           tag("setLabelFormat, setLabelFormat2"));
}

void declareLayout(Builder& c) {
    c.method<"setPos(x as Integer, y as Integer, w as Integer, h as Integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&TreeMapNode::setPos));
    c.method<"setSorting(Mode as Integer)">(&TreeMapNode::setSorting);
    c.method<"setLayoutAspectRatio(ratio as Double)">(&TreeMapNode::setLayoutAspectRatio);
    c.method<"setLayoutAspectMultiplier(multiplier as Double)">(&TreeMapNode::setLayoutAspectMultiplier);
    c.method<"setLayoutMethod(layoutMethod as Integer, layoutDirection as Integer, swapXY as Boolean)">(
        [](TreeMapNode& n, int method, int direction, bool swap) {
            n.setLayoutMethod(engineLayoutMethod(method), direction, swap ? 1 : -1);
        },
        tag("setLayoutMethod1"));
    c.method<"setLayoutMethod(layoutMethod as Integer, layoutDirection as Integer = -1)">(
        [](TreeMapNode& n, int method, int direction) { n.setLayoutMethod(engineLayoutMethod(method), direction, 0); },
        tag("setLayoutMethod2"));
}

void declareGeometry(Builder& c) {
    c.handleProperty();
    c.property<"LeftX as Integer">(&TreeMapNode::getLeftX, scaledResult | tag("getLeftX"));
    c.property<"TopY as Integer">(&TreeMapNode::getTopY, scaledResult | tag("getTopY"));
    c.property<"Width as Integer">(&TreeMapNode::getWidth, scaledResult | tag("getWidth"));
    c.property<"Height as Integer">(&TreeMapNode::getHeight, scaledResult | tag("getHeight"));
    c.property<"RightX as Integer">(&TreeMapNode::getRightX, scaledResult | tag("getRightX"));
    c.property<"BottomY as Integer">(&TreeMapNode::getBottomY, scaledResult | tag("getBottomY"));
    c.property<"NodeCount as Integer">(&TreeMapNode::getNodeCount, tag("getNodeCount"));
    c.property<"Value as Double">(&TreeMapNode::getValue, tag("getValue"));
    c.property<"Label as String">(&TreeMapNode::getLabel, tag("getLabel"));
    c.method<"Node(Index as Integer) as QlpTreeMapNodeXRV">(node, tag("getNode"));
}

void declare(Builder& c) {
    c.emptyConstructor();
    declareData(c);
    declareStyle(c);
    declareLayout(c);
    declareGeometry(c);
}

const HostClass kClass("QlpTreeMapNodeXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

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
    // The numbers are shifted by one place: 2 to 5 go down by 1, and 1 wraps round to 5. A number
    // must therefore be converted exactly once; a second pass would turn 1 into 5 and then into 4,
    // which is another layout.
    switch (hostMethod) {
        case 1: return 5;
        case 2: return 1;
        case 3: return 2;
        case 4: return 3;
        case 5: return 4;
        // 0 and negative numbers mean that the layout is inherited, so they have to reach the
        // engine unchanged.
        default: return hostMethod;
    }
}

// Checks the index before the engine sees it, so that a wrong one raises an exception in the
// script. An index holds only until setData next replaces the children.
TreeMapNode* node(TreeMapNode& parent, int index) {
    const int count = parent.getNodeCount();
    // With 3 children, 0 to 2 pass while -1 and 3 fail; a leaf has a count of 0, so even index 0
    // fails. The call must not return, since getNode follows without a further check.
    if (index < 0 || index >= count) failOutOfBounds(index, 0, count, "index", "Node");
    return parent.getNode(index);
}

// The three forms of setData end in the same engine call with three arrays, the shorter forms
// passing empty ones for what is left out. As the longest array sets the number of children, an
// empty one never adds any.
void declareData(Builder& c) {
    c.method<"setData(data() as double)">(
        [](TreeMapNode& n, DoubleArray data) { n.setData(data, {}, {}); },
        tag("setData1") |
            doc("Replaces the node's children with one node for each value; a child of NaN or kNoValue has "
                "the sum of its own children as its value."));
    // 3 values with 5 labels make 5 children, so a label array that is too long adds nodes.
    c.method<"setData(data() as double, labels() as string)">(
        [](TreeMapNode& n, DoubleArray data, StringArray labels) { n.setData(data, labels, {}); },
        tag("setData2") |
            doc("Replaces the node's children with one node for each value and label; the longer array sets "
                "their number. A child of NaN or kNoValue has the sum of its own children as its value."));
    // This form has the engine's own parameter list and needs no lambda. Integer|Color stands for
    // two array types, which is why two tags are given.
    c.method<"setData(data() as double, labels() as string, colors() as Integer|Color)">(
        &TreeMapNode::setData,
        tag("setData3, setData4") |
            doc("Replaces the node's children with one node for each value, label and colour; the longest "
                "array sets their number. `colors()`: each child's fill, -1 for that of its level's "
                "prototype."));
    // Texts and numbers are overloads of one engine method, told apart by the type list. They
    // share one count: a column of texts followed by a column of numbers is shown by {field0} and
    // {field1}.
    c.method<"addExtraField(texts() as string)">(
        with<StringArray>(&TreeMapNode::addExtraField),
        doc("Adds a column of texts that the label templates of the node's children show as {fieldN}, by "
            "the child's index; N counts the extra fields from 0."));
    c.method<"addExtraField(numbers() as double)">(
        with<DoubleArray>(&TreeMapNode::addExtraField),
        tag("addExtraField2") |
            doc("Adds a column of numbers that the label templates of the node's children show as {fieldN}, "
                "by the child's index; N counts the extra fields from 0."));
}

void declareStyle(Builder& c) {
    // -1 means inheriting for the two colours but not for the effect, whose own marker is
    // -2147483647. An effect of -1 is therefore a set value.
    c.method<"setColors(fillColor as integer, edgeColor as integer = -1, raisedEffect as integer = -2147483647)",
             "setColors(fillColor as color, edgeColor as color, raisedEffect as integer = -2147483647)">(
        &TreeMapNode::setColors,
        tag("setColors, setColorsC") |
            doc("Sets the node's fill, edge and effect. `fillColor`, `edgeColor`: -1 for those of its level's "
                "prototype; `raisedEffect`: as in setBackground, -2147483647 for that of its level's prototype."));
    // Adjacent string literals join into one, so these four literals are two signatures, split by
    // the comma after the second. Without that comma they would merge into a single broken
    // signature.
    c.method<
        "setLabelFormat(formatString as string = \"{label}\", font as string = \"normal\", fontSize as Integer = 10, "
        "fontColor as Integer = &hffff0002, alignment as Integer = 7)",
        "setLabelFormat(formatString as string, font as string, fontSize as Integer, fontColor as Color, alignment "
        "as Integer = 7)">(
        [](TreeMapNode& n, TextOrNil format, TextOrNil font, Pixels size, int color, int alignment) {
            n.setLabelFormat(format, font, size, color, alignment);
        },
        tag("setLabelFormat, setLabelFormat2") |
            doc("Sets the node's label, drawn inside its rectangle. `formatString`: a template with the "
                "fields {label}, {value}, {index}, the parent's extra fields, and \"parent.\" before a field "
                "for the parent's; `fontSize`: points; `alignment`: where the label lies in the rectangle, 1 "
                "to 9 as on a numeric keypad."));
}

void declareLayout(Builder& c) {
    // The last two arguments are a size, not a corner: setPos(10, 20, 300, 200) ends at (310,
    // 220).
    c.method<"setPos(x as Integer, y as Integer, w as Integer, h as Integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&TreeMapNode::setPos),
        doc("Sets the node's rectangle, from (`x`, `y`) to (`x` + `w`, `y` + `h`) in pixels. A parent "
            "that lays out its children replaces it: it serves the root, and the children of a node laid "
            "out with QlpBaseChartXRV.kTreeMapNoLayout."));
    // Inheriting starts at -2 here because -1 already means descending, unlike the setters below.
    // For the values 3, 1, 2, mode 1 gives 1, 2, 3, mode -1 gives 3, 2, 1 and mode 0 keeps 3, 1,
    // 2.
    c.method<"setSorting(Mode as Integer)">(
        &TreeMapNode::setSorting,
        doc("Sets the order in which the node lays out its children: 1 by ascending value, -1 by "
            "descending value, 0 as given; -2 or less for the order of its level's prototype, else of "
            "its parent; any other value sorts descending for squarify only (the default)."));
    // With a ratio of 1 in a rectangle of 400 by 100, the children are laid out in a square and
    // then stretched, so a square cell ends up four times as wide as it is high. Only a negative
    // ratio inherits; 0 does not.
    c.method<"setLayoutAspectRatio(ratio as Double)">(
        &TreeMapNode::setLayoutAspectRatio,
        doc("Lays the children out as if the node's rectangle had this ratio of width to height, and "
            "then stretches them to fit it; a negative ratio takes that of its level's prototype, else "
            "of its parent."));
    // With a multiplier of 2, a rectangle of 100 by 100 is laid out as 200 by 100 and then
    // squeezed, so a square cell ends up half as wide as it is high. Here 0 inherits too, unlike
    // in setLayoutAspectRatio.
    c.method<"setLayoutAspectMultiplier(multiplier as Double)">(
        &TreeMapNode::setLayoutAspectMultiplier,
        doc("Lays the children out as if the node's rectangle were `multiplier` times as wide, and then "
            "stretches them to fit it; 0 or less takes that of its level's prototype, else of its parent."));
    c.method<"setLayoutMethod(layoutMethod as Integer, layoutDirection as Integer, swapXY as Boolean)">(
        [](TreeMapNode& n, int method, int direction, bool swap) {
            // The flag becomes 1 or -1, never 0, which is what the form without swapXY passes.
            // False is thus a choice of its own and not the same as leaving the argument out: (2,
            // 7, False) reaches the engine as (1, 7, -1).
            n.setLayoutMethod(engineLayoutMethod(method), direction, swap ? 1 : -1);
        },
        tag("setLayoutMethod1") |
            doc("Sets how the node divides its rectangle among its children. `layoutMethod`: "
                "QlpBaseChartXRV.kTreeMapSliceAndDice, kTreeMapSquarify (the default), kTreeMapStrip, "
                "kTreeMapBinaryBySize, kTreeMapBinaryByMid or kTreeMapNoLayout, 0 or less for that of its "
                "level's prototype, else of its parent; `layoutDirection`: the corner where the first child "
                "goes, 1, 3, 7 (the default) or 9 as on a numeric keypad, 0 or less inherited; `swapXY`: the "
                "layout runs with x and y exchanged."));
    // This form must use the same renumbering as the one above, or a constant would mean two
    // layouts. setLayoutMethod(2) reaches the engine as (1, -1, 0): squarify, with the corner
    // inherited.
    c.method<"setLayoutMethod(layoutMethod as Integer, layoutDirection as Integer = -1)">(
        [](TreeMapNode& n, int method, int direction) { n.setLayoutMethod(engineLayoutMethod(method), direction, 0); },
        tag("setLayoutMethod2") |
            doc("Sets how the node divides its rectangle among its children. `layoutMethod`: "
                "QlpBaseChartXRV.kTreeMapSliceAndDice, kTreeMapSquarify (the default), kTreeMapStrip, "
                "kTreeMapBinaryBySize, kTreeMapBinaryByMid or kTreeMapNoLayout, 0 or less for that of its "
                "level's prototype, else of its parent; `layoutDirection`: the corner where the first child "
                "goes, 1, 3, 7 (the default) or 9 as on a numeric keypad, 0 or less inherited."));
}

void declareGeometry(Builder& c) {
    c.handleProperty();
    // The edges and sizes here are results of the layout, so read them after the chart is laid
    // out. They are lengths and need scaledResult, as the rectangle is set in Pixels; the tag
    // keeps the engine's getter name beside the property name.
    c.property<"LeftX as Integer">(
        &TreeMapNode::getLeftX,
        scaledResult | tag("getLeftX") |
            doc("The left edge of the node's rectangle, in pixels, once the chart is laid out."));
    c.property<"TopY as Integer">(
        &TreeMapNode::getTopY, scaledResult | tag("getTopY") |
                                   doc("The top edge of the node's rectangle, in pixels, once the chart is laid out."));
    c.property<"Width as Integer">(
        &TreeMapNode::getWidth, scaledResult | tag("getWidth") |
                                    doc("The width of the node's rectangle, in pixels, once the chart is laid out."));
    c.property<"Height as Integer">(
        &TreeMapNode::getHeight, scaledResult | tag("getHeight") |
                                     doc("The height of the node's rectangle, in pixels, once the chart is laid out."));
    c.property<"RightX as Integer">(
        &TreeMapNode::getRightX,
        scaledResult | tag("getRightX") |
            doc("The right edge of the node's rectangle, in pixels, once the chart is laid out."));
    c.property<"BottomY as Integer">(
        &TreeMapNode::getBottomY,
        scaledResult | tag("getBottomY") |
            doc("The bottom edge of the node's rectangle, in pixels, once the chart is laid out."));
    // A count is not a length, so it has no scaledResult. It is also the upper limit for Node,
    // whose last valid index is NodeCount - 1.
    c.property<"NodeCount as Integer">(&TreeMapNode::getNodeCount,
                                       tag("getNodeCount") | doc("The number of the node's children."));
    // A node given -5 reports 5. A node given NaN whose children are worth 2 and 3 also reports 5,
    // but from their sum.
    c.property<"Value as Double">(
        &TreeMapNode::getValue,
        tag("getValue") | doc("The node's own value, made positive, or else the sum of its children's."));
    c.property<"Label as String">(&TreeMapNode::getLabel,
                                  tag("getLabel") | doc("The node's label, as setData gave it."));
    // Bound to the checking function above and not to the engine's getNode, which would skip the
    // bounds check.
    c.method<"Node(Index as Integer) as QlpTreeMapNodeXRV">(
        node, tag("getNode") |
                  doc("Returns the child at `Index`, counted from 0; an index outside raises OutOfBoundsException."));
}

void declare(Builder& c) {
    // Scripts do not build nodes themselves: they come from the chart's RootNode and
    // getLevelPrototype, or from Node on a parent.
    c.emptyConstructor();
    declareData(c);
    declareStyle(c);
    declareLayout(c);
    declareGeometry(c);
}

const HostClass kClass("QlpTreeMapNodeXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

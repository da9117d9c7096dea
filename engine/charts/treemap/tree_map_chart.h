#pragma once

#include <memory>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/numeric.h"
#include "engine/chart/base/base_chart.h"

namespace qlx {

class TextBox;

/// The engine's layout codes of `TreeMapNode::setLayoutMethod`. Other positive codes are squarify.
enum TreeMapLayout : int {
    kSquarifyLayout = 1,
    kStripLayout = 2,
    kBinaryBySizeLayout = 3,
    kBinaryByMiddleLayout = 4,
    kSliceAndDiceLayout = 5,
    kNoLayout = 6,
};

/// The deepest level that has a prototype and is laid out.
inline constexpr int kTreeMapLevels = 20;

/// A node of a treemap: its rectangle is divided among its children in proportion to their values. Settings that are
/// not set come from the level prototype of the node's depth, then from its parent and its prototype, and so on.
/// Nodes belong to their chart and live as long as it does.
class TreeMapNode {
public:
    /// Replaces the children; the longest array sets their number. NaN is no value of its own.
    virtual void setData(DoubleArray values, StringArray labels = {}, IntArray colors = {}) = 0;
    /// Columns for the label templates of the children.
    virtual void addExtraField(DoubleArray numbers) = 0;
    virtual void addExtraField(StringArray texts) = 0;
    /// -1 takes the colour from the level prototype; a raised effect of `kUnset` likewise.
    virtual void setColors(Color fillColor, Color edgeColor = kDefaultColor, int raisedEffect = kUnset) = 0;
    /// The label, as a template with the fields "label", "value", "index", "parent." followed by a field, and the
    /// extra fields of the parent. The box stays valid as long as the chart.
    virtual TextBox* setLabelFormat(const char* format = "{label}", const char* font = nullptr, int fontSize = 10,
                                    Color fontColor = kTextColor, int alignment = 7) = 0;
    /// 0 or less inherits the method and the direction; swap 0 inherits, above 0 swaps, below 0 does not.
    virtual void setLayoutMethod(int method, int direction = 0, int swapXY = 0) = 0;
    /// A negative ratio inherits.
    virtual void setLayoutAspectRatio(double ratio) = 0;
    /// A multiplier of 0 or less inherits.
    virtual void setLayoutAspectMultiplier(double multiplier) = 0;
    /// 1 ascending, -1 descending, 0 as given; -2 or less inherits; others sort descending only for squarify.
    virtual void setSorting(int mode) = 0;
    /// Null outside the children.
    virtual TreeMapNode* getNode(int i) = 0;
    virtual int getNodeCount() const = 0;
    /// The absolute own value, or the sum of the children.
    virtual double getValue() = 0;
    virtual const char* getLabel() const = 0;
    virtual int getLeftX() const = 0;
    virtual int getTopY() const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual int getRightX() const = 0;
    virtual int getBottomY() const = 0;
    /// The rectangle from (x, y) to (x + w, y + h).
    virtual void setPos(int x, int y, int w, int h) = 0;

protected:
    ~TreeMapNode() = default;
};

/// Nested rectangles of a tree of weighted nodes.
class TreeMapChart : public virtual BaseChart {
public:
    static std::unique_ptr<TreeMapChart> create(int width, int height, Color bgColor = kBackgroundColor,
                                                Color edgeColor = kTransparent, int raisedEffect = 0);

    /// The root's rectangle, from (x, y) to (x + width - 1, y + height - 1).
    virtual void setPlotArea(int x, int y, int width, int height) = 0;
    virtual TreeMapNode* getRootNode() = 0;
    /// The prototype of a depth, which is clamped to 0 .. 19.
    virtual TreeMapNode* getLevelPrototype(int index) = 0;
    /// The depth whose nodes get image-map areas; -1 for the leaves.
    virtual void setMapLevel(int n) = 0;
};

}  // namespace qlx

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/charts/treemap/tree_map_chart.h"
#include "engine/text/format/extra_field.h"
#include "engine/text/objects/inheriting_text_box.h"

namespace qlx {

/// The label box of a node or a level prototype. Its text is a template between paints, and it wraps within the
/// cell that it labels.
class LabelPrototype final : public TextBoxImpl2 {
public:
    LabelPrototype() : TextBoxImpl2(nullptr) {}
    /// A box with the text, the settings, the box style and the cell of `other`, to label one node.
    LabelPrototype(const LabelPrototype& other)
        : TextBox(), TextBoxImpl2(other), cellWidth_(other.cellWidth_), cellHeight_(other.cellHeight_) {
        copyBoxStyle(other);
    }
    LabelPrototype& operator=(const LabelPrototype&) = delete;
    void setCell(int width, int height) {
        cellWidth_ = width;
        cellHeight_ = height;
    }
    int getTruncateWidth() const override;

private:
    int cellWidth_ = 0;
    int cellHeight_ = 0;
};

class TreeMapNodeImpl final : public TreeMapNode {
public:
    /// The layout settings as stored; see the inheritance walk of the chart.
    struct Layout {
        int method = 0;
        int direction = 0;
        int swap = 0;
        double aspect = NoValue;  ///< a ratio, or a multiplier stored negated
        int sorting = -2;
    };
    struct Rect {
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    TreeMapNodeImpl(TreeMapNodeImpl* parent, double value, const char* label, Color fillColor);
    ~TreeMapNodeImpl();
    TreeMapNodeImpl(const TreeMapNodeImpl&) = delete;
    TreeMapNodeImpl& operator=(const TreeMapNodeImpl&) = delete;

    void setData(DoubleArray values, StringArray labels, IntArray colors) override;
    void addExtraField(DoubleArray numbers) override;
    void addExtraField(StringArray texts) override;
    void setColors(Color fillColor, Color edgeColor, int raisedEffect) override;
    TextBox* setLabelFormat(const char* format, const char* font, int fontSize, Color fontColor,
                            int alignment) override;
    void setLayoutMethod(int method, int direction, int swapXY) override;
    void setLayoutAspectRatio(double ratio) override { layout_.aspect = ratio < 0 ? NoValue : ratio; }
    void setLayoutAspectMultiplier(double multiplier) override {
        layout_.aspect = multiplier > 0 ? -multiplier : NoValue;
    }
    void setSorting(int mode) override { layout_.sorting = mode; }
    TreeMapNode* getNode(int i) override;
    int getNodeCount() const override { return static_cast<int>(children_.size()); }
    double getValue() override;
    const char* getLabel() const override { return label_.c_str(); }
    int getLeftX() const override;
    int getTopY() const override;
    int getWidth() const override { return satSub(getRightX(), getLeftX()); }
    int getHeight() const override { return satSub(getBottomY(), getTopY()); }
    int getRightX() const override;
    int getBottomY() const override;
    void setPos(int x, int y, int w, int h) override;
    void setRect(double left, double top, double right, double bottom) { rect_ = {left, top, right, bottom}; }

    const Rect& rect() const { return rect_; }
    TreeMapNodeImpl* parent() const { return parent_; }
    const std::vector<std::unique_ptr<TreeMapNodeImpl>>& children() const { return children_; }
    bool hasChildrenList() const { return hasChildrenList_; }
    const Layout& layout() const { return layout_; }
    Color fillColor() const { return fillColor_; }
    Color edgeColor() const { return edgeColor_; }
    int raisedEffect() const { return raisedEffect_; }
    LabelPrototype* labelBox() const { return labelBox_.get(); }
    const ExtraFields& extraFields() const { return extraFields_; }
    int index() const { return index_; }

    /// Before the parent lays out its children: the position among them, and a value to compute again.
    void resetForLayout(int index);
    void clearCachedSum() { cachedSum_ = NoValue; }
    /// The children in the order of the last layout, or null before one.
    const std::vector<TreeMapNodeImpl*>* laidOutOrder() const { return laidOut_ ? &order_ : nullptr; }
    /// Sets the order of the children, sorted by value in `sorting` (1 ascending, -1 descending) or not (0).
    void orderChildren(int sorting);

private:
    double value_;
    std::string label_;
    std::unique_ptr<LabelPrototype> labelBox_;
    /// Boxes that a later `setLabelFormat` replaced: the host may still hold them.
    std::vector<std::unique_ptr<LabelPrototype>> retiredBoxes_;
    Color fillColor_;
    Color edgeColor_ = kDefaultColor;
    int raisedEffect_ = kUnset;
    TreeMapNodeImpl* parent_;
    std::vector<std::unique_ptr<TreeMapNodeImpl>> children_;
    /// Children of earlier data: the host may still hold them.
    std::vector<std::unique_ptr<TreeMapNodeImpl>> retiredChildren_;
    bool hasChildrenList_ = false;
    ExtraFields extraFields_;
    Layout layout_;
    Rect rect_;
    int index_ = 0;
    double cachedSum_ = NoValue;
    bool laidOut_ = false;
    std::vector<TreeMapNodeImpl*> order_;
};

}  // namespace qlx

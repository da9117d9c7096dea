/*
 * Stores the tree of a tree map: values, labels, styles and the rectangle of each node, plus the
 * width at which a node's label wraps. A node owns its children and points back to its parent
 * without owning it. For a layout, resetForLayout gives a child its index and drops its cached
 * sum, then orderChildren on the parent sorts by getValue and index. New data discards that order,
 * since it points at the replaced children.
 */
#include "engine/charts/treemap/tree_map_node_impl.h"

#include <algorithm>
#include <cmath>

namespace qlx {
namespace {

constexpr double kNearHorizontal = 15;
constexpr double kNearVertical = 75;

/// Ascending value; the index breaks ties, so that the order is fully determined.
bool compareNodeValues(TreeMapNodeImpl* a, TreeMapNodeImpl* b) {
    const double va = a->getValue();
    const double vb = b->getValue();
    return va < vb || (va == vb && a->index() < b->index());
}

}  // namespace

int LabelPrototype::getTruncateWidth() const {
    // Only a limit set on this box counts: the default style's is no limit, which would leave the cell unused.
    if (const int maxWidth = ownStyle().maxWidth.value_or(0); maxWidth >= 1) return maxWidth;
    const int fixedWidth = resolve(&Style::width);
    if (fixedWidth > 0) return fixedWidth;
    // The angle is folded into 0 to 180, as text turned by half a circle runs along the same line.
    // For example, -80 becomes 100, which lies within 75 to 105, so the text runs along the cell's
    // height; 170 is at least 165 and takes the width. At 45, or with no cell set, the style
    // parent decides.
    double t = std::fmod(getFontAngle(), 180);
    if (t < 0) t += 180;
    if ((t <= kNearHorizontal || t >= 180 - kNearHorizontal) && cellWidth_ > 0) return cellWidth_;
    if (t >= kNearVertical && t <= 180 - kNearVertical && cellHeight_ > 0) return cellHeight_;
    return getStyleParent().getTruncateWidth();
}

// NaN is stored as NoValue because it would pass the `!= NoValue` tests in getValue and spoil the
// sums above it.
TreeMapNodeImpl::TreeMapNodeImpl(TreeMapNodeImpl* parent, double value, const char* label, Color fillColor)
    : value_(std::isnan(value) ? NoValue : value), label_(orEmpty(label)), fillColor_(fillColor), parent_(parent) {}

TreeMapNodeImpl::~TreeMapNodeImpl() {
    // Deep chains of nodes are taken apart without recursion.
    std::vector<std::unique_ptr<TreeMapNodeImpl>> pending = std::move(children_);
    for (auto& child : retiredChildren_) pending.push_back(std::move(child));
    while (!pending.empty()) {
        std::unique_ptr<TreeMapNodeImpl> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->children_) pending.push_back(std::move(child));
        for (auto& child : node->retiredChildren_) pending.push_back(std::move(child));
        // The loops above leave null pointers in these lists. They must be cleared before `node`
        // is destroyed, or its own destructor would queue the nulls and dereference them.
        node->children_.clear();
        node->retiredChildren_.clear();
    }
}

void TreeMapNodeImpl::setData(DoubleArray values, StringArray labels, IntArray colors) {
    for (auto& child : children_) retiredChildren_.push_back(std::move(child));
    children_.clear();
    order_.clear();
    laidOut_ = false;
    // The longest array sets the number of children. With three values and two labels, the third
    // child gets a null label, and a color beyond its array becomes -1.
    const int count = std::max({values.len, labels.len, colors.len});
    children_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        children_.push_back(std::make_unique<TreeMapNodeImpl>(
            this, values.valueOr(i, NoValue), labels.valueOr(i, nullptr), static_cast<Color>(colors.valueOr(i, -1))));
    }
    hasChildrenList_ = hasChildrenList_ || count > 0;
}

void TreeMapNodeImpl::addExtraField(DoubleArray numbers) {
    addExtraFieldNumbers(extraFields_, numbers);
}

void TreeMapNodeImpl::addExtraField(StringArray texts) {
    addExtraFieldTexts(extraFields_, texts);
}

void TreeMapNodeImpl::setColors(Color fillColor, Color edgeColor, int raisedEffect) {
    fillColor_ = fillColor;
    edgeColor_ = edgeColor;
    raisedEffect_ = raisedEffect;
}

TextBox* TreeMapNodeImpl::setLabelFormat(const char* format, const char* font, int fontSize, Color fontColor,
                                         int alignment) {
    if (labelBox_) retiredBoxes_.push_back(std::move(labelBox_));
    labelBox_ = std::make_unique<LabelPrototype>();
    labelBox_->setText(orEmpty(format));
    labelBox_->setFontStyle(orEmpty(font), 0);
    labelBox_->setFontSize(fontSize, 0);
    labelBox_->setFontColor(fontColor);
    labelBox_->setAlignment(alignment);
    return labelBox_.get();
}

void TreeMapNodeImpl::setLayoutMethod(int method, int direction, int swapXY) {
    layout_.method = method;
    layout_.direction = direction;
    layout_.swap = swapXY;
}

TreeMapNode* TreeMapNodeImpl::getNode(int i) {
    return i >= 0 && i < getNodeCount() ? children_[static_cast<std::size_t>(i)].get() : nullptr;
}

// A node's own value wins over its children and counts by magnitude. Without one, children of 3,
// -4 and a valueless node holding 5 and 2 give 3 + 4 + 7 = 14, and a childless node gives 0. Sums
// stay cached until resetForLayout or clearCachedSum.
double TreeMapNodeImpl::getValue() {
    if (value_ != NoValue) return std::abs(value_);
    if (cachedSum_ != NoValue) return cachedSum_;
    // Summed without recursion, so that a tree of any depth may be asked.
    struct Frame {
        TreeMapNodeImpl* node;
        std::size_t next;
        double sum;
    };
    std::vector<Frame> stack{{this, 0, 0}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next < frame.node->children_.size()) {
            TreeMapNodeImpl* const child = frame.node->children_[frame.next++].get();
            if (child->value_ != NoValue) {
                frame.sum += std::abs(child->value_);
            } else if (child->cachedSum_ != NoValue) {
                frame.sum += child->cachedSum_;
            } else {
                // This may reallocate the stack and leave `frame` dangling, so the loop goes
                // straight on to fetch the top again. `next` has already moved past this child.
                stack.push_back({child, 0, 0});
            }
            continue;
        }
        frame.node->cachedSum_ = frame.sum;
        const double sum = frame.sum;
        stack.pop_back();
        if (!stack.empty()) stack.back().sum += sum;
    }
    return cachedSum_;
}

int TreeMapNodeImpl::getLeftX() const {
    // The edges may be stored in either order: a left of 40 with a right of 10 still reports 10
    // here and 40 from getRightX.
    return roundToInt(std::min(rect_.left, rect_.right));
}

int TreeMapNodeImpl::getTopY() const {
    return roundToInt(std::min(rect_.top, rect_.bottom));
}

int TreeMapNodeImpl::getRightX() const {
    return roundToInt(std::max(rect_.left, rect_.right));
}

int TreeMapNodeImpl::getBottomY() const {
    return roundToInt(std::max(rect_.top, rect_.bottom));
}

void TreeMapNodeImpl::setPos(int x, int y, int w, int h) {
    // The sums are formed as doubles, so a large position plus a size can't overflow int.
    setRect(x, y, static_cast<double>(x) + w, static_cast<double>(y) + h);
}

void TreeMapNodeImpl::resetForLayout(int index) {
    index_ = index;
    cachedSum_ = NoValue;
    laidOut_ = false;
    order_.clear();
}

void TreeMapNodeImpl::orderChildren(int sorting) {
    order_.clear();
    order_.reserve(children_.size());
    for (const auto& child : children_) order_.push_back(child.get());
    if (sorting == 1 || sorting == -1) {
        // Ties need the indexes from resetForLayout. Values 5, 2, 5 sort to indexes 1, 0, 2
        // ascending and 2, 0, 1 descending.
        std::stable_sort(order_.begin(), order_.end(), compareNodeValues);
        // Reversed whole, so that equal values come in descending index order.
        if (sorting == -1) std::reverse(order_.begin(), order_.end());
    }
    laidOut_ = true;
}

}  // namespace qlx

/*
 * Divides the root's rectangle among its descendants level by level, paints the resulting cells
 * and writes image-map areas for them. Layout runs from the parent down: each node's settings are
 * resolved, its children are ordered, a strategy from `makeMapLayout` sets their rectangles, and
 * those become the areas for the next depth. Painting and the image map read only the stored
 * rectangles, so layout has to come first. The prototypes of the depths supply what a node leaves
 * unset, in layout and painting alike. One template routine fills the fields of painted labels,
 * links and area attributes.
 */
#include "engine/charts/treemap/tree_map_chart_impl.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/alignment.h"
#include "engine/base/stream.h"
#include "engine/charts/treemap/map_layouts.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/format/label_template.h"
#include "engine/text/objects/metric_source.h"

namespace qlx {
namespace {

constexpr const char* kDefaultQuery = "index={index}&label={label}&value={value}";
constexpr std::string_view kParentPrefix = "parent.";
// 7 is in neither flip list, so placing starts at the top left corner.
constexpr int kDefaultDirection = 7;
// Any set code other than -1, 0 and 1 acts the same in `layoutNode`: descending for squarify, as
// given for the other methods.
constexpr int kDefaultSorting = 2;

// True for the directions that start at the right edge.
bool flipsX(int direction) {
    return direction == 3 || direction == 6 || direction == 9;
}

// True for the directions that start at the bottom edge.
bool flipsY(int direction) {
    return direction == 1 || direction == 2 || direction == 3;
}

/// Squarify is the method of every code that names no other.
bool isSquarify(int method) {
    // This must agree with the default case of `makeMapLayout`: code 7, for example, gets a
    // squarify strategy there and has to be sorted like one here.
    return method < kStripLayout || method > kNoLayout;
}

}  // namespace

std::unique_ptr<TreeMapChart> TreeMapChart::create(int width, int height, Color bgColor, Color edgeColor,
                                                   int raisedEffect) {
    auto chart = createChart<TreeMapChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
    // Leaves one pixel free on every side: a width of 100 gives a plot width of 98, from x = 1 to
    // x = 98.
    chart->setPlotArea(1, 1, satSub(width, 2), satSub(height, 2));
    return chart;
}

// The root has no value of its own, so its value is the sum of its children.
TreeMapChartImpl::TreeMapChartImpl() : root_(nullptr, NoValue, nullptr, kDefaultColor) {
    prototype(0).setColors(kTransparent, kTransparent, 0);
    // The data colour here gives the root's children different fills, since `paintNode` adds the
    // index of the node to it. Deeper levels start with the transparent fill set in `prototype`.
    prototype(1).setColors(kDataColor, kLineColor, 0);
}

TreeMapChartImpl::~TreeMapChartImpl() = default;

TreeMapNodeImpl& TreeMapChartImpl::prototype(int depth) {
    // Depths past the last level share its prototype: 19 and 25 both give slot 19.
    const auto slot = static_cast<std::size_t>(std::clamp(depth, 0, kTreeMapLevels - 1));
    if (!prototypes_[slot]) {
        prototypes_[slot] = std::make_unique<TreeMapNodeImpl>(nullptr, 0, nullptr, kDefaultColor);
        prototypes_[slot]->setColors(kTransparent, kLineColor, 0);
    }
    return *prototypes_[slot];
}

void TreeMapChartImpl::setPlotArea(int x, int y, int width, int height) {
    // Both edges are inclusive, hence the -1. The sum is taken in double, so a large x plus width
    // cannot overflow int.
    root_.setRect(x, y, static_cast<double>(x) + width - 1, static_cast<double>(y) + height - 1);
}

double TreeMapChartImpl::getMetric(int id) const {
    switch (id) {
        case kMetricViewportBottom: return root_.getBottomY();
        case kMetricViewportLeft: return root_.getLeftX();
        case kMetricViewportRight: return root_.getRightX();
        case kMetricViewportTop: return root_.getTopY();
        case kMetricRadiusBottomLeft:
        case kMetricRadiusBottomRight:
        case kMetricRadiusTopLeft:
        case kMetricRadiusTopRight: return BaseChartImpl::getMetric(id);
        default: return 0;
    }
}

// ---- Layout

TreeMapChartImpl::LayoutSettings TreeMapChartImpl::effectiveLayout(TreeMapNodeImpl* node, int depth) {
    // The node, its depth's prototype, the parent, the parent's prototype, and so on.
    const auto walk = [&](auto isSet, auto read, auto fallback) {
        // The nearest depth wins, not the nearest node: with method 0 on the node, 3 on its
        // depth's prototype and 2 on its parent, the result is 3. Each setting takes its own walk,
        // so the method and the direction may come from different ancestors.
        TreeMapNodeImpl* n = node;
        for (int d = depth; n && d >= 0; --d, n = n->parent()) {
            if (isSet(read(*n))) return read(*n);
            TreeMapNodeImpl& level = prototype(d);
            if (isSet(read(level))) return read(level);
        }
        return fallback;
    };
    const auto positive = [](int v) { return v > 0; };
    LayoutSettings s{};
    // The fallback has to be a plain int, because all returns of `walk` must deduce one type and
    // the enumerator alone would have another.
    s.method = walk(
        positive, [](const TreeMapNodeImpl& n) { return n.layout().method; }, int{kSquarifyLayout});
    s.direction = walk(
        positive, [](const TreeMapNodeImpl& n) { return n.layout().direction; }, kDefaultDirection);
    // Any non-zero value ends the walk, so -1 on a node stops a swap that its parent would pass
    // down.
    s.swap = walk([](int v) { return v != 0; }, [](const TreeMapNodeImpl& n) { return n.layout().swap; }, 0) > 0;
    // Zero counts as set and turns stretching off. A negative value is a multiplier with its sign
    // reversed, which `layoutNode` tells apart from a ratio.
    s.aspect =
        walk([](double v) { return v != NoValue; }, [](const TreeMapNodeImpl& n) { return n.layout().aspect; }, 0.0);
    s.sorting = walk([](int v) { return v > -2; }, [](const TreeMapNodeImpl& n) { return n.layout().sorting; },
                     kDefaultSorting);
    return s;
}

void TreeMapChartImpl::layoutChart() {
    root_.clearCachedSum();
    layoutNode(root_, 0);
}

void TreeMapChartImpl::layoutNode(TreeMapNodeImpl& node, int depth) {
    const LayoutSettings s = effectiveLayout(&node, depth);
    if (s.method == kNoLayout || !node.hasChildrenList()) return;
    const auto& children = node.children();
    // Children are numbered by their place in the given list, before sorting, so `{index}` and the
    // automatic colours do not depend on the order of the cells.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->resetForLayout(static_cast<int>(i));

    int sorting = 0;
    if (s.sorting == 1 || s.sorting == -1) {
        sorting = s.sorting;
    } else if (s.sorting != 0 && isSquarify(s.method)) {
        sorting = -1;
    }
    // This has to precede `laidOutOrder`, whose result is dereferenced without a check.
    node.orderChildren(sorting);
    const std::vector<TreeMapNodeImpl*>& order = *node.laidOutOrder();

    const TreeMapNodeImpl::Rect& r = node.rect();
    double x0 = r.left, x1 = r.right, y0 = r.top, y1 = r.bottom;
    // The strategies start at (x0, y0), so swapping the edges moves the start to another corner.
    // Cells then come back with left beyond right, or top beyond bottom, until the last loop turns
    // them round.
    if (flipsX(s.direction)) std::swap(x0, x1);
    if (flipsY(s.direction)) std::swap(y0, y1);
    // p and q are the strategy's x and y. With a swap, p runs along the real y, so the strategy
    // works on a transposed rectangle.
    const double p0 = s.swap ? y0 : x0;
    const double p1 = s.swap ? y1 : x1;
    const double q0 = s.swap ? x0 : y0;
    const double q1 = s.swap ? x1 : y1;

    const std::unique_ptr<AbstractMapLayout> strategy = makeMapLayout(s.method, depth);
    const double w = p1 - p0;
    // k stretches p so that a ratio makes the p extent that many times the q extent. With w = 200,
    // a height of 100 and a ratio of 1, k is 0.5 and the layout sees 100 by 100. The cells are
    // later divided by k, so it must not be 0, as it would be for a ratio with no height.
    const double k = s.aspect < 0 ? -s.aspect : s.aspect * (q1 - q0) / w;
    // A plot area without width leaves nothing to stretch: it is laid out as it stands.
    if (s.aspect == 0 || !std::isfinite(k) || k == 0) {
        strategy->layout(order, p0, q0, p1, q1);
    } else {
        // Starting p at 0 lets the way back be a division by k and then a shift by p0: with k =
        // 0.5 and p0 = 10, a cell from 0 to 50 ends up from 10 to 110.
        strategy->layout(order, 0, q0, w * k, q1);
        for (TreeMapNodeImpl* child : order) {
            const TreeMapNodeImpl::Rect& c = child->rect();
            child->setRect(c.left / k + p0, c.top, c.right / k + p0, c.bottom);
        }
    }
    for (TreeMapNodeImpl* child : order) {
        TreeMapNodeImpl::Rect c = child->rect();
        // The transposition is undone before the flips, which refer to the real x and y.
        if (s.swap) c = {c.top, c.left, c.bottom, c.right};
        if (flipsX(s.direction)) std::swap(c.left, c.right);
        if (flipsY(s.direction)) std::swap(c.top, c.bottom);
        child->setRect(c.left, c.top, c.right, c.bottom);
    }
    // Nodes at depth 19 still place their children, but those children at depth 20 are not divided
    // further. `writeNodeAreas` stops at the same depth.
    if (depth + 1 < kTreeMapLevels) {
        for (TreeMapNodeImpl* child : order) layoutNode(*child, depth + 1);
    }
}

// ---- Painting

void TreeMapChartImpl::paintChart() {
    // The labels live until the chart is painted, so that the glyphs that they share are rendered once, even those too
    // large for the font's cache, which live only while a text uses them.
    KeptLabels<LabelPrototype> labels;
    if (DrawArea* const area = peekDrawArea()) paintNode(*area, root_, 0, labels);
}

void TreeMapChartImpl::paintNode(DrawArea& area, TreeMapNodeImpl& node, int depth, KeptLabels<LabelPrototype>& labels) {
    // A node of value 0 is left out together with its whole subtree and its label.
    if (node.getValue() == 0) return;
    const int left = node.getLeftX();
    const int top = node.getTopY();
    const int right = node.getRightX();
    const int bottom = node.getBottomY();
    TreeMapNodeImpl& level = prototype(depth);

    // Only the prototype's automatic data colour is spread by index.
    const auto resolveColor = [&](Color own, Color inherited) {
        // An own colour is used as it stands, even the data colour. An inherited data colour
        // becomes `kDataColor` + 3 for the child with index 3.
        if (own != kDefaultColor) return own;
        return inherited == kDataColor ? kDataColor + static_cast<Color>(node.index()) : inherited;
    };
    // Colours and the effect fall back on the prototype of this depth only; unlike the layout
    // settings, they are not looked up in the ancestors.
    const Color fill = resolveColor(node.fillColor(), level.fillColor());
    const Color edge = resolveColor(node.edgeColor(), level.edgeColor());
    int effect = node.raisedEffect();
    if (effect == kUnset) effect = level.raisedEffect();
    if (effect == kUnset) effect = 0;
    const std::vector<int> current{static_cast<int>(fill)};
    area.setColors(current, kSameAsMainColor);

    if (const std::vector<TreeMapNodeImpl*>* order = node.laidOutOrder()) {
        if (fill != kTransparent) area.rect(left, top, right, bottom, kTransparent, fill, 0);
        for (TreeMapNodeImpl* child : *order) paintNode(area, *child, depth + 1, labels);
        // The children have set their own fills on the same area, so this node's colour is set
        // again before its border and label are drawn.
        area.setColors(current, kSameAsMainColor);
        // The border comes after the children and has no fill, so it lies over their cells without
        // hiding them.
        if (edge != kTransparent || effect != 0) area.rect(left, top, right, bottom, edge, kTransparent, effect);
    } else {
        area.rect(left, top, right, bottom, edge, fill, effect);
    }
    if (LabelPrototype* box = node.labelBox() ? node.labelBox() : level.labelBox()) {
        paintLabel(area, node, *box, labels);
    }
}

void TreeMapChartImpl::paintLabel(DrawArea& area, TreeMapNodeImpl& node, LabelPrototype& prototype,
                                  KeptLabels<LabelPrototype>& labels) {
    const int left = node.getLeftX();
    const int top = node.getTopY();
    const int w = node.getWidth();
    const int h = node.getHeight();
    const int alignment = prototype.getAlignment();
    const int x = satAdd(left, alignOffsetX(w, alignment));
    const int y = satAdd(top, alignOffsetY(h, alignment));
    // Each node is labelled by a copy of the prototype, whose own text stays the template.
    std::unique_ptr<LabelPrototype> label = labels.make([&] {
        auto made = std::make_unique<LabelPrototype>(prototype);
        made->setText(formatNodeLabel(node, prototype.ownText(), kEscapeNone).c_str());
        made->setPosOffset(x, y, -1);
        made->setCell(w, h);
        made->setDrawArea(&area);
        made->layOut();
        return made;
    });
    // The label is clipped to the node's cell so that long text cannot run into the neighbours;
    // the earlier clip is put back afterwards.
    const ClipRect saved = area.getClipRect();
    area.setClipRect(left, top, node.getRightX(), node.getBottomY());
    label->paint(&area);
    area.setClipRect(saved);
    // Ownership moves to `labels` here, so `label` must not be used after this line.
    labels.keep(std::move(label));
    // The prototype is left placed in the node's cell, as if it had painted the label itself.
    prototype.setPosOffset(x, y, -1);
    prototype.setCell(w, h);
    prototype.setDrawArea(&area);
}

std::string TreeMapChartImpl::formatNodeLabel(TreeMapNodeImpl& node, const std::string& text, int escape) {
    // Fields are filled first and expressions evaluated last, so an expression can work on the
    // numbers put in for this node.
    LabelTemplate label(text, escape);
    while (const std::optional<std::string_view> name = label.nextField()) fillNodeField(label, node, *name);
    return label.evalExpressions(*getFormatter());
}

void TreeMapChartImpl::fillNodeField(LabelTemplate& label, TreeMapNodeImpl& start, std::string_view name) {
    TreeMapNodeImpl* node = &start;
    // Each prefix climbs one level: "parent.parent.label" gives the grandparent's label. A bare
    // "parent." is not shortened and goes on to the extra fields.
    while (name.size() > kParentPrefix.size() && name.starts_with(kParentPrefix)) {
        if (!node->parent()) return;  // stays as written
        node = node->parent();
        name.remove_prefix(kParentPrefix.size());
    }
    const ValueFormatter& formatter = *getFormatter();
    if (name == "label") {
        label.setFieldValue(node->getLabel());
    } else if (name == "value") {
        label.setFieldNumber(formatter, node->getValue());
    } else if (name == "index") {
        label.setFieldNumber(formatter, node->index());
    } else {
        TreeMapNodeImpl* const parent = node->parent();
        // The parent's index serves as the data set number, or -1 for the root. After a climb,
        // `node` is the ancestor reached, so its own parent and index count here.
        const int dataSet = parent ? parent->index() : -1;
        if (parent && qlx::formatExtraField(parent->extraFields(), label, formatter, dataSet, node->index(), name))
            return;
        // The chart's extra fields are tried only when the parent's have not supplied the name.
        formatExtraField(label, formatter, dataSet, node->index(), name);
    }
}

// ---- Image map

const char* TreeMapChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                            int offsetX, int offsetY) {
    // The link stays a template here, and its fields are filled for each area, so placeholders in
    // `url` itself are replaced too.
    const std::string href = addQueryParameter(url, applyDefaultTemplate(queryFormat, kDefaultQuery));
    ostrstream out;
    writeNodeAreas(out, root_, 0, href, orEmpty(extraAttr), offsetX, offsetY);
    return keepImageMap(out.str());
}

void TreeMapChartImpl::writeNodeAreas(ostream& out, TreeMapNodeImpl& node, int depth, const std::string& href,
                                      const std::string& attributes, int offsetX, int offsetY) {
    // With a map level of -1 no depth matches, and the walk goes down to the leaves. With level 3,
    // a leaf at depth 1 still gets an area. The walk ends at the node written, so no area lies
    // beneath another node's area.
    if (depth == mapLevel_ || node.getNodeCount() < 1 || depth >= kTreeMapLevels) {
        const std::vector<int> outline{node.getLeftX(), node.getTopY(), node.getRightX(), node.getBottomY()};
        if (std::all_of(outline.begin(), outline.end(), [](int v) { return v == 0; })) return;
        writeImageMapArea(out, outline, offsetX, offsetY, formatNodeLabel(node, href, kEscapeUrl),
                          formatNodeLabel(node, attributes, kEscapeHtml));
        return;
    }
    for (const auto& child : node.children()) {
        writeNodeAreas(out, *child, depth + 1, href, attributes, offsetX, offsetY);
    }
}

}  // namespace qlx

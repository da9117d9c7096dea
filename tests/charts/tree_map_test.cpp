/*
 * Checks how tree maps turn values into rectangles, first through the layout strategies alone and
 * then through whole charts. The strategy tests hand a list of nodes to a layout and compare the
 * cells with worked figures, while the chart tests set data and options on the root node, run the
 * layout and read the rectangles back from the nodes. Later tests cover inherited settings, node
 * values and geometry, labels, image maps and painted pixels. Nodes are reached by raw pointers
 * that their parent or chart hands out, so the owner has to stay alive while a test reads them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/charts/treemap/map_layouts.h"
#include "engine/charts/treemap/tree_map_chart_impl.h"
#include "engine/charts/treemap/tree_map_node_impl.h"
#include "tests/support/occurrences.h"

namespace qlx {
namespace {

using Rect = TreeMapNodeImpl::Rect;
using test::occurrences;

/// Nodes with these values, laid out by one strategy in a rectangle.
struct Items {
    // The nodes belong to the parent, and the list holds plain pointers to them in data order. The
    // parent therefore has to live as long as the list is used.
    explicit Items(const std::vector<double>& values) : parent(nullptr, NoValue, nullptr, kDefaultColor) {
        parent.setData(values, {}, {});
        for (const auto& child : parent.children()) order.push_back(child.get());
    }
    // The strategy writes each rectangle into its node, and they are copied out here in the order
    // of the list. As the result holds copies, a temporary Items can be laid out and dropped in
    // one expression.
    std::vector<Rect> layout(AbstractMapLayout& strategy, double x0, double y0, double x1, double y1) {
        strategy.layout(order, x0, y0, x1, y1);
        std::vector<Rect> rects;
        for (TreeMapNodeImpl* node : order) rects.push_back(node->rect());
        return rects;
    }
    TreeMapNodeImpl parent;
    std::vector<TreeMapNodeImpl*> order;
};

// The expected figures are written to four decimals, hence the tolerance of 1e-4. A wrong count
// ends only this helper, before the loop could index past the shorter list; the calling test goes
// on.
void expectRects(const std::vector<Rect>& actual, const std::vector<Rect>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_NEAR(actual[i].left, expected[i].left, 1e-4);
        EXPECT_NEAR(actual[i].top, expected[i].top, 1e-4);
        EXPECT_NEAR(actual[i].right, expected[i].right, 1e-4);
        EXPECT_NEAR(actual[i].bottom, expected[i].bottom, 1e-4);
    }
}

// The values add up to 24, the area of the 6 by 4 rectangle they are laid out in, so each value is
// also the area of its cell: the first 6 becomes 3 by 2.
const std::vector<double> kSeven{6, 6, 4, 3, 2, 2, 1};

/// The values times the largest power of two that keeps each finite, so that their sum passes the largest double.
std::vector<double> nearTheLargestDouble(std::vector<double> values) {
    // For kSeven the largest is 6 = 0.75 x 2^3, so the exponent is 3 and every value is multiplied
    // by 2^1021. The 6 becomes 0.75 x 2^1024, still finite, while the sum of 24 would be 3 x
    // 2^1024. A power of two changes no mantissa here, so the proportions stay exact.
    int exponent = 0;
    std::frexp(std::ranges::max(values), &exponent);  // the largest is below 2^exponent
    for (double& value : values) value = std::ldexp(value, std::numeric_limits<double>::max_exponent - exponent);
    return values;
}

/// The cells of each strategy, for the values as they stand or times a power of two that takes their sums past the
/// largest double: the cells are the same.
void expectStrategiesToPlaceAsSpecified(bool nearTheLargest) {
    SCOPED_TRACE(nearTheLargest ? "near the largest double" : "as they stand");
    // The lambda takes over the name of the struct, so the cases below read the same for both
    // scales. Inside it the struct has to be named with its namespace, as the plain name already
    // means the lambda.
    const auto Items = [nearTheLargest](const std::vector<double>& values) {
        return ::qlx::Items(nearTheLargest ? nearTheLargestDouble(values) : values);
    };
    {
        SquarifyLayout squarify;
        // The two sixes fill a column 12 / 4 = 3 wide. In the remaining 3 by 4, the 4 and the 3
        // make a row 7 / 3 = 2.3333 high, and 2, 2 and 1 share the last 1.6667 with widths of 1.2,
        // 1.2 and 0.6.
        expectRects(Items(kSeven).layout(squarify, 0, 0, 6, 4), {{0, 0, 3, 2},
                                                                 {0, 2, 3, 4},
                                                                 {3, 0, 4.7143, 2.3333},
                                                                 {4.7143, 0, 6, 2.3333},
                                                                 {3, 2.3333, 4.2, 4},
                                                                 {4.2, 2.3333, 5.4, 4},
                                                                 {5.4, 2.3333, 6, 4}});
    }
    // A strip spans the full width, and its height is its share of the total: 6 and 6 take 12 / 6
    // = 2, and the other five, also 12 together, take the other 2.
    StripLayout strip;
    expectRects(
        Items(kSeven).layout(strip, 0, 0, 6, 4),
        {{0, 0, 3, 2}, {3, 0, 6, 2}, {0, 2, 2, 4}, {2, 2, 3.5, 4}, {3.5, 2, 4.5, 4}, {4.5, 2, 5.5, 4}, {5.5, 2, 6, 4}});
    expectRects(Items({4, 4, 1, 1}).layout(strip, 0, 0, 100, 100),
                {{0, 0, 50, 80}, {50, 0, 100, 80}, {0, 80, 50, 100}, {50, 80, 100, 100}});
    // The 6 stays alone in the upper half. Had the 5 joined it, the 1 would be left with a strip
    // 100 wide and only 8.3333 high; instead 5 and 1 divide the lower half at 5/6.
    expectRects(Items({6, 5, 1}).layout(strip, 0, 0, 100, 100),
                {{0, 0, 100, 50}, {0, 50, 83.3333, 100}, {83.3333, 50, 100, 100}});
    // The cut goes by the number of items, with the odd one in the first half. Four of seven items
    // hold 19 of 24, which puts the first cut at 4.75; within them 6 and 6 hold 12 of 19, which
    // puts the next at 3. Each cut divides the longer side.
    BinaryTreeLayout middle(false);
    expectRects(Items(kSeven).layout(middle, 0, 0, 6, 4), {{0, 0, 3, 2},
                                                           {0, 2, 3, 4},
                                                           {3, 0, 4.75, 2.2857},
                                                           {3, 2.2857, 4.75, 4},
                                                           {4.75, 0, 6, 1.6},
                                                           {4.75, 1.6, 6, 3.2},
                                                           {4.75, 3.2, 6, 4}});
    // Here the cut goes by the sum of the values: 1 + 1 is exactly half of 4, so the first two
    // items share the left half.
    BinaryTreeLayout size(true);
    expectRects(Items({1, 1, 2}).layout(size, 0, 0, 100, 100), {{0, 0, 50, 50}, {0, 50, 50, 100}, {50, 0, 100, 100}});
    // The item before the last may end the first half: 1 + 3 overshoots 2.5 by as much as 1 falls short, and on
    // equality the 3 goes to the second half. Cut at 1/5, then 3 against 1 across the rest.
    expectRects(Items({1, 3, 1}).layout(size, 0, 0, 100, 100), {{0, 0, 20, 100}, {20, 0, 100, 75}, {20, 75, 100, 100}});
    // 2 + 5 overshoots 4 by 3, more than the shortfall of 2 without the 5: the cut falls at 2/8.
    expectRects(Items({2, 5, 1}).layout(size, 0, 0, 100, 100),
                {{0, 0, 25, 100}, {25, 0, 100, 83.3333}, {25, 83.3333, 100, 100}});
    SliceLayout columns(true);
    expectRects(Items({1, 2, 1}).layout(columns, 0, 0, 100, 50), {{0, 0, 25, 50}, {25, 0, 75, 50}, {75, 0, 100, 50}});
}

TEST(TreeMapLayout, StrategiesPlaceAsSpecified) {
    expectStrategiesToPlaceAsSpecified(false);
    // The second pass fails if a strategy adds up its values unscaled, because each of these sums
    // then becomes infinite and the shares are lost.
    expectStrategiesToPlaceAsSpecified(true);
}

/// The area of every cell against its share, and the cells against each other: they must tile the rectangle.
void expectTiling(const std::vector<Rect>& rects, const std::vector<double>& values, const Rect& outer) {
    // The rectangles must come in the order of the values, since item i is compared with its own
    // share. The tolerances for areas grow with the outer area, so the check is as strict for a
    // small rectangle as for a large one.
    double total = 0;
    for (const double v : values) total += v;
    const double area = std::abs((outer.right - outer.left) * (outer.bottom - outer.top));
    double covered = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        // The absolute value lets a rectangle with swapped ends count with its true area; the
        // bounds below take the smaller and larger end for the same reason.
        const double cell = std::abs((r.right - r.left) * (r.bottom - r.top));
        EXPECT_NEAR(cell, area * values[i] / total, area * 1e-9) << "item " << i;
        EXPECT_GE(std::min(r.left, r.right), std::min(outer.left, outer.right) - 1e-9);
        EXPECT_LE(std::max(r.left, r.right), std::max(outer.left, outer.right) + 1e-9);
        EXPECT_GE(std::min(r.top, r.bottom), std::min(outer.top, outer.bottom) - 1e-9);
        EXPECT_LE(std::max(r.top, r.bottom), std::max(outer.top, outer.bottom) + 1e-9);
        covered += cell;
    }
    // Cells that lie inside the rectangle, do not overlap and add up to its area leave no hole, so
    // the three checks together prove the tiling.
    EXPECT_NEAR(covered, area, area * 1e-9);
    // No two cells overlap.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            // The length two intervals have in common, whichever way round their ends are given:
            // 0..50 and 80..30 share min(50, 80) - max(0, 30) = 20. Intervals that are apart would
            // come out negative and are raised to 0, or two negative spans would multiply to a
            // false overlap.
            const auto span = [](double a, double b, double c, double d) {
                return std::max(0.0,
                                std::min(std::max(a, b), std::max(c, d)) - std::max(std::min(a, b), std::min(c, d)));
            };
            const double overlap = span(rects[i].left, rects[i].right, rects[j].left, rects[j].right) *
                                   span(rects[i].top, rects[i].bottom, rects[j].top, rects[j].bottom);
            EXPECT_LT(overlap, area * 1e-9) << i << " and " << j;
        }
    }
}

TEST(TreeMapLayout, ChildrenTileTheirParentInProportionForEveryLayout) {
    // The seed is fixed so that a failing combination fails again on the next run. The values
    // start at 0.1, which gives every cell an area above 0.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0.1, 50);
    // Through the chart, so that directions, swap, aspect and sorting play too.
    for (int method = 1; method <= 5; ++method) {
        for (const int direction : {7, 9, 1, 3}) {
            for (const int swap : {-1, 1}) {
                // One number stands for three settings: 0 leaves the aspect alone, a positive one
                // is set as the ratio, and a negative one gives the multiplier without its sign,
                // so -2 means a multiplier of 2.
                for (const double aspect : {0.0, 1.5, -2.0}) {
                    SCOPED_TRACE("method " + std::to_string(method) + " direction " + std::to_string(direction) +
                                 " swap " + std::to_string(swap) + " aspect " + std::to_string(aspect));
                    auto chart = TreeMapChart::create(400, 300);
                    chart->setPlotArea(10, 20, 300, 200);
                    std::vector<double> values(23);
                    for (double& v : values) v = value(random);
                    TreeMapNode* root = chart->getRootNode();
                    root->setData(values, {}, {});
                    root->setLayoutMethod(method, direction, swap);
                    if (aspect > 0) root->setLayoutAspectRatio(aspect);
                    if (aspect < 0) root->setLayoutAspectMultiplier(-aspect);
                    // The layout runs without painting and has to follow the settings above, since
                    // the rectangles are read straight after it.
                    chart->layout();
                    std::vector<Rect> rects;
                    for (int i = 0; i < root->getNodeCount(); ++i) {
                        // Nodes are fetched by their place in the data and not by the sorted
                        // order, which keeps each rectangle beside its value for the tiling check.
                        const Rect r = static_cast<TreeMapNodeImpl*>(root->getNode(i))->rect();
                        rects.push_back(r);
                        EXPECT_LE(r.left, r.right);
                        EXPECT_LE(r.top, r.bottom);
                    }
                    // A plot area 300 wide spans 299 units from its first pixel to its last, so it
                    // runs from 10 to 309, and from 20 to 219 downwards.
                    expectTiling(rects, values, {10, 20, 309, 219});
                }
            }
        }
    }
}

TEST(TreeMapLayout, OrderDirectionAndSwap) {
    auto chart = TreeMapChart::create(200, 100);
    auto* root = static_cast<TreeMapNodeImpl*>(chart->getRootNode());
    // No sorting is set, and the largest value comes first: 3, 2, 1 are the items 0, 2 and 1 of
    // the data.
    root->setData(std::vector<double>{3, 1, 2}, {}, {});
    chart->layout();
    const std::vector<TreeMapNodeImpl*>& order = *root->laidOutOrder();
    EXPECT_EQ(order[0]->index(), 0);
    EXPECT_EQ(order[1]->index(), 2);
    EXPECT_EQ(order[2]->index(), 1);

    struct Case {
        int method, sorting;
        std::vector<double> values;
        std::vector<int> order;
    };
    // Sorting 1 ascends and -1 descends, where the later of two equal values comes first: 5, 5, 3
    // gives 1, 0, 2. With sorting 2, method 2 keeps the order of the data, but method 9, which is
    // outside the methods 1 to 6, gives the descending order.
    for (const Case& c : {Case{2, 2, {3, 1, 2}, {0, 1, 2}}, Case{1, -1, {5, 5, 3}, {1, 0, 2}},
                          Case{1, 1, {3, 1, 2}, {1, 2, 0}}, Case{9, 2, {3, 1, 2}, {0, 2, 1}}}) {
        auto other = TreeMapChart::create(200, 100);
        auto* node = static_cast<TreeMapNodeImpl*>(other->getRootNode());
        node->setData(c.values, {}, {});
        node->setLayoutMethod(c.method, 0, 0);
        node->setSorting(c.sorting);
        other->layout();
        std::vector<int> indices;
        for (TreeMapNodeImpl* child : *node->laidOutOrder()) indices.push_back(child->index());
        EXPECT_EQ(indices, c.order) << "method " << c.method << " sorting " << c.sorting;
    }

    // Slice columns from the bottom right: the first child is the rightmost column. Swapped, they become rows.
    auto slices = TreeMapChart::create(102, 52);
    auto* node = static_cast<TreeMapNodeImpl*>(slices->getRootNode());
    // A plot area of 101 by 51 spans 100 by 50 units, which gives the shares of 1, 2 and 1 round
    // edges at 25 and 75.
    slices->setPlotArea(0, 0, 101, 51);
    node->setData(std::vector<double>{1, 2, 1}, {}, {});
    node->setLayoutMethod(5, 3, 0);
    slices->layout();
    expectRects({node->children()[0]->rect(), node->children()[1]->rect(), node->children()[2]->rect()},
                {{75, 0, 100, 50}, {25, 0, 75, 50}, {0, 0, 25, 50}});

    auto rows = TreeMapChart::create(102, 52);
    auto* swapped = static_cast<TreeMapNodeImpl*>(rows->getRootNode());
    rows->setPlotArea(0, 0, 101, 51);
    swapped->setData(std::vector<double>{1, 2, 1}, {}, {});
    // Only the last argument turns the columns into rows; direction 7 starts them at the top left.
    // The first row is a quarter of 50, or 12.5 high.
    swapped->setLayoutMethod(5, 7, 1);
    rows->layout();
    expectRects({swapped->children()[0]->rect(), swapped->children()[1]->rect(), swapped->children()[2]->rect()},
                {{0, 0, 100, 12.5}, {0, 12.5, 100, 37.5}, {0, 37.5, 100, 50}});
}

TEST(TreeMapLayout, InheritanceThroughPrototypesAndParents) {
    auto chart = TreeMapChart::create(400, 300);
    TreeMapNode* root = chart->getRootNode();
    // Both nodes lack a value of their own and get one from the children added next, 2 for the
    // first and 4 for the second.
    root->setData(std::vector<double>{NoValue, NoValue}, {}, {});
    root->getNode(0)->setData(std::vector<double>{1, 1}, {}, {});
    root->getNode(1)->setData(std::vector<double>{1, 3}, {}, {});
    // Depth 1 lays out its children in slices: at an odd depth, rows.
    chart->getLevelPrototype(1)->setLayoutMethod(5, 0, 0);
    // A setting on the node itself goes before that of its level's prototype, so this node does
    // not use slices although it has depth 1.
    root->getNode(1)->setLayoutMethod(6, 0, 0);
    chart->layout();
    auto* first = static_cast<TreeMapNodeImpl*>(root->getNode(0));
    const Rect a = first->children()[0]->rect();
    const Rect b = first->children()[1]->rect();
    EXPECT_DOUBLE_EQ(a.left, b.left);  // stacked rows
    EXPECT_DOUBLE_EQ(a.bottom, b.top);
    // Method 6 lays nothing out below the node.
    auto* second = static_cast<TreeMapNodeImpl*>(root->getNode(1));
    // A node whose children were not laid out has no order at all, not an empty one. Code that
    // follows the pointer, as the test above does, relies on a layout having run.
    EXPECT_EQ(second->laidOutOrder(), nullptr);
    EXPECT_EQ(second->getNode(0)->getWidth(), 0);
    // Levels outside 0 to 19 are moved to the nearest end, so 25 shares the prototype of 19 and -3
    // that of 0.
    EXPECT_EQ(chart->getLevelPrototype(25), chart->getLevelPrototype(19));
    EXPECT_EQ(chart->getLevelPrototype(-3), chart->getLevelPrototype(0));

    // A chain of 25 single children gets rectangles down to depth 20.
    auto deep = TreeMapChart::create(400, 300);
    TreeMapNode* node = deep->getRootNode();
    std::vector<TreeMapNode*> chain;
    for (int depth = 1; depth <= 25; ++depth) {
        // Only the deepest node has a value. Every node above takes its own from it, so a width of
        // 0 further down comes from the depth limit and not from a missing value.
        node->setData(std::vector<double>{depth == 25 ? 1 : NoValue}, {}, {});
        node = node->getNode(0);
        // The root is at depth 0 and is not in the chain, so entry i is the node at depth i + 1.
        chain.push_back(node);
    }
    deep->layout();
    EXPECT_GT(chain[19]->getWidth(), 0);  // depth 20
    EXPECT_EQ(chain[20]->getWidth(), 0);  // depth 21
}

TEST(TreeMapNode, ValuesDataAndGeometry) {
    auto chart = TreeMapChart::create(640, 480);
    TreeMapNode* root = chart->getRootNode();
    // Without a plot area set, the root keeps one pixel free on the left and at the top, and its
    // width is 3 less than that of the chart: 640 gives 637.
    EXPECT_EQ(root->getLeftX(), 1);
    EXPECT_EQ(root->getTopY(), 1);
    EXPECT_EQ(root->getWidth(), 637);
    EXPECT_EQ(root->getHeight(), 477);
    EXPECT_EQ(root->getValue(), 0);
    chart->setPlotArea(10, 20, 300, 200);
    EXPECT_EQ(root->getWidth(), 299);
    EXPECT_EQ(root->getHeight(), 199);

    const std::vector<const char*> labels{"a", "b", nullptr, "d", "e"};
    // The three arrays have different lengths and the longest decides: five labels make five
    // nodes, of which the last two have no value.
    root->setData(std::vector<double>{-4, NAN, 2}, StringArray(labels), std::vector<int>{0x112233});
    ASSERT_EQ(root->getNodeCount(), 5);
    // The sign is dropped, so -4 counts as 4, and the total below is 4 + 2 = 6.
    EXPECT_EQ(root->getNode(0)->getValue(), 4);
    // NaN is no value of its own: it neither counts nor spoils the sum.
    EXPECT_EQ(root->getNode(1)->getValue(), 0);
    EXPECT_EQ(std::string(root->getNode(2)->getLabel()), "");
    EXPECT_EQ(root->getNode(-1), nullptr);
    EXPECT_EQ(root->getNode(5), nullptr);
    chart->layout();
    EXPECT_EQ(root->getValue(), 6);

    auto* node = static_cast<TreeMapNodeImpl*>(root->getNode(0));
    // The ends are given the wrong way round. The getters still return the smaller one as the
    // left, after rounding: 10.6 gives 11, 50.4 gives 50, and 10.5 goes up to 11.
    node->setRect(50.4, 0, 10.6, 10.5);
    EXPECT_EQ(node->getLeftX(), 11);
    EXPECT_EQ(node->getRightX(), 50);
    EXPECT_EQ(node->getBottomY(), 11);
    // Unlike the plot area, this takes the full width: 10 + 300 is 310, without taking 1 off.
    node->setPos(10, 20, 300, 200);
    EXPECT_EQ(node->getRightX(), 310);
    // Doubles far beyond the int range saturate.
    node->setRect(-1e300, NAN, 1e300, 0);
    EXPECT_EQ(node->getLeftX(), INT_MIN);
    EXPECT_EQ(node->getRightX(), INT_MAX);
    EXPECT_EQ(node->getTopY(), 0);

    // Detached children and replaced label boxes stay valid.
    TreeMapNode* old = root->getNode(3);
    TextBox* box = old->setLabelFormat("{label}", nullptr, 10, kTextColor, 7);
    // A second call makes a new box, yet the first pointer is written to on the next line, so the
    // node has to keep replaced boxes alive.
    TextBox* second = old->setLabelFormat("{value}", nullptr, 10, kTextColor, 7);
    box->setFontColor(0x123456);
    EXPECT_NE(box, second);
    // Empty data removes all children from the root, but a caller may still hold one of them: its
    // label is read after this, so a detached node must live on.
    root->setData({}, {}, {});
    EXPECT_EQ(root->getNodeCount(), 0);
    EXPECT_EQ(std::string(old->getLabel()), "d");
}

TEST(TreeMapLabels, FieldsAndImageMap) {
    // The implementation class is built directly because formatting a label is not reached through
    // the public interface here.
    auto chart = std::make_unique<TreeMapChartImpl>();
    chart->setSize(200, 100);
    chart->setPlotArea(0, 0, 200, 100);
    TreeMapNode* root = chart->getRootNode();
    const std::vector<const char*> regions{"North", "South"};
    root->setData(std::vector<double>{NoValue, NoValue}, StringArray(regions), {});
    const std::vector<const char*> products{"Tea", "Salt"};
    root->getNode(0)->setData(std::vector<double>{3, 1}, StringArray(products), {});
    // The extra field has one entry per child in data order, so {field0} is 7.5 for Tea and 8.5
    // for Salt.
    root->getNode(0)->addExtraField(std::vector<double>{7.5, 8.5});
    root->getNode(1)->setData(std::vector<double>{2}, {}, {});
    chart->layout();
    auto* salt = static_cast<TreeMapNodeImpl*>(root->getNode(0)->getNode(1));
    EXPECT_EQ(chart->formatNodeLabel(*salt, "{label} of {parent.label} #{index} = {value} ({field0})", 0),
              "Salt of North #1 = 1 (8.5)");
    // The root has no parent, and a field that cannot be resolved stays in the text as it was
    // written.
    EXPECT_EQ(chart->formatNodeLabel(*static_cast<TreeMapNodeImpl*>(root), "{parent.label}", 0), "{parent.label}");

    const std::string leaves = chart->getHTMLImageMap("x.html", "", "", 0, 0);
    // Tea, Salt and the single unnamed child of South are the leaves; the two regions have
    // children and get no area.
    EXPECT_EQ(occurrences(leaves, "<area"), 3);
    EXPECT_NE(leaves.find("index=1&label=Salt&value=1"), std::string::npos);
}

TEST(TreeMapLabels, MapLevels) {
    // Level -1 maps the leaves, whatever their depth: the two grandchildren and the childless
    // second node make 3. Level 1 maps the two children of the root, and level 0 the root alone.
    for (const auto& [level, areas] : {std::pair{-1, 3}, std::pair{1, 2}, std::pair{0, 1}}) {
        auto chart = TreeMapChart::create(200, 100);
        TreeMapNode* root = chart->getRootNode();
        root->setData(std::vector<double>{NoValue, 2}, {}, {});
        root->getNode(0)->setData(std::vector<double>{3, 1}, {}, {});
        chart->setMapLevel(level);
        chart->layout();
        const std::string map = chart->getHTMLImageMap("x.html", "", "", 0, 0);
        EXPECT_EQ(occurrences(map, "<area"), areas) << "level " << level;
    }
}

TEST(TreeMapLayout, BadInputEndsQuickly) {
    const double inf = std::numeric_limits<double>::infinity();
    // The lists cover no data, a total of 0, negative values, NaN, an infinite value, and two
    // finite values whose sum is infinite. Each can turn a share into NaN or infinity, which a
    // loop waiting for a comparison to come true may never leave.
    const std::vector<std::vector<double>> data{{}, {0, 0, 0}, {-1, -2, 3}, {NAN, 1, NAN}, {inf, 1}, {1e308, 1e308}};
    for (int method = 1; method <= 6; ++method) {
        for (const auto& values : data) {
            // A plot area 1 wide or high spans 0 units, so cells get no area in a rectangle that
            // is still long the other way. The last area is an ordinary one, to try the values by
            // themselves.
            for (const auto& area : {std::vector<int>{0, 0, 1, 300}, std::vector<int>{0, 0, 300, 1},
                                     std::vector<int>{5, 5, 0, 0}, std::vector<int>{0, 0, 300, 200}}) {
                auto chart = TreeMapChart::create(300, 200);
                chart->setPlotArea(area[0], area[1], area[2], area[3]);
                TreeMapNode* root = chart->getRootNode();
                root->setData(values, {}, {});
                root->setLayoutMethod(method, 0, 0);
                root->setLayoutAspectRatio(1);
                root->setLabelFormat("{value}", nullptr, 8, kTextColor, 5);
                // Only the end of the run and the existence of a picture are checked, as no
                // particular drawing is expected from such input.
                EXPECT_NE(chart->makeChart(), nullptr);
            }
        }
    }
}

TEST(TreeMapPainting, PrototypeColoursSpreadByIndex) {
    auto chart = TreeMapChart::create(302, 102, 0xFFFFFF);
    // The plot area spans 300 units from 1 to 301, so the columns are 100 wide, and the pixels at
    // 50, 150 and 250 lie well inside them, away from any edge.
    chart->setPlotArea(1, 1, 301, 101);
    TreeMapNode* root = chart->getRootNode();
    root->setData(std::vector<double>{1, 1, 1}, {}, {});
    root->setLayoutMethod(kSliceAndDiceLayout, 0, 0);
    // The node's own colour goes before the one spread by index, which is why the third column
    // repeats the first colour instead of taking a third one.
    root->getNode(2)->setColors(kDataColor, kDefaultColor, kUnset);
    DrawArea* area = chart->makeChart();
    // The default palette's data colours 0, 1, and 0 again for a node's own first data colour.
    EXPECT_EQ(area->getPixel(50, 50) & 0xFFFFFF, 0xFF3333u);
    EXPECT_EQ(area->getPixel(150, 50) & 0xFFFFFF, 0x33FF33u);
    EXPECT_EQ(area->getPixel(250, 50) & 0xFFFFFF, 0xFF3333u);
    // A node of value 0 is not drawn.
    auto empty = TreeMapChart::create(100, 100, 0xFFFFFF);
    empty->getRootNode()->setData(std::vector<double>{0, 0}, {}, {});
    EXPECT_EQ(empty->makeChart()->getPixel(50, 50) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(TreeMapPainting, ALongLabelWrapsWithinItsCellAndIsClippedToIt) {
    // One leaf fills a cell 190 pixels wide; its label is far longer than the cell is wide.
    constexpr int kCellWidth = 190;
    constexpr int kTwoLines = 2 * 10;  // more than one line of a 10-point font
    const char* const text = "A label of some sixty characters that cannot fit on one line";
    struct Case {
        double angle;
        int maxWidth;  ///< 0 for none
        int cellHeight;
    };
    // Turned upright, the label wraps within the cell's height; in a cell lower than two lines, it is cut off.
    const Case cases[] = {{0, 0, 120}, {0, 150, 120}, {90, 0, 120}, {0, 0, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << ", max width " << c.maxWidth << ", cell height "
                                        << c.cellHeight);
        auto chart = TreeMapChart::create(300, 200, 0xFFFFFF);
        // One more in each direction, because the cell spans one unit less than the plot area. The
        // two assertions on the cell's size depend on this.
        chart->setPlotArea(50, 40, kCellWidth + 1, c.cellHeight + 1);
        TreeMapNode* root = chart->getRootNode();
        root->setData(std::vector<double>{1}, {}, {});
        // A white cell with a transparent edge leaves the black label as the only dark thing in
        // the picture, so every dark pixel found below is ink of the text.
        chart->getLevelPrototype(1)->setColors(0xFFFFFF, kTransparent, 0);
        TextBox* label = chart->getLevelPrototype(1)->setLabelFormat(text, "arial.ttf", 10, 0x000000, 7);
        label->setFontAngle(c.angle);
        if (c.maxWidth > 0) label->setMaxWidth(c.maxWidth);
        DrawArea* area = chart->makeChart();
        TreeMapNode* cell = root->getNode(0);
        ASSERT_EQ(cell->getWidth(), kCellWidth);
        ASSERT_EQ(cell->getHeight(), c.cellHeight);

        // The ink: every dark pixel lies within the cell, and it spans several lines, or fills the cell that cuts it.
        int inkLeft = INT_MAX, inkRight = INT_MIN, inkTop = INT_MAX, inkBottom = INT_MIN;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 300; ++x) {
                // The lowest colour byte is enough to tell black from white, and the faint pixels
                // at the edges of the glyphs are left out.
                if ((area->getPixel(x, y) & 0xFF) >= 0x80) continue;
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
        ASSERT_LE(inkLeft, inkRight);
        EXPECT_GE(inkLeft, cell->getLeftX());
        EXPECT_LE(inkRight, cell->getRightX());
        EXPECT_GE(inkTop, cell->getTopY());
        EXPECT_LE(inkBottom, cell->getBottomY());
        const bool upright = c.angle == 90;
        // The length a line may have: the maximum width if one is set, otherwise the side of the
        // cell that the text runs along. That gives 190, 150, 120 and 190 for the four cases.
        const int limit = c.maxWidth > 0 ? c.maxWidth : upright ? c.cellHeight : kCellWidth;
        // Both ends belong to the ink, hence the 1. For upright text the lines run down the
        // picture and follow each other sideways, so height and width change places.
        const int along = upright ? inkBottom - inkTop + 1 : inkRight - inkLeft + 1;
        const int across = upright ? inkRight - inkLeft + 1 : inkBottom - inkTop + 1;
        EXPECT_LE(along, limit);
        if (c.cellHeight > kTwoLines) {
            EXPECT_GT(across, kTwoLines);
        } else {
            EXPECT_GE(inkBottom, cell->getBottomY() - 1);  // the second line runs on to the cell's edge
        }
    }
}

TEST(TreeMapLayout, ZeroWidthStripEnds) {
    // The first non-zero item always joins a strip, even where every shape is infinitely thin.
    const std::vector<double> values{0, 5, 3, 0, 2};
    // The result is the index after the last item of the strip, so 5 means that all five items
    // joined it.
    EXPECT_EQ(findRowEnd(values, 0, values.size(), std::numeric_limits<double>::infinity()), 5u);
    EXPECT_EQ(findRowEnd(values, 2, values.size(), NAN), 5u);
    // The third argument bounds the search: item 1 joins, and the strip ends at 2 although more
    // items follow.
    EXPECT_EQ(findRowEnd(values, 1, 2, std::numeric_limits<double>::infinity()), 2u);
    StripLayout strip;
    Items items({4, 4, 1, 1});
    // The rectangle has no width, so every area in it is 0 and a height cannot come from area
    // divided by width. The strips must still reach the bottom at 100.
    const std::vector<Rect> rects = items.layout(strip, 5, 0, 5, 100);
    EXPECT_DOUBLE_EQ(rects.back().bottom, 100);
}

}  // namespace
}  // namespace qlx

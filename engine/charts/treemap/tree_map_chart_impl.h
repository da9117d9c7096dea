/*
 * Declares the tree map chart, which holds the root of its node tree by value and an array of
 * further nodes as settings for the depths of that tree. Layout, painting and the image map each
 * come in through an override of the chart base and have a private helper that takes one node with
 * its depth. The depth links a node to the prototype whose settings may apply to it.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/stream.h"
#include "engine/chart/base/base_chart_impl.h"
#include "engine/charts/treemap/tree_map_chart.h"
#include "engine/charts/treemap/tree_map_node_impl.h"
#include "engine/text/objects/kept_labels.h"

namespace qlx {

class LabelTemplate;

class TreeMapChartImpl final : public TreeMapChart, public BaseChartImpl {
public:
    TreeMapChartImpl();
    ~TreeMapChartImpl() override;

    void setPlotArea(int x, int y, int width, int height) override;
    TreeMapNode* getRootNode() override { return &root_; }
    TreeMapNode* getLevelPrototype(int index) override { return &prototype(index); }
    void setMapLevel(int n) override { mapLevel_ = n; }
    double getMetric(int id) const override;

    /// Expands a template for one node; `escape` is a flag of the label template.
    std::string formatNodeLabel(TreeMapNodeImpl& node, const std::string& text, int escape);

private:
    /// The effective layout settings of a node at a depth.
    struct LayoutSettings {
        int method;
        int direction;
        bool swap;
        double aspect;
        int sorting;
    };

    void addLegendEntries() override {}
    void layoutChart() override;
    void paintChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;

    TreeMapNodeImpl& prototype(int depth);
    LayoutSettings effectiveLayout(TreeMapNodeImpl* node, int depth);
    void layoutNode(TreeMapNodeImpl& node, int depth);
    void paintNode(DrawArea& area, TreeMapNodeImpl& node, int depth, KeptLabels<LabelPrototype>& labels);
    void paintLabel(DrawArea& area, TreeMapNodeImpl& node, LabelPrototype& prototype,
                    KeptLabels<LabelPrototype>& labels);
    void fillNodeField(LabelTemplate& label, TreeMapNodeImpl& node, std::string_view name);
    void writeNodeAreas(ostream& out, TreeMapNodeImpl& node, int depth, const std::string& href,
                        const std::string& attributes, int offsetX, int offsetY);

    // Nodes below keep a raw pointer to this one as their parent. It stays good because a node can
    // be neither copied nor moved, which also pins the chart that contains it.
    TreeMapNodeImpl root_;
    std::array<std::unique_ptr<TreeMapNodeImpl>, kTreeMapLevels> prototypes_;
    int mapLevel_ = -1;
};

}  // namespace qlx

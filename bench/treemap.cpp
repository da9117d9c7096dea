/*
 * Times two-level treemaps drawn into a PNG. The leaf values are prepared once, and each run
 * builds the tree from them: first the root's groups, then the leaves of each group.
 */
#include <vector>

#include "bench/workload.h"
#include "engine/base/image_format.h"
#include "engine/base/numeric.h"
#include "engine/charts/treemap/tree_map_chart.h"

namespace qlx::bench {
namespace {

/// A squarified treemap of `groups` groups of 100 leaves each, valued 1 + noise.
Run treemap(int groups) {
    std::vector<std::vector<double>> leaves(static_cast<std::size_t>(groups));
    for (int g = 0; g < groups; ++g) {
        // g * 100 + i gives each leaf its own noise index, such as 205 for leaf 5 of group 2, and
        // the values stay positive, in 0.5 to 1.5.
        for (int i = 0; i < 100; ++i) leaves[static_cast<std::size_t>(g)].push_back(1 + noise(g * 100 + i, 0));
    }
    return [leaves] {
        const auto chart = TreeMapChart::create(800, 600);
        chart->addTitle("treemap");
        TreeMapNode* root = chart->getRootNode();
        // The root gets one entry per group, without a value of its own, before the loop looks the
        // groups up by index.
        root->setData(std::vector<double>(leaves.size(), NoValue), {}, {});
        for (std::size_t g = 0; g < leaves.size(); ++g) root->getNode(static_cast<int>(g))->setData(leaves[g], {}, {});
        chart->makeChart(kPNG);
    };
}

const Workload kTreemap10k("treemap-10k", [] { return treemap(100); });
const Workload kTreemap100k("treemap-100k", [] { return treemap(1000); });

}  // namespace
}  // namespace qlx::bench

// What a node of the chains leaves behind where memory runs out as it links, unlinks or dies, and what multi-charts and
// axes that link so leave.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/chain_node.h"
#include "engine/base/limits.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/base/multi_chart.h"
#include "engine/chart/xy/xy_chart.h"
#include "tests/chart/chain_links.h"
#include "tests/memory/counted_new.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/plain_chains.h"

namespace qlx::test {
namespace {

constexpr int kBound = 1000;

/// Random nodes with random links among them, rings among them, and the links that stand.
struct Graph {
    Graph(std::mt19937& random, int count) : links(count, std::vector<char>(count, 0)) {
        for (int node = 0; node < count; ++node) nodes.push_back(std::make_unique<ChainNode>());
        for (int step = 0; step < 2 * count; ++step) {
            const int from = static_cast<int>(random() % count);
            const int to = static_cast<int>(random() % count);
            nodes[from]->linkWithin(*nodes[to], kBound);
            if (from != to) links[from][to] = true;
        }
    }

    void drop(int node) {
        nodes[node].reset();
        for (auto& row : links) row[node] = false;
        for (char& link : links[node]) link = false;
    }

    /// Each node's longest chain through it is at least the plain one, or exactly it.
    void expectLengths(bool exact, int round) {
        PlainChains chains(links);
        for (int node = 0; node < countOf(nodes); ++node) {
            if (!nodes[node]) continue;
            const int length = nodes[node]->linkWithin(*nodes[node], kBound);
            const int plain = chains.through(node, node);
            if (exact) {
                EXPECT_EQ(length, plain) << round << ": " << node;
            } else {
                EXPECT_GE(length, plain) << round << ": " << node;
            }
        }
    }

    /// Links made once memory is back, and every node's death: nothing reads a node that has gone.
    void relinkAndDie(std::mt19937& random) {
        const int count = countOf(nodes);
        for (int step = 0; step < count; ++step) {
            const int from = static_cast<int>(random() % count);
            const int to = static_cast<int>(random() % count);
            if (nodes[from] && nodes[to]) nodes[from]->linkWithin(*nodes[to], kBound);
        }
        for (int node = 0; node < count; ++node) nodes[(node * 5) % count].reset();
    }

    std::vector<std::unique_ptr<ChainNode>> nodes;
    Links links;
};

// A node that dies where memory runs out at any allocation of its unlinking still leaves every chain: the nodes that
// it linked to and from forget it, and the lengths that they keep may be too long, never too short. (Before, the
// failure left the destructor and ended the process.)
TEST(ChainMemory, ANodeDiesSafelyWhereMemoryRunsOut) {
    AllocationFaults faults;
    int failures = 0;
    for (int round = 0; round < 30; ++round) {
        for (std::int64_t allowed = 0;; ++allowed) {
            std::mt19937 random(round);
            Graph graph(random, 3 + round % 8);
            graph.expectLengths(true, round);
            const int dying = static_cast<int>(random() % graph.nodes.size());
            faults.failAfter(allowed);
            graph.nodes[dying].reset();
            const bool failed = faults.succeed();
            graph.drop(dying);
            graph.expectLengths(!failed, round);
            graph.relinkAndDie(random);
            if (!failed) break;
            ++failures;
        }
    }
    EXPECT_GT(failures, 100);
}

// Links made, unlinked and cut back where memory runs out: whatever the lengths then say, no node points to one that
// has gone as the nodes link on and die, and none is left on a ring that its ring does not know, where passing the
// lengths on went round it for ever. (Before, a link that closed a ring could do that.)
TEST(ChainMemory, LinksWhereMemoryRunsOutLeaveNoNodeBehind) {
    const AddressSpaceLimit limit(std::uint64_t{2} << 30);
    AllocationFaults faults;
    int failures = 0;
    for (int round = 0; round < 30; ++round) {
        for (std::int64_t allowed = 0;; ++allowed) {
            std::mt19937 random(round);
            Graph graph(random, 3 + round % 8);
            const int count = countOf(graph.nodes);
            const int from = static_cast<int>(random() % count);
            const int to = static_cast<int>(random() % count);
            std::unordered_set<const ChainNode*> kept{graph.nodes[to].get()};
            bool failed = false;
            try {
                faults.failAfter(allowed);
                switch (round % 3) {
                    case 0: graph.nodes[from]->linkWithin(*graph.nodes[to], kBound); break;
                    case 1: graph.nodes[from]->unlink(*graph.nodes[to]); break;
                    default: graph.nodes[from]->unlinkAllBut(kept);
                }
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            faults.succeed();
            graph.relinkAndDie(random);
            if (!failed) break;
            ++failures;
        }
    }
    EXPECT_GT(failures, 10);
}

// A multi-chart that comes to hold another, or an axis that moves to another partner, where memory runs out at any
// allocation: the chains that stand are still counted whole, so that the link that makes one too long is refused, as
// the objects link on and die.
TEST(ChainMemory, MultiChartsAndAxesThatLinkWhereMemoryRunsOutStayBounded) {
    AllocationFaults faults;
    int failures = 0;
    for (std::int64_t allowed = 0;; ++allowed) {
        std::vector<std::unique_ptr<MultiChart>> charts;
        for (int i = 0; i < kMaxChartNesting; ++i) charts.push_back(MultiChart::create(10, 10));
        for (int i = 1; i < kMaxChartNesting; ++i) charts[i]->setMainChart(charts[i - 1].get());
        const auto leaf = MultiChart::create(10, 10);
        const auto top = MultiChart::create(10, 10);
        faults.failAfter(allowed);
        try {
            charts[50]->addChart(0, 0, leaf.get());
            charts[60]->setMainChart(leaf.get());
        } catch (const std::bad_alloc&) {
        }
        const bool failed = faults.succeed();
        charts[60]->setMainChart(charts[59].get());
        EXPECT_NE(refusalOf([&] { top->setMainChart(charts.back().get()); }), "") << allowed;
        if (!failed) break;
        ++failures;
    }
    for (std::int64_t allowed = 0;; ++allowed) {
        const auto chart = XYChart::create(100, 100);
        std::vector<Axis*> axes{chart->yAxis()};
        for (int i = 1; i < kMaxAxisChain; ++i) {
            axes.push_back(chart->addAxis(4, 0));
            axes.back()->syncAxis(axes[i - 1]);
        }
        Axis* const other = chart->addAxis(4, 0);
        faults.failAfter(allowed);
        try {
            axes[50]->syncAxis(other);
        } catch (const std::bad_alloc&) {
        }
        const bool failed = faults.succeed();
        axes[50]->syncAxis(axes[49]);
        EXPECT_NE(refusalOf([&] { chart->addAxis(4, 0)->syncAxis(axes.back()); }), "") << allowed;
        if (!failed) break;
        ++failures;
    }
    EXPECT_GT(failures, 4);
}

// An axis on a ring of axes, or a multi-chart on a ring of multi-charts, that moves to another where memory runs out
// as the ring opens: what it follows or holds once the call has failed is still counted, so that a chain through it
// that grows past the bound is refused. (Before, the link was gone while the axis still followed, or the multi-chart
// still held, the old one.)
TEST(ChainMemory, ARingThatOpensWhereMemoryRunsOutKeepsItsChainsCounted) {
    AllocationFaults faults;
    int failures = 0;
    for (std::int64_t allowed = 0;; ++allowed) {
        const auto chart = XYChart::create(100, 100);
        Axis* const first = chart->yAxis();
        Axis* const second = chart->addAxis(4, 0);
        first->syncAxis(second);
        second->syncAxis(first);
        Axis* const other = chart->addAxis(4, 0);
        faults.failAfter(allowed);
        try {
            first->syncAxis(other);
        } catch (const std::bad_alloc&) {
        }
        const bool failed = faults.succeed();
        first->syncAxis(second);
        second->syncAxis(nullptr);
        // `first` follows `second`: a chain of followers onto `first` may hold all but two more.
        std::vector<Axis*> followers{first};
        for (int i = 2; i < kMaxAxisChain; ++i) {
            followers.push_back(chart->addAxis(4, 0));
            followers.back()->syncAxis(followers[followers.size() - 2]);
        }
        EXPECT_NE(refusalOf([&] { chart->addAxis(4, 0)->syncAxis(followers.back()); }), "") << allowed;
        if (!failed) break;
        ++failures;
    }
    for (std::int64_t allowed = 0;; ++allowed) {
        const auto first = MultiChart::create(10, 10);
        const auto second = MultiChart::create(10, 10);
        first->setMainChart(second.get());
        second->setMainChart(first.get());
        const auto other = MultiChart::create(10, 10);
        faults.failAfter(allowed);
        try {
            first->setMainChart(other.get());
        } catch (const std::bad_alloc&) {
        }
        const bool failed = faults.succeed();
        const auto third = MultiChart::create(10, 10);
        second->setMainChart(third.get());
        // Whichever `first` holds now, a chain of holders onto it may hold all but what it makes.
        const int below = first->getChart(-1) == second.get() ? 3 : first->getChart(-1) == other.get() ? 2 : 1;
        // Refused early, where a link that nothing holds still counts, or at the last; never not at all.
        int refusedAt = 0;
        std::vector<std::unique_ptr<MultiChart>> holders;
        MultiChart* held = first.get();
        for (int i = below; i <= kMaxChartNesting && !refusedAt; ++i) {
            holders.push_back(MultiChart::create(10, 10));
            if (!refusalOf([&] { holders.back()->setMainChart(held); }).empty()) refusedAt = i;
            held = holders.back().get();
        }
        EXPECT_NE(refusedAt, 0) << allowed;
        if (!failed) {
            EXPECT_EQ(refusedAt, kMaxChartNesting);
        }
        if (!failed) break;
        ++failures;
    }
    EXPECT_GT(failures, 4);
}

}  // namespace
}  // namespace qlx::test

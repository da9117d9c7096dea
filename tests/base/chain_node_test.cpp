#include "engine/base/chain_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <unordered_set>
#include <vector>

#include "engine/base/numeric.h"
#include "tests/support/plain_chains.h"

namespace qlx {
namespace {

using test::Links;
using test::PlainChains;
using test::plainLongestThrough;

/// Which nodes are marked, by the plain rule: the sources, and the far ends of the links made into a marked node from
/// an unmarked one, mark all that they reach.
std::vector<bool> plainMarks(const Links& links, const std::vector<int>& sources, const Links& marking) {
    const int count = countOf(links);
    std::vector<bool> marked(count, false);
    std::vector<int> waiting;
    for (int node = 0; node < count; ++node) {
        bool root = sources[node] > 0;
        for (int from = 0; from < count; ++from) root = root || marking[from][node];
        if (root) waiting.push_back(node);
    }
    while (!waiting.empty()) {
        const int node = waiting.back();
        waiting.pop_back();
        if (marked[node]) continue;
        marked[node] = true;
        for (int to = 0; to < count; ++to) {
            if (links[node][to]) waiting.push_back(to);
        }
    }
    return marked;
}

// Random graphs, with rings, links made twice, links replaced, links and nodes dropped, sources of the mark made and
// taken back: each link answers the longest chain through it and is refused exactly where that passes the bound, as
// the plain search over the whole graph says; every node knows the longest chain through
// it after each change, and is marked exactly where the plain rule says.
TEST(ChainNode, AnswersThePlainSearchAsLinksComeAndGo) {
    std::mt19937 random(29);
    int refused = 0;
    for (int round = 0; round < 315; ++round) {
        // Most graphs small and dense, some of up to 40 nodes through long runs of changes.
        const bool large = round % 15 == 0;
        const int count = 2 + static_cast<int>(random() % (large ? 39 : 9));
        const int bound = 2 + static_cast<int>(random() % 11);
        const int steps = large ? 200 : 60;
        std::vector<std::unique_ptr<ChainNode>> nodes;
        for (int node = 0; node < count; ++node) nodes.push_back(std::make_unique<ChainNode>());
        Links links(count, std::vector<char>(count, 0));
        Links marking(count, std::vector<char>(count, 0));
        std::vector<int> sources(count, 0);
        const auto pick = [&] { return static_cast<int>(random() % count); };
        const auto link = [&](int from, int to) {
            const std::vector<bool> marked = plainMarks(links, sources, marking);
            const bool made = from != to && !links[from][to];
            const int expected = plainLongestThrough(links, from, to);
            EXPECT_EQ(nodes[from]->linkWithin(*nodes[to], bound), expected) << round << ": " << from << " to " << to;
            refused += expected > bound ? 1 : 0;
            if (from == to) return;
            if (expected > bound) return;
            links[from][to] = true;
            if (made && !marked[from] && marked[to]) marking[from][to] = true;
        };
        const auto unlink = [&](int from, int to) {
            nodes[from]->unlink(*nodes[to]);
            links[from][to] = marking[from][to] = false;
        };
        for (int step = 0; step < steps; ++step) {
            const int from = pick();
            const int to = pick();
            switch (random() % 8) {
                case 0:  // a link dropped, standing or not
                    unlink(from, to);
                    break;
                case 1:  // a resource replaced: one link gone and another made
                    unlink(from, pick());
                    link(from, to);
                    break;
                case 2:  // a node dies, and a new one takes its place; or a source is made or taken back
                    if (random() % 3 == 0) {
                        nodes[from] = std::make_unique<ChainNode>();
                        sources[from] = 0;
                        for (int other = 0; other < count; ++other) {
                            links[from][other] = links[other][from] = false;
                            marking[from][other] = marking[other][from] = false;
                        }
                    } else if (random() % 2 == 0) {
                        nodes[from]->addSource();
                        ++sources[from];
                    } else if (sources[from] > 0) {
                        nodes[from]->removeSource();
                        --sources[from];
                    }
                    break;
                case 3: {  // what a node shows is cut back to some of it
                    std::unordered_set<const ChainNode*> kept;
                    for (int other = 0; other < count; ++other) {
                        if (random() % 2 == 0) {
                            kept.insert(nodes[other].get());
                        } else {
                            links[from][other] = marking[from][other] = false;
                        }
                    }
                    nodes[from]->unlinkAllBut(kept);
                    break;
                }
                default: link(from, to);
            }
            PlainChains chains(links);
            const std::vector<bool> marked = plainMarks(links, sources, marking);
            for (int node = 0; node < count; ++node) {
                EXPECT_EQ(nodes[node]->linkWithin(*nodes[node], bound), chains.through(node, node)) << round;
                EXPECT_EQ(nodes[node]->isMarked(), marked[node]) << round << ": node " << node;
            }
        }
    }
    EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace qlx

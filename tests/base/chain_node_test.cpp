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

// Random graphs, with rings, links made twice, links replaced, links and nodes dropped: each link answers the longest
// chain through it and is refused exactly where that passes the bound, as the plain search over the whole graph says;
// every node knows the longest chain through it after each change.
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
        const auto pick = [&] { return static_cast<int>(random() % count); };
        const auto link = [&](int from, int to) {
            const int expected = plainLongestThrough(links, from, to);
            EXPECT_EQ(nodes[from]->linkWithin(*nodes[to], bound), expected) << round << ": " << from << " to " << to;
            refused += expected > bound ? 1 : 0;
            if (from == to) return;
            if (expected > bound) return;
            links[from][to] = true;
        };
        const auto unlink = [&](int from, int to) {
            nodes[from]->unlink(*nodes[to]);
            links[from][to] = false;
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
                case 2:  // a node dies, and a new one takes its place
                    nodes[from] = std::make_unique<ChainNode>();
                    for (int other = 0; other < count; ++other) links[from][other] = links[other][from] = false;
                    break;
                case 3: {  // what a node shows is cut back to some of it
                    std::unordered_set<const ChainNode*> kept;
                    for (int other = 0; other < count; ++other) {
                        if (random() % 2 == 0) {
                            kept.insert(nodes[other].get());
                        } else {
                            links[from][other] = false;
                        }
                    }
                    nodes[from]->unlinkAllBut(kept);
                    break;
                }
                default: link(from, to);
            }
            PlainChains chains(links);
            for (int node = 0; node < count; ++node) {
                EXPECT_EQ(nodes[node]->linkWithin(*nodes[node], bound), chains.through(node, node)) << round;
            }
        }
    }
    EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace qlx

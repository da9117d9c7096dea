#include "engine/base/chain_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// Small graphs of numbered objects, each with the objects that it links to, measured by the nodes of the chains.
struct Graph {
    std::vector<std::vector<int>> links;

    explicit Graph(int count) : links(count) {}
    /// The most objects on a chain through a new link from `from` to `to`, with the links that stand.
    int through(int from, int to) const {
        std::vector<std::unique_ptr<ChainNode>> nodes;
        for (std::size_t id = 0; id < links.size(); ++id) nodes.push_back(std::make_unique<ChainNode>());
        for (std::size_t id = 0; id < links.size(); ++id) {
            for (const int next : links[id]) nodes[id]->linkWithin(*nodes[next], kUnbounded);
        }
        return nodes[from]->linkWithin(*nodes[to], kUnbounded);
    }
    static constexpr int kUnbounded = std::numeric_limits<int>::max();
};

/// The longest chain of distinct objects through the link from `from` to `to`, tried every way.
int longestSimpleChain(const Graph& graph, int from, int to) {
    std::vector<std::vector<int>> links = graph.links;
    links[from].push_back(to);
    int longest = 0;
    std::vector<int> path;
    const auto extend = [&](auto& self, int at) -> void {
        path.push_back(at);
        const auto from_ = std::ranges::find(path, from);
        if (from_ != path.end() && from_ + 1 != path.end() && *(from_ + 1) == to) {
            longest = std::max(longest, countOf(path));
        }
        for (const int next : links[at]) {
            if (std::ranges::count(path, next) == 0) self(self, next);
        }
        path.pop_back();
    };
    for (int start = 0; start < countOf(links); ++start) extend(extend, start);
    return longest;
}

/// The chain through a new link of axes, each following at most one, as it was measured before: the axes that the
/// partner follows up to this one, then the generations of followers of this one, or of the whole ring it closes.
int axisChainAsBefore(const std::vector<int>& partner, int axis, int to) {
    std::vector<int> ahead;
    std::set<int> met;
    int at = to;
    for (; at >= 0 && at != axis && met.insert(at).second; at = partner[at]) ahead.push_back(at);
    std::vector<int> generation{axis};
    if (at == axis) generation.insert(generation.end(), ahead.begin(), ahead.end());
    std::set<int> seen(generation.begin(), generation.end());
    int generations = -1;
    for (; !generation.empty(); ++generations) {
        std::vector<int> next;
        for (const int of : generation) {
            for (int follower = 0; follower < countOf(partner); ++follower) {
                if (follower != axis && partner[follower] == of && seen.insert(follower).second) {
                    next.push_back(follower);
                }
            }
        }
        generation = std::move(next);
    }
    return generations + 1 + countOf(ahead);
}

TEST(ChainLengths, AChainCountsEachObjectOnItOnce) {
    Graph graph(6);
    for (int id = 1; id < 6; ++id) graph.links[id - 1].push_back(id);
    EXPECT_EQ(graph.through(5, 0), 6);  // closes a ring of all six
    graph.links[4].clear();
    EXPECT_EQ(graph.through(4, 5), 6);
    EXPECT_EQ(graph.through(5, 0), 6);
    EXPECT_EQ(graph.through(2, 0), 5);  // the ring of 0, 1 and 2, then 3 and 4
    EXPECT_EQ(graph.through(3, 2), 5);  // 0 and 1, then the ring of 2 and 3, then 4
}

// Where no ring stands, the chain is the longest that runs through the link; where rings stand, it is never shorter.
TEST(ChainLengths, IsTheLongestChainWhereNoRingStandsAndNeverShorter) {
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        const int count = 2 + static_cast<int>(random() % 6);
        const bool acyclic = round % 2 == 0;
        Graph graph(count);
        for (int from = 0; from < count; ++from) {
            for (int to = 0; to < count; ++to) {
                if (to != from && (!acyclic || to > from) && random() % 3 == 0) graph.links[from].push_back(to);
            }
        }
        int from = static_cast<int>(random() % count);
        int to = static_cast<int>(random() % count);
        if (from == to) continue;
        if (acyclic && from > to) std::swap(from, to);
        const int expected = longestSimpleChain(graph, from, to);
        if (acyclic) {
            EXPECT_EQ(graph.through(from, to), expected) << round;
        } else {
            EXPECT_GE(graph.through(from, to), expected) << round;
            EXPECT_LE(graph.through(from, to), count) << round;
        }
    }
}

// Axes follow one partner each: a new partner replaces the old one, and the answer is the one that the axes gave
// before they measured by the nodes of the chains, so that every link that was allowed still is.
TEST(ChainLengths, AnswersForAxesAsTheyDidBefore) {
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        const int count = 2 + static_cast<int>(random() % 9);
        std::vector<int> partner(count);
        for (int axis = 0; axis < count; ++axis) {
            const int chosen = static_cast<int>(random() % (count + 2)) - 2;
            partner[axis] = chosen == axis ? -1 : std::max(chosen, -1);
        }
        const int axis = static_cast<int>(random() % count);
        const int to = static_cast<int>(random() % count);
        if (axis == to) continue;
        Graph graph(count);
        for (int of = 0; of < count; ++of) {
            if (of != axis && partner[of] >= 0) graph.links[of].push_back(partner[of]);
        }
        EXPECT_EQ(graph.through(axis, to), axisChainAsBefore(partner, axis, to)) << round;
    }
}

}  // namespace
}  // namespace qlx

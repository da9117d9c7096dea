#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/base/limits.h"
#include "engine/base/release_chain.h"

namespace qlx {
namespace {

// A tree whose nodes release their children in turn, deep enough to pass the bound several times over, with a branch
// at every level so that deferred releases have siblings waiting behind them.
struct Node {
    const Node* parent = nullptr;
    std::vector<Node> children;
};

void linkParents(Node& node) {
    for (Node& child : node.children) {
        child.parent = &node;
        linkParents(child);
    }
}

Node deepTree(int depth) {
    Node root;
    Node* spine = &root;
    for (int level = 0; level < depth; ++level) {
        spine->children.resize(2);
        spine->children[1].children.resize(3);
        spine = &spine->children[0];
    }
    linkParents(root);
    return root;
}

void preorder(const Node& node, std::vector<const Node*>& order) {
    order.push_back(&node);
    for (const Node& child : node.children) preorder(child, order);
}

struct Trace {
    std::vector<const Node*> begun;
    std::vector<const Node*> deferred;  // begun outside any other release
    std::set<const Node*> returned;
    int insideOtherRelease = 0;  // begun nested, but not inside the release that asked for it: never
    int nesting = 0;
    int deepest = 0;
};
Trace trace;

void releaseNode(const void* object) {
    const auto* node = static_cast<const Node*>(object);
    const bool parentReturned = node->parent && trace.returned.count(node->parent);
    trace.begun.push_back(node);
    if (trace.nesting == 0 && node->parent) {
        trace.deferred.push_back(node);
    } else {
        trace.insideOtherRelease += parentReturned;
    }
    trace.deepest = std::max(trace.deepest, ++trace.nesting);
    for (const Node& child : node->children) releaseInChain(releaseNode, &child);
    --trace.nesting;
    trace.returned.insert(node);
}

TEST(ReleaseChain, DefersPastTheBoundInTheOrderNestedCallsWouldBeginThem) {
    const Node root = deepTree(5 * kMaxNestedReleases);
    std::vector<const Node*> nested;
    preorder(root, nested);
    trace = {};
    releaseInChain(releaseNode, &root);

    EXPECT_EQ(trace.deepest, kMaxNestedReleases);
    EXPECT_EQ(trace.nesting, 0);
    std::vector<const Node*> begun = trace.begun;
    std::ranges::sort(begun);
    std::ranges::sort(nested);
    EXPECT_EQ(begun, nested);  // each once

    std::vector<const Node*> nestedDeferred;
    preorder(root, nestedDeferred);
    std::erase_if(nestedDeferred, [](const Node* node) { return !std::ranges::count(trace.deferred, node); });
    EXPECT_GT(trace.deferred.size(), 8u);
    EXPECT_EQ(trace.deferred, nestedDeferred);
    EXPECT_EQ(trace.insideOtherRelease, 0);
}

}  // namespace
}  // namespace qlx

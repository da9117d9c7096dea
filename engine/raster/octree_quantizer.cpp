/*
 * Reduces a stream of colours to a small palette by growing a tree whose branches follow the bits
 * of red, green and blue, and folding a fork into a leaf when there are too many. All colours are
 * added first, then the palette is built, and only then can colours be looked up, since building
 * stores the indexes and averages that a lookup reads. Nodes name each other by their position in
 * one vector, and freed positions are used again.
 */
#include "engine/raster/octree_quantizer.h"

#include "engine/base/numeric.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {
namespace {

// Gathers one bit of each channel, the highest at level 0, the lowest at level 7: 0xFF8000 at
// level 0 has red and green set and blue clear, so its branch is 4 + 2 = 6.
size_t branchOf(Color color, int level) {
    const Color bits = color >> (7 - level);
    return (bits >> 14 & 4) | (bits >> 7 & 2) | (bits & 1);
}

int squaredDistance(Color a, Color b) {
    const int red = redOf(a) - redOf(b);
    const int green = greenOf(a) - greenOf(b);
    const int blue = blueOf(a) - blueOf(b);
    return red * red + green * green + blue * blue;
}

}  // namespace

OctreeQuantizer::OctreeQuantizer(int maxColors) : maxColors_(maxColors), nodes_(1) {}

void OctreeQuantizer::addColor(Color color, std::int64_t count) {
    // Only the first pixel of a run can add a leaf; the others follow its path all at once.
    descend(color, 1);
    // One fold is enough: a descent adds at most one leaf, and a fold removes at least two for the
    // one it makes.
    if (leafCount_ > maxColors_) reduce();
    if (count > 1) descend(color, count - 1);
}

void OctreeQuantizer::descend(Color color, std::int64_t count) {
    for (int id = kRoot;;) {
        Node& node = nodes_[id];
        // Nodes keep the totals of all that passed through them, so a fold has nothing to add up.
        node.pixelCount += count;
        node.sums[0] += redOf(color) * count;
        node.sums[1] += greenOf(color) * count;
        node.sums[2] += blueOf(color) * count;
        if (endsSearch(node)) return;

        const size_t branch = branchOf(color, node.level);
        int child = node.children[branch];
        if (child == kRoot) {
            ++node.childCount;
            child = createNode(node.level + 1);
            // `createNode` may grow the vector and leave `node` dangling, so the parent is looked
            // up again by its id.
            nodes_[id].children[branch] = child;
        } else if (node.childCount >= 2 && !node.isQueued) {
            node.isQueued = true;
            queues_[node.level].push_back(id);
        }
        id = child;
    }
}

int OctreeQuantizer::createNode(int level) {
    if (freeNodes_.empty()) {
        freeNodes_.push_back(countOf(nodes_));
        nodes_.emplace_back();
    }
    const int id = freeNodes_.back();
    freeNodes_.pop_back();
    nodes_[id] = {.level = level, .isLeaf = level >= leafLevel_};
    if (nodes_[id].isLeaf) ++leafCount_;
    return id;
}

void OctreeQuantizer::reduce() {
    Node& node = nodes_[takeQueuedNode()];
    freeChildren(node);
    node.isLeaf = true;
    ++leafCount_;
    // After a fold at level 6 the leaf level is 7: nodes there now end a search even where they
    // are not marked as leaves.
    leafLevel_ = std::min(leafLevel_, node.level + 1);
}

int OctreeQuantizer::takeQueuedNode() {
    for (int level = leafLevel_ - 1; level >= 0; --level) {
        std::vector<int>& queue = queues_[level];
        if (queue.empty()) continue;
        // Searching from the back gives a tie to the newest node. The base of a reverse iterator
        // is one past its element, hence the step back before erasing.
        const auto least = std::min_element(queue.rbegin(), queue.rend(),
                                            [&](int a, int b) { return nodes_[a].pixelCount < nodes_[b].pixelCount; });
        const int id = *least;
        queue.erase(std::prev(least.base()));
        nodes_[id].isQueued = false;
        return id;
    }
    // A node is queued only when a colour comes by a second time, which a few colours may never do.
    return deepestFork(kRoot);
}

/// The deepest node from `id` down that has two or more children, or -1.
int OctreeQuantizer::deepestFork(int id) const {
    int deepest = nodes_[id].childCount >= 2 ? id : -1;
    for (const int child : nodes_[id].children) {
        const int fork = child == kRoot ? -1 : deepestFork(child);
        if (fork >= 0 && (deepest < 0 || nodes_[fork].level > nodes_[deepest].level)) deepest = fork;
    }
    return deepest;
}

void OctreeQuantizer::freeChildren(Node& node) {
    for (int& child : node.children) {
        if (child == kRoot) continue;
        if (nodes_[child].isLeaf) --leafCount_;
        freeChildren(nodes_[child]);
        freeNodes_.push_back(child);
        child = kRoot;
    }
    node.childCount = 0;
}

int OctreeQuantizer::buildPalette(Palette& palette, int firstIndex) {
    return assignIndexes(nodes_[kRoot], palette, firstIndex);
}

int OctreeQuantizer::assignIndexes(Node& node, Palette& palette, int index) {
    if (!endsSearch(node)) {
        for (const int child : node.children) {
            if (child != kRoot) index = assignIndexes(nodes_[child], palette, index);
        }
        return index;
    }
    // Half the count is added to round: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3.
    const auto mean = [&](std::int64_t sum) { return static_cast<int>((sum + node.pixelCount / 2) / node.pixelCount); };
    node.average = packColor(0, mean(node.sums[0]), mean(node.sums[1]), mean(node.sums[2]));
    node.paletteIndex = index;
    palette[index] = node.average;
    return index + 1;
}

int OctreeQuantizer::nearestColorIndex(Color color) const {
    const Node* node = &nodes_[kRoot];
    while (!endsSearch(*node)) {
        const int child = node->children[branchOf(color, node->level)];
        if (child == kRoot) {
            // Only colours below this node are compared, so a closer one elsewhere in the tree is
            // not found.
            Match best;
            findNearest(*node, color, best);
            return best.paletteIndex;
        }
        node = &nodes_[child];
    }
    return node->paletteIndex;
}

void OctreeQuantizer::findNearest(const Node& node, Color color, Match& best) const {
    if (endsSearch(node)) {
        const int distance = squaredDistance(color, node.average);
        // The starting distance, 262144, exceeds the largest possible, 3 * 255 * 255 = 195075, so
        // the first entry replaces it. At equal distances the earlier entry stays.
        if (distance < best.distance) best = {node.paletteIndex, distance};
        return;
    }
    for (const int child : node.children) {
        if (child != kRoot) findNearest(nodes_[child], color, best);
    }
}

}  // namespace qlx::raster

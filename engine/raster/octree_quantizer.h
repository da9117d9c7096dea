#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace qlx::raster {

using Palette = std::array<Color, 256>;

/// Finds a palette for any number of colours. Each level of the tree tells colours apart by one more bit of red, green
/// and blue; whenever there are too many leaves, the deepest and least used branch becomes one.
class OctreeQuantizer {
public:
    explicit OctreeQuantizer(int maxColors);

    /// Adds `count` pixels of one colour, whose transparency is ignored.
    void addColor(Color color, std::int64_t count);

    /// After the last colour: stores the palette from `firstIndex` on, and returns the index after it.
    int buildPalette(Palette& palette, int firstIndex);

    /// The palette index of the branch that a colour falls into, or of the nearest colour where that branch ends.
    int nearestColorIndex(Color color) const;

private:
    static constexpr int kLevels = 8;
    /// The root is nobody's child, so its number serves for "none".
    static constexpr int kRoot = 0;

    struct Node {
        int level = 0;
        bool isLeaf = false;
        bool isQueued = false;
        int childCount = 0;
        std::array<int, 8> children{};
        std::int64_t pixelCount = 0;
        std::array<std::int64_t, 3> sums{};
        int paletteIndex = 0;
        Color average = 0;
    };

    struct Match {
        int paletteIndex = 0;
        int distance = 1 << 18;
    };

    bool endsSearch(const Node& node) const { return node.isLeaf || node.level >= leafLevel_; }
    void descend(Color color, std::int64_t count);
    int createNode(int level);
    void reduce();
    int takeQueuedNode();
    int deepestFork(int id) const;
    void freeChildren(Node& node);
    int assignIndexes(Node& node, Palette& palette, int index);
    void findNearest(const Node& node, Color color, Match& best) const;

    int maxColors_;
    int leafLevel_ = kLevels;
    int leafCount_ = 0;
    std::vector<Node> nodes_;
    std::vector<int> freeNodes_;
    /// By level, the nodes that may be reduced, the newest last.
    std::array<std::vector<int>, kLevels> queues_;
};

}  // namespace qlx::raster

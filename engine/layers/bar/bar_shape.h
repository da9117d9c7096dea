#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/numeric.h"

namespace qlx {

/// The cross-section of a bar: a polygon, or a circle when there are too few coordinates for one.
class BarShape {
public:
    /// A shape spans this many units in both directions, x around 0 and y from 0.
    static constexpr int kExtent = 1000;

    struct Vertex {
        int x;
        int y;
    };

    explicit BarShape(IntArray coordinates);
    /// The shape of bars that were given none.
    static const std::shared_ptr<const BarShape>& rectangle();

    IntArray coordinates() const { return coordinates_; }
    bool isCylinder() const;
    bool isShadedCylinder() const;

    int vertexCount() const { return countOf(coordinates_) / 2; }
    /// The index wraps around, so -1 is the last vertex.
    Vertex vertex(int index) const;
    bool isClockwise() const { return clockwise_; }

private:
    std::vector<int> coordinates_;
    bool clockwise_ = false;
};

/// The shapes of a layer's bars by data group and item. Bars and icons share them, so they outlive their entries.
class BarShapeTable {
public:
    /// As a group or an item: all of them.
    static constexpr int kAny = -1;

    bool empty() const { return shapes_.empty(); }
    /// No coordinates remove the entry.
    void set(int group, int item, IntArray coordinates);
    /// The most specific entry, an item's before a group's, else the rectangle.
    const std::shared_ptr<const BarShape>& find(int group, int item) const;

private:
    std::map<std::pair<int, int>, std::shared_ptr<const BarShape>> shapes_;
};

}  // namespace qlx

/*
 * Keeps bar cross-sections as flat lists of x and y, and looks up the one that applies to a group
 * and item. The number of vertices decides whether a shape is a prism or a cylinder.
 */
#include "engine/layers/bar/bar_shape.h"

#include <array>

#include "engine/base/process_wide.h"

namespace qlx {

// Sums the signed area over the edges, with `vertex(-1)` closing the polygon. The rectangle gives
// 2,000,000, so it is not clockwise; an area of zero counts as clockwise. Doubles keep the
// products from overflowing.
BarShape::BarShape(IntArray coordinates) : coordinates_(coordinates.toVector()) {
    double doubledArea = 0;
    for (int i = 0; i < vertexCount(); ++i) {
        const Vertex from = vertex(i - 1);
        const Vertex to = vertex(i);
        doubledArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    clockwise_ = doubledArea <= 0;
}

const std::shared_ptr<const BarShape>& BarShape::rectangle() {
    constexpr int kHalf = kExtent / 2;
    static const auto& shape = processWide<const std::shared_ptr<const BarShape>>(
        std::make_shared<const BarShape>(std::array{-kHalf, 0, kHalf, 0, kHalf, kExtent, -kHalf, kExtent}));
    return shape;
}

bool BarShape::isCylinder() const {
    constexpr int kFewestCorners = 3;
    return vertexCount() < kFewestCorners;
}

// A non-zero fourth number turns the shading off; a missing one counts as zero.
bool BarShape::isShadedCylinder() const {
    constexpr int kUnshadedMark = 3;
    return isCylinder() && coordinates().valueOr(kUnshadedMark, 0) == 0;
}

// Needs at least one vertex, since the index is taken modulo their count.
BarShape::Vertex BarShape::vertex(int index) const {
    const auto at = static_cast<std::size_t>(2 * floorMod(index, vertexCount()));
    return {clampCoord(coordinates_[at]), clampCoord(coordinates_[at + 1])};
}

void BarShapeTable::set(int group, int item, IntArray coordinates) {
    if (coordinates.empty()) {
        shapes_.erase({group, item});
    } else {
        shapes_[{group, item}] = std::make_shared<const BarShape>(coordinates);
    }
}

// The reference may point into the table, so copy the pointer to keep a shape beyond the next
// `set`.
const std::shared_ptr<const BarShape>& BarShapeTable::find(int group, int item) const {
    for (const auto& key : {std::pair(group, item), {kAny, item}, {group, kAny}, {kAny, kAny}}) {
        if (const auto found = shapes_.find(key); found != shapes_.end()) return found->second;
    }
    return BarShape::rectangle();
}

}  // namespace qlx

/*
 * Sorts a layer's points by pixel once, so that each lookup is a binary search.
 */
#include "engine/layers/base/nearest_point.h"

#include <algorithm>
#include <limits>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr double kNoPixel = -std::numeric_limits<double>::infinity();

}  // namespace

NearestPointIndex::NearestPointIndex(std::span<const double> pixels) {
    points_.reserve(pixels.size());
    for (const double pixel : pixels) points_.push_back({isValidValue(pixel) ? pixel : kNoPixel, countOf(points_)});
    // The stable sort keeps points of equal pixel in index order.
    if (!std::ranges::is_sorted(points_, {}, &Point::pixel)) std::ranges::stable_sort(points_, {}, &Point::pixel);
}

int NearestPointIndex::find(double pixel) const {
    if (points_.empty() || !isValidValue(pixel)) return -1;
    const auto after = std::ranges::partition_point(
        points_, [pixel](const Point& point) { return point.pixel == kNoPixel || point.pixel < pixel; });
    if (after == points_.end()) return points_.back().index;
    if (after == points_.begin()) return after->index;
    const Point& before = after[-1];
    // With neighbours at 10 and 20, pixel 15 answers the one at 10 and pixel 16 the one at 20. A
    // neighbour without a pixel loses to a real one.
    return before.pixel == kNoPixel || pixel - before.pixel > after->pixel - pixel ? after->index : before.index;
}

}  // namespace qlx

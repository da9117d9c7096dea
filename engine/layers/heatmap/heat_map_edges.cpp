/*
 * Computes cell boundaries on demand and turns them into pixels, either all at once or, for a run
 * of indices, partly at paint time and the rest on request.
 */
#include "engine/layers/heatmap/heat_map_edges.h"

#include <algorithm>

namespace qlx {

double HeatMapEdges::operator[](std::int64_t i) const {
    if (!centred_) return value(i);
    // A single centre has no neighbour to measure a width from, so this case comes before those
    // that read one.
    if (count_ == 1) return value(0) + (i == 0 ? -0.5 : 0.5);
    if (i == 0) return (3 * value(0) - value(1)) / 2;
    // Centres 1, 2, 4 give the boundaries 0.5, 1.5, 3 and 5.
    if (i == count_) return (3 * value(count_ - 1) - value(count_ - 2)) / 2;
    return (value(i - 1) + value(i)) / 2;
}

HeatMapEdgePixels::HeatMapEdgePixels(const HeatMapEdges& edges, const PixelMapper& toPixel) : size_(edges.size()) {
    placed_.reserve(static_cast<std::size_t>(size_));
    for (std::int64_t i = 0; i < size_; ++i) placed_.push_back(toPixel.rounded(edges[i]));
}

HeatMapEdgePixels::HeatMapEdgePixels(IndexSpan run, bool centred, const PixelMapper& toPixel, std::int64_t placed)
    : run_(run, centred),
      axis_(&toPixel.axis),
      origin_(toPixel.origin),
      direction_(toPixel.direction),
      offset_(toPixel.offset) {
    size_ = run_.size();
    const std::int64_t count = std::clamp<std::int64_t>(placed, 0, size_);
    placed_.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) placed_.push_back(toPixel.rounded(run_[i]));
}

int HeatMapEdgePixels::operator[](std::int64_t i) const {
    if (i < countOf(placed_)) return placed_[static_cast<std::size_t>(i)];
    // Reached only for a run, whose axis must still exist; boundaries of a grid array are all in
    // `placed_`.
    return PixelMapper{*axis_, origin_, direction_, offset_}.rounded(run_[i]);
}

}  // namespace qlx

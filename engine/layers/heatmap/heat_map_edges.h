#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/layers/base/pixel_mapper.h"

namespace qlx {

/// The cell boundaries of a heat map along one axis, in values, computed from the grid where each is asked for: a grid
/// of consecutive indices is never made, so its length costs nothing.
class HeatMapEdges {
public:
    HeatMapEdges() = default;
    /// Boundaries at `values`, or, when `centred`, around cells centred on them. `values` must outlive the edges.
    HeatMapEdges(std::span<const double> values, bool centred)
        : values_(values), count_(countOf(values)), centred_(centred) {}
    /// The same for the values `run.first`, `run.first + 1`, ...
    HeatMapEdges(IndexSpan run, bool centred) : first_(run.first), count_(run.count), centred_(centred) {}

    std::int64_t size() const { return count_ == 0 ? 0 : count_ + (centred_ ? 1 : 0); }
    /// Boundary `i`, from 0 to `size() - 1`: with centres a, b, ..., d, e, the first is (3a - b) / 2, then halfway
    /// between neighbours, the last (3e - d) / 2; a single centre v gives v - 0.5 and v + 0.5.
    double operator[](std::int64_t i) const;

private:
    double value(std::int64_t i) const {
        return values_.empty() ? static_cast<double>(first_ + i) : values_[static_cast<std::size_t>(i)];
    }

    std::span<const double> values_;
    std::int64_t first_ = 0;
    std::int64_t count_ = 0;
    bool centred_ = false;
};

/// The pixels of a heat map's cell boundaries along one axis, as a paint placed them. Those of a grid array are all
/// placed at once. A run of indices can be longer than memory, so only the boundaries of it that the values reached
/// are placed then, and the others when asked for: values given after the paint find the pixels that the paint would
/// have placed, since the axes do not change once the chart is laid out.
class HeatMapEdgePixels {
public:
    HeatMapEdgePixels() = default;
    /// Every boundary of `edges`.
    HeatMapEdgePixels(const HeatMapEdges& edges, const PixelMapper& toPixel);
    /// The boundaries at or around the run of indices `run`, the first `placed` of them at once.
    HeatMapEdgePixels(IndexSpan run, bool centred, const PixelMapper& toPixel, std::int64_t placed);

    std::int64_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    /// Boundary `i`, from 0 to `size() - 1`.
    int operator[](std::int64_t i) const;

private:
    std::vector<int> placed_;
    std::int64_t size_ = 0;
    /// Only for a run: its boundaries and the mapping of the axis that places them.
    HeatMapEdges run_;
    const Axis* axis_ = nullptr;
    double origin_ = 0;
    double direction_ = 1;
    double offset_ = 0;
};

}  // namespace qlx

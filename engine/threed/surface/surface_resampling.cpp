/*
 * Resamples surface data onto an even grid whose coordinates are pixels of the x and y axes.
 * `SampleLine` maps values to whole-number positions and sample numbers back to pixels. A grid of
 * data without holes in z is interpolated directly; other data goes through `CompletePoints` into
 * a triangulation. Either way z and w are filled separately, each with its own smoothing flag.
 */
#include "engine/threed/surface/surface_resampling.h"

#include <algorithm>

#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/threed/geometry/grid_resampling.h"
#include "engine/threed/geometry/triangulation.h"

namespace qlx {
namespace {

/// Interpolation works on whole numbers: this many to the step between two samples.
constexpr int kStep = 256;
// With at least 2 samples on each axis, the longer one has at most half of all samples, and its
// last position is (count - 1) * `kStep`.
static_assert(std::int64_t{kMaxSurfaceSamples} / 2 * kStep - kStep <= INT_MAX, "the longest side must fit an int");

/// The samples along one axis.
class SampleLine {
public:
    // Keeps a reference to the axis, which must outlive the object.
    SampleLine(const Axis& axis, const std::vector<double>& values, int count) : axis_(axis), count_(count) {
        const double first = axis.valueToPixel(arrayMin(values));
        const double last = axis.valueToPixel(arrayMax(values));
        // Taking the lesser pixel makes positions rise from 0 on a reversed axis too.
        base_ = std::min(first, last);
        // Five samples from pixel 100 to 300 give a scale of 5.12, so pixel 150 is at position
        // 256, the second sample. Data at a single pixel takes 1, as there is no span to divide
        // by.
        scale_ = first == last ? 1 : (count - 1.0) * kStep / std::abs(last - first);
    }

    int positionOf(double value) const { return roundToInt((axis_.valueToPixel(value) - base_) * scale_); }

    std::vector<int> positionsOf(const std::vector<double>& values) const {
        std::vector<int> positions;
        for (const double value : values) positions.push_back(positionOf(value));
        return positions;
    }

    std::vector<double> pixels() const {
        std::vector<double> pixels;
        // The inverse of `positionOf`: with that scale, sample 1 returns to pixel 150.
        for (int i = 0; i < count_; ++i) pixels.push_back(i * kStep / scale_ + base_);
        return pixels;
    }

private:
    const Axis& axis_;
    int count_;
    double base_;
    double scale_;
};

/// The points of the data that have all three coordinates.
struct CompletePoints {
    CompletePoints(const SurfaceData& data, const SampleLine& columns, const SampleLine& rows) {
        const auto add = [&](std::size_t i, std::size_t j, std::size_t k) {
            if (data.x[i] == NoValue || data.y[j] == NoValue || data.z[k] == NoValue) return;
            x.push_back(columns.positionOf(data.x[i]));
            y.push_back(rows.positionOf(data.y[j]));
            z.push_back(data.z[k]);
            // Pushed together with z, so that w keeps matching x and y by index.
            if (!data.w.empty()) w.push_back(data.w[k]);
        };
        if (data.isGrid()) {
            for (std::size_t j = 0; j < data.y.size(); ++j) {
                // In a grid, z runs along x first, one row of the data for each y.
                for (std::size_t i = 0; i < data.x.size(); ++i) add(i, j, j * data.x.size() + i);
            }
        } else {
            // Scattered data share one index; whatever a longer series has beyond the shortest is
            // ignored.
            for (std::size_t k = 0; k < std::min({data.x.size(), data.y.size(), data.z.size()}); ++k) add(k, k, k);
        }
    }

    std::vector<int> x;
    std::vector<int> y;
    std::vector<double> z;
    std::vector<double> w;
};

// Relies on the minimum not being at or below the maximum when a series has no values.
bool hasValues(const std::vector<double>& series) {
    return arrayMin(series) <= arrayMax(series);
}

}  // namespace

std::optional<SurfaceGrid> resampleSurface(const SurfaceData& data, const SurfaceSampling& sampling,
                                           const PlotSpaceAxes& axes) {
    // The product is taken in 64 bits, so large counts cannot wrap round below the limit.
    refuseAbove<RefusedAllocation>(
        {"A resampled surface", std::int64_t{sampling.xSamples} * sampling.ySamples, "samples", kMaxSurfaceSamples});
    if (!hasValues(data.x) || !hasValues(data.y)) return std::nullopt;
    const SampleLine columns(axes.x, data.x, sampling.xSamples);
    const SampleLine rows(axes.y, data.y, sampling.ySamples);

    SurfaceGrid grid{columns.pixels(), rows.pixels(), {}, {}};
    grid.z.assign(grid.xCoor.size() * grid.yCoor.size(), NoValue);
    // Without colour data `grid.w` stays empty, and the `isValid` tests below skip it.
    if (!data.w.empty()) grid.w = grid.z;
    const OutputGrid z{grid.z, grid.columns(), kStep};
    const OutputGrid w{grid.w, grid.columns(), kStep};

    // A single hole in z sends the whole grid to the triangulation, which takes only complete
    // points.
    if (data.isGrid() && std::ranges::find(data.z, NoValue) == data.z.end()) {
        const std::vector<int> x = columns.positionsOf(data.x);
        const std::vector<int> y = rows.positionsOf(data.y);
        interpolateGrid(x, y, data.z, z, sampling.isSmooth);
        if (w.isValid()) interpolateGrid(x, y, data.w, w, sampling.isColorSmooth);
    } else {
        const CompletePoints points(data, columns, rows);
        const Triangulation triangulation(points.x, points.y);
        triangulation.interpolate(points.z, z, sampling.isSmooth);
        if (w.isValid()) triangulation.interpolate(points.w, w, sampling.isColorSmooth);
    }
    // Samples that interpolation leaves as NaN get the same mark that z was filled with at the
    // start.
    replaceNaN(grid.z, NoValue);
    return grid;
}

}  // namespace qlx

#pragma once

#include <optional>

#include "engine/base/limits.h"
#include "engine/threed/surface/surface_grid.h"

namespace qlx {

/// Samples the data at even steps over the pixels that it spans on the x and y axes; both counts are at least 2. The
/// coordinates of the result are those pixels. Nothing without data. More than `kMaxSurfaceSamples` are refused with
/// `RefusedAllocation`, with their count, before any is sampled.
std::optional<SurfaceGrid> resampleSurface(const SurfaceData& data, const SurfaceSampling& sampling,
                                           const PlotSpaceAxes& axes);

}  // namespace qlx

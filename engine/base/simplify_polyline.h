#pragma once

#include <span>

namespace qlx {

/// Thins a polyline by the Douglas-Peucker rule, so that no dropped point is farther than `tolerance` from it.
///
/// The points that are kept move to the front of both spans, and their number is returned. Points whose y is `NoValue`
/// are always dropped. Pass sub-spans to thin a part of a line.
int simplifyPolyline(std::span<double> xs, std::span<double> ys, double tolerance);

}  // namespace qlx

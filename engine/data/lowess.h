#pragma once

#include <span>
#include <vector>

namespace qlx {

/// Cleveland's locally weighted regression of y on ascending x: one fitted value for each point.
///
/// Each fit takes the fraction `smoothness` (limited to 0..1) of the points, and at least two. `iterations` (limited to
/// 0..50) further passes weigh down the points with large residuals. Each pass weighs the window of every point (and,
/// where x values repeat or fall back, the points up to the first beyond its reach); a fit whose passes would take
/// more than `kMaxLowessSteps` steps, a weighed point each and a few for each local fit, throws `std::length_error`,
/// saying so, before any pass and before its working arrays are taken.
std::vector<double> fitLowess(std::span<const double> x, std::span<const double> y, double smoothness, int iterations);

}  // namespace qlx

#pragma once

#include <vector>

namespace qlx {

/// Cleans scattered points and recognises a grid. `w` is a second value for each point, or empty. Nothing happens
/// unless x, y and z have one length above 3.
///
/// Points with a missing coordinate are removed: the others move to the front, and the tails become `NoValue`. If
/// those form a complete grid, x and y become their ascending distinct values, and z and w matrices that hold the
/// point (x[i], y[j]) at j * x.size() + i.
void prepareXYZData(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z, std::vector<double>& w);

}  // namespace qlx

#pragma once

namespace qlx {

class Axis;
struct AxisExtent;

/// Turns and places the title of a straight axis whose ticks and labels take `extent`. Returns the point by which the
/// title is anchored, with which it is to be painted.
int placeTitle(Axis& axis, const AxisExtent& extent, bool horizontal);

}  // namespace qlx

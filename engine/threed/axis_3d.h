#pragma once

#include "engine/threed/plot_space.h"

namespace qlx {

/// The sides of an axis in a 3D chart. The two on the floor are negated when their labels lie to the left.
enum AxisSide3D : int { kAxisAlongWidth = 1, kAxisUpSideWall = 2, kAxisUpBackWall = 3, kAxisAlongDepth = 4 };

/// Paints the ticks, the labels and the labelled marks of an axis whose position is a box point, and places its title.
/// The ticks cross a wall of the given thickness before their own length begins.
void paintAxisLabels3D(DrawArea& area, const PlotSpace& space, Axis& axis, int wallThickness);

/// Paints the line of the axis, and its title where `paintAxisLabels3D` has put it.
void paintAxisLine3D(DrawArea& area, const PlotSpace& space, Axis& axis);

}  // namespace qlx

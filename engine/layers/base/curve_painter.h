#pragma once

#include "engine/layers/base/swap_xy_drawer.h"

namespace qlx {

/// Draws a curve, which is measured from the top-left corner of `box`, clipped to that box. The stretches that bridge
/// gaps are in `gapColor`. Nothing is drawn for a negative width.
void drawCurve(const SwapXYDrawer& drawer, LineObj& curve, Color color, Color gapColor, int width, const LayerBox& box);

/// Fills the band between two curves in one colour.
void fillBetweenCurves(const SwapXYDrawer& drawer, LineObj* line1, LineObj* line2, Color color, const LayerBox& box);

}  // namespace qlx

#pragma once

#include "engine/base/effects.h"
#include "engine/draw/surface/rounded_box.h"

namespace qlx {

/// Paints the white reflection of the glass effect along one side of a box. It is stronger on a light `fill`, on which
/// it would hardly show otherwise.
void paintGlare(DrawArea& area, const RoundedBox& box, const BevelCode& code, bool edgeVisible, Color fill);

}  // namespace qlx

#pragma once

#include "engine/base/draw_types.h"
#include "engine/base/turned_box.h"

namespace qlx {

/// The part of a width × height picture, placed as `placed` turns it, that can show on a surface clipped to `clip`, in
/// the picture's own pixels, with room of a few pixels around it, so that the edges where the part is cut from the
/// whole, and the pixels that turning reads beside each one, lie off the surface; inverted when none of it shows.
ClipRect shownPart(const TurnedBox& placed, const ClipRect& clip, int width, int height);

}  // namespace qlx

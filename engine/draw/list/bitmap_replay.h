#pragma once

#include <optional>

#include "engine/base/arrays.h"
#include "engine/draw/list/pixel_scale.h"
#include "engine/raster/bitmap.h"

namespace qlx {

class DrawBMP;
class MetaDraw;

/// The pixels as the back ends take them.
IntArray wordsOf(const Bitmap& bitmap);

/// Replays the records from position `start` onto the renderer. Returns the position reached.
int replayToBitmap(MetaDraw& list, DrawBMP& renderer, int start, PixelScale scale);

/// A super-pixel block as a picture of its own.
struct CroppedBlock {
    /// What the block draws, without the transparent rows and columns around it; nothing when it draws nothing.
    std::optional<Bitmap> pixels;
    int left = 0;
    int top = 0;
    /// The position of the record after the block.
    int next = 0;
};

/// Renders the super-pixel block that begins at position `blockStart` alone, on a transparent canvas of at least 1 x 1.
CroppedBlock cropToContent(MetaDraw& list, int blockStart, int width, int height);

}  // namespace qlx

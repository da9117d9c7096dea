#pragma once

#include <optional>

#include "engine/raster/canvas.h"
#include "engine/raster/segment.h"

namespace qlx::raster {

/// Draws the segments of polylines, and fills the outer corner where a wide one turns from one axis to the other.
class PolylinePen {
public:
    /// Tells the pen where it came from, without drawing.
    void setLastSegment(const Canvas& canvas, const Segment& segment, int width);
    void clearLastSegment() { last_.reset(); }

    void lineSegment(Canvas& canvas, const Segment& segment, const Ink& ink, int width);

private:
    std::optional<Segment> last_;
    int lastWidth_ = 0;
};

}  // namespace qlx::raster

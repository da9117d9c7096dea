#pragma once

#include "engine/draw/surface/ellipse.h"

namespace qlx {

/// The piece of a disc between an arc and its chord.
struct CircularSegment {
    Ellipse circle;
    Sweep sweep;
};

struct SegmentStyle {
    Color fill;
    Color edge;
    bool edgeIsOpaque;
    /// The border's width: outside the segment when positive, inside when negative, and none for 0.
    int outwardWidth;
};

/// Records a segment and its border. The colours are resolved.
void paintSegment(MetaShape& shape, const CircularSegment& segment, const SegmentStyle& style);

}  // namespace qlx

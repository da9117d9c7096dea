#pragma once

#include "engine/interact/view_span.h"

// Where the mouse can grab a viewport, and what dragging there does to it.
//
// A zone is an alignment code laid over the viewport: 5 its inside, 4, 6, 8 and 2 its edges, 7, 9, 1 and 3 its corners.

namespace qlx {

inline constexpr int kNoZone = 0;

struct GripSettings {
    bool inside;
    bool border;
    int zoomDirection;
    /// How far from an edge, either way, it is grabbed.
    double margin;
    /// How far along the edges a corner is grabbed.
    double cornerMargin;
};

/// The zone of a rectangle of pixels at a whole pixel: of those that contain it, the one whose middle is nearest.
int hitTestViewPort(const ViewRect& rect, const ViewPoint& pixel, const GripSettings& settings);

/// The end of a span, or its middle.
enum class SpanPart { middle, start, end };

/// Which part of a dimension a zone grabs.
SpanPart partOfZone(int zone, ViewDimension dimension);

/// A span with the part of it that stays in place when its size is corrected.
struct AnchoredSpan {
    ViewSpan span;
    SpanPart anchor = SpanPart::middle;

    /// Changes the size, staying within 0 to 1.
    void resize(double size);
};

/// Drags the start or the end of a span by `offset`. It turns over when that passes the other end, if there is room.
AnchoredSpan dragEdge(ViewSpan span, SpanPart edge, double offset, double smallestSize);

/// Makes the size along the other dimension follow that along `leader`, and the leader's in turn if that meets a limit.
void followRatio(std::array<AnchoredSpan, 2>& spans, ViewDimension leader, double ratio, double smallestFollower);

}  // namespace qlx

#pragma once

namespace qlx {

/// One direction of a box into which a plot area is fitted. "Before" is the left or top side.
struct PackingRoom {
    int start = 0;
    int end = 0;
    int minLength = 0;
    /// The thickness of the axes on the two sides.
    int axisBefore = 0;
    int axisAfter = 0;
    /// Where the back plane lies from the front plane, positive toward the end.
    int depth = 0;
};

struct PlotSpan {
    int start = 0;
    int length = 0;

    bool operator==(const PlotSpan&) const = default;
};

/// What the axes and the depth leave of the room. When that is less than the minimum, the room grows on both sides in
/// proportion to their axes.
PlotSpan packSpan(const PackingRoom& room);

}  // namespace qlx

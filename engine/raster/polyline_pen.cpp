#include "engine/raster/polyline_pen.h"

#include "engine/raster/lines.h"

namespace qlx::raster {
namespace {

/// One step along the axis that a segment mostly follows.
struct Heading {
    int dx;
    int dy;
};

Heading headingOf(const Segment& segment) {
    const double dx = segment.to.x - segment.from.x;
    const double dy = segment.to.y - segment.from.y;
    if (std::abs(dx) >= std::abs(dy)) return {dx < 0 ? -1 : 1, 0};
    return {0, dy < 0 ? -1 : 1};
}

/// The counts of steps from `origin` in a direction of 1 or -1 that land between `low` and `high`.
struct StepRange {
    StepRange(int origin, int direction, int low, int high)
        : first(std::max(direction > 0 ? low - origin : origin - high, 0)),
          last(direction > 0 ? high - origin : origin - low) {}

    int first;
    int last;
};

/// The triangle that fills an outer corner: `size` pixels along either axis from the corner, in the direction `out`.
void drawCorner(Canvas& canvas, Point corner, Heading out, int size, const Ink& ink) {
    const int x = clampCoord(roundToInt(corner.x));
    const int y = clampCoord(roundToInt(corner.y));
    const double shift = (corner.y - y) * out.dy + (corner.x - x) * out.dx;
    const Ink endInk(endPixelColor(ink.at(x, y)));
    const ClipRect clip = canvas.clip();
    if (isEmpty(clip) || !(std::abs(shift) <= 1)) return;

    const StepRange rows(y, out.dy, clip.top, clip.bottom);
    const StepRange columns(x, out.dx, clip.left, clip.right);
    for (int i = rows.first; i <= std::min(rows.last, size); ++i) {
        const double reach = size - i + shift;
        if (reach < 0) continue;
        const int whole = floorToInt(reach);
        const int row = y + i * out.dy;
        // The first row and column are the end pixels of the two segments once more.
        const auto inkOf = [&](int j) -> const Ink& { return i == 0 || j == 0 ? endInk : ink; };
        for (int j = columns.first; j <= std::min(columns.last, whole); ++j) {
            canvas.blendPixel(x + j * out.dx, row, inkOf(j));
        }
        const int fringe = x + (whole + 1) * out.dx;
        if (contains(clip, fringe, row)) canvas.blendCoverage(fringe, row, inkOf(whole), reach - whole);
    }
}

void drawJoin(Canvas& canvas, const Segment& before, const Segment& after, const Ink& ink, int width) {
    const Heading in = headingOf(before);
    const Heading on = headingOf(after);
    const int turn = on.dy * in.dx - on.dx * in.dy;
    // The extra pixel of an even width is on the left, which is the outside of a right turn only.
    const int size = (turn > 0 ? width : width - 1) / 2;
    if (turn != 0 && size > 0) drawCorner(canvas, before.to, {in.dx - on.dx, in.dy - on.dy}, size, ink);
}

Segment asDrawn(const Canvas& canvas, const Segment& segment) {
    if (canvas.antiAlias()) return segment;
    const auto whole = [](Point point) { return Point{std::floor(point.x + 0.5), std::floor(point.y + 0.5)}; };
    return {whole(segment.from), whole(segment.to)};
}

}  // namespace

void PolylinePen::setLastSegment(const Canvas& canvas, const Segment& segment, int width) {
    last_ = asDrawn(canvas, segment);
    lastWidth_ = width;
}

void PolylinePen::lineSegment(Canvas& canvas, const Segment& segment, const Ink& ink, int width) {
    if (ink.isInvisible() || width <= 0) return;
    drawLine(canvas, segment, ink, width);
    const Segment drawn = asDrawn(canvas, segment);
    if (width > 1 && last_ && last_->to == drawn.from && lastWidth_ == width) {
        drawJoin(canvas, *last_, drawn, ink, width);
    }
    last_ = drawn;
    lastWidth_ = width;
}

}  // namespace qlx::raster

#include "engine/raster/rectangles.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/raster/brushes/gradient_brushes.h"

namespace qlx::raster {
namespace {

Point pointAt(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

/// The top side, and the bottom one unless it is the top one.
void drawLevelSides(Canvas& canvas, const ColorBrushTable& brushes, const ClipRect& box, const EdgeColors& sides) {
    const auto [left, top, right, bottom] = box;
    canvas.horizontalSpan(left, right, top, Ink(brushes, sides.top));
    if (top != bottom || sides.top != sides.bottom) {
        canvas.horizontalSpan(right, left, bottom, Ink(brushes, sides.bottom));
    }
}

void fillRows(Canvas& canvas, const ClipRect& box, int inset, const Ink& ink) {
    if (ink.isInvisible()) return;
    const int lastRow = std::min(box.bottom - inset, canvas.clip().bottom);
    for (int y = std::max(box.top + inset, canvas.clip().top); y <= lastRow; ++y) {
        canvas.horizontalSpan(box.left + inset, box.right - inset, y, ink);
    }
}

/// Where two sides of one colour coincide, only one is drawn. The upright sides lie between the level ones.
void drawThinSides(Canvas& canvas, const ColorBrushTable& brushes, const ClipRect& box, const EdgeColors& sides) {
    const auto [left, top, right, bottom] = box;
    const bool hasHeight = top + 1 < bottom;
    if (hasHeight) canvas.verticalSpan(bottom - 1, top + 1, left, Ink(brushes, sides.left));
    if (hasHeight && (left != right || sides.left != sides.right)) {
        canvas.verticalSpan(top + 1, bottom - 1, right, Ink(brushes, sides.right));
    }
    drawLevelSides(canvas, brushes, box, sides);
}

/// The same over a fill, where all three are plain colours: row by row in one pass, a few stores a row of a rectangle
/// narrower than a pixel. False, with nothing drawn, where one is not plain.
bool drawPlainRect(Canvas& canvas, const ColorBrushTable& brushes, const ClipRect& box, const RectStyle& style) {
    const auto [left, top, right, bottom] = box;
    const Ink fill(brushes, style.fill);
    const Ink leftSide(brushes, style.sides.left);
    const Ink rightSide(brushes, style.sides.right);
    if (!fill.isPlain() || !leftSide.isPlain() || !rightSide.isPlain()) return false;
    const bool hasRight = left != right || style.sides.left != style.sides.right;
    canvas.plainRectRows({top + 1, bottom - 1, left + 1, right - 1, fill.color(), left, leftSide.color(), right,
                          hasRight ? rightSide.color() : kTransparent});
    drawLevelSides(canvas, brushes, box, style.sides);
    return true;
}

void drawWideSides(Canvas& canvas, const ColorBrushTable& brushes, const ClipRect& box, const EdgeColors& sides,
                   PolylinePen& pen, int width) {
    const Point topLeft = pointAt(box.left, box.top);
    const Point topRight = pointAt(box.right, box.top);
    const Point bottomRight = pointAt(box.right, box.bottom);
    const Point bottomLeft = pointAt(box.left, box.bottom);
    pen.setLastSegment(canvas, {bottomRight, bottomLeft}, width);
    pen.lineSegment(canvas, {bottomLeft, topLeft}, Ink(brushes, sides.left), width);
    pen.lineSegment(canvas, {topLeft, topRight}, Ink(brushes, sides.top), width);
    pen.lineSegment(canvas, {topRight, bottomRight}, Ink(brushes, sides.right), width);
    pen.lineSegment(canvas, {bottomRight, bottomLeft}, Ink(brushes, sides.bottom), width);
}

/// A quarter circle, clockwise, and the colours of the sides that it joins.
struct Corner {
    Point center;
    int radius;
    Segment ends;
    Color before;
    Color after;

    Ellipse circle() const { return {center, static_cast<double>(radius), static_cast<double>(radius)}; }
};

/// Clockwise from the top left.
std::array<Corner, 4> cornersOf(const ClipRect& box, const CornerRadii& radii, const EdgeColors& sides) {
    const auto corner = [](int x, int y, int inX, int inY, int radius, Color before, Color after) {
        const Point center = pointAt(x + inX * radius, y + inY * radius);
        const Point onUpright{static_cast<double>(x), center.y};
        const Point onLevel{center.x, static_cast<double>(y)};
        return Corner{center, radius, inX == inY ? Segment{onUpright, onLevel} : Segment{onLevel, onUpright}, before,
                      after};
    };
    return {corner(box.left, box.top, 1, 1, radii.topLeft, sides.left, sides.top),
            corner(box.right, box.top, -1, 1, radii.topRight, sides.top, sides.right),
            corner(box.right, box.bottom, -1, -1, radii.bottomRight, sides.right, sides.bottom),
            corner(box.left, box.bottom, 1, -1, radii.bottomLeft, sides.bottom, sides.left)};
}

/// A vertical gradient from the colour of the corner's level side to that of its upright side.
BrushPtr shadingOf(const Corner& corner) {
    const bool startsLevel = corner.ends.from.x == corner.center.x;
    const Point level = startsLevel ? corner.ends.from : corner.ends.to;
    const std::array stops{0, static_cast<int>(startsLevel ? corner.before : corner.after), 256,
                           static_cast<int>(startsLevel ? corner.after : corner.before)};
    return makeLinearGradient({{0, level.y}, {0, corner.center.y}}, stops, false);
}

void drawCornerOutline(Canvas& canvas, const ColorBrushTable& brushes, const Corner& corner) {
    // The gradient gets no id: in a sub-area any id that is free here may be one of the parent's.
    const BrushPtr shading = corner.before == corner.after ? nullptr : shadingOf(corner);
    drawOutline(canvas, EllipseEdge(corner.circle(), corner.ends, false),
                shading ? Ink(brushes, *shading) : Ink(brushes, corner.before));
}

// ---- Narrow rectangles together

/// The most columns of a rectangle that is painted by its columns.
constexpr int kMostColumnsOfNarrowRect = 3;

/// Rows of one column that a rectangle leaves in one colour.
struct ColumnRun {
    int x;
    int top;
    int bottom;
    Color color;
};

/// Whether `drawSquareRect` leaves every pixel of a rectangle in one of its two colours, whatever lay there, and the
/// rectangle is narrow: then it can be painted by its columns, and only the last paint of a pixel counts. Opaque
/// plain colours are laid as they are over all but the markers of super-pixels.
bool paintsNarrowColumns(const SquareRectBox& rect, int lineWidth) {
    const auto& [sides, fill] = rect.style;
    const bool hasSides = sides != EdgeColors::all(fill);
    return isOpaque(fill) && isOpaque(sides.left) && sides == EdgeColors::all(sides.left) &&
           (!hasSides || lineWidth <= 1) && std::abs(rect.box.right - rect.box.left) < kMostColumnsOfNarrowRect;
}

/// The runs of such a rectangle within the clip, none of which overlaps another: the rows of `fillRows`, then those
/// of the upright and of the level sides of `drawThinSides` over them.
void addColumnRuns(const SquareRectBox& rect, const ClipRect& clip, std::vector<ColumnRun>& runs) {
    const auto [left, top, right, bottom] = rect.box;
    const Color edge = rect.style.sides.left;
    const Color fill = rect.style.fill;
    const auto add = [&](int x, int from, int to, Color color) {
        from = std::max(from, clip.top);
        to = std::min(to, clip.bottom);
        if (x >= clip.left && x <= clip.right && from <= to) runs.push_back({x, from, to, color});
    };
    const int low = std::min(left, right);
    const int high = std::max(left, right);
    if (edge == fill) {
        for (int x = low; x <= high; ++x) add(x, top, bottom, fill);
        return;
    }
    const int fillLow = std::min(left + 1, right - 1);
    const int fillHigh = std::max(left + 1, right - 1);
    for (int x = std::min(low, fillLow); x <= std::max(high, fillHigh); ++x) {
        const bool onSide = x == left || x == right;
        if (onSide || (x >= fillLow && x <= fillHigh)) add(x, top + 1, bottom - 1, onSide ? edge : fill);
        if (x < low || x > high) continue;
        add(x, top, top, edge);
        if (top != bottom) add(x, bottom, bottom, edge);
    }
}

/// Paints runs from the last to the first, each only on the pixels that no later run has painted: what painting them
/// in turn leaves, where each lays its colour as it is, at a cost in proportion to the pixels rather than to the runs'
/// rows.
class TopmostRuns {
public:
    TopmostRuns(Canvas& canvas, int left, int right)
        : bitmap_(canvas.bitmap()), left_(left), painted_(right - left + 1) {}

    void paint(const ColumnRun& run) {
        // The painted rows of a column, ascending, apart from each other.
        std::vector<Rows>& column = painted_[run.x - left_];
        const auto first = std::ranges::lower_bound(column, run.top - 1, {}, &Rows::bottom);
        int from = run.top;
        Rows merged{run.top, run.bottom};
        auto next = first;
        for (; next != column.end() && next->top <= run.bottom + 1; ++next) {
            fill(run.x, from, std::min(next->top - 1, run.bottom), run.color);
            from = std::max(from, next->bottom + 1);
            merged = {std::min(merged.top, next->top), std::max(merged.bottom, next->bottom)};
        }
        fill(run.x, from, run.bottom, run.color);
        column.insert(column.erase(first, next), merged);
    }

private:
    struct Rows {
        int top;
        int bottom;
    };

    void fill(int x, int from, int to, Color color) {
        for (int y = from; y <= to; ++y) bitmap_.row(y)[x] = color;
    }

    Bitmap& bitmap_;
    int left_;
    std::vector<std::vector<Rows>> painted_;
};

}  // namespace

void drawSquareRects(Canvas& canvas, const ColorBrushTable& brushes, std::span<const SquareRectBox> rects,
                     PolylinePen& pen, int lineWidth) {
    std::vector<const SquareRectBox*> narrow;
    const auto paintNarrow = [&] {
        if (narrow.size() == 1) drawSquareRect(canvas, brushes, narrow[0]->box, narrow[0]->style, pen, lineWidth);
        if (narrow.size() <= 1) return narrow.clear();
        std::vector<ColumnRun> runs;
        for (const SquareRectBox* rect : narrow) addColumnRuns(*rect, canvas.clip(), runs);
        narrow.clear();
        if (runs.empty()) return;
        const auto [left, right] = std::ranges::minmax(runs | std::views::transform(&ColumnRun::x));
        TopmostRuns topmost(canvas, left, right);
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) topmost.paint(*run);
    };
    // A marker that a colour is laid over keeps its record until the next commit, so they are painted in turn.
    const bool byColumns = !canvas.hasSuperPixels();
    for (const SquareRectBox& rect : rects) {
        if (byColumns && paintsNarrowColumns(rect, lineWidth)) {
            narrow.push_back(&rect);
            continue;
        }
        paintNarrow();
        drawSquareRect(canvas, brushes, rect.box, rect.style, pen, lineWidth);
    }
    paintNarrow();
}

void drawSquareRect(Canvas& canvas, const ColorBrushTable& brushes, const ClipRect& box, const RectStyle& style,
                    PolylinePen& pen, int lineWidth) {
    const bool hasSides = style.sides != EdgeColors::all(style.fill);
    if (hasSides && lineWidth <= 1 && drawPlainRect(canvas, brushes, box, style)) return;
    fillRows(canvas, box, hasSides ? 1 : 0, Ink(brushes, style.fill));
    if (!hasSides) return;
    if (lineWidth <= 1) {
        drawThinSides(canvas, brushes, box, style.sides);
    } else {
        drawWideSides(canvas, brushes, box, style.sides, pen, lineWidth);
    }
}

void drawRoundedRect(Canvas& canvas, const ColorBrushTable& brushes, const ClipRect& box, const CornerRadii& radii,
                     const RectStyle& style, EdgeList& edges) {
    const std::array<Corner, 4> corners = cornersOf(box, radii, style.sides);
    const auto sideBefore = [&](size_t i) { return Segment{corners[(i + 3) % 4].ends.to, corners[i].ends.from}; };

    edges.clear();
    for (size_t i = 0; i < corners.size(); ++i) {
        edges.addLine(sideBefore(i), kTransparent, true);
        if (corners[i].radius > 0) edges.addEllipseEdge(corners[i].circle(), corners[i].ends, kTransparent);
    }
    edges.fill(canvas, Ink(brushes, style.fill), true);

    for (size_t i = 0; i < corners.size(); ++i) {
        drawOutline(canvas, LineEdge(sideBefore(i), true), Ink(brushes, corners[i].before));
        if (corners[i].radius > 0) drawCornerOutline(canvas, brushes, corners[i]);
    }
}

}  // namespace qlx::raster

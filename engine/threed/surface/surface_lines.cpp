/*
 * Draws the lines that lie on a surface, either on the mesh in space or on its flat projection,
 * where the occlusion is null. Free lines, zone edges and contours are traced into pieces, sorted
 * by the side that faces the viewer, cut to their visible runs and joined into paths. Lines of
 * constant x or y skip the joining and are drawn piece by piece, or on a plane as straight
 * stretches. The joiners and the run buffer are shared by all lines, so each line has to be drawn
 * before the next one is gathered.
 */
#include "engine/threed/surface/surface_lines.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/chart/axis/mark.h"
#include "engine/threed/geometry/segment_joiner.h"
#include "engine/threed/surface/surface_paths.h"

namespace qlx {
namespace {

/// Marks that are not drawn on top belong to the walls.
std::vector<const Mark*> surfaceMarks(const Axis& axis) {
    std::vector<const Mark*> marks;
    // The list of marks ends at the first index without one.
    for (int i = 0; const Mark* mark = axis.getMark(i); ++i) {
        if (mark->isDrawOnTop() && mark->isInRange() && mark->hasLine()) marks.push_back(mark);
    }
    return marks;
}

// Keeps references to all that it is given, so it is made as a temporary for a single `paint`
// call.
class SurfaceLinePainter {
public:
    /// Without `occlusion` the mesh is flat.
    SurfaceLinePainter(DrawArea& area, const SurfaceMesh& mesh, const SurfaceStyle& style,
                       const SurfaceOcclusion* occlusion)
        : area_(area), mesh_(mesh), grid_(mesh.grid()), space_(mesh.space()), style_(style), occlusion_(occlusion) {}

    void paint() {
        const PlotSpaceAxes& axes = space_.axes();
        // Later lines cover earlier ones: the edges of zones lie lowest, and the free lines end up
        // on top.
        for (const SurfaceZone& zone : style_.zones) {
            if (zone.hasEdge()) drawSurfaceLine(zone.edge());
        }
        if (isFlat()) {
            drawFlatDataGrid(true, style_.yDataGridColor);
            drawFlatDataGrid(false, style_.xDataGridColor);
        }
        drawContours(axes.z, grid_.z, style_.zContours);
        drawContours(axes.color, grid_.colorValues(), style_.wContours);
        drawAxisGridLines(axes.x, style_.xAxisGrid);
        drawAxisGridLines(axes.y, style_.yAxisGrid);
        drawAxisMarks(axes.x);
        drawAxisMarks(axes.y);
        for (const SurfaceLine& line : style_.lines) drawSurfaceLine(line);
    }

private:
    bool isFlat() const { return !occlusion_; }
    bool isOnFront(const SurfacePiece& piece) const { return isFlat() || mesh_.facesViewer(piece.cell, piece.half); }
    Color backColorOf(Color color) const { return style_.lighting.backSideLineColor(area_, color); }

    /// Valid until the next call.
    const std::vector<ScreenSegment>& visibleRuns(const SurfacePiece& piece) {
        const ScreenSegment whole{space_.toScreen(piece.from), space_.toScreen(piece.to)};
        // Clearing keeps the memory of the buffer, so a line of thousands of pieces does not
        // allocate for each of them.
        runs_.clear();
        if (isFlat()) {
            runs_.push_back(whole);
        } else {
            occlusion_->addVisibleRuns(whole, piece.cell, piece.half, runs_);
        }
        return runs_;
    }

    // ---- Lines whose pieces come in any order, and are joined before they are drawn

    void join(const SurfacePieces& pieces) {
        for (const SurfacePiece& piece : pieces) {
            // The sides are gathered apart because the back has its own colour and may be left out
            // altogether.
            SegmentJoiner& joiner = isOnFront(piece) ? frontJoiner_ : backJoiner_;
            for (const auto& [from, to] : visibleRuns(piece)) joiner.addSegment(from.x, from.y, to.x, to.y);
        }
    }

    void drawJoined(Color color, int width, int side = 0) {
        // A `side` of 1 draws the front only, -1 the back only and 0 both. On a plane everything
        // is front, so -1 draws nothing there.
        if (side >= 0) frontJoiner_.drawPaths(area_, {.color = color, .width = width});
        if (side <= 0 && !isFlat()) backJoiner_.drawPaths(area_, {.color = backColorOf(color), .width = width});
        // Both are emptied even when only one was drawn. Otherwise the pieces left out would turn
        // up in the next line and in its colour.
        frontJoiner_.clearPaths();
        backJoiner_.clearPaths();
    }

    void drawSurfaceLine(const SurfaceLine& line) {
        const auto onFloor = [&](std::size_t k) {
            return FloorPoint{space_.boxX(line.points[k].x), space_.boxDepth(line.points[k].y)};
        };
        const auto exists = [&](std::size_t k) {
            return isValidValue(line.points[k].x) && isValidValue(line.points[k].y);
        };
        for (std::size_t k = 1; k < line.points.size(); ++k) {
            // A missing point breaks the line: of four points with the third missing, only the
            // stretch from the first to the second is drawn. The stretches are joined together
            // after the loop, and a single point gives none.
            if (exists(k - 1) && exists(k)) join(traceSurfaceSegment(mesh_, onFloor(k - 1), onFloor(k)));
        }
        drawJoined(line.color, line.lineWidth, line.side);
    }

    Color contourColor(const Axis& axis, const TickValue& tick, const TickColors& colors) const {
        constexpr Color kHalfBlack = 0x7F000000;
        const Color color = colors.of(tick.minor);
        if (color != kSameAsMainColor) return color;
        // A level has one colour if the surface is coloured by the very values that are traced.
        // When w colours the surface, a z contour crosses many colours and gets a half transparent
        // black instead.
        const bool levelHasColor = grid_.w.empty() || &axis == &space_.axes().color;
        return levelHasColor ? space_.axes().color.getColor(tick.value) : kHalfBlack;
    }

    void drawContours(const Axis& axis, const std::vector<double>& values, const TickColors& colors) {
        if (colors.isVisible()) {
            const std::vector<TickValue> ticks = axis.tickValues();
            if (ticks.empty()) return;
            // The ticks may run either way, so both ends are compared. The highest level is
            // flagged for `traceSurfaceLevel`.
            const double top = std::max(ticks.front().value, ticks.back().value);
            std::vector<double> levels;
            // All levels are collected first, so that one `SurfaceLevelCells` serves the traces of
            // every tick.
            for (const TickValue& tick : ticks) levels.push_back(tick.value);
            SurfaceLevelCells crossings(grid_, values, levels);
            for (const TickValue& tick : ticks) {
                const Color color = contourColor(axis, tick, colors);
                // Skipped before the trace, which saves the work when, for example, just the minor
                // contours are transparent.
                if (color == kTransparent) continue;
                join(traceSurfaceLevel(mesh_, values, tick.value, tick.value == top, crossings));
                drawJoined(color, 1);
            }
        }
        // Without w the colour values are z itself, and marks of the colour axis are not drawn on
        // the surface. Its contours above still are.
        if (&axis == &space_.axes().color && grid_.w.empty()) return;
        for (const Mark* mark : surfaceMarks(axis)) {
            join(traceSurfaceLevel(mesh_, values, mark->getValue(), false));
            drawJoined(mark->getLineColor(), mark->getLineWidth());
        }
    }

    // ---- Lines of constant x or y

    void drawAxisGridLines(const Axis& axis, const TickColors& colors) {
        if (!colors.isVisible()) return;
        for (const TickValue& tick : axis.tickValues()) drawIsoLine(axis, tick.value, colors.of(tick.minor), 1);
    }

    void drawAxisMarks(const Axis& axis) {
        for (const Mark* mark : surfaceMarks(axis)) {
            drawIsoLine(axis, mark->getValue(), mark->getLineColor(), mark->getLineWidth());
        }
    }

    void drawIsoLine(const Axis& axis, double value, Color color, int width) {
        // The axis is recognised by its address, so callers must pass a member of `space_.axes()`
        // and not a copy.
        const bool isY = &axis == &space_.axes().y;
        const std::optional<IsoLine> line = IsoLine::at(grid_, isY, isY ? space_.boxDepth(value) : space_.boxX(value));
        if (!line || color == kTransparent) return;
        if (isFlat()) return drawFlatLine(*line, color, width, false);

        // The back colour is the same along the whole line and is worked out once, ahead of the
        // pieces.
        const Color backColor = backColorOf(color);
        for (const SurfacePiece& piece : traceIsoLine(mesh_, *line)) {
            const Color pieceColor = isOnFront(piece) ? color : backColor;
            for (const auto& [from, to] : visibleRuns(piece))
                area_.lineTo(from.x, from.y, to.x, to.y, pieceColor, width);
        }
    }

    void drawFlatDataGrid(bool constantY, Color color) {
        if (color == kTransparent) return;
        // Lines of constant y follow the rows, the others the columns.
        for (int index = 0; index < (constantY ? grid_.rows() : grid_.columns()); ++index) {
            drawFlatLine({constantY, index, 0}, color, 1, true);
        }
    }

    /// On a plane, one straight line serves from hole to hole. A line `alongEdges` needs no vertices beside it.
    void drawFlatLine(const IsoLine& line, Color color, int width, bool alongEdges) {
        // A line between two grid lines needs the vertices on both sides of it. Along a grid line
        // the same vertex serves twice, so the line is also drawn on the rim of a hole.
        const auto otherSide = [&](int m) { return alongEdges ? line.before(m) : line.after(m); };
        const auto exists = [&](int m) {
            return grid_.has(line.before(m).i, line.before(m).j) && grid_.has(otherSide(m).i, otherSide(m).j);
        };
        const auto pointAt = [&](int m) { return line.between(mesh_, line.before(m), otherSide(m)); };
        for (int m = 0; m < line.crossings(grid_); ++m) {
            if (!exists(m)) continue;
            // With a gap at crossing 3 of 0 to 5, this draws one line from 0 to 2 and one from 4
            // to 5. A crossing that stands alone has no length and draws nothing. The test of m +
            // 1 may step past the last crossing, where `has` is false and ends the run.
            const int first = m;
            while (exists(m + 1)) ++m;
            if (m > first) space_.scene().drawLine(area_, pointAt(first), pointAt(m), color, width);
        }
    }

    DrawArea& area_;
    const SurfaceMesh& mesh_;
    const SurfaceGrid& grid_;
    const PlotSpace& space_;
    const SurfaceStyle& style_;
    const SurfaceOcclusion* occlusion_;
    SegmentJoiner frontJoiner_;
    SegmentJoiner backJoiner_;
    std::vector<ScreenSegment> runs_;
};

}  // namespace

// Has to name every kind of line that `paint` draws on a surface in space, so a new kind belongs
// in both. It knows only the style and the axes, and may be true where nothing appears, as for a
// mark of the colour axis on a surface without w.
bool hasSurfaceLines(const SurfaceStyle& style, const PlotSpaceAxes& axes) {
    const auto hasMarks = [](const Axis& axis) { return !surfaceMarks(axis).empty(); };
    return !style.lines.empty() || std::ranges::any_of(style.zones, &SurfaceZone::hasEdge) ||
           style.xAxisGrid.isVisible() || style.yAxisGrid.isVisible() || style.zContours.isVisible() ||
           style.wContours.isVisible() || hasMarks(axes.x) || hasMarks(axes.y) || hasMarks(axes.z) ||
           hasMarks(axes.color);
}

void paintLinesOnSurface(DrawArea& area, const SurfaceMesh& mesh, const SurfaceStyle& style,
                         const SurfaceOcclusion& occlusion) {
    SurfaceLinePainter(area, mesh, style, &occlusion).paint();
}

void paintLinesOnProjection(DrawArea& area, const SurfaceMesh& mesh, const SurfaceStyle& style) {
    SurfaceLinePainter(area, mesh, style, nullptr).paint();
}

}  // namespace qlx

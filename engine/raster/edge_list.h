#pragma once

#include <vector>

#include "engine/raster/canvas.h"
#include "engine/raster/edges.h"

namespace qlx::raster {

/// The edges of a shape, and the scanline fill between them. It keeps its memory from shape to shape.
///
/// An edge with a NaN in it is left out, and the shape, being open then, is outlined but not filled.
class EdgeList {
public:
    /// Rows from `first` up to `end`, excluded, that cross the same edges: two straight ones and no other when `right`
    /// is not null.
    struct Band {
        int first;
        int end;
        const LineEdge* left = nullptr;
        const LineEdge* right = nullptr;
    };

    struct Edge {
        EdgeGeometry geometry;
        Color outlineColor;
        int firstRow;
        int endRow;  ///< One past the last row that it meets.

        bool coversRow(int y) const { return y >= firstRow && y < endRow; }
    };

    void clear();
    void addLine(const Segment& line, Color outlineColor, bool exact);
    void addEllipseEdge(const Ellipse& ellipse, const Segment& ends, Color outlineColor, bool reverse = false);
    /// Cuts a clockwise arc at the top and bottom of its ellipse. Angles are 0 to 360 degrees from the top.
    void addArc(const Ellipse& ellipse, double startAngle, double endAngle, const Segment& ends, Color outlineColor,
                bool reverse);

    /// Fills by the even-odd rule; with `interiorOnly`, up to half a pixel from the edges.
    void fill(Canvas& canvas, const Ink& ink, bool interiorOnly);
    /// Draws each edge one pixel wide in its own colour.
    void drawOutlines(Canvas& canvas, const ColorBrushTable& brushes) const;

    const std::vector<Edge>& edges() const { return edges_; }

private:
    template <class Geometry>
    void add(const Geometry& geometry, Color outlineColor);

    void startSweep();
    /// Fills the rows from `first` up to `end`, whose first row's crossings are found.
    void sweepRows(Canvas& canvas, const Ink& ink, int first, int end, double inset);
    /// The same for a band between two straight edges that come close, passing by the rows that draw nothing.
    void sweepCloseEdges(Canvas& canvas, const Ink& ink, const Band& band, double inset, double leastCoverage);
    /// The rows from `y` on that cross the same edges as row `y`, whose crossings are found.
    Band straightBand(int y, int endRow) const;
    /// Leaves the row's crossings, from the left, in `crossings_`. Rows are asked for from the top.
    void findCrossings(int y);

    std::vector<Edge> edges_;
    bool isOpen_ = false;
    std::vector<const Edge*> waiting_;  ///< Edges below the row, the topmost last.
    std::vector<const Edge*> active_;
    std::vector<EdgeCrossing> crossings_;
};

void drawOutline(Canvas& canvas, const EdgeGeometry& edge, const Ink& ink);

}  // namespace qlx::raster

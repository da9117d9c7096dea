#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/numeric.h"

namespace qlx {

class SwapXYDrawer;

/// One point of a band: its x, the y of its top line and the y of its bottom.
struct BandPoint {
    int x = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const BandPoint&) const = default;
};

/// The quadrilateral of one segment of a band, from the previous point to the new one.
struct BandSegment {
    BandPoint from;
    BandPoint to;
};

/// Collects the points of one stretch of an area, between two breaks, and draws it: the band as one polygon a colour,
/// its vertical edges and its floor, and, with a depth, the top faces, end walls and floor faces of its slab. It knows
/// only pixels in the layer's frame and colours.
class AreaRun {
public:
    /// As a base: the run has no floor.
    static constexpr int kNoFloor = kUnset;

    /// (`depthX`, `depthY`) leads from a point to its back copy, in the layer's frame; (0, 0) draws no faces.
    AreaRun(const SwapXYDrawer& drawer, int base, int depthX, int depthY);

    int base() const { return base_; }
    int count() const { return count_; }

    /// Records a point of the band. Returns the segment from the previous point, or nothing for the first one.
    std::optional<BandSegment> addPoint(BandPoint point, Color color, Color edgeColor);
    /// Makes `point` the run's last one; call it after the faces and `addPoint` of each point.
    void advance(BandPoint point);
    /// Draws and empties the pending band.
    void flush();

    /// The top face of the segment from the last point to (x, y).
    void topFace(int x, int y, Color color, Color edgeColor);
    /// The floor's face where the band's top line lies beyond the floor, as seen through the depth.
    void floorFace(int x, int y, Color color, Color edgeColor);
    /// The end wall at the last point, down to `bottom`, and the end of a floor face that is still open.
    void closeDepth(int bottom, Color color, Color edgeColor);
    /// Ends the run: the pending band, its right edge and its floor line. The run may then start again.
    void close(Color edgeColor);
    /// Forgets the run's points without drawing anything more.
    void reset();

private:
    bool hasFloor() const { return base_ != kNoFloor; }
    bool hasDepth() const { return depthX_ != 0 || depthY_ != 0; }
    bool beyondFloor(int y) const { return (depthY_ > 0 && y < base_) || (depthY_ < 0 && y > base_); }
    void drawFloorTo(int x, Color color);
    void edge(double x1, double y1, double x2, double y2, Color color) const;

    const SwapXYDrawer& drawer_;
    int base_;
    int depthX_;
    int depthY_;
    int firstX_ = 0;
    BandPoint last_;
    std::vector<BandPoint> band_;
    Color pendingEdgeColor_ = kTransparent;
    Color fillColor_ = kTransparent;
    int floorStart_ = kNoFloor;
    Color floorColor_ = kTransparent;
    int floorDrawnTo_ = 0;
    int count_ = 0;
};

}  // namespace qlx

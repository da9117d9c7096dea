#pragma once

#include "engine/draw/surface/ellipse.h"

namespace qlx {

class DrawArea;

/// Two ellipses about one centre, with whole radii that are not negative. An inner one that is a point leaves no hole.
struct Ring {
    /// Of each axis's two radii the larger is the outer one.
    static Ring between(int cx, int cy, int rx, int ry, int rx2, int ry2);

    Ellipse outer;
    Ellipse inner;
};

struct SectorEdges {
    static constexpr SectorEdges all(Color color) { return {color, color, color, color}; }
    bool operator==(const SectorEdges&) const = default;

    Color start;
    Color end;
    Color outer;
    Color inner;
};

/// A border more than a pixel wide, which lies inside its shape.
struct WideBorder {
    Color color;
    int width;
};

/// Records rings and sectors of rings. All colours are resolved.
class RingPainter {
public:
    RingPainter(DrawArea& area, MetaShape& shape) : area_(area), shape_(shape) {}

    void paintRing(const Ring& ring, Color outerEdge, Color innerEdge, Color fill, bool interiorOnly = false);
    /// `inset` makes the border a pixel thinner.
    void paintRing(const Ring& ring, WideBorder border, Color fill, bool inset);
    void paintSector(const Ring& ring, Sweep sweep, const SectorEdges& edges, Color fill);
    void paintSector(const Ring& ring, Sweep sweep, WideBorder border, Color fill);

private:
    void addSectorOutline(const Ring& ring, Sweep sweep, const SectorEdges& edges);
    /// Adds the outline of what the border leaves of a sector. False when it leaves nothing.
    bool addSectorInterior(const Ring& ring, Sweep sweep, WideBorder border);

    DrawArea& area_;
    MetaShape& shape_;
};

}  // namespace qlx

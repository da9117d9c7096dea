#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/base/color.h"
#include "engine/charts/pie/pie_geometry.h"

// The parts of a pie that are painted one over the other: top faces, the flat side faces along a radius, and the
// curved rims of the outer edge and of the hole. They are ordered by their distance from the front, the direction in
// which the depth extends, and painted from the farthest to the nearest.

namespace qlx {

class DrawArea;

/// How a sector is painted.
struct SectorLook {
    Color fill = kTransparent;
    Color edge = kSameAsMainColor;  ///< `kSameAsMainColor` is the colour of the part itself
    int edgeWidth = 1;
    int shading = 0;
};

/// The top face of a sector, or one part of a face split in two.
struct TopFace {
    enum Part : int { kWhole = 0, kSecondPart = 1, kFirstPart = 2 };
    int cx = 0;
    int cy = 0;
    int rx = 0;
    int ry = 0;
    int innerRx = 0;
    int innerRy = 0;
    double start = 0;
    double end = 0;
    SectorLook look;
    int part = kWhole;

    void paint(DrawArea& area) const;
};

/// The flat face along one radius, from the hole to the rim, swept by the depth.
struct SideFace {
    double innerX = 0;
    double innerY = 0;
    double outerX = 0;
    double outerY = 0;
    int depthX = 0;
    int depthY = 0;
    Color fill = kTransparent;
    Color edge = kTransparent;

    void paint(DrawArea& area) const;
};

/// A curved rim: an arc swept by the depth.
struct RimFace {
    int cx = 0;
    int cy = 0;
    int rx = 0;
    int ry = 0;
    double start = 0;
    double end = 0;
    int depthX = 0;
    int depthY = 0;
    Color fill = kTransparent;
    Color edge = kTransparent;
    int shading = 0;

    void paint(DrawArea& area) const;
};

struct SectorSurface {
    enum Priority : int { kSide = 0, kRim = 1, kTop = 2 };
    int priority = kTop;
    double key = 0;  ///< angular distance from the front, in [0, pi]
    std::variant<TopFace, SideFace, RimFace> face;

    void paint(DrawArea& area) const;
};

/// A sector as the painter sees it.
struct PaintedSector {
    const SectorGeometry* geometry = nullptr;
    SectorLook look;
};

/// Makes `color` the palette's current data colour, which parts and labels given `kSameAsMainColor` follow.
void setCurrentColor(DrawArea& area, Color color);

/// All surfaces of the sectors, in painting order. With a single sector it is a full disc whatever its span.
std::vector<SectorSurface> sectorSurfaces(DrawArea& area, std::span<const PaintedSector> sectors);

/// Orders the surfaces from the nearest to the farthest. The order has a tolerance, so this is a stable merge sort.
void sortSurfaces(std::vector<SectorSurface>& surfaces);

}  // namespace qlx

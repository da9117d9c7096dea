#pragma once

#include <span>
#include <vector>

#include "engine/base/degrees.h"

// The geometry of a pie's sectors. Angles are radians, clockwise from 12 o'clock: the point at angle a on the ellipse
// (rx, ry) around (cx, cy) is (cx + rx sin a, cy - ry cos a).

namespace qlx {

inline constexpr double kPieTwoPi = 2 * kDrawPi;

/// In [0, 2 pi).
double normalizePieAngle(double angle);
/// The middle of the clockwise arc from `a` to `b`.
double pieMidAngle(double a, double b);
/// floor(v + 0.5), saturated.
int nearestPixel(double value);

/// Where a sector lies once the chart is laid out.
struct SectorGeometry {
    bool laidOut = false;  ///< false for a sector that came after the layout: it is not painted
    double startAngle = 0;
    double endAngle = 0;
    double midAngle = 0;
    int centerX = 0;
    int centerY = 0;
    int rx = 0;
    int ry = 0;
    int innerRx = 0;
    int innerRy = 0;
    int depthX = 0;  ///< from the top face to the bottom face, y up
    int depthY = 0;
    double depthAngle = kDrawPi;  ///< the pie angle towards which the depth extends
    bool hasSectorDepths = false;
};

struct ExplodeRequest {
    int first = 0;
    int last = 0;
    int distance = 0;
};

/// The chart's settings that shape the sectors.
struct PieShape {
    int centerX = 150;
    int centerY = 100;
    int radius = 70;
    int innerRadius = 0;
    double startAngle = 0;  ///< degrees; negative for anticlockwise order
    double angle3D = 0;
    double depth = 0;
    std::span<const double> sectorDepths;
    bool shadowMode = false;
};

/// What each sector brings: its fraction and its own explode distance (-1 for the default one).
struct SectorInput {
    double fraction = 0;
    int explode = 0;
};

bool isAnticlockwise(const PieShape& shape);

/// Spans, centres, radii and depths of all sectors, then the explode requests in order.
std::vector<SectorGeometry> layoutSectors(const PieShape& shape, std::span<const SectorInput> sectors,
                                          std::span<const ExplodeRequest> requests);

}  // namespace qlx

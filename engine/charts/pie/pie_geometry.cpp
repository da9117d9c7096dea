#include "engine/charts/pie/pie_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr double kMinSweep = 1e-9;
constexpr double kMaxSweep = kPieTwoPi - kMinSweep;
constexpr double kDegreesToRadians = kDrawPi / 180;

int defaultExplode(const PieShape& shape) {
    return shape.radius / 4;
}

void explodeGroup(std::vector<SectorGeometry>& sectors, int first, int last, int distance, bool anticlockwise) {
    const int n = countOf(sectors);
    const int f = std::clamp(first, 0, n - 1);
    int l = std::clamp(last, 0, n - 1);
    if ((f == 0 && l == n - 1) || f - l == 1) return;  // the whole pie
    const double direction = anticlockwise ? pieMidAngle(sectors[l].startAngle, sectors[f].endAngle)
                                           : pieMidAngle(sectors[f].startAngle, sectors[l].endAngle);
    const SectorGeometry& front = sectors[f];
    const double ratio = front.rx == 0 ? 0 : static_cast<double>(front.ry) / front.rx;
    const int ox = nearestPixel(std::sin(direction) * distance);
    const int oy = nearestPixel(std::cos(direction) * distance * ratio);
    if (l < f) l += n;
    for (int j = f; j <= l; ++j) {
        SectorGeometry& sector = sectors[j % n];
        sector.centerX = satAdd(sector.centerX, ox);
        sector.centerY = satSub(sector.centerY, oy);
    }
}

/// What every sector shares: the pie's centre, its radii, flattened when it is tilted, and the pie's own depth.
SectorGeometry commonSector(const PieShape& shape) {
    SectorGeometry common;
    common.laidOut = true;
    common.centerX = shape.centerX;
    common.centerY = shape.centerY;
    common.rx = shape.radius;
    common.innerRx = shape.innerRadius;
    if (shape.shadowMode) {
        common.ry = shape.radius;
        common.innerRy = shape.innerRadius;
        common.depthAngle = shape.angle3D * kDegreesToRadians;
    } else {
        const double flattening = std::abs(std::cos(shape.angle3D * kDegreesToRadians));
        common.ry = truncToInt(shape.radius * flattening);
        common.innerRy = truncToInt(shape.innerRadius * flattening);
        common.depthAngle = kDrawPi;
    }
    common.depthX = nearestPixel(shape.depth * std::sin(common.depthAngle));
    common.depthY = nearestPixel(shape.depth * std::cos(common.depthAngle));
    common.hasSectorDepths = !shape.sectorDepths.empty();
    return common;
}

/// A fraction's share of the turn, within (0, 2 pi): every sector has a span, and none closes the circle.
double sectorSweep(double fraction) {
    const double sweep = fraction * kPieTwoPi;
    if (sweep > kMaxSweep) return kMaxSweep;
    if (!(sweep > kMinSweep)) return kMinSweep;  // also for NaN
    return sweep;
}

/// A sector's share of the turn, after the shares of the sectors before it.
struct Span {
    double cumulated = 0;
    double sweep = 0;
};

/// The sector's start, end and middle angles, in the pie's order from its start angle.
void setAngles(SectorGeometry& sector, const PieShape& shape, Span span) {
    const double start = std::abs(shape.startAngle * kDegreesToRadians);
    if (isAnticlockwise(shape)) {
        sector.startAngle = normalizePieAngle(-(span.cumulated + span.sweep) - start);
        sector.endAngle = normalizePieAngle(-span.cumulated - start);
    } else {
        sector.startAngle = normalizePieAngle(start + span.cumulated);
        sector.endAngle = normalizePieAngle(start + span.cumulated + span.sweep);
    }
    sector.midAngle = pieMidAngle(sector.startAngle, sector.endAngle);
}

/// A depth of the sector's own moves its top face by that depth, against the depth angle, and deepens it as much.
void addOwnDepth(SectorGeometry& sector, double depth) {
    const int px = nearestPixel(depth * std::sin(sector.depthAngle));
    const int py = nearestPixel(depth * std::cos(sector.depthAngle));
    sector.centerX = satSub(sector.centerX, px);
    sector.centerY = satAdd(sector.centerY, py);
    sector.depthX = satAdd(sector.depthX, px);
    sector.depthY = satAdd(sector.depthY, py);
}

/// Moves a sector out along its middle.
void explodeSector(SectorGeometry& sector, int distance) {
    sector.centerX = satAdd(sector.centerX, nearestPixel(std::sin(sector.midAngle) * distance));
    sector.centerY = satSub(sector.centerY, nearestPixel(std::cos(sector.midAngle) * distance * sector.ry / sector.rx));
}

/// One sector: the shape that all share, at its own angles, moved by its own depth and explode distance.
SectorGeometry placeSector(const PieShape& shape, const SectorGeometry& common, std::size_t index,
                           const SectorInput& input, Span span) {
    SectorGeometry sector = common;
    setAngles(sector, shape, span);
    if (index < shape.sectorDepths.size()) addOwnDepth(sector, shape.sectorDepths[index]);
    const int explode = input.explode == -1 ? defaultExplode(shape) : input.explode;
    if (explode > 0) explodeSector(sector, explode);
    return sector;
}

/// The explode requests of the chart, in order, each moving a run of sectors or each sector on its own.
void explodeGroups(std::vector<SectorGeometry>& sectors, const PieShape& shape,
                   std::span<const ExplodeRequest> requests) {
    if (sectors.empty()) return;
    const bool anticlockwise = isAnticlockwise(shape);
    for (const ExplodeRequest& request : requests) {
        const int distance = request.distance == -1 ? defaultExplode(shape) : request.distance;
        if (distance <= 0) continue;
        if (request.first == -1 && request.last == -1) {
            for (int i = 0; i < countOf(sectors); ++i) explodeGroup(sectors, i, i, distance, anticlockwise);
        } else {
            explodeGroup(sectors, request.first, request.last, distance, anticlockwise);
        }
    }
}

/// Explode distances have no bound and add up, request after request: the centres stay within the farthest
/// coordinate, so that the surfaces may add their radii to them.
void keepCentresWithinReach(std::vector<SectorGeometry>& sectors) {
    for (SectorGeometry& sector : sectors) {
        sector.centerX = clampCoord(sector.centerX);
        sector.centerY = clampCoord(sector.centerY);
    }
}

}  // namespace

double normalizePieAngle(double angle) {
    const double reduced = std::fmod(angle, kPieTwoPi);
    return reduced < 0 ? reduced + kPieTwoPi : reduced;
}

double pieMidAngle(double a, double b) {
    return b > a ? (a + b) / 2 : normalizePieAngle((a + b) / 2 + kDrawPi);
}

int nearestPixel(double value) {
    return roundToInt(value);
}

bool isAnticlockwise(const PieShape& shape) {
    return shape.startAngle * kDegreesToRadians < 0;
}

std::vector<SectorGeometry> layoutSectors(const PieShape& shape, std::span<const SectorInput> sectors,
                                          std::span<const ExplodeRequest> requests) {
    const SectorGeometry common = commonSector(shape);
    std::vector<SectorGeometry> result;
    result.reserve(sectors.size());
    double cumulated = 0;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const double sweep = sectorSweep(sectors[i].fraction);
        result.push_back(placeSector(shape, common, i, sectors[i], Span{cumulated, sweep}));
        cumulated += sweep;
    }
    explodeGroups(result, shape, requests);
    keepCentresWithinReach(result);
    return result;
}

}  // namespace qlx

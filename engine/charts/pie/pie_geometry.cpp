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
    const bool anticlockwise = isAnticlockwise(shape);
    const double start = std::abs(shape.startAngle * kDegreesToRadians);

    SectorGeometry common;
    common.laidOut = true;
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
    const double t = common.depthAngle;
    const int gx = nearestPixel(shape.depth * std::sin(t));
    const int gy = nearestPixel(shape.depth * std::cos(t));
    common.hasSectorDepths = !shape.sectorDepths.empty();

    std::vector<SectorGeometry> result;
    result.reserve(sectors.size());
    double cumulated = 0;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        double sweep = sectors[i].fraction * kPieTwoPi;
        if (sweep > kMaxSweep) {
            sweep = kMaxSweep;
        } else if (!(sweep > kMinSweep)) {
            sweep = kMinSweep;  // also for NaN
        }
        int px = 0;
        int py = 0;
        if (i < shape.sectorDepths.size()) {
            px = nearestPixel(shape.sectorDepths[i] * std::sin(t));
            py = nearestPixel(shape.sectorDepths[i] * std::cos(t));
        }
        SectorGeometry sector = common;
        if (anticlockwise) {
            sector.startAngle = normalizePieAngle(-(cumulated + sweep) - start);
            sector.endAngle = normalizePieAngle(-cumulated - start);
        } else {
            sector.startAngle = normalizePieAngle(start + cumulated);
            sector.endAngle = normalizePieAngle(start + cumulated + sweep);
        }
        sector.centerX = satSub(shape.centerX, px);
        sector.centerY = satAdd(shape.centerY, py);
        sector.depthX = satAdd(gx, px);
        sector.depthY = satAdd(gy, py);
        sector.midAngle = pieMidAngle(sector.startAngle, sector.endAngle);

        const int explode = sectors[i].explode == -1 ? defaultExplode(shape) : sectors[i].explode;
        if (explode > 0) {
            sector.centerX = satAdd(sector.centerX, nearestPixel(std::sin(sector.midAngle) * explode));
            sector.centerY =
                satSub(sector.centerY, nearestPixel(std::cos(sector.midAngle) * explode * sector.ry / sector.rx));
        }
        result.push_back(sector);
        cumulated += sweep;
    }

    if (result.empty()) return result;
    for (const ExplodeRequest& request : requests) {
        const int distance = request.distance == -1 ? defaultExplode(shape) : request.distance;
        if (distance <= 0) continue;
        if (request.first == -1 && request.last == -1) {
            for (int i = 0; i < countOf(result); ++i) explodeGroup(result, i, i, distance, anticlockwise);
        } else {
            explodeGroup(result, request.first, request.last, distance, anticlockwise);
        }
    }
    // Explode distances have no bound and add up, request after request: the centres stay within the farthest
    // coordinate, so that the surfaces may add their radii to them.
    for (SectorGeometry& sector : result) {
        sector.centerX = clampCoord(sector.centerX);
        sector.centerY = clampCoord(sector.centerY);
    }
    return result;
}

}  // namespace qlx

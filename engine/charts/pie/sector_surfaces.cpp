/*
 * Turns pie sectors into a sorted list of paintable surfaces: top faces, flat radial walls and
 * curved rims. A `SurfaceMaker` per sector tests the walls against the depth angle, leaves out
 * those that face away when the fill is opaque, and gives each surface a key, its angular distance
 * from that angle. `sortSurfaces` then puts small keys first and lets the kind of surface break
 * ties. The faces hold plain copies of coordinates and colours, so the list does not depend on the
 * geometry afterwards.
 */
#include "engine/charts/pie/sector_surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/charts/pie/pie_chart.h"

namespace qlx {
namespace {

constexpr double kHalfPi = kDrawPi / 2;
// Keys closer than this count as equal, and `priority` decides between them.
constexpr double kKeyTolerance = 1e-10;
// In radians. An arc that merely touches the back with one of its ends does not count as
// containing it.
constexpr double kSplitTolerance = 0.0001;
// Only a guess for `reserve`: split tops and rims can give a sector more surfaces, and the vector
// then grows.
constexpr int kSurfacesPerSector = 5;

// Turns an angle in [0, 2 pi) into the shorter way round, in [0, pi]: 3 pi / 2 becomes pi / 2.
double fold(double angle) {
    return angle <= kDrawPi ? angle : kPieTwoPi - angle;
}

/// Whether `b` lies strictly after `a` on the clockwise arc from `a` to `c`.
bool isBetween(double a, double b, double c) {
    // Both offsets are measured from `a`, so an arc across angle 0 needs no special case: from 6
    // to 1, the angle 0.5 is at offset 0.78 and the end at 1.28.
    return normalizePieAngle(c - a) > normalizePieAngle(b - a);
}

/// Brightness along the rim, symmetric about its middle: positions 0, 4, ... 128.
constexpr std::array<int, 33> kRimProfileHalf{205, 306, 347, 378, 403, 425, 444, 461, 476, 490, 503,
                                              516, 528, 541, 553, 566, 580, 595, 611, 627, 645, 664,
                                              684, 704, 724, 743, 761, 777, 792, 803, 812, 817, 819};

// Pairs of position and brightness, built on first use. The second half reads the table backwards:
// i = 40 gives position 160 and entry 24.
const std::array<int, 130>& rimProfile() {
    static const std::array<int, 130> profile = [] {
        std::array<int, 130> stops{};
        for (int i = 0; i <= 64; ++i) {
            stops[2 * i] = 4 * i;
            stops[2 * i + 1] = kRimProfileHalf[i <= 32 ? i : 64 - i];
        }
        return stops;
    }();
    return profile;
}

/// Builds the surfaces of one sector.
class SurfaceMaker {
public:
    SurfaceMaker(std::vector<SectorSurface>& out, DrawArea& area, const PaintedSector& sector)
        : out_(out),
          g_(*sector.geometry),
          look_(sector.look),
          edge_(sector.look.edgeWidth >= 1 ? sector.look.edge : kSameAsMainColor),
          opaque_(area.isOpaqueColor(sector.look.fill)),
          t_(g_.depthAngle),
          o_(normalizePieAngle(t_ + kDrawPi)),
          backKey_(fold(normalizePieAngle(t_ - (t_ + kDrawPi)))) {}

    void makeSector() {
        makeTops();
        if (g_.depthX == 0 && g_.depthY == 0) return;
        // The two walls of a sector face opposite ways, so the end wall is tested against the
        // depth angle turned by half a circle.
        makeSide(g_.startAngle, t_);
        makeSide(g_.endAngle, t_ + kDrawPi);
        makeRims(t_, g_.rx, g_.ry);
        // A hole shows the wall on the side opposite to the outer rim, hence the turned direction.
        if (g_.innerRx > 0 || g_.innerRy > 0) makeRims(normalizePieAngle(t_ + kDrawPi), g_.innerRx, g_.innerRy);
    }

    void makeFullCircle() {
        addTop(0, kPieTwoPi, TopFace::kWhole, 0);
        if (g_.depthX == 0 && g_.depthY == 0) return;
        // With a depth angle of pi, the outer wall shows from pi / 2 to 3 pi / 2 and the wall of
        // the hole on the other half.
        const double left = normalizePieAngle(t_ - kHalfPi);
        const double right = normalizePieAngle(t_ + kHalfPi);
        addRim(left, right, g_.rx, g_.ry, arcKey(left, right));
        if (!opaque_) addRim(right, left, g_.rx, g_.ry, backKey_);
        if (g_.innerRx >= 1 || g_.innerRy >= 1) {
            addRim(right, left, g_.innerRx, g_.innerRy, arcKey(left, right));
            if (!opaque_) addRim(left, right, g_.innerRx, g_.innerRy, backKey_);
        }
    }

private:
    // Key of an arc: pi if it contains the back and sectors have their own depths, 0 if it
    // contains the depth angle, otherwise the distance of its nearer end. With a depth angle of
    // pi, the arc from 0.5 to 1.5 gets about 1.64. The back is tested first, so an arc with both
    // would get pi; `makeTops` splits such a sector beforehand.
    double arcKey(double a0, double a1) const {
        if (g_.hasSectorDepths && isBetween(a0, o_, a1) && std::abs(a0 - o_) > kSplitTolerance &&
            std::abs(o_ - a1) > kSplitTolerance) {
            return fold(normalizePieAngle(t_ - o_));
        }
        if (isBetween(a0, t_, a1)) return 0;
        return std::min(fold(normalizePieAngle(t_ - a1)), fold(normalizePieAngle(t_ - a0)));
    }

    void addTop(double start, double end, int part, double key) {
        TopFace face{g_.centerX, g_.centerY, g_.rx, g_.ry, g_.innerRx, g_.innerRy, start, end, look_, part};
        face.look.edge = edge_;
        out_.push_back({SectorSurface::kTop, key, face});
    }

    void makeTops() {
        const double start = g_.startAngle;
        const double end = g_.endAngle;
        if (g_.hasSectorDepths && isBetween(start, t_, end) && isBetween(start, o_, end)) {
            // Both the front and the back lie on this sector: each half is ordered on its own.
            const bool frontFirst = isBetween(start, t_, o_);
            const double p = frontFirst ? t_ : o_;
            const double q = frontFirst ? o_ : t_;
            // The front and back are half a circle apart, so the cut falls between them. For a
            // depth angle of pi and a sector from 5.5 to 4, the back (0) comes first and the cut
            // is at pi / 2: the first part gets key pi, the second 0.
            const double split = isBetween(p, kHalfPi, q) ? kHalfPi : 3 * kHalfPi;
            addTop(start, split, TopFace::kFirstPart, arcKey(start, split));
            addTop(split, end, TopFace::kSecondPart, arcKey(split, end));
        } else {
            addTop(start, end, TopFace::kWhole, arcKey(start, end));
        }
    }

    // A wall within the half circle clockwise from `direction` is visible and keyed by its own
    // angle. Any other is dropped if opaque, or else gets the back key.
    void makeSide(double angle, double direction) {
        double key = backKey_;
        if (normalizePieAngle(angle - direction) < kDrawPi) {
            key = fold(normalizePieAngle(t_ - angle));
        } else if (opaque_) {
            return;
        }
        const double s = std::sin(angle);
        const double c = std::cos(angle);
        const SideFace face{g_.centerX + g_.innerRx * s,
                            g_.centerY - g_.innerRy * c,
                            g_.centerX + g_.rx * s,
                            g_.centerY - g_.ry * c,
                            g_.depthX,
                            g_.depthY,
                            look_.fill,
                            edge_};
        out_.push_back({SectorSurface::kSide, key, face});
    }

    void addRim(double start, double end, int rx, int ry, double key) {
        const RimFace face{g_.centerX, g_.centerY, rx,         ry,    start,        end,
                           g_.depthX,  g_.depthY,  look_.fill, edge_, look_.shading};
        out_.push_back({SectorSurface::kRim, key, face});
    }

    // Cuts the sector's arc where it leaves the visible half circle around `direction`. If the
    // middle of the sector is visible, there is one visible piece with hidden ends; if not, up to
    // two visible ends surround a hidden piece.
    void makeRims(double direction, int rx, int ry) {
        const double left = direction - kHalfPi;
        const double right = direction + kHalfPi;
        const double leftN = normalizePieAngle(left);
        const double rightN = normalizePieAngle(right);
        const double a0 = g_.startAngle;
        const double a1 = g_.endAngle;
        if (normalizePieAngle(pieMidAngle(a0, a1) - leftN) < kDrawPi) {
            double visibleStart = a0;
            double visibleEnd = a1;
            if (normalizePieAngle(rightN - a0) > kDrawPi) {
                visibleStart = leftN;
                if (!opaque_) addRim(a0, leftN, rx, ry, backKey_);
            }
            if (normalizePieAngle(a1 - leftN) > kDrawPi) {
                visibleEnd = rightN;
                if (!opaque_) addRim(rightN, a1, rx, ry, backKey_);
            }
            addRim(visibleStart, visibleEnd, rx, ry, arcKey(visibleStart, visibleEnd));
        } else {
            double hiddenStart = a0;
            double hiddenEnd = a1;
            // For direction pi and a sector from 0 to 2, the middle is hidden: the end gives a
            // visible piece from pi / 2 to 2, and 0 to pi / 2 stays hidden.
            if (normalizePieAngle(rightN - a0) < kDrawPi) {
                addRim(a0, right, rx, ry, arcKey(a0, right));
                hiddenStart = right;
            }
            if (normalizePieAngle(a1 - leftN) < kDrawPi) {
                addRim(left, a1, rx, ry, arcKey(left, a1));
                hiddenEnd = left;
            }
            if (!opaque_) addRim(hiddenStart, hiddenEnd, rx, ry, backKey_);
        }
    }

    // The initialisers build on one another (`o_` on `t_`, `t_` on `g_`), so the order of these
    // declarations matters.
    std::vector<SectorSurface>& out_;
    const SectorGeometry& g_;
    const SectorLook look_;
    const Color edge_;
    const bool opaque_;
    const double t_;
    const double o_;
    const double backKey_;
};

bool paintsBefore(const SectorSurface& a, const SectorSurface& b) {
    if (std::abs(a.key - b.key) >= kKeyTolerance) return a.key < b.key;
    return a.priority > b.priority;
}

/// The darker colours of a side face or of a rim without lighting.
std::pair<Color, Color> halfColors(DrawArea& area, Color fill, Color edge) {
    const Color darkFill = area.halfColor(fill);
    // The placeholder is no real colour to halve, so the edge takes the darkened fill instead.
    return {darkFill, edge == kSameAsMainColor ? darkFill : area.halfColor(edge)};
}

}  // namespace

void setCurrentColor(DrawArea& area, Color color) {
    const int entry = static_cast<int>(color);
    area.setColorTable(&entry, 1, kSameAsMainColor);
}

std::vector<SectorSurface> sectorSurfaces(DrawArea& area, std::span<const PaintedSector> sectors) {
    std::vector<SectorSurface> surfaces;
    surfaces.reserve(sectors.size() * kSurfacesPerSector);
    if (sectors.size() == 1) {
        SurfaceMaker(surfaces, area, sectors.front()).makeFullCircle();
    } else {
        for (const PaintedSector& sector : sectors) SurfaceMaker(surfaces, area, sector).makeSector();
    }
    sortSurfaces(surfaces);
    return surfaces;
}

void sortSurfaces(std::vector<SectorSurface>& surfaces) {
    // Bottom-up merge sort: stable, and sound for an order with a tolerance, which is not a strict weak ordering.
    std::vector<SectorSurface> buffer(surfaces.size());
    const std::size_t n = surfaces.size();
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t left = 0; left < n; left += 2 * width) {
            const std::size_t middle = std::min(left + width, n);
            const std::size_t right = std::min(left + 2 * width, n);
            std::size_t i = left;
            std::size_t j = middle;
            std::size_t k = left;
            while (i < middle && j < right) {
                // The right run wins only if it is strictly before the left one, which keeps equal
                // surfaces in their order of creation.
                buffer[k++] =
                    paintsBefore(surfaces[j], surfaces[i]) ? std::move(surfaces[j++]) : std::move(surfaces[i++]);
            }
            while (i < middle) buffer[k++] = std::move(surfaces[i++]);
            while (j < right) buffer[k++] = std::move(surfaces[j++]);
        }
        // Each pass has moved every element into the buffer, so the swap makes it the input of the
        // next pass.
        surfaces.swap(buffer);
    }
}

void SectorSurface::paint(DrawArea& area) const {
    std::visit([&](const auto& part) { part.paint(area); }, face);
}

void SideFace::paint(DrawArea& area) const {
    setCurrentColor(area, fill);
    const auto [darkFill, darkEdge] = halfColors(area, fill, edge);
    area.surface(innerX, innerY, outerX, outerY, depthX, depthY, darkEdge, darkFill);
}

void RimFace::paint(DrawArea& area) const {
    setCurrentColor(area, fill);
    Color faceFill = kTransparent;
    Color faceEdge = kTransparent;
    if (shading == kFlatShading || shading == kRoundedEdgeNoGlareShading || shading == kRoundedEdgeShading ||
        shading == kRingShading || depthX != 0) {
        std::tie(faceFill, faceEdge) = halfColors(area, fill, edge);
    } else {
        // Rim arcs can start at a negative angle; adding 360 between the two remainders brings -30
        // to 330, which counts as upper.
        const double startDegrees = std::fmod(std::fmod(toDegrees(start), 360) + 360, 360);
        const bool upper = startDegrees < 90 || startDegrees >= 270;
        constexpr double kProfileUnit = 0.0078125;
        const auto lit = [&](Color color) {
            const std::array<int, 130>& profile = rimProfile();
            // The last profile position, 256, times this factor is 2 * (rx + 2), slightly more
            // than the width of the rim: 200 for rx = 98.
            return area.lightingColor(IntArray(profile.data(), countOf(profile)), color, upper ? 270 : 90,
                                      (rx + 2) * kProfileUnit, upper ? cx + rx + 1 : cx - rx - 1, cy);
        };
        faceFill = lit(fill);
        faceEdge = edge == kSameAsMainColor ? faceFill : lit(edge);
    }
    area.cylinder(cx, cy, rx, ry, toDegrees(start), toDegrees(end), depthX, -depthY, faceEdge, faceFill);
}

}  // namespace qlx

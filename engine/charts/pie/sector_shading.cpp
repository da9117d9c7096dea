// The shading methods of the top face of a sector.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/charts/pie/pie_chart.h"
#include "engine/charts/pie/sector_surfaces.h"

namespace qlx {
namespace {

constexpr double kProfileUnit = 0.00390625;  ///< 1 / 256
// The profiles alternate position and value. Positions rise from 0 to 256, and the scale handed
// over with a profile stretches those 256 units over the pixels to be shaded.
constexpr std::array kVerticalProfile{0, 512, 64, 768, 192, 1440, 256, 2560};
constexpr std::array kConcaveProfile{0, 820, 128, 1024, 256, 4096};
constexpr std::array kRoundedEdgeProfile{0, 1024, 216, 1024, 236, 1536, 256, 512};
constexpr Color kGlareColor = 0x80FFFFFF;
// The same position as a stop of kRoundedEdgeProfile, so the glare ends where that profile turns;
// change both together. The 64-bit type is what widens the products in paintRoundedEdge.
constexpr std::int64_t kGlareRim = 236;

template <std::size_t N>
IntArray stops(const std::array<int, N>& profile) {
    return {profile.data(), static_cast<int>(N)};
}

struct Radii {
    int x = 0;
    int y = 0;
};

// Each edge may be kSameAsMainColor, which drawFace resolves. The start and end edges go unused on
// a full circle, which has no straight sides.
struct Edges {
    Color start;
    Color end;
    Color outer;
    Color inner;
    static Edges all(Color color) { return {color, color, color, color}; }
};

class FacePainter {
public:
    FacePainter(DrawArea& area, const TopFace& face) : area_(area), f_(face) {}

    void paint() {
        setCurrentColor(area_, f_.look.fill);
        const Color fill = f_.look.fill;
        switch (f_.look.shading) {
            case kGlobalGradientShading:
                // The profile spans the whole ellipse, so all sectors with the same cy and ry
                // share one gradient. With ry 127 the scale is 256 / 256 = 1, starting one row
                // above the ellipse.
                drawPlain(area_.lightingColor(stops(kVerticalProfile), fill, 0, (2.0 * f_.ry + 2) * kProfileUnit, 0,
                                              satSub(f_.cy, satAdd(f_.ry, 1))));
                break;
            case kLocalGradientShading: paintLocalGradient(); break;
            case kConcaveShading: paintConcave(); break;
            case kRoundedEdgeNoGlareShading:
            case kRoundedEdgeShading: paintRoundedEdge(); break;
            case kRadialShading: drawPlain(radialLighting(radialProfile())); break;
            case kRingShading: drawPlain(radialLighting(ringProfile())); break;
            default: drawPlain(fill);
        }
    }

private:
    // Compared exactly: the end must be the full turn itself, not the 0 that normalizePieAngle
    // makes of it.
    bool isFullCircle() const { return f_.start == 0 && f_.end == kPieTwoPi; }

    /// The hole's share of the radius in profile units.
    int holeShare() const { return f_.rx == 0 ? 0 : saturate(std::int64_t{f_.innerRx} * 256 / f_.rx); }

    // The value is constant across the hole, so the change begins at the inner rim. Radii 35 and
    // 70 give k = 128; without a hole k is 0 and the first two stops coincide.
    std::array<int, 6> radialProfile() const {
        const int k = holeShare();
        return {0, 1536, k, 1536, 256, 720};
    }
    // The peak lies midway between hole and rim: at 192 for k = 128, at 128 without a hole.
    std::array<int, 8> ringProfile() const {
        const int k = holeShare();
        return {0, 512, k, 512, (k + 256) / 2, 1280, 256, 512};
    }
    template <std::size_t N>
    Color radialLighting(const std::array<int, N>& profile) {
        return area_.radialLightingColor(stops(profile), f_.look.fill, f_.cx, f_.cy, f_.rx, f_.ry);
    }

    void drawFace(Radii outer, Radii hole, Edges edges, int width, Color color) {
        // Resolved against the colour of this call, which may be a gradient, and before the split
        // edges are cleared below.
        for (Color* edge : {&edges.start, &edges.end, &edges.outer, &edges.inner}) {
            if (*edge == kSameAsMainColor) *edge = color;
        }
        if (isFullCircle()) {
            area_.ringBody(f_.cx, f_.cy, outer.x, outer.y, hole.x, hole.y, edges.outer, edges.inner, width, color,
                           false, false);
            return;
        }
        // No edge along the line where a face was split.
        if (f_.part == TopFace::kFirstPart) edges.end = kTransparent;
        if (f_.part == TopFace::kSecondPart) edges.start = kTransparent;
        area_.ringSectorBody(f_.cx, f_.cy, outer.x, outer.y, hole.x, hole.y, toDegrees(f_.start), toDegrees(f_.end),
                             edges.start, edges.end, edges.outer, edges.inner, width, color);
    }

    /// A face without edges, drawn as it is.
    void drawBare(Radii outer, Radii hole, Color color) {
        if (isFullCircle()) {
            area_.ringBody(f_.cx, f_.cy, outer.x, outer.y, hole.x, hole.y, kTransparent, kTransparent, 1, color, false,
                           false);
        } else {
            area_.ringSectorBody(f_.cx, f_.cy, outer.x, outer.y, hole.x, hole.y, toDegrees(f_.start), toDegrees(f_.end),
                                 kTransparent, kTransparent, kTransparent, kTransparent, 1, color);
        }
    }

    void drawPlain(Color color) {
        drawFace({f_.rx, f_.ry}, {f_.innerRx, f_.innerRy}, Edges::all(f_.look.edge), f_.look.edgeWidth, color);
    }

    void paintLocalGradient() {
        const double ry = f_.ry;
        // The centre row always counts, since the sector's tip may lie there. For cy 100, ry 40
        // and a sector from 0 to a quarter turn, top is 60 and bottom 100, so the gradient starts
        // at row 59 with a scale of 43 / 256.
        int top = std::min(satSub(f_.cy, truncToInt(std::max(ry * std::cos(f_.end), ry * std::cos(f_.start)))), f_.cy);
        int bottom =
            std::max(satAdd(f_.cy, truncToInt(std::max(-ry * std::cos(f_.end), -ry * std::cos(f_.start)))), f_.cy);
        // A start beyond the end means that the arc crosses 12 o'clock, so its highest point is
        // the ellipse's top and neither end shows it. The next test turns the angles by half a
        // turn to detect 6 o'clock the same way.
        if (f_.start > f_.end || isFullCircle()) top = satSub(f_.cy, f_.ry);
        if (normalizePieAngle(f_.start + kDrawPi) > normalizePieAngle(f_.end + kDrawPi) || isFullCircle()) {
            bottom = satAdd(f_.cy, f_.ry);
        }
        drawPlain(area_.lightingColor(stops(kVerticalProfile), f_.look.fill, 0,
                                      (static_cast<double>(bottom) - top + 3) * kProfileUnit, 0, satSub(top, 1)));
    }

    void paintConcave() {
        const Color fill = f_.look.fill;
        const Color edge = f_.look.edge;
        const Radii dish{f_.rx * 9 / 10, f_.ry * 9 / 10};
        // The hole takes up the whole dish, so only the flat rim is left to draw.
        if (f_.innerRx >= dish.x) {
            drawPlain(fill);
            return;
        }
        constexpr double kHalfProfileUnit = 0.0078125;
        // Two units of 1 / 256 per pixel of dish.y cover the dish's full height: 126 rows for a
        // dish.y of 63.
        const Color lit =
            area_.lightingColor(stops(kConcaveProfile), fill, 0, dish.y * kHalfProfileUnit, 0, satSub(f_.cy, dish.y));
        if (edge == kSameAsMainColor || f_.look.edgeWidth <= 1) {
            // Dish and rim each take their own body colour along their common border, so no line
            // shows there. An edge that follows the main colour becomes lit on the dish and fill
            // on the rim.
            drawFace(dish, {f_.innerRx, f_.innerRy}, {edge, edge, lit, edge}, 1, lit);
            drawFace({f_.rx, f_.ry}, dish, {edge, edge, edge, fill}, 1, fill);
            return;
        }
        // A wide edge is drawn last, as one outline over both bodies. These are drawn bare and
        // pulled in by a pixel, with the limits at the dish keeping each hole within its outer
        // radius.
        drawBare(dish, {std::min(f_.innerRx + 1, dish.x), std::min(f_.innerRy + 1, dish.y)}, lit);
        drawFace({std::max(f_.rx - 1, dish.x), std::max(f_.ry - 1, dish.y)}, dish,
                 {kTransparent, kTransparent, kTransparent, fill}, 1, fill);
        // The edge cannot be kSameAsMainColor here, as the branch above took that case; otherwise
        // drawFace would turn it transparent with the body.
        drawFace({f_.rx, f_.ry}, {f_.innerRx, f_.innerRy}, Edges::all(edge), f_.look.edgeWidth, kTransparent);
    }

    void paintRoundedEdge() {
        drawPlain(area_.radialLightingColor(stops(kRoundedEdgeProfile), f_.look.fill, f_.cx, f_.cy, f_.rx, f_.ry));
        if (f_.look.shading != kRoundedEdgeShading) return;
        // In 64 bits: a radius may reach the farthest coordinate, whose product with the rim passes the ints.
        const Radii glare{static_cast<int>((f_.rx * kGlareRim + 128) / 256),
                          static_cast<int>((f_.ry * kGlareRim + 128) / 256)};
        // A hole that reaches the glare's rim on either axis leaves no ring to paint.
        if (glare.x <= f_.innerRx || glare.y <= f_.innerRy) return;
        // The glare fades out at the centre row and goes over the face already painted.
        const Color gradient =
            area_.linearGradientColor(0, satSub(f_.cy, glare.y), 0, f_.cy, kGlareColor, kTransparent, false);
        drawBare(glare, {f_.innerRx, f_.innerRy}, gradient);
    }

    DrawArea& area_;
    const TopFace& f_;
};

}  // namespace

void TopFace::paint(DrawArea& area) const {
    FacePainter(area, *this).paint();
}

}  // namespace qlx

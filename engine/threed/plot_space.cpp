/*
 * Sets up the way from box points to screen pixels. The constructor moves the box's centre to the
 * origin, turns it, adds perspective if there is any, and maps the result around the region's
 * centre. It also hands the bounded box sizes to the axes, so that axis pixels and box coordinates
 * share one scale.
 */
#include "engine/threed/plot_space.h"

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

PlotRegion bounded(const PlotRegion& region) {
    return {clampCoord(region.centerX), clampCoord(region.centerY), clampCoord(region.width), clampCoord(region.depth),
            clampCoord(region.height)};
}

/// Seen from exactly above or below, the box would have no single farthest corner.
double offThePole(double elevation) {
    return elevation == 90 ? 89.999 : elevation == 270 ? 269.999 : elevation;
}

Matrix3 rotationOf(const PlotView& view) {
    const double t = toRadians(view.twist);
    const double e = toRadians(offThePole(view.elevation));
    const double r = toRadians(view.rotation);
    const Matrix3 twist{std::cos(t), -std::sin(t), 0, std::sin(t), std::cos(t), 0, 0, 0, 1};
    const Matrix3 elevation{1, 0, 0, 0, std::cos(e), -std::sin(e), 0, std::sin(e), std::cos(e)};
    const Matrix3 rotation{std::cos(r), 0, -std::sin(r), 0, 1, 0, std::sin(r), 0, std::cos(r)};
    // The rightmost factor acts first: the box turns about its upright axis, then tilts about the
    // horizontal one, then twists in the screen plane. With an elevation of 30 and no other angle,
    // up (0, 1, 0) becomes about (0, 0.87, 0.5), leaning towards the viewer.
    return multiplyMatrix3(multiplyMatrix3(twist, elevation), rotation);
}

/// From the eye to the centre of the box; 0 for a parallel view.
double perspectiveDistance(const PlotRegion& region, double percent) {
    if (percent == 0) return 0;
    const double magnification = 1 + percent / 100;
    const double width = region.width;
    const double depth = region.depth;
    // Half the floor's diagonal in front of the centre, things appear magnified by exactly this
    // factor. A floor of 300 x 400 at 100 percent gives 250 * 2 / 1 = 500; at 250 from the centre
    // the eye is half as far away, so sizes double.
    return 0.5 * std::sqrt(width * width + depth * depth) * magnification / (magnification - 1);
}

}  // namespace

PlotSpace::PlotSpace(const PlotRegion& region, const PlotView& view, const PlotSpaceAxes& axes)
    : region_(bounded(region)), view_(view), axes_(axes) {
    scene_.setTranslation({-0.5 * region_.width, -0.5 * region_.height, -0.5 * region_.depth});
    scene_.setRotation(rotationOf(view));
    const double distance = perspectiveDistance(region_, view.perspective);
    // A percentage too small to change 1 divides by zero above; the infinite distance then leaves
    // the view parallel.
    if (distance != 0 && std::isfinite(distance)) scene_.setPerspective(distance);
    // The y factor is negative because box heights grow upwards and screen rows downwards.
    scene_.setScreenMapping(1, -1, region_.centerX, region_.centerY);

    axes.x.setLength(region_.width);
    axes.y.setLength(region_.depth);
    axes.z.setLength(region_.height);
    // A colour axis that already has a length keeps it.
    if (axes.color.getLength() < 0) axes.color.setLength(region_.height);
}

Vector3 PlotSpace::corner(int number) const {
    // Corner 5 is 4 + 1, so it lies at the full width and height but at depth 0.
    const auto along = [number](BoxCornerBit bit, double side) { return number & bit ? side : 0; };
    return {along(kCornerWidth, region_.width), along(kCornerTop, region_.height), along(kCornerDepth, region_.depth)};
}

void PlotSpace::drawLine(DrawArea& area, const Vector3& from, const Vector3& to, Color color, int width) const {
    scene_.drawLine(area, toView(from), toView(to), color, width);
}

}  // namespace qlx

/*
 * Paints the floor, side wall and back wall of the box as slabs, and places the three axes on
 * them. Corners are named by their steps from the farthest corner, so the same code serves each
 * direction of view. The constructor finds that corner, moves the axes to their edges and notes
 * which wall carries the z axis, which the label painting relies on. paintWalls has to run before
 * paintLines, since its faces would cover the grid, the marks and the outline.
 */
#include "engine/threed/walls.h"

#include <bit>
#include <vector>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/mark.h"
#include "engine/threed/axis_3d.h"

namespace qlx {
namespace {

constexpr int kCorners = 8;

// The corners of the walls, as steps from the back corner.
constexpr int kBack = 0;
constexpr int kBackTop = kCornerTop;
constexpr int kSideWallEnd = kCornerDepth;
constexpr int kSideWallTop = kCornerDepth | kCornerTop;
// A step flips its bit: if the back corner already has kCornerWidth set, this one leads to the
// corner without it.
constexpr int kBackWallEnd = kCornerWidth;
constexpr int kBackWallTop = kCornerWidth | kCornerTop;
constexpr int kFront = kCornerWidth | kCornerDepth;

constexpr double kTopRimBrightness = 0.75;
constexpr double kSideRimBrightness = 0.55;
constexpr double kFrontRimBrightness = 0.45;

// A smaller view z is farther away. The strict comparison keeps the lowest number when several
// corners are equally far, so the result is the same on each call.
int farthestCorner(const PlotSpace& space) {
    int farthest = 0;
    for (int number = 1; number < kCorners; ++number) {
        if (space.toView(space.corner(number)).z < space.toView(space.corner(farthest)).z) farthest = number;
    }
    return farthest;
}

/// Whether the second of two rotated positions is the one that a z axis position code asks for.
bool prefersSecond(int position, const Vector3& first, const Vector3& second) {
    // The tolerance keeps rounding noise from deciding between edges that are equally near. Such a
    // tie gives the second for kBottom and the first for the default, so these two still pick
    // opposite edges.
    constexpr double kEquallyNear = 1e-6;
    const bool isNearer = second.z > first.z + kEquallyNear;
    switch (position) {
        case kLeft: return second.x <= first.x;
        case kRight: return second.x > first.x;
        case kBottom: return !isNearer;
        default: return isNearer;
    }
}

/// From a low viewpoint the top rims lie behind the other rims and the labels.
bool isLowView(double elevation) {
    // Whole degrees decide: 44.9 counts as 44 and is low, 45 is not.
    const int degrees = truncToInt(normalizeDegrees(elevation));
    return degrees < 45 || degrees > 315 || (elevation >= 135 && elevation <= 225);
}

void placeAxis(Axis& axis, const Vector3& origin, int side) {
    axis.setPos(truncToInt(origin.x), truncToInt(origin.y), truncToInt(origin.z));
    axis.setSide(side);
}

}  // namespace

WallPainter::WallPainter(DrawArea& area, const PlotSpace& space, const WallStyle& style)
    : area_(area), space_(space), style_(style), back_(farthestCorner(space)) {
    placeFloorAxes();
    placeZAxis();
}

// ---- Where the axes stand

void WallPainter::placeFloorAxes() {
    const double backY = viewCorner(kBack).y;
    const double frontY = viewCorner(kFront).y;
    // If the slab is seen edge-on, front and back have the same height, and the two ends of the
    // upright edge decide instead.
    const bool seenFromBelow = frontY != backY ? frontY > backY : backY > viewCorner(kBackTop).y;
    // Each set bit of back_ mirrors the box once, and two mirrorings cancel: 0 or 2 bits leave the
    // label side as it is, 1 or 3 swap it.
    const bool mirrored = std::popcount(static_cast<unsigned>(back_)) % 2 == 1;
    const int labelSide = seenFromBelow != mirrored ? 1 : -1;

    const Vector3 front = corner(kFront);
    // The x axis starts at 0 whatever the view, because its values run in a fixed direction of the
    // box; only the edge it lies on depends on the back corner.
    placeAxis(space_.axes().x, {0, front.y, front.z}, labelSide * kAxisAlongWidth);
    placeAxis(space_.axes().y, {front.x, front.y, space_.corner(kCornerDepth).z}, -labelSide * kAxisAlongDepth);
}

void WallPainter::placeZAxis() {
    // A hidden wall has no free edge: its candidate moves into the back corner.
    const auto footOf = [this](const Wall& wall, int end) {
        const Vector3 edge = corner(wall.visible ? end : kBack);
        // The axis starts at height 0, not at edge.y, which is the upper end when back_ includes
        // kCornerTop.
        return Vector3{edge.x, 0, edge.z};
    };
    const Vector3 onSideWall = footOf(style_.side, kSideWallEnd);
    const Vector3 onBackWall = footOf(style_.back, kBackWallEnd);
    // Each quarter turn of the box flips one of these bits and swaps the hands on which the two
    // walls stand. Swapping the candidates as well lets ties fall to the same hand in each
    // quarter.
    const bool backWallIsFirst = bool(back_ & kCornerWidth) != bool(back_ & kCornerDepth);
    const Vector3& first = backWallIsFirst ? onBackWall : onSideWall;
    const Vector3& second = backWallIsFirst ? onSideWall : onBackWall;
    const bool takesSecond = prefersSecond(style_.zAxisPos, space_.rotate(first), space_.rotate(second));

    // With the side wall hidden, the back wall carries the axis even if the chosen candidate is
    // the one in the back corner. With the back wall hidden this is false.
    zAxisOnBackWall_ = style_.back.visible && (!style_.side.visible || takesSecond != backWallIsFirst);
    placeAxis(space_.axes().z, takesSecond ? second : first, zAxisOnBackWall_ ? kAxisUpBackWall : kAxisUpSideWall);
}

// ---- The slabs

void WallPainter::paintWalls() {
    // The slabs grow outwards, away from the viewer, so the faces come last and cover what lies
    // behind them of the rims and labels.
    const bool topRimsFirst = isLowView(space_.view().elevation);
    if (topRimsFirst) paintTopRims();
    paintLowerRims();
    paintAxisLabels();
    if (!topRimsFirst) paintTopRims();

    const auto paintFace = [this](const Wall& wall, int along, int across) {
        if (wall.visible) fillFace({corner(kBack), corner(along), corner(along | across), corner(across)}, wall.color);
    };
    paintFace(style_.floor, kCornerDepth, kCornerWidth);
    paintFace(style_.back, kCornerTop, kCornerWidth);
    paintFace(style_.side, kCornerTop, kCornerDepth);
}

WallPainter::Rim WallPainter::rim(int endBits, const Wall& wall, BoxCornerBit across) const {
    // A hidden wall gets a zero `outward`, by which paintRims knows that there is no rim.
    // Otherwise it points out of the box: a floor 10 thick under a back corner at height 0 gives
    // (0, -10, 0).
    const double thickness = wall.visible ? wall.thickness : 0;
    return {corner(endBits), normalizeVector3(corner(kBack) - corner(across)) * thickness, wall.color};
}

void WallPainter::paintTopRims() {
    paintRims(rim(kBackWallTop, style_.back, kCornerDepth), corner(kBackTop),
              rim(kSideWallTop, style_.side, kCornerWidth), kTopRimBrightness);
}

void WallPainter::paintLowerRims() {
    const Rim floor = rim(kFront, style_.floor, kCornerTop);
    const auto paintSideRims = [&] {
        paintRims(floor, corner(kBackWallEnd), rim(kBackWallTop, style_.back, kCornerDepth), kSideRimBrightness);
    };
    // The larger view z is nearer, so the pair of rims whose joint is farther away is painted
    // first.
    const bool sideRimsAreFarther = viewCorner(kSideWallEnd).z >= viewCorner(kBackWallEnd).z;
    if (sideRimsAreFarther) paintSideRims();
    paintRims(floor, corner(kSideWallEnd), rim(kSideWallTop, style_.side, kCornerWidth), kFrontRimBrightness);
    if (!sideRimsAreFarther) paintSideRims();
}

void WallPainter::paintRims(const Rim& first, const Vector3& joint, const Rim& second, double brightness) {
    const bool hasFirst = first.outward != Vector3{};
    const bool hasSecond = second.outward != Vector3{};
    const Color firstColor = hasFirst ? area_.adjustBrightness(first.color, brightness) : kTransparent;
    const Color secondColor = hasSecond ? area_.adjustBrightness(second.color, brightness) : kTransparent;
    const Vector3 firstOuterEnd = first.end + first.outward;
    const Vector3 secondOuterEnd = second.end + second.outward;
    // The small square outside the joint goes to the second rim. With the joint at the origin and
    // outward vectors (0, -10, 0) and (10, 0, 0), besideJoint is (0, -10, 0) and outerJoint (10,
    // -10, 0).
    const Vector3 besideJoint = joint + first.outward;
    const Vector3 outerJoint = besideJoint + second.outward;

    // Rims of one colour are filled as a single shape, so no border separates them at the corner.
    if (hasFirst && hasSecond && firstColor == secondColor) {
        fillFace({first.end, firstOuterEnd, outerJoint, secondOuterEnd, second.end, joint}, firstColor);
        outline({first.end, firstOuterEnd, outerJoint, secondOuterEnd});
        return;
    }
    if (hasFirst) paintOutlinedFace({first.end, firstOuterEnd, besideJoint, joint}, firstColor);
    if (hasSecond) paintOutlinedFace({second.end, secondOuterEnd, outerJoint, besideJoint}, secondColor);
}

void WallPainter::paintAxisLabels() {
    const PlotSpaceAxes& axes = space_.axes();
    if (style_.floor.visible) {
        paintAxisLabels3D(area_, space_, axes.x, style_.floor.thickness);
        paintAxisLabels3D(area_, space_, axes.y, style_.floor.thickness);
    }
    // The carrier is hidden only if both upright walls are, which matches the test for the axis
    // line in paintLines.
    const Wall& carrier = zAxisOnBackWall_ ? style_.back : style_.side;
    if (carrier.visible) paintAxisLabels3D(area_, space_, axes.z, carrier.thickness);
}

void WallPainter::fillFace(std::initializer_list<Vector3> points, Color color) {
    std::vector<double> x;
    std::vector<double> y;
    for (const Vector3& point : points) {
        const ScreenPoint onScreen = space_.project(point);
        x.push_back(onScreen.x);
        y.push_back(onScreen.y);
    }
    area_.polygon(DoubleArray(x), DoubleArray(y), kTransparent, color);
}

void WallPainter::outline(std::initializer_list<Vector3> points) {
    // Draws an open path: three points give two lines. The list must not be empty, as the walk
    // starts at its second point.
    for (const Vector3* to = points.begin() + 1; to != points.end(); ++to) {
        space_.drawLine(area_, to[-1], *to, style_.borderColor);
    }
}

/// The closing side lies along the wall and is left to `paintOutline`.
void WallPainter::paintOutlinedFace(std::initializer_list<Vector3> points, Color color) {
    fillFace(points, color);
    outline(points);
}

// ---- The lines on the slabs

void WallPainter::paintLines() {
    const PlotSpaceAxes& axes = space_.axes();
    paintGrid(axes.x, style_.xGrid);
    paintGrid(axes.z, style_.zGrid);
    paintGrid(axes.y, style_.yGrid);
    for (const Axis* axis : {&axes.x, &axes.z, &axes.y}) paintMarks(*axis);
    paintOutline();
    if (style_.floor.visible) {
        paintAxisLine3D(area_, space_, axes.x);
        paintAxisLine3D(area_, space_, axes.y);
    }
    if (style_.back.visible || style_.side.visible) paintAxisLine3D(area_, space_, axes.z);
}

void WallPainter::paintGrid(const Axis& axis, const TickColors& colors) {
    for (const TickValue& tick : axis.tickValues()) drawGridLine(axis, tick.value, colors.of(tick.minor), 1);
}

void WallPainter::paintMarks(const Axis& axis) {
    for (int i = 0; const Mark* mark = axis.getMark(i); ++i) {
        if (mark->hasLine() && mark->isInRange() && !mark->isDrawOnTop()) {
            drawGridLine(axis, mark->getValue(), mark->getLineColor(), mark->getLineWidth());
        }
    }
}

/// A grid line starts on the edge that its two walls share, and runs across each of them.
void WallPainter::drawGridLine(const Axis& axis, double value, Color color, int width) {
    Vector3 start = corner(kBack);
    const auto drawAcross = [&](const Wall& wall, BoxCornerBit side) {
        if (!wall.visible) return;
        // Drops the component along `side`, so the line runs from 0 to the full length whichever
        // end the back corner is on. With the back corner at depth 200, start.z goes from 200 to 0
        // and the line ends at 200.
        const Vector3 from = start - space_.corner(back_ & side);
        space_.drawLine(area_, from, from + space_.corner(side), color, width);
    };
    // Axes are told apart by address, so callers must pass the very objects of space_.axes();
    // another one would be drawn as the z axis.
    if (&axis == &space_.axes().x) {
        start.x = space_.boxX(value);
        drawAcross(style_.floor, kCornerDepth);
        drawAcross(style_.back, kCornerTop);
    } else if (&axis == &space_.axes().y) {
        // In box coordinates z is the depth and y the height, so the chart's y values set start.z
        // and its z values start.y.
        start.z = space_.boxDepth(value);
        drawAcross(style_.side, kCornerTop);
        drawAcross(style_.floor, kCornerWidth);
    } else {
        start.y = space_.boxHeight(value);
        drawAcross(style_.side, kCornerDepth);
        drawAcross(style_.back, kCornerWidth);
    }
}

void WallPainter::paintOutline() {
    // An edge shared by two faces is drawn once, if either is visible. A floor alone still gets
    // its four sides.
    const bool floor = style_.floor.visible;
    const bool side = style_.side.visible;
    const bool back = style_.back.visible;
    if (floor || back) outline({corner(kBack), corner(kBackWallEnd)});
    if (floor) outline({corner(kBackWallEnd), corner(kFront), corner(kSideWallEnd)});
    if (floor || side) outline({corner(kBack), corner(kSideWallEnd)});
    if (side) outline({corner(kSideWallEnd), corner(kSideWallTop), corner(kBackTop)});
    if (side || back) outline({corner(kBack), corner(kBackTop)});
    if (back) outline({corner(kBackTop), corner(kBackWallTop), corner(kBackWallEnd)});
}

}  // namespace qlx

#pragma once

#include "engine/chart/axis/color_axis.h"
#include "engine/threed/geometry/scene_3d.h"

namespace qlx {

/// The box of a 3D chart, in pixels.
struct PlotRegion {
    int centerX = 0;
    int centerY = 0;
    int width = 0;
    int depth = 0;
    int height = 0;
};

/// How the box is seen: three angles in degrees, and the perspective in percent.
struct PlotView {
    double elevation = 30;
    double rotation = 45;
    double twist = 0;
    double perspective = 12;
};

struct PlotSpaceAxes {
    Axis& x;
    Axis& y;
    Axis& z;
    ColorAxis& color;
};

/// The corners of the box are numbered by these bits, each of which moves a corner to the far end of one side.
enum BoxCornerBit : int { kCornerTop = 1, kCornerDepth = 2, kCornerWidth = 4 };

struct ScreenPoint {
    double x = 0;
    double y = 0;
};

/// A laid-out box, and the way from data to the screen. A data point becomes a box point (x along the width, y up,
/// z along the depth, against the y axis), that a view point (z towards the viewer), and that a screen point.
class PlotSpace {
public:
    /// Gives the axes their lengths. They must outlive the space.
    PlotSpace(const PlotRegion& region, const PlotView& view, const PlotSpaceAxes& axes);

    const PlotRegion& region() const { return region_; }
    const PlotView& view() const { return view_; }
    const PlotSpaceAxes& axes() const { return axes_; }
    const Scene3D& scene() const { return scene_; }

    /// The coordinates of the box point that belong to a value of the x, y and z axis.
    double boxX(double xValue) const { return axes_.x.valueToPixel(xValue); }
    double boxDepth(double yValue) const { return region_.depth - axes_.y.valueToPixel(yValue); }
    double boxHeight(double zValue) const { return axes_.z.valueToPixel(zValue); }
    Vector3 boxPoint(double x, double y, double z) const { return {boxX(x), boxHeight(z), boxDepth(y)}; }
    Vector3 corner(int number) const;

    Vector3 toView(const Vector3& boxPoint) const { return scene_.transformPoint(boxPoint); }
    ScreenPoint toScreen(const Vector3& viewPoint) const {
        return {scene_.screenX(viewPoint.x), scene_.screenY(viewPoint.y)};
    }
    ScreenPoint project(const Vector3& boxPoint) const { return toScreen(toView(boxPoint)); }
    /// Turns a direction of the box into the view, without perspective.
    Vector3 rotate(const Vector3& direction) const { return scene_.rotateVector(direction); }

    /// Draws between two box points.
    void drawLine(DrawArea& area, const Vector3& from, const Vector3& to, Color color, int width = 1) const;

private:
    PlotRegion region_;
    PlotView view_;
    PlotSpaceAxes axes_;
    Scene3D scene_;
};

}  // namespace qlx

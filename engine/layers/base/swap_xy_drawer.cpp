/*
 * Forwards drawing calls from a layer's frame to the drawing surface, exchanging x and y first
 * when the chart is swapped. Coordinates and depths pass through `toScreen`, which works in place
 * on parameters and local copies, so the drawer itself stays unchanged. Clipping is a pair of
 * calls: `clipTo` narrows the area and hands back the previous rectangle, and `setClip` puts it
 * back.
 */
#include "engine/layers/base/swap_xy_drawer.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"

namespace qlx {

void SwapXYDrawer::line(double x1, double y1, double x2, double y2, Color color, int width) const {
    toScreen(x1, y1);
    toScreen(x2, y2);
    area_.line(x1, y1, x2, y2, color, width);
}

void SwapXYDrawer::lineTo(double x1, double y1, double x2, double y2, Color color, int width) const {
    toScreen(x1, y1);
    toScreen(x2, y2);
    area_.lineTo(x1, y1, x2, y2, color, width);
}

void SwapXYDrawer::flushPath() const {
    area_.flushPath();
}

void SwapXYDrawer::polygon(DoubleArray x, DoubleArray y, Color edgeColor, Color fillColor) const {
    toScreen(x, y);
    area_.polygon(x, y, edgeColor, fillColor);
}

void SwapXYDrawer::rect(int x1, int y1, int x2, int y2, Color edgeColor, Color fillColor, int raisedEffect) const {
    toScreen(x1, y1);
    toScreen(x2, y2);
    area_.rect(x1, y1, x2, y2, edgeColor, fillColor, raisedEffect);
}

void SwapXYDrawer::surface(int x1, int y1, int x2, int y2, Color edgeColor, Color fillColor) const {
    int dx = depthX_;
    int dy = depthY_;
    toScreen(dx, dy);
    toScreen(x1, y1);
    toScreen(x2, y2);
    area_.surface(x1, y1, x2, y2, dx, dy, edgeColor, fillColor);
}

void SwapXYDrawer::depthFace(double x1, double y1, double brightness1, double x2, double y2, double brightness2,
                             Color color) const {
    double dx = depthX_;
    double dy = depthY_;
    toScreen(dx, dy);
    toScreen(x1, y1);
    toScreen(x2, y2);
    // Two triangles that share a diagonal carry the brightness from one end to the other; with
    // equal brightness one flat polygon is enough.
    if (brightness1 != brightness2) {
        area_.gouraudTriangle(x1, y1, brightness1, x1 + dx, y1 - dy, brightness1, x2 + dx, y2 - dy, brightness2, color);
        area_.gouraudTriangle(x1, y1, brightness1, x2 + dx, y2 - dy, brightness2, x2, y2, brightness2, color);
        return;
    }
    const double xs[] = {x1, x1 + dx, x2 + dx, x2};
    const double ys[] = {y1, y1 - dy, y2 - dy, y2};
    // Resolving first lets the comparison below tell a colour made by the brightness change from
    // the caller's own, which must not be freed here.
    const Color resolved = area_.getARGBColor(color);
    const Color lit = area_.adjustBrightness(resolved, brightness1);
    area_.exactPolygon(xs, ys, lit);
    // A ribbon has many faces, and there are only so many dynamic colours.
    if (lit != resolved && area_.isDynamicColor(lit)) area_.freeDynamicColor(lit);
}

void SwapXYDrawer::fillBetween(LineObj* line1, LineObj* line2, const BandColors& colors, const LayerBox& box) const {
    // Nothing is exchanged here: the surface gets the flag along with the curves and box in the
    // layer's frame.
    area_.polyline(swapXY_, line1, line2, colors.color12, colors.color21, colors.gapColor12, colors.gapColor21, box.x,
                   box.y, box.width, box.height);
}

ClipRect SwapXYDrawer::clipTo(const LayerBox& box) const {
    // The far corner is inclusive: x 10 with width 5 clips to 10 to 14.
    ClipRect clip{box.x, box.y, satAdd(box.x, satSub(box.width, 1)), satAdd(box.y, satSub(box.height, 1))};
    toScreen(clip.left, clip.top);
    toScreen(clip.right, clip.bottom);
    const ClipRect old = area_.getClipRect();
    // Intersecting with the old clip means a nested call can't widen it.
    area_.setClipRect(std::max(old.left, clip.left), std::max(old.top, clip.top), std::min(old.right, clip.right),
                      std::min(old.bottom, clip.bottom));
    return old;
}

void SwapXYDrawer::setClip(const ClipRect& clip) const {
    // The rectangle from `clipTo` is already in screen pixels, so exchanging it again would
    // misplace it on a swapped chart.
    area_.setClipRect(clip);
}

bool SwapXYDrawer::colorsDiffer(Color a, Color b) const {
    return a != b && area_.getARGBColor(a) != area_.getARGBColor(b);
}

}  // namespace qlx

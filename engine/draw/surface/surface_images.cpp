/*
 * Places other surfaces and raw bitmaps on this one, records affine transforms, and warps the
 * rendered picture. Placements and affine transforms become entries of the list; moves, rotations,
 * flips and shears are reduced to the six coefficients of affineTransform. The warps at the end
 * bypass the list and work directly on the renderer, after prepareForRenderer has converted the
 * background colour.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/degrees.h"
#include "engine/base/numeric.h"
#include "engine/base/turned_box.h"
#include "engine/draw/surface/draw_area_impl.h"
#include "engine/raster/draw_bmp.h"

namespace qlx {
namespace {

// From this transparency on, merge draws nothing.
constexpr int kInvisible = 255;
/// As a size or a centre: take it from the surface.
constexpr int kFromSurface = -1;
constexpr int kFlipFilter = 1;

// The NaN test is needed because NaN differs from 0 and would pass the first condition.
bool isInvertible(double determinant) {
    return determinant != 0 && !std::isnan(determinant);
}

}  // namespace

// ---- Placing pictures

void DrawAreaImpl::merge(DrawArea* source, int x, int y, int align, int transparency) {
    if (!source || transparency >= kInvisible) return;
    const int width = source->getWidth();
    const int height = source->getHeight();
    // The source is placed at its own size, so nothing is scaled. The alignment offset depends on
    // that size, and the saturating subtraction keeps extreme positions from overflowing.
    list_.mergeWithScaling(of(*source).list_, satSub(x, alignOffsetX(width, align)),
                           satSub(y, alignOffsetY(height, align)), width, height, transparency);
}

void DrawAreaImpl::mergeWithRotation(DrawArea* source, double x, double y, double angle) {
    if (source) list_.mergeWithRotation(of(*source).list_, x, y, angle);
}

// TurnedBox converts the wanted position and angle of this surface into the origin and turn that
// mergeWithRotation takes. A surface without a parent does nothing.
void DrawAreaImpl::commitToParent(double x, double y, double angle) {
    if (!parent_) return;
    const TurnedBox box(x, y, canvas_.width, canvas_.height, angle);
    parent_->mergeWithRotation(this, box.originX, box.originY, box.turn);
}

void DrawAreaImpl::releaseRenderedPixels() {
    if (isRenderedOnDemand()) discardRenderer();
}

void DrawAreaImpl::tile(DrawArea* source, int transparency) {
    if (source) tileOver(*source, 0, 0, canvas_.width, canvas_.height, transparency);
}

void DrawAreaImpl::clone(DrawArea* target, int x, int y, int align, int newWidth, int newHeight, int /*filter*/,
                         double /*blur*/) {
    if (!target) return;
    // On a surface 300 wide, -1 gives 300, while 0 or -2 is raised to 1. The filter and blur
    // arguments are ignored.
    const int width = newWidth == kFromSurface ? canvas_.width : std::max(newWidth, 1);
    const int height = newHeight == kFromSurface ? canvas_.height : std::max(newHeight, 1);
    of(*target).list_.mergeWithScaling(list_, satSub(x, alignOffsetX(width, align)),
                                       satSub(y, alignOffsetY(height, align)), width, height, 0);
}

void DrawAreaImpl::drawBitmap(IntArray pixels, int width, int x, int y) {
    // At least one full row of pixels is required.
    if (width > 0 && pixels.len >= width) list_.mergeBitmap(pixels, width, x, y);
}

// ---- Recorded transforms

void DrawAreaImpl::move(double xOffset, double yOffset, Color bgColor, int filter, double blur) {
    // The coefficients lead from a target pixel to the source pixel it shows. The source x is x -
    // xOffset, so the picture moves right; the source y is y + yOffset, so a positive yOffset
    // moves it up.
    affineTransform(1, 0, -xOffset, 0, 1, yOffset, bgColor, filter, blur);
}

void DrawAreaImpl::rotate(double angle, Color bgColor, double cx, double cy, int filter, double blur) {
    // The default centre is the middle of the pixel grid: 49.5 for a width of 100, between columns
    // 49 and 50. Each axis falls back on its own.
    const double x = cx == kFromSurface ? (canvas_.width - 1) * 0.5 : cx;
    const double y = cy == kFromSurface ? (canvas_.height - 1) * 0.5 : cy;
    const double cosine = cosDeg(angle);
    const double sine = sinDeg(angle);
    // The constant terms keep the centre fixed: putting (x, y) into both rows gives (x, y) back.
    affineTransform(cosine, sine, x - cosine * x - sine * y, -sine, cosine, y - cosine * y + sine * x, bgColor, filter,
                    blur);
}

void DrawAreaImpl::hFlip() {
    // Column x shows column width - 1 - x; with a width of 100, column 0 shows column 99. Each
    // pixel has a source, so the background stays transparent.
    affineTransform(-1, 0, canvas_.width - 1, 0, 1, 0, kTransparent, kFlipFilter, 1);
}

void DrawAreaImpl::vFlip() {
    affineTransform(1, 0, 0, 0, -1, canvas_.height - 1, kTransparent, kFlipFilter, 1);
}

void DrawAreaImpl::affineTransform(double a, double b, double c, double d, double e, double f, Color bgColor,
                                   int filter, double blur) {
    if (!isInvertible(a * e - b * d)) return;
    list_.affineTransform(a, b, c, d, e, f, prepareForRenderer(bgColor), filter, blur);
}

// Takes the coefficients in the opposite direction, from source to target, and inverts them. With
// a = 2, c = 10, e = 1 and the rest 0, det is 2 and the first row becomes 0.5, 0, -5: target x 10
// shows source x 0.
void DrawAreaImpl::rAffineTransform(double a, double b, double c, double d, double e, double f, Color bgColor,
                                    int filter, double blur) {
    const double det = a * e - b * d;
    if (!isInvertible(det)) return;
    // Adding 0 turns the negative zeros of the inverse into plain ones, so that the record shows "0".
    affineTransform(e / det + 0.0, -b / det + 0.0, (b * f - c * e) / det + 0.0, -d / det + 0.0, a / det + 0.0,
                    (c * d - a * f) / det + 0.0, bgColor, filter, blur);
}

void DrawAreaImpl::shearTransform(double xShear, double yShear, Color bgColor, int filter, double blur) {
    // This is a vertical shear, y - yShear * x, followed by a horizontal one that uses the new y.
    // The determinant is (1 + xShear * yShear) - xShear * yShear = 1, so ordinary shears are
    // invertible.
    rAffineTransform(1 + xShear * yShear, -xShear, 0, -yShear, 1, 0, bgColor, filter, blur);
}

// ---- Warps of the rendered bitmap

void DrawAreaImpl::sphereTransform(int xDiameter, int yDiameter, Color bgColor, int filter, double blur) {
    const Color back = prepareForRenderer(bgColor);
    getRenderer().sphereTransform(xDiameter, yDiameter, back, filter, blur);
}

void DrawAreaImpl::hCylinderTransform(int yDiameter, Color bgColor, int filter, double blur) {
    const Color back = prepareForRenderer(bgColor);
    getRenderer().hCylinderTransform(yDiameter, back, filter, blur);
}

void DrawAreaImpl::vCylinderTransform(int xDiameter, Color bgColor, int filter, double blur) {
    const Color back = prepareForRenderer(bgColor);
    getRenderer().vCylinderTransform(xDiameter, back, filter, blur);
}

void DrawAreaImpl::vTriangleTransform(int tHeight, Color bgColor, int filter, double blur) {
    const Color back = prepareForRenderer(bgColor);
    // A height of -1 stands for the full height of the surface; hTriangleTransform treats its
    // width likewise.
    getRenderer().vTriangleTransform(tHeight == kFromSurface ? canvas_.height : tHeight, back, filter, blur);
}

void DrawAreaImpl::hTriangleTransform(int tWidth, Color bgColor, int filter, double blur) {
    const Color back = prepareForRenderer(bgColor);
    getRenderer().hTriangleTransform(tWidth == kFromSurface ? canvas_.width : tWidth, back, filter, blur);
}

void DrawAreaImpl::waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                                 Color bgColor, int filter, double blur) {
    const Color back = prepareForRenderer(bgColor);
    getRenderer().waveTransform(period, amplitude, direction, startAngle, longitudinal, back, filter, blur);
}

}  // namespace qlx

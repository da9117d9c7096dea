// The renderer's definitions of dynamic colours.

#include "engine/base/draw_area.h"
#include "engine/base/pattern_tile.h"
#include "engine/base/render_owner.h"
#include "engine/base/surface_lock.h"
#include "engine/raster/brushes/basic_brushes.h"
#include "engine/raster/brushes/gradient_brushes.h"
#include "engine/raster/draw_bmp_impl.h"

namespace qlx::raster {
namespace {

// Callers pass the map as whole multiples of 1/4096, and all six members are divided, the offsets
// e and f included: a = 2048 becomes a factor of 0.5 and e = 40960 an offset of 10.
Affine fromFixedPoint(const Affine& map) {
    constexpr double kOne = 4096;
    return {map.a / kOne, map.b / kOne, map.c / kOne, map.d / kOne, map.e / kOne, map.f / kOne};
}

/// One transparent pixel unless the block holds a tile of that size.
Bitmap tileOf(IntArray pixels, int width, int height) {
    // The test has to come before the view is made: the view takes a bare pointer with the width
    // and height, and the length of the array is lost from there on.
    if (!isPatternTile(pixels, width, height)) return Bitmap();
    return Bitmap(BitmapView{asColors(pixels).data(), width, height});
}

}  // namespace

Color DrawBMPImpl::brightnessColor(Color id, Color base, double brightness) {
    return brushes_.setBrush(id, makeBrightnessBrush(brushes_, base, brightness));
}

Color DrawBMPImpl::dashLineColor(Color id, Color color, int patternCode) {
    return brushes_.setBrush(id, makeDashBrush(color, patternCode));
}

// The six values arrive in units of 1/4096 and are divided here, so callers hand them over
// undivided.
Color DrawBMPImpl::transformedColor(Color id, Color base, double a, double b, double c, double d, double e, double f) {
    const Affine map = fromFixedPoint({a, b, c, d, e, f});
    // A surface defines one colour anew for each of its triangles: the brush is changed rather than made again.
    if (ColorBrush* own = brushes_.ownReplaceable(id); own && own->retransform(base, map)) return id;
    // Reached when the id has no brush that may be changed, or when that brush declines the new
    // base and map.
    return brushes_.setBrush(id, makeTransformedBrush(brushes_, base, map));
}

Color DrawBMPImpl::preciseTransformColor(Color id, Color base, double a, double b, double c, double d, double e,
                                         double f) {
    // With anti-aliasing off, or a base that the table doesn't hold, the ordinary transform
    // serves. It gets the raw values because it divides them itself; dividing here as well would
    // turn 4096 into 1 and then into 1/4096.
    if (!canvas_.antiAlias() || !brushes_.find(base)) return transformedColor(id, base, a, b, c, d, e, f);
    return brushes_.setBrush(id, makePreciseTransformBrush(brushes_, base, fromFixedPoint({a, b, c, d, e, f})));
}

Color DrawBMPImpl::patternColor(Color id, const char* imageName, int originX, int originY) {
    const Ref<DrawArea> image = owner_ ? owner_->loadImage(imageName) : nullptr;
    // Without an owner or an image, the empty block takes the same path as any other, so the id is
    // still given a brush and not left with its former meaning.
    if (!image) return patternColor(id, IntArray(), 0, 0, originX, originY);
    // Found by name, it may be another thread's as well, or shown by no link from the replay that asks for it.
    const SurfaceLock lock(*image);
    // The surface's own size is not that of its pixels when the output is scaled.
    const DrawBMP& rendered = image->getRenderer();
    // The tile is built within this call, while the lock and the reference to the image are both
    // held. As locals they go in reverse order, the lock first, so the image is still there when
    // it is unlocked.
    return patternColor(id, rendered.getPixels(), rendered.getWidth(), rendered.getHeight(), originX, originY);
}

Color DrawBMPImpl::patternColor(Color id, IntArray pixels, int width, int height, int originX, int originY) {
    return brushes_.setBrush(id, makePatternBrush(tileOf(pixels, width, height), originX, originY));
}

Color DrawBMPImpl::metalTextureColor(Color id, Color base, int strength) {
    return brushes_.setBrush(id, makeMetalTextureBrush(brushes_, base, strength));
}

Color DrawBMPImpl::zoneColor(Color id, bool vertical, int threshold, Color above, Color atOrBelow) {
    return brushes_.setBrush(id, makeZoneBrush(vertical, threshold, above, atOrBelow));
}

Color DrawBMPImpl::rectColor(Color id, double x1, double y1, double x2, double y2, Color color) {
    return brushes_.setBrush(id, makeRectBrush({{x1, y1}, {x2, y2}}, color));
}

// The layers are colour words in an integer array. They are passed together with the brush table,
// so that a layer can be looked up there.
Color DrawBMPImpl::multiLayerColor(Color id, IntArray layers) {
    return brushes_.setBrush(id, makeMultiLayerBrush(brushes_, asColors(layers)));
}

Color DrawBMPImpl::gradientColor(Color id, double x1, double y1, double x2, double y2, IntArray stops, bool periodic) {
    return brushes_.setBrush(id, makeLinearGradient({{x1, y1}, {x2, y2}}, stops, periodic));
}

Color DrawBMPImpl::radialGradientColor(Color id, int cx, int cy, int rx, int ry, IntArray stops, bool periodic) {
    return brushes_.setBrush(id, makeRadialGradient({cx, cy, rx, ry}, stops, periodic));
}

Color DrawBMPImpl::angleGradientColor(Color id, double cx, double cy, double startAngle, double endAngle, double,
                                      double, IntArray stops) {
    return brushes_.setBrush(id, makeAngleGradient({cx, cy}, startAngle, endAngle, stops));
}

// The factory takes its arguments in another order than this method: base before stops, and the
// start point before angle and scale. Angle and scale are both plain doubles, so the compiler
// would not notice if they were swapped.
Color DrawBMPImpl::lightingColor(Color id, IntArray stops, Color base, double angle, double scale, double x0, double y0,
                                 bool) {
    return brushes_.setBrush(id, makeDirectedLighting(brushes_, base, stops, {x0, y0}, angle, scale));
}

Color DrawBMPImpl::linearLightingColor(Color id, IntArray stops, Color base, double x1, double y1, double x2, double y2,
                                       bool) {
    return brushes_.setBrush(id, makeLinearLighting(brushes_, base, stops, {{x1, y1}, {x2, y2}}));
}

Color DrawBMPImpl::radialLightingColor(Color id, IntArray stops, Color base, int cx, int cy, int rx, int ry) {
    return brushes_.setBrush(id, makeRadialLighting(brushes_, base, stops, {cx, cy, rx, ry}));
}

}  // namespace qlx::raster

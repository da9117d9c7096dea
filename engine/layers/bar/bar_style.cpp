/*
 * Chooses the edge colour of bars and makes the gradient colours that fill them, each held by an
 * object that returns it on destruction.
 */
#include "engine/layers/bar/bar_style.h"

#include "engine/base/draw_area.h"
#include "engine/base/effects.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {

Color barEdgeColor(const LayerImpl& layer, BarColors colors, double shade) {
    DrawArea& area = layer.drawArea();
    if (colors.edge != kDefaultColor && colors.edge != kShadeOfFill) return area.getARGBColor(colors.edge);
    // A default edge is drawn only in 3D under bar lighting; elsewhere it is transparent.
    const bool shaded = colors.edge == kShadeOfFill || (isBarLighting(layer.borderEffect()) && layer.frame().is3D());
    return shaded ? area.adjustBrightness(area.getARGBColor(colors.fill), shade) : kTransparent;
}

IntArray CylinderLighting::stops(int borderEffect, int halfWidth, int halfDepth) {
    // An empty list means that nothing has been computed yet. Afterwards the arguments are
    // ignored, so later cylinders of another size get the same stops.
    if (stops_.empty()) {
        const int effect = isCylinderLighting(borderEffect) ? borderEffect : cylinderEffect();
        stops_ = cylinderLightingStops(effect, halfWidth, halfDepth);
    }
    return stops_;
}

LitColor::LitColor(DrawArea& area, IntArray stops, Color color, Direction direction, int start, int end)
    : area_(area),
      unlit_(area.getARGBColor(color)),
      lit_(direction == Direction::Rightward ? area.linearLightingColor(stops, unlit_, start, 0, end, 0)
                                             : area.linearLightingColor(stops, unlit_, 0, start, 0, end)) {}

LitColor::~LitColor() {
    // A result equal to the unlit colour was not made here, so it must not be freed, even if it is
    // dynamic.
    if (lit_ != unlit_ && isDynamic(lit_)) area_.freeDynamicColor(lit_);
}

}  // namespace qlx

// The display list's colour definitions.

#include "engine/base/draw_area.h"
#include "engine/base/limits.h"
#include "engine/draw/list/meta_brushes.h"
#include "engine/draw/list/meta_draw.h"
#include "engine/draw/list/nesting.h"

namespace qlx {

// Records colour definitions in two ways: some calls write their record at once and then let
// `dependOn` keep a brush if colours underneath may need defining, while others only store a brush
// and write nothing until the colour is used. Registration joins the two: it resolves a colour,
// finds its brush along the parent chain and replays it with the root list as target. A brush may
// register further colours in turn, so `kMaxBrushNesting` bounds the recursion, and colours that
// refer to each other come to an end.
Color MetaDraw::registerSpecialColor(Color color) {
    const Color resolved = owner_.getARGBColor(color);
    if (!isDynamic(resolved) || registrationDepth_ >= kMaxBrushNesting) return resolved;
    // The reference keeps the brush alive should its id be defined anew while it runs.
    if (const Ref<MetaBrush> brush{findBrush(resolved)}) {
        const Nesting nesting(registrationDepth_);
        BrushTarget target(root(), *brush, resolved);
        brush->replay(target);
    }
    return resolved;
}

MetaBrush* MetaDraw::findBrush(Color id) const {
    for (const MetaDraw* list = this; list; list = list->parent_.get()) {
        // The nearest list wins, so a definition in a sub list hides its parent's definition of
        // the same id.
        if (MetaBrush* brush = list->brushes_.find(id)) return brush;
    }
    return nullptr;
}

// A list without a living parent is its own root. This walk has no bound, unlike the one for
// options, so parent links must not form a ring.
MetaDraw& MetaDraw::root() {
    MetaDraw* list = this;
    while (list->parent_) list = list->parent_.get();
    return *list;
}

/// Drops the brush that `id` had; gives it one that registers `colors` when any of them may need a definition.
void MetaDraw::dependOn(Color id, std::vector<Color> colors) {
    // Plain colours never need a definition. From a plain red and a dynamic colour only the latter
    // stays; from the red alone nothing does, and the id is left without a brush.
    std::erase_if(colors, [](Color color) { return color <= kTransparent; });
    brushes_.set(id, colors.empty() ? nullptr : makeRef<MetaDependentBrush>(std::move(colors)));
}

void MetaDraw::linearGradientColor(Color id, double x1, double y1, double x2, double y2, IntArray stops,
                                   bool periodic) {
    // Written straight to `records_` and not through `draw`, so a pending path stays open and its
    // record follows the definition.
    records_.write<Opcode::kLinearGradientColor>(id, x1, y1, x2, y2, periodic, owner_.resolveColorStops(stops));
    // The empty list still has work to do: an id that was a dash colour before would otherwise
    // keep that brush, and its next use would replay it.
    dependOn(id, {});
}

void MetaDraw::radialGradientColor(Color id, int cx, int cy, int rx, int ry, IntArray stops, bool periodic) {
    records_.write<Opcode::kRadialGradientColor>(id, cx, cy, rx, ry, periodic, owner_.resolveColorStops(stops));
    dependOn(id, {});
}

void MetaDraw::angleGradientColor(Color id, double cx, double cy, double a1, double a2, double r1, double r2,
                                  IntArray stops) {
    records_.write<Opcode::kAngleGradientColor>(id, cx, cy, a1, a2, r1, r2, owner_.resolveColorStops(stops));
    dependOn(id, {});
}

void MetaDraw::transformedColor(Color id, Color base, double a, double b, double c, double d, double e, double f) {
    // The base is recorded as passed and kept as a dependency, so each use of `id` registers it
    // again.
    records_.write<Opcode::kTransformedColor>(id, base, a, b, c, d, e, f);
    dependOn(id, {base});
}

void MetaDraw::preciseTransformColor(Color id, Color base, double a, double b, double c, double d, double e, double f) {
    // Here the base is registered while the arguments are evaluated, so its definition stands just
    // ahead of this record and no dependency is kept.
    records_.write<Opcode::kPreciseTransformColor>(id, registerColor(base), a, b, c, d, e, f);
    dependOn(id, {});
}

void MetaDraw::patternColor(Color id, IntArray pixels, int width, int height, int startX, int startY) {
    records_.write<Opcode::kPatternColor>(id, startX, startY, width, height, owner_.resolveColors(pixels));
    dependOn(id, {});
}

void MetaDraw::patternColor2(Color id, const char* fileName, int startX, int startY) {
    // Only the file's name goes into the record; the picture is not loaded here.
    records_.write<Opcode::kPatternColor2>(id, startX, startY, orEmpty(fileName));
    dependOn(id, {});
}

void MetaDraw::lightingColor(Color id, IntArray stops, Color base, double angle, double scale, double x, double y,
                             bool periodic) {
    // The stops are recorded as passed, whereas the gradients above have theirs resolved first.
    records_.write<Opcode::kLightingColor>(id, base, angle, scale, x, y, periodic, stops);
    dependOn(id, {base});
}

void MetaDraw::linearLightingColor(Color id, IntArray stops, Color base, double x1, double y1, double x2, double y2,
                                   bool periodic) {
    records_.write<Opcode::kLinearLightingColor>(id, base, x1, y1, x2, y2, periodic, stops);
    dependOn(id, {base});
}

void MetaDraw::radialLightingColor(Color id, IntArray stops, Color base, int cx, int cy, int rx, int ry) {
    records_.write<Opcode::kRadialLightingColor>(id, base, cx, cy, rx, ry, stops);
    dependOn(id, {base});
}

void MetaDraw::brushedTextureColor(Color id, Color base, int strength) {
    // Resolved once, so that the record and the dependency name the same colour.
    const Color resolved = owner_.getARGBColor(base);
    records_.write<Opcode::kBrushedTextureColor>(id, resolved, strength);
    dependOn(id, {resolved});
}

void MetaDraw::rectColor(Color id, double x1, double y1, double x2, double y2, Color color) {
    const Color resolved = owner_.getARGBColor(color);
    records_.write<Opcode::kRectColor>(id, x1, y1, x2, y2, resolved);
    dependOn(id, {resolved});
}

void MetaDraw::multiLayerColor(Color id, IntArray colors) {
    const IntArray resolved = owner_.resolveColors(colors);
    records_.write<Opcode::kMultiLayerColor>(id, resolved);
    // Every layer may need its definition at the time of use. Of one plain and two dynamic layers,
    // the two dynamic ones are kept.
    dependOn(id, {resolved.begin(), resolved.end()});
}

void MetaDraw::adjustBrightnessColor(Color id, Color base, double factor) {
    // Nothing is written yet. The base stays unresolved in the brush, which replaces whatever
    // brush the id had.
    brushes_.set(id, makeRef<MetaBrightnessBrush>(base, factor));
}

void MetaDraw::dashLineColor(Color id, Color color, int patternCode) {
    brushes_.set(id, makeRef<MetaDashLineBrush>(color, patternCode));
}

void MetaDraw::relativeLinearGradientColor(Color id, IntArray stops, double angle, double length, double offset) {
    // The stops are copied because the brush outlives this call. They are resolved now, and the
    // empty base sets this kind apart from the lighting one below.
    brushes_.set(id, makeRef<MetaRelativeBrush>(owner_.resolveColorStops(stops).toVector(), std::nullopt, angle, length,
                                                offset));
}

void MetaDraw::relativeLinearLightingColor(Color id, IntArray stops, Color base, double angle, double length,
                                           double offset) {
    brushes_.set(id, makeRef<MetaRelativeBrush>(stops.toVector(), base, angle, length, offset));
}

void MetaDraw::xyZoneColor(Color id, std::unique_ptr<AbstractAxis> axis, double value, Color color1, Color color2) {
    // The brush takes over the axis. Without an axis the id loses its brush, so using it later
    // writes no definition from here.
    brushes_.set(id, axis ? makeRef<MetaZoneBrush>(std::move(axis), value, color1, color2) : nullptr);
}

void MetaDraw::scaleColor(Color id, std::unique_ptr<AbstractAxis> axis, DoubleArray scale) {
    brushes_.set(id, axis ? makeRef<MetaScaleBrush>(std::move(axis), scale) : nullptr);
}

void MetaDraw::transformableZColor(Color id, std::unique_ptr<TransformableGradient> source) {
    brushes_.set(id, source ? makeRef<MetaZColorBrush>(std::move(source)) : nullptr);
}

void MetaDraw::transformZColor(Color id, double u, double v, double w, double brightness) {
    // The cast gives null both for an id without a brush and for a brush of another kind, so
    // either is left alone. The reference keeps the brush alive while it writes.
    const Ref<MetaZColorBrush> brush{dynamic_cast<MetaZColorBrush*>(findBrush(id))};
    if (!brush) return;
    // The target is this list, whereas registration uses the root. `drawEachTriangle` calls this
    // before each triangle coloured by plane and needs the new plane in force when it records that
    // triangle.
    BrushTarget target(*this, *brush, id);
    brush->transform(target, u, v, w, brightness);
}

}  // namespace qlx

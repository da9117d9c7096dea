/*
 * Stores palette entries and turns special colour words into colours that can be drawn. Metal
 * colours and brightness variants of dynamic colours are built once, then found again by their
 * source colour and level. Dynamic ids are allocated from the root surface's table, so surfaces
 * under one root do not hand out the same id twice.
 */
#include <algorithm>
#include <array>

#include "engine/base/numeric.h"
#include "engine/base/shading.h"
#include "engine/base/surface_lock.h"
#include "engine/draw/surface/draw_area_impl.h"
#include "engine/raster/draw_bmp.h"

namespace qlx {
namespace {

/// The palette entries that painters rewrite for each data set or item.
bool isContextualEntry(Color color) {
    return color >= kPalette + 4 && color <= kSameAsMainColor;
}

}  // namespace

void DrawAreaImpl::setColors(IntArray colors, Color first) {
    const size_t start = Palette::indexOf(first);
    if (colors.empty() || start >= Palette::kCapacity) return;
    // Entries past the capacity are dropped: five colours from 0x7FFE fill only two.
    const size_t end = std::min(start + colors.size(), Palette::kCapacity);
    // Must come first, because setting an entry writes by index and does not grow the table.
    palette_.growTo(end);
    for (size_t i = start; i < end; ++i) palette_.set(i, getARGBColor(static_cast<Color>(colors.data[i - start])));
}

void DrawAreaImpl::setColor(Color color, Color index) {
    setColors(std::array{static_cast<int>(color)}, index);
}

Color DrawAreaImpl::resolveSpecial(Color color) {
    // Needs no second lookup, since entries were resolved when they were stored.
    if (Palette::isReference(color)) return palette_.lookUp(color);
    return isMetalColor(color) ? resolveMetal(color) : color;
}

Color DrawAreaImpl::resolveUnlessContextual(Color color) {
    return isContextualEntry(color) ? color : getARGBColor(color);
}

Color DrawAreaImpl::resolveMetal(Color metal) {
    static constexpr std::array kSheen{0, 1024, 48, 2048, 128, 4096, 208, 2048, 256, 1024};
    static constexpr std::array kTextureStrength{0, 24, 36, 48};
    const DynamicColors::Origin origin{metal, kFullBrightness};
    // A second request for the same metal gets the same id and records nothing.
    if (const auto known = dynamicColors_.find(origin)) return *known;

    const MetalFinish finish(metal);
    Color result = lightingColor(kSheen, finish.base, finish.angle, 1, kRelativeStart, 0);
    if (finish.texture > 0) {
        // The texture is laid over the finished sheen, so the smooth colour keeps its id and the
        // textured one gets another. The texture number must be 0 to 3 to index the strengths.
        const Color smooth = result;
        result = allocDynamicColor();
        list_.brushedTextureColor(result, smooth, kTextureStrength[static_cast<size_t>(finish.texture)]);
    }
    if (isDynamicColor(result)) dynamicColors_.remember(origin, result);
    return result;
}

Color DrawAreaImpl::getColorAt(Color color, int x, int y) {
    DrawAreaImpl& owner = root();
    if (isDynamicColor(color)) owner.prepareForRenderer(color);
    const SurfaceLock lock(owner);
    return owner.getRenderer().getColorAt(color, x, y);
}

IntArray DrawAreaImpl::resolveColors(IntArray colors) {
    return resolveEvery(colors, 0, 1);
}

IntArray DrawAreaImpl::resolveColorStops(IntArray stops) {
    return resolveEvery(stops, 1, 2);
}

IntArray DrawAreaImpl::resolveEvery(IntArray values, size_t first, size_t step) {
    // Built aside, because resolving a metal colour comes back here for its own stops.
    std::vector<int> resolved = values.toVector();
    // Colours use every entry, stops just the odd ones: in 0, A, 256, B only A and B are resolved.
    for (size_t i = first; i < resolved.size(); i += step) {
        resolved[i] = static_cast<int>(getARGBColor(static_cast<Color>(resolved[i])));
    }
    // The returned array refers to this member, so the next call replaces its contents.
    resolvedColors_ = std::move(resolved);
    return resolvedColors_;
}

Color DrawAreaImpl::adjustBrightness(Color color, double brightness) {
    const int level = roundToInt(brightness * kFullBrightness);
    if (level == kFullBrightness) return color;
    const Color base = resolveUnlessContextual(color);
    // Plain colours are scaled at once and need no id.
    if (!isDynamicColor(base) && !isContextualEntry(base)) return scaleBrightness(base, level);

    DrawAreaImpl& owner = root();
    if (isDynamicColor(base) && !owner.dynamicColors_.contains(base)) return kTransparent;
    // Brightnesses that round to one level share an id, which keeps the exact brightness of the
    // first request.
    if (const auto known = owner.dynamicColors_.find({base, level})) return *known;
    const Color id = allocDynamicColor();
    // Recorded in the root's list, as the remembered id may later be used by another surface.
    owner.list_.adjustBrightnessColor(id, base, brightness);
    owner.dynamicColors_.remember({base, level}, id);
    return id;
}

Color DrawAreaImpl::allocDynamicColor() {
    return root().dynamicColors_.allocate();
}

void DrawAreaImpl::reuseDynamicColor(Color color) {
    dynamicColors_.reuse(color);
}

void DrawAreaImpl::freeDynamicColor(Color color) {
    root().dynamicColors_.free(color);
}

}  // namespace qlx

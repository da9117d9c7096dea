/*
 * Records the state of the surface in `list_` and brings a bitmap renderer up to date from that
 * list only when pixels are wanted. `canvas_` mirrors the size and clip, so changes to them go to
 * both. `replayedTo_` tells how much of the list the renderer has seen: it returns to 0 with the
 * renderer and may fall when a dynamic layer is removed. A sub-area has a list and a renderer of
 * its own, and the renderer is linked to that of its parent.
 */
#include "engine/draw/surface/draw_area_impl.h"

#include <algorithm>
#include <utility>

#include "engine/base/numeric.h"
#include "engine/base/shape.h"
#include "engine/base/surface_lock.h"
#include "engine/raster/draw_bmp.h"

namespace qlx {
namespace {

int validSide(int64_t side) {
    return std::max(clampCoord(side), 1);
}

/// The pixels that a shadow adds before and after the picture in one direction.
int64_t shadowMargins(int64_t offset, int64_t blurRadius) {
    // A blur of 4 with an offset of 2 adds 6 on one side and 2 on the other; with an offset of 10
    // it adds 14 on one side only.
    return std::max<int64_t>(0, blurRadius + offset) + std::max<int64_t>(0, blurRadius - offset);
}

}  // namespace

Ref<DrawArea> DrawArea::create() {
    return makeRef<DrawAreaImpl>();
}

DrawAreaImpl::DrawAreaImpl() = default;
DrawAreaImpl::~DrawAreaImpl() = default;

// ---- Size, clip and background

void DrawAreaImpl::setSize(int width, int height, Color bgColor) {
    // The size goes into the list first, so that the clip recorded by `adoptSize` comes after it.
    list_.setSize(validSide(width), validSide(height), bgColor);
    adoptSize(width, height);
}

void DrawAreaImpl::discardDrawing() {
    // Charts on other threads may be replaying the surface meanwhile.
    const SurfaceLock lock(*this);
    list_.discardDrawing();
    // The bitmap and the mark of the layer both belong to the list just emptied and would not
    // match what is recorded next.
    discardRenderer();
    layer_.reset();
}

void DrawAreaImpl::resize(int width, int height, int /*filter*/, double /*blur*/) {
    list_.resize(validSide(width), validSide(height));
    adoptSize(width, height);
}

void DrawAreaImpl::adoptSize(int width, int height) {
    canvas_.width = validSide(width);
    canvas_.height = validSide(height);
    clipToSurface();
}

void DrawAreaImpl::clipToSurface() {
    setClipRect(0, 0, canvas_.width - 1, canvas_.height - 1);
}

void DrawAreaImpl::setClipRect(int left, int top, int right, int bottom) {
    ClipRect& clip = canvas_.clip;
    // A rectangle wholly outside the surface comes out with its right below its left, or its
    // bottom below its top, and is recorded like that.
    clip = {std::max(left, 0), std::max(top, 0), std::min(right, canvas_.width - 1),
            std::min(bottom, canvas_.height - 1)};
    list_.setClipRect(clip.left, clip.top, clip.right, clip.bottom);
}

void DrawAreaImpl::setBgColor(Color color) {
    list_.setBgColor(color);
}

void DrawAreaImpl::setBgDropShadow(Color shadowColor, int offsetX, int offsetY, int blurRadius, Color bgColor) {
    list_.setBgDropShadow(shadowColor, offsetX, offsetY, blurRadius, bgColor);
    // The sums are made in 64 bits and brought back into the range of an int here.
    adoptSize(saturate(canvas_.width + shadowMargins(offsetX, blurRadius)),
              saturate(canvas_.height + shadowMargins(offsetY, blurRadius)));
}

void DrawAreaImpl::setBgRoundedClip(const CornerRadii& radii, Color exteriorColor) {
    const CornerRadii corners = withoutNegatives(radii);
    if (corners != CornerRadii{}) list_.setBgRoundedClip(corners, exteriorColor);
}

// ---- The dynamic layer

void DrawAreaImpl::initDynamicLayer() {
    removeDynamicLayer(false);
    list_.initDynamicLayer();
    // The canvas is saved before the clip is widened, so that removing the layer brings back the
    // earlier clip.
    layer_ = {canvas_, dynamicColors_.mark()};
    clipToSurface();
}

void DrawAreaImpl::removeDynamicLayer(bool /*keepOriginal*/) {
    if (!layer_) return;
    // The renderer may have replayed entries that are now gone. Taking the lower position keeps
    // the next replay from starting beyond the place where the list was cut.
    replayedTo_ = std::min(replayedTo_, list_.removeDynamicLayer(renderer_.get()));
    dynamicColors_.rollBack(layer_->colors);
    canvas_ = layer_->canvas;
    layer_.reset();
}

// ---- The renderer

DrawBMP& DrawAreaImpl::createRenderer() {
    // The parent may have made its renderer anew since the last time.
    DrawBMP* parentRenderer = parent_ ? &parent_->createRenderer() : nullptr;
    if (!renderer_) renderer_ = createDrawBMP(&list_, parentRenderer);
    renderer_->setParent(parentRenderer);
    return *renderer_;
}

void DrawAreaImpl::discardRenderer() {
    renderer_.reset();
    replayedTo_ = 0;
}

const DrawArea& DrawAreaImpl::rendererRoot() const {
    const DrawAreaImpl* area = this;
    while (const DrawAreaImpl* parent = area->parent_.get()) area = parent;
    return *area;
}

DrawBMP& DrawAreaImpl::getRenderer() {
    // The entry of every bitmap replay of the surface itself; the replays of the surfaces that it shows lock them
    // where they render them.
    const SurfaceLock lock(*this);
    return bringRendererUpToDate();
}

DrawBMP& DrawAreaImpl::bringRendererUpToDate() {
    DrawBMP& renderer = createRenderer();
    renderer.setAntiAlias(settings_.antiAlias, settings_.textAntiAlias);
    renderer.setInterlace(settings_.interlace);
    renderer.setTransparentColor(settings_.transparentColor);
    renderer.setDitherMethod(settings_.ditherMethod);
    renderer.setPaletteMode(settings_.paletteMode);

    const int start = replayedTo_;
    try {
        // The replay goes on from where the last one stopped, so only what was recorded since then
        // is drawn.
        replayedTo_ = list_.renderBitmap(renderer, start);
    } catch (...) {
        discardRenderer();  // it stands somewhere in the middle of the list
        throw;
    }
    // A start after 0 that comes back as 0 calls for a new renderer. The second call begins at 0
    // and therefore returns here, which ends the recursion.
    if (start == 0 || replayedTo_ > 0) return renderer;
    discardRenderer();  // the scale has changed
    return bringRendererUpToDate();
}

Color DrawAreaImpl::prepareForRenderer(Color color) {
    return list_.registerColor(color);
}

IntArray DrawAreaImpl::getPixels() {
    const SurfaceLock lock(*this);
    // `getRenderer` takes the same lock again, so the lock has to allow nesting on one thread. The
    // outer hold also covers the reading of the pixels.
    return getRenderer().getPixels();
}

Color DrawAreaImpl::getPixel(int x, int y) {
    const SurfaceLock lock(*this);
    return getRenderer().getPixel(x, y);
}

void DrawAreaImpl::pixel(int x, int y, Color color) {
    // The colour is registered before the replay, so that the renderer has met its definition by
    // the time it paints.
    const Color paint = prepareForRenderer(color);
    getRenderer().blendPixel(x, y, paint);
}

void DrawAreaImpl::fill(int x, int y, Color color) {
    const Color paint = prepareForRenderer(color);
    getRenderer().floodFill(x, y, paint);
}

void DrawAreaImpl::fill(int x, int y, Color color, Color borderColor) {
    const Color paint = prepareForRenderer(color);
    const Color border = prepareForRenderer(borderColor);
    getRenderer().fillToBorder(x, y, paint, border);
}

int DrawAreaImpl::reduceColors(int colorCount, bool blackAndWhite) {
    return getRenderer().reduceColors(colorCount, blackAndWhite);
}

// ---- Sub-areas and registries

DrawAreaImpl& DrawAreaImpl::root() {
    DrawAreaImpl* area = this;
    while (DrawAreaImpl* parent = area->parent_.get()) area = parent;
    return *area;
}

Ref<DrawArea> DrawAreaImpl::createSubDrawArea(int width, int height) {
    Ref<DrawAreaImpl> area = makeRef<DrawAreaImpl>();
    area->parent_ = this;
    area->list_.setSubDrawMode(&list_);
    area->setSize(width, height, kTransparent);
    // The path and the smoothing are copied once; later changes to the parent do not reach the
    // sub-area.
    area->searchPath_ = searchPath_;
    area->setAntiAlias(settings_.antiAlias, settings_.textAntiAlias);
    return area;
}

DrawArea* DrawAreaImpl::findNamedArea(const char* name) {
    const auto found = name ? namedAreas_.find(name) : namedAreas_.end();
    return found == namedAreas_.end() ? nullptr : found->second.get();
}

void DrawAreaImpl::addNamedArea(const char* name, Ref<DrawArea> area) {
    if (name && area) namedAreas_.try_emplace(name, std::move(area));
}

int DrawAreaImpl::addShape(std::unique_ptr<Shape> shape) {
    shapes_.push_back(std::move(shape));
    return countOf(shapes_) - 1;
}

Shape* DrawAreaImpl::getShape(int index) {
    // The search is made at the root, so an index means the same shape from each of its sub-areas.
    const auto& shapes = root().shapes_;
    return index >= 0 && index < countOf(shapes) ? shapes[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace qlx

#include "engine/draw/list/bitmap_replay.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/draw_area.h"
#include "engine/base/glyph_container.h"
#include "engine/base/surface_lock.h"
#include "engine/draw/list/meta_draw.h"
#include "engine/draw/list/record_player.h"
#include "engine/raster/resample.h"

namespace qlx {
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

class BitmapReplay final : private RecordPlayer<DrawBMP> {
public:
    BitmapReplay(MetaDraw& list, DrawBMP& renderer, int start, PixelScale scale)
        : RecordPlayer(renderer, RecordReader(list.records().words(), start, scale)), list_(list), scale_(scale) {
        renderer.setLineWidth(scale.hairlineWidth());
    }
    ~BitmapReplay() { forgetLastSymbol(); }
    BitmapReplay(const BitmapReplay&) = delete;
    BitmapReplay& operator=(const BitmapReplay&) = delete;

    /// Returns the position reached.
    int playAll() {
        while (reader_.nextRecord()) playRecord();
        return reader_.recordEnd();
    }

    /// Plays the super-pixel block at `blockStart` and the colour definitions before it. Returns the block's end.
    int playBlock(int blockStart) {
        while (reader_.nextRecord()) {
            const Opcode opcode = reader_.opcode();
            if (reader_.recordStart() < blockStart && !definesColor(opcode)) continue;
            playRecord();
            if (opcode == Opcode::kCommitSuperPixels) break;
        }
        return reader_.recordEnd();
    }

private:
    void playOwnRecord(Opcode opcode) override {
        switch (opcode) {
            case Opcode::kExactPolygon: return playExactPolygon();
            case Opcode::kCommitSuperPixels: return backend_.commitSuperPixels();
            case Opcode::kText: return playText();
            case Opcode::kDefineSymbol: return playDefineSymbol();
            case Opcode::kMergeWithScaling: return playMergeWithScaling();
            case Opcode::kMergeWithRotation: return playMergeWithRotation();
            case Opcode::kMergeBitMap: return playMergeBitMap();
            case Opcode::kLoadStream: return playLoadStream();
            case Opcode::kInitDynamicLayer: return backend_.saveSnapshot();
            case Opcode::kShadedMesh: return playShadedMesh(list_.objects());
            case Opcode::kMultiLayerColor: return playMultiLayerColor();
            case Opcode::kPatternColor: return playPattern();
            case Opcode::kPatternColor2: return playImagePattern();
            case Opcode::kRectColor: return playRectColor();
            default: return;
        }
    }

    void playExactPolygon() {
        const auto [color, xs, ys] = reader_.read<Opcode::kExactPolygon>();
        backend_.exactPolygon(xs, ys, color);
    }

    void playText() {
        const auto [id, first, end, x, y, color] = reader_.read<Opcode::kText>();
        const TextGlyphs text = list_.objects().findTextGlyphs(uint32_t(id), first, end, textScratch_);
        if (!text.glyphs) return;
        if (scale_.factor() == 1) return backend_.drawGlyphs(*text.glyphs, text.first, text.end, x, y, color);
        const Ref<GlyphContainer> copy = text.glyphs->scaledCopy(scale_.factor(), text.first, text.end);
        backend_.drawGlyphs(*copy, 0, copy->size(), x, y, color);
    }

    /// Renders a symbol where the list first names it, just before its first place, unless it is rendered on demand,
    /// at each place.
    void playDefineSymbol() {
        const uint32_t id = reader_.word();
        const MetaDraw* symbol = list_.objects().findSymbol(id);
        if (symbol && !symbol->owner().isRenderedOnDemand()) withSymbolRenderer(id, [](const DrawBMP*) {});
    }

    /// Calls `use` with the up-to-date renderer of a symbol, or with null. The symbol is rendered and used under its
    /// lock, which another thread that shows it, or its own, takes to render it anew, maybe at another scale. Any other
    /// surface that is rendered may have the symbol replace its renderer, so only the last one asked for is remembered,
    /// with its lock, which is what runs of equal symbols need. One that is rendered on demand keeps its pixels only
    /// while it is the last one asked for.
    template <class Use>
    void withSymbolRenderer(uint32_t id, Use use) {
        if (lastRenderer_ && lastSymbol_ == id) return use(lastRenderer_);
        forgetLastSymbol();
        MetaDraw* symbol = list_.objects().findSymbol(id);
        if (!symbol) return use(nullptr);
        DrawArea& surface = symbol->owner();
        keptLock_.emplace(surface);
        const DrawBMP& renderer = render(*symbol);
        lastSymbol_ = id;
        lastRenderer_ = &renderer;
        if (surface.isRenderedOnDemand()) keptOnDemand_ = &surface;
        use(&renderer);
    }

    /// Lets go of the symbol asked for last: of its lock, and of its pixels where it is rendered on demand. Done before
    /// another surface's lock is taken, so that a replay holds, besides the locks of the drawings that show it, that of
    /// one surface that it shows at most.
    void forgetLastSymbol() {
        lastRenderer_ = nullptr;
        if (keptOnDemand_) keptOnDemand_->releaseRenderedPixels();
        keptOnDemand_ = nullptr;
        keptLock_.reset();
    }

    const DrawBMP& render(MetaDraw& symbol) {
        const MetaDraw::BorrowedOptions options(symbol, list_);
        return symbol.owner().getRenderer();
    }

    /// Whether a picture placed within [left, right) by [top, bottom) may touch the renderer's bitmap.
    bool touchesBitmap(double left, double top, double right, double bottom) const {
        return right > 0 && bottom > 0 && left < backend_.getWidth() && top < backend_.getHeight();
    }

    /// The width and height of a symbol's picture at most, at the scale at which it is rendered here, where that is
    /// known before it is rendered: a picture rendered on demand, as of a turned text, is its surface's size and is
    /// rendered afresh at each place. Others are not bounded: a surface may show more than its size (the ground of a
    /// shadow, a sealed message), and one whose replay would be refused gives the picture that it holds.
    std::pair<double, double> pictureSizeOf(uint32_t id) {
        // The renderer kept from the last merge is at hand, and placing it renders nothing.
        if (lastRenderer_ && lastSymbol_ == id) return {kUnbounded, kUnbounded};
        MetaDraw* symbol = list_.objects().findSymbol(id);
        if (!symbol) return {0, 0};
        if (!symbol->owner().isRenderedOnDemand()) return {kUnbounded, kUnbounded};
        forgetLastSymbol();
        const SurfaceLock lock(symbol->owner());
        if (!symbol->mayReplay()) return {kUnbounded, kUnbounded};
        const MetaDraw::BorrowedOptions options(*symbol, list_);
        const double scale = symbol->requestedBitmapScale();
        return {symbol->owner().getWidth() * scale + 1, symbol->owner().getHeight() * scale + 1};
    }

    void playMergeWithScaling() {
        auto [id, x, y, width, height, transparency] = reader_.read<Opcode::kMergeWithScaling>();
        if (scale_.isActive()) {
            // Both edges are scaled, so that tiles stay without gaps.
            const int right = scale_.length(double(x) + width);
            const int bottom = scale_.length(double(y) + height);
            x = scale_.length(x);
            y = scale_.length(y);
            width = satSub(right, x);
            height = satSub(bottom, y);
        }
        // A picture lands within the size at which it is placed, or within its own; one that lands wholly beside the
        // bitmap is not rendered.
        const auto [pictureWidth, pictureHeight] = pictureSizeOf(uint32_t(id));
        const double placedWidth = width < 0 ? pictureWidth : width;
        const double placedHeight = height < 0 ? pictureHeight : height;
        if (!touchesBitmap(x, y, double(x) + placedWidth, double(y) + placedHeight)) return;
        withSymbolRenderer(uint32_t(id),
                           [&](const DrawBMP* symbol) { backend_.merge(symbol, x, y, width, height, transparency); });
    }

    void playMergeWithRotation() {
        const auto [id, x, y, angle] = reader_.read<Opcode::kMergeWithRotation>();
        // Turned about its corner at any angle, a picture lies within its width and height of that corner; one that
        // lands wholly beside the bitmap is not rendered.
        const auto [pictureWidth, pictureHeight] = pictureSizeOf(uint32_t(id));
        const double reach = pictureWidth + pictureHeight + 1;
        if (!touchesBitmap(x - reach, y - reach, x + reach, y + reach)) return;
        withSymbolRenderer(uint32_t(id),
                           [&](const DrawBMP* symbol) { backend_.mergeWithRotation(symbol, x, y, angle); });
    }

    /// A block of pixels at the replay's scale; nothing when that leaves its size as it is.
    std::optional<Bitmap> rescaled(IntArray pixels, int width, int height) const {
        if (width < 1 || height < 1 || int64_t{width} * height > pixels.len) return std::nullopt;
        const int newWidth = std::max(scale_.length(width), 1);
        const int newHeight = std::max(scale_.length(height), 1);
        if (newWidth == width && newHeight == height) return std::nullopt;
        return resizePixels({reinterpret_cast<const Color*>(pixels.data), width, height}, newWidth, newHeight);
    }

    void playMergeBitMap() {
        const auto [id, width, x, y] = reader_.read<Opcode::kMergeBitMap>();
        const auto* pixels = list_.objects().find<BitmapObject>(uint32_t(id));
        if (!pixels || width < 1) return;
        if (const std::optional<Bitmap> scaled = rescaled(*pixels, width, countOf(*pixels) / width)) {
            backend_.drawBitmap(wordsOf(*scaled), scaled->width(), x, y);
        } else {
            backend_.drawBitmap(*pixels, width, x, y);
        }
    }

    void playLoadStream() {
        const auto [id, format, width, height] = reader_.read<Opcode::kLoadStream>();
        const MemBlock image = list_.objects().findStream(uint32_t(id));
        if (!image.empty()) backend_.loadImage(image, format, width, height);
    }

    void playMultiLayerColor() {
        const auto [id, layers] = reader_.read<Opcode::kMultiLayerColor>();
        backend_.multiLayerColor(id, layers);
    }

    void playRectColor() {
        const auto [id, x1, y1, x2, y2, color] = reader_.read<Opcode::kRectColor>();
        backend_.rectColor(id, x1, y1, x2, y2, color);
    }

    void playPattern() {
        const auto [id, x, y, width, height, pixels] = reader_.read<Opcode::kPatternColor>();
        if (const std::optional<Bitmap> scaled = rescaled(pixels, width, height)) {
            backend_.patternColor(id, wordsOf(*scaled), scaled->width(), scaled->height(), x, y);
        } else {
            backend_.patternColor(id, pixels, width, height, x, y);
        }
    }

    void playImagePattern() {
        const auto [id, x, y, name] = reader_.read<Opcode::kPatternColor2>();
        forgetLastSymbol();  // the name may be that of a surface, which is then rendered under its lock
        if (scale_.factor() == 1) {
            backend_.patternColor(id, name.c_str(), x, y);
            return;
        }
        // A sub-area has the options of this list, so it renders the image at the same scale.
        const Ref<DrawArea> tile = list_.owner().createSubDrawArea(1, 1);
        tile->load(name.c_str());
        const DrawBMP& image = tile->getRenderer();
        backend_.patternColor(id, image.getPixels(), image.getWidth(), image.getHeight(), x, y);
    }

    MetaDraw& list_;
    PixelScale scale_;
    uint32_t lastSymbol_ = 0;
    const DrawBMP* lastRenderer_ = nullptr;
    DrawArea* keptOnDemand_ = nullptr;     ///< The surface of `lastRenderer_`, when it is rendered on demand.
    std::optional<SurfaceLock> keptLock_;  ///< That of the surface of `lastRenderer_`.
    TextScratch textScratch_;              ///< where the records of texts that the list keeps compact are made again
};

/// The smallest rectangle around the pixels that are not transparent; inverted when there is none.
ClipRect contentBounds(BitmapView image) {
    ClipRect bounds{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        const Color* row = image.row(y);
        int first = 0;
        int last = image.width - 1;
        while (first <= last && row[first] == kTransparent) ++first;
        if (first > last) continue;
        while (row[last] == kTransparent) --last;
        bounds = {std::min(bounds.left, first), std::min(bounds.top, y), std::max(bounds.right, last), y};
    }
    return bounds;
}

}  // namespace

IntArray wordsOf(const Bitmap& bitmap) {
    return {reinterpret_cast<const int*>(bitmap.all().data()), countOf(bitmap.all())};
}

int replayToBitmap(MetaDraw& list, DrawBMP& renderer, int start, PixelScale scale) {
    return BitmapReplay(list, renderer, start, scale).playAll();
}

CroppedBlock cropToContent(MetaDraw& list, int blockStart, int width, int height) {
    const std::unique_ptr<DrawBMP> renderer = createDrawBMP(&list, nullptr);
    renderer->setSize(width, height, kTransparent);
    CroppedBlock block;
    block.next = BitmapReplay(list, *renderer, 0, PixelScale(1)).playBlock(blockStart);
    renderer->commitSuperPixels();  // the list may have ended inside the block

    const BitmapView canvas{reinterpret_cast<const Color*>(renderer->getPixels().data), renderer->getWidth(),
                            renderer->getHeight()};
    const ClipRect bounds = contentBounds(canvas);
    if (bounds.right < 0) return block;
    block.left = bounds.left;
    block.top = bounds.top;
    Bitmap& pixels = block.pixels.emplace(bounds.right - bounds.left + 1, bounds.bottom - bounds.top + 1);
    for (int y = 0; y < pixels.height(); ++y) {
        std::copy_n(canvas.row(bounds.top + y) + bounds.left, pixels.width(), pixels.row(y));
    }
    return block;
}

}  // namespace qlx

#include "engine/text/markup/ttf_image.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/data_symbol.h"
#include "engine/base/draw_area.h"
#include "engine/base/draw_types.h"
#include "engine/base/limits.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/base/resources.h"
#include "engine/base/shape.h"
#include "engine/base/symbol_codes.h"
#include "engine/text/markup/shown_part.h"
#include "engine/text/markup/symbol_spec.h"

namespace qlx {
namespace {

constexpr std::string_view kShapePrefix = "@@";
constexpr int kDefaultSymbolSize = 7;
constexpr size_t kLongestCachedName = 699;
constexpr int kResizeFilter = 1;

/// A picture stands on the baseline.
TextMetrics pictureMetrics(int width, int height) {
    height = clampCoord(height);
    return {.width = clampCoord(width), .height = height, .ascent = height, .descent = 0, .lineDistance = height};
}

/// Shows a surface, or only takes room when that is null. One found by name it holds with its link from the surface
/// that found it (`DrawArea::holdFound`), whatever that surface comes to show or no more, until the text goes.
class TTFImage final : public TextNode {
public:
    TTFImage(Ref<DrawArea> picture, const BlockAttributes& tag, DrawArea* finder = nullptr)
        : picture_(std::move(picture)), finder_(picture_ ? finder : nullptr) {
        metrics_ = picture_ ? pictureMetrics(picture_->getWidth(), picture_->getHeight())
                            : pictureMetrics(std::max(tag.width, 1), std::max(tag.height, 1));
    }
    ~TTFImage() override {
        if (DrawArea* finder = finder_.get()) DrawArea::letGoOfFound(*finder, *picture_);
    }
    TTFImage(const TTFImage&) = delete;
    TTFImage& operator=(const TTFImage&) = delete;

    bool layout(LayoutLimits) override { return false; }

    void draw(DrawArea& area, int x, int y, Color) const override {
        if (picture_) area.merge(picture_.get(), x, y, kTopLeft, 0);
    }

private:
    Ref<DrawArea> picture_;
    Watch<DrawArea> finder_;
};

/// Shows a shape, which lives only as long as the surface that it is registered with.
class TTFShape final : public TextNode {
public:
    TTFShape(DrawArea& owner, int number) : owner_(&owner), number_(number) {}

    bool layout(LayoutLimits) override {
        if (const Shape* shape = findShape()) metrics_ = pictureMetrics(shape->getWidth(), shape->getHeight());
        return false;
    }

    void draw(DrawArea& area, int x, int y, Color) const override {
        if (Shape* shape = findShape()) shape->paint(&area, x, y);
    }

private:
    Shape* findShape() const { return owner_ ? owner_->getShape(number_) : nullptr; }

    Watch<DrawArea> owner_;
    int number_;
};

/// A built-in symbol larger than `kMostPaintedWhole`, in colours that paint alike wherever they land: at each place
/// only the part that the surface shows is painted, into pixels that are let go once placed, so that its size costs
/// nothing where it is not seen.
class TTFLargeSymbol final : public TextNode {
public:
    TTFLargeSymbol(std::unique_ptr<DataSymbol> symbol, int width, int height)
        : symbol_(std::move(symbol)), width_(width), height_(height) {
        metrics_ = pictureMetrics(width, height);
    }

    bool layout(LayoutLimits) override { return false; }

    void draw(DrawArea& area, int x, int y, Color) const override {
        const ClipRect part = shownPart(TurnedBox(x, y, width_, height_, 0), area.getClipRect(), width_, height_);
        if (part.right < part.left || part.bottom < part.top) return;
        const Ref<DrawArea> shown = area.createSubDrawArea(part.right - part.left + 1, part.bottom - part.top + 1);
        shown->renderOnDemand();
        symbol_->paint(*shown, -part.left, -part.top, width_, height_);
        area.merge(shown.get(), clampCoord(int64_t{x} + part.left), clampCoord(int64_t{y} + part.top), kTopLeft, 0);
    }

private:
    std::unique_ptr<DataSymbol> symbol_;
    int width_;
    int height_;
};

/// The name under which the owner keeps a symbol's picture for all tags that draw the same one: its size, its colours
/// as given and as they stand, and the anti-aliasing that the picture takes from the owner. No picture file is kept
/// under a name that starts with "*".
std::string symbolKey(DrawArea& owner, const BlockAttributes& tag, int width, int height) {
    const auto number = [](int64_t value) { return NumberText::integer(value).str(); };
    const Color edgeColor = tag.effectiveEdgeColor();
    return "*" + tag.imageSpec + ":" + number(width) + "," + number(height) + "," + number(tag.bgColor) + "," +
           number(edgeColor) + "," + number(owner.getARGBColor(tag.bgColor)) + "," +
           number(owner.getARGBColor(edgeColor)) + "," + number(owner.isShapeAntiAliased());
}

/// Whether either colour paints by where it lands, as a gradient or a pattern does, which only the whole symbol,
/// painted from its own corner, shows as a tag gives it.
bool hasDynamicColor(DrawArea& owner, Color fill, Color edge) {
    return owner.isDynamicColor(owner.getARGBColor(fill)) || owner.isDynamicColor(owner.getARGBColor(edge));
}

std::unique_ptr<TextNode> makeSymbol(DrawArea& owner, const SymbolSpec& spec, const BlockAttributes& tag) {
    const auto givenOr = [](int size, int otherwise) { return size != BlockAttributes::kNotGiven ? size : otherwise; };
    // Layout places nothing larger than `kMaxCoord`.
    const int width = std::min(givenOr(tag.width, givenOr(tag.height, kDefaultSymbolSize)), kMaxCoord);
    const int height = std::min(givenOr(tag.height, width), kMaxCoord);
    if (width < 1) return std::make_unique<TTFImage>(nullptr, tag);

    const std::string key = symbolKey(owner, tag, width, height);
    if (DrawArea* cached = owner.findNamedArea(key.c_str())) return std::make_unique<TTFImage>(Ref(cached), tag);
    const Color edgeColor = tag.effectiveEdgeColor();
    auto symbol = std::make_unique<DataSymbol>();
    if (spec.shapeCode == kCustomShape) {
        symbol->setPolygonSize(IntArray(spec.polygon.data(), countOf(spec.polygon)), width, height, tag.bgColor,
                               edgeColor);
    } else {
        symbol->setSymbolSize(spec.shapeCode, width, height, tag.bgColor, edgeColor, 1);
    }
    symbol->prepare(owner);
    symbol->resolveColors(owner, tag.bgColor, edgeColor);
    // Round shapes have grown to an odd size.
    const int shownWidth = symbol->imageWidth();
    const int shownHeight = symbol->imageHeight();
    if (int64_t{shownWidth} * shownHeight > kMostPaintedWhole && !hasDynamicColor(owner, tag.bgColor, edgeColor)) {
        return std::make_unique<TTFLargeSymbol>(std::move(symbol), shownWidth, shownHeight);
    }
    // Only a picture of its own shows a dynamic colour as the tag gives it.
    if (!fitsOwnBitmap(shownWidth, std::max(shownHeight, 1))) return std::make_unique<TTFImage>(nullptr, tag);
    // Rendered where it is placed, and kept only through a run of places, however many different ones a text has.
    Ref<DrawArea> picture(symbol->getImage());
    picture->renderOnDemand();
    owner.addNamedArea(key.c_str(), picture);
    return std::make_unique<TTFImage>(std::move(picture), tag);
}

/// A picture file placed larger than `kMostPaintedWhole`: it keeps its own size and is scaled where it is placed, so
/// that only the part that the surface shows is resampled.
class TTFScaledImage final : public TextNode {
public:
    TTFScaledImage(Ref<DrawArea> image, int width, int height) : image_(std::move(image)) {
        metrics_ = pictureMetrics(width, height);
    }

    bool layout(LayoutLimits) override { return false; }

    void draw(DrawArea& area, int x, int y, Color) const override {
        image_->clone(&area, x, y, kTopLeft, metrics_.width, metrics_.height, kResizeFilter, 1.0);
    }

private:
    Ref<DrawArea> image_;
};

/// The size at which a picture file is placed: a side that is not given keeps the proportions. Its own size when
/// neither is given. Layout places nothing larger than `kMaxCoord`.
std::pair<int, int> placedSize(DrawArea& image, int width, int height) {
    if (width < 1 && height < 1) return std::pair(image.getWidth(), image.getHeight());
    const double ownWidth = image.getWidth();
    const double ownHeight = image.getHeight();
    if (width < 1) width = roundToInt(height * ownWidth / ownHeight);
    if (height < 1) height = roundToInt(width * ownHeight / ownWidth);
    return std::pair(std::min(width, kMaxCoord), std::min(height, kMaxCoord));
}

std::string imageKey(const std::string& spec, int width, int height) {
    return spec + ":" + NumberText::integer(width).str() + "," + NumberText::integer(height).str();
}

/// A picture file as a tag places it: at its own size, resized, or, when the placed size is larger than
/// `kMostPaintedWhole`, kept at its own size and scaled where it lands. Each way keeps the size at which it is placed
/// the same for the surface that it gives, so that a surface kept under the tag's name places as it did the first time.
std::unique_ptr<TextNode> placeImage(Ref<DrawArea> image, const BlockAttributes& tag) {
    const auto [width, height] = placedSize(*image, tag.width, tag.height);
    if (width == image->getWidth() && height == image->getHeight()) {
        return std::make_unique<TTFImage>(std::move(image), tag);
    }
    if (int64_t{width} * height > kMostPaintedWhole) {
        return std::make_unique<TTFScaledImage>(std::move(image), width, height);
    }
    image->resize(width, height, kResizeFilter, 1.0);
    return std::make_unique<TTFImage>(std::move(image), tag);
}

std::unique_ptr<TextNode> makeImage(DrawArea& owner, const BlockAttributes& tag) {
    const std::string& spec = tag.imageSpec;
    const bool alwaysReload = spec.starts_with('*');
    const char* name = spec.c_str() + (alwaysReload ? 1 : 0);
    if (Ref<DrawArea> registered = owner.findImageResource(resourceIdOf(name))) {
        if (!DrawArea::holdFound(owner, *registered)) return std::make_unique<TTFImage>(nullptr, tag);
        return std::make_unique<TTFImage>(std::move(registered), tag, &owner);
    }
    // Under the tag's name the owner keeps the surface that the file gave the first time, as it is placed.
    const bool cached = !alwaysReload && spec.size() <= kLongestCachedName;
    const std::string key = imageKey(spec, tag.width, tag.height);
    if (DrawArea* found = cached ? owner.findNamedArea(key.c_str()) : nullptr) return placeImage(Ref(found), tag);

    Ref<DrawArea> image = owner.createSubDrawArea(1, 1);
    if (!image->load(name)) return std::make_unique<TTFImage>(nullptr, tag);
    if (cached) owner.addNamedArea(key.c_str(), image);
    return placeImage(std::move(image), tag);
}

}  // namespace

std::unique_ptr<TextNode> makeTTFImage(DrawArea& owner, const BlockAttributes& tag) {
    const std::string_view spec = tag.imageSpec;
    if (spec.empty()) return std::make_unique<TTFImage>(nullptr, tag);
    if (!spec.starts_with(kShapePrefix)) {
        const std::optional<SymbolSpec> symbol = parseSymbolSpec(tag.imageSpec);
        return symbol ? makeSymbol(owner, *symbol, tag) : makeImage(owner, tag);
    }

    const int number = parseInt(spec.substr(kShapePrefix.size()));
    if (!owner.getShape(number)) return std::make_unique<TTFImage>(nullptr, tag);
    return std::make_unique<TTFShape>(owner, number);
}

}  // namespace qlx

#include "engine/text/markup/ttf_image.h"

#include <algorithm>

#include "engine/base/data_symbol.h"
#include "engine/base/draw_area.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/base/resources.h"
#include "engine/base/shape.h"
#include "engine/base/symbol_codes.h"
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

/// Shows a surface, or only takes room when that is null.
class TTFImage final : public TextNode {
public:
    TTFImage(Ref<DrawArea> picture, const BlockAttributes& tag) : picture_(std::move(picture)) {
        metrics_ = picture_ ? pictureMetrics(picture_->getWidth(), picture_->getHeight())
                            : pictureMetrics(std::max(tag.width, 1), std::max(tag.height, 1));
    }

    bool layout(LayoutLimits) override { return false; }

    void draw(DrawArea& area, int x, int y, Color) const override {
        if (picture_) area.merge(picture_.get(), x, y, kTopLeft, 0);
    }

private:
    Ref<DrawArea> picture_;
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

Ref<DrawArea> renderSymbol(DrawArea& owner, const SymbolSpec& spec, const BlockAttributes& tag) {
    const auto givenOr = [](int size, int otherwise) { return size != BlockAttributes::kNotGiven ? size : otherwise; };
    const int width = givenOr(tag.width, givenOr(tag.height, kDefaultSymbolSize));
    const int height = givenOr(tag.height, width);
    if (width < 1 || !fitsOwnBitmap(width, std::max(height, 1))) return nullptr;

    const Color edgeColor = tag.effectiveEdgeColor();
    DataSymbol symbol;
    if (spec.shapeCode == kCustomShape) {
        symbol.setPolygonSize(IntArray(spec.polygon.data(), countOf(spec.polygon)), width, height, tag.bgColor,
                              edgeColor);
    } else {
        symbol.setSymbolSize(spec.shapeCode, width, height, tag.bgColor, edgeColor, 1);
    }
    symbol.prepare(owner);
    symbol.resolveColors(owner, tag.bgColor, edgeColor);
    return Ref(symbol.getImage());
}

/// A side that is not given keeps the proportions. False when the result would be too large.
bool fitImage(DrawArea& image, int width, int height) {
    if (width < 1 && height < 1) return true;
    const double ownWidth = image.getWidth();
    const double ownHeight = image.getHeight();
    if (width < 1) width = roundToInt(height * ownWidth / ownHeight);
    if (height < 1) height = roundToInt(width * ownHeight / ownWidth);
    if (width == ownWidth && height == ownHeight) return true;
    if (!fitsOwnBitmap(width, height)) return false;
    image.resize(width, height, kResizeFilter, 1.0);
    return true;
}

Ref<DrawArea> loadImageFile(DrawArea& owner, const char* name, const BlockAttributes& tag) {
    Ref<DrawArea> image = owner.createSubDrawArea(1, 1);
    if (!image->load(name) || !fitImage(*image, tag.width, tag.height)) return nullptr;
    return image;
}

Ref<DrawArea> findImage(DrawArea& owner, const BlockAttributes& tag) {
    const std::string& spec = tag.imageSpec;
    const bool alwaysReload = spec.starts_with('*');
    const char* name = spec.c_str() + (alwaysReload ? 1 : 0);
    if (Ref<DrawArea> registered = owner.findImageResource(resourceIdOf(name))) return registered;
    if (alwaysReload || spec.size() > kLongestCachedName) return loadImageFile(owner, name, tag);

    const std::string key =
        spec + ":" + NumberText::integer(tag.width).str() + "," + NumberText::integer(tag.height).str();
    if (DrawArea* cached = owner.findNamedArea(key.c_str())) return Ref(cached);
    Ref<DrawArea> image = loadImageFile(owner, name, tag);
    if (image) owner.addNamedArea(key.c_str(), image);
    return image;
}

Ref<DrawArea> findPicture(DrawArea& owner, const BlockAttributes& tag) {
    if (tag.imageSpec.empty()) return nullptr;
    const std::optional<SymbolSpec> symbol = parseSymbolSpec(tag.imageSpec);
    return symbol ? renderSymbol(owner, *symbol, tag) : findImage(owner, tag);
}

}  // namespace

std::unique_ptr<TextNode> makeTTFImage(DrawArea& owner, const BlockAttributes& tag) {
    const std::string_view spec = tag.imageSpec;
    if (!spec.starts_with(kShapePrefix)) return std::make_unique<TTFImage>(findPicture(owner, tag), tag);

    const int number = parseInt(spec.substr(kShapePrefix.size()));
    if (!owner.getShape(number)) return std::make_unique<TTFImage>(nullptr, tag);
    return std::make_unique<TTFShape>(owner, number);
}

}  // namespace qlx

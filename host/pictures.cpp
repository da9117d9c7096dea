// `Picture` and `Graphics`. A picture keeps plain pixels, and puts them into the form of a back end for as long as its
// description is locked; so pixels that the plugin writes show only if it unlocks the description.
//
// As the host does, the stand-in counts no locks of a description and guards none: a lock makes the description anew,
// in place of any that is locked, and an unlock writes its pixels back and ends it, whoever else still reads it. So two
// threads that lock one picture at once race on it, and the one that unlocks first frees the pixels that the other
// reads. Where the host has no memory for a description, the lock fails.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

#include "host/heap.h"
#include "host/process_wide.h"
#include "host/system.h"

namespace standin {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr int kDefaultResolution = 72;

enum DescriptionKind : std::uint32_t { kWin32Bitmap = 7, kGdImage = 10, kGdiPlusBitmap = 11, kDirect2D = 14 };

struct Description {
    std::uint32_t kind;
    void* handle;
    std::int32_t width;
    std::int32_t height;
    std::int32_t depth;
    /// No picture of the stand-in has a transparent colour.
    std::uint8_t transparency;
};
static_assert(offsetof(Description, handle) == 8 && offsetof(Description, width) == 16 &&
              offsetof(Description, depth) == 24 && offsetof(Description, transparency) == 28 &&
              sizeof(Description) == 32);

/// Premultiplied pixels: one that is written without its alpha reads as black.
class Direct2DBuffer : public PixelStore {
public:
    explicit Direct2DBuffer(Pixels pixels) : pixels_(std::move(pixels)) {
        for (std::uint32_t& pixel : pixels_) pixel |= kOpaque;
    }

    void* handle() override { return pixels_.data(); }

    void readInto(std::span<std::uint32_t> pixels) noexcept override {
        std::ranges::transform(pixels_.begin(), pixels_.begin() + std::ssize(pixels), pixels.begin(),
                               [](std::uint32_t pixel) { return pixel >= kOpaque ? pixel & ~kOpaque : 0; });
    }

private:
    Pixels pixels_;
};

/// A true-colour image with each row in a block of its own.
class GdImage : public PixelStore {
public:
    GdImage(int width, int height, const Pixels& pixels) {
        for (auto row = pixels.begin(); row != pixels.end(); row += width) {
            rowTable_.push_back(rows_.emplace_back(row, row + width).data());
        }
        put(8, width);
        put(12, height);
        put(7248, 1);
        put(7256, rowTable_.data());
    }

    void* handle() override { return record_; }

    void readInto(std::span<std::uint32_t> pixels) noexcept override {
        auto next = pixels.begin();
        for (const Pixels& row : rows_) next = std::ranges::copy(row, next).out;
    }

private:
    void put(std::size_t offset, auto value) { std::memcpy(record_ + offset, &value, sizeof value); }

    alignas(void*) char record_[7320] = {};
    std::vector<Pixels> rows_;
    std::vector<std::uint32_t*> rowTable_;
};

struct Picture : Payload {
    void assign(PictureData newData) {
        data = std::move(newData);
        data.pixels.resize(static_cast<std::size_t>(data.width) * data.height);
        properties = {{"width", data.width},
                      {"height", data.height},
                      {"horizontalresolution", kDefaultResolution},
                      {"verticalresolution", kDefaultResolution},
                      {"hasalphachannel", data.hasAlphaChannel}};
    }

    PictureData data;
    /// The locked description's pixels; none while it is not locked.
    std::unique_ptr<PixelStore> store;
};

Picture& pictureOf(const Cell* cell) {
    auto* picture = payloadOf<Picture>(cell);
    if (!picture) throw std::logic_error("not a picture");
    return *picture;
}

std::unique_ptr<PixelStore> makeStore(const PictureData& data, std::uint32_t kind) {
    if (data.isVector || !data.representation.isNil() || data.pixels.empty()) return nullptr;
    switch (state().settings.pictureBackEnd) {
        case PictureBackEnd::Direct2D:
            return kind == kDirect2D ? std::make_unique<Direct2DBuffer>(data.pixels) : nullptr;
        case PictureBackEnd::Gd:
            return kind == kGdImage ? std::make_unique<GdImage>(data.width, data.height, data.pixels) : nullptr;
        case PictureBackEnd::Gdi: break;
    }
    if (kind != (data.hasAlphaChannel ? kGdiPlusBitmap : kWin32Bitmap)) return nullptr;
    return data.hasAlphaChannel ? makeGdiPlusBitmap(data.width, data.height, data.pixels)
                                : makeWin32Bitmap(data.width, data.height, data.depth, data.pixels);
}

bool lockDescription(Cell* cell, Description* description, std::uint32_t kind) {
    Picture& picture = pictureOf(cell);
    std::unique_ptr<PixelStore> store;
    try {
        store = makeStore(picture.data, kind);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!store) return false;
    if (!picture.store) ++state().living;
    picture.store = std::move(store);
    *description = {kind, picture.store->handle(), picture.data.width, picture.data.height, picture.data.depth, 0};
    return true;
}

void unlockDescription(Cell* cell) noexcept {
    auto* picture = payloadOf<Picture>(cell);
    if (!picture || !picture->store) return;
    --state().living;
    picture->store->readInto(picture->data.pixels);
    picture->store.reset();
}

Cell* newPicture(std::int64_t width, std::int64_t height, std::int64_t) {
    return handOver(picture(
        {.width = static_cast<int>(width), .height = static_cast<int>(height), .depth = state().settings.bitmapDepth}));
}

void constructWithAlpha(Cell* cell, std::int64_t width, std::int64_t height) {
    pictureOf(cell).assign(
        {.width = static_cast<int>(width), .height = static_cast<int>(height), .hasAlphaChannel = true});
}

std::int64_t pictureType(Cell* cell) {
    const PictureData& data = pictureOf(cell).data;
    return !data.representation.isNil() ? 0 : data.isVector ? 1 : 2;
}

Cell* maskOf(Cell* cell, bool) {
    return handOver(pictureOf(cell).data.mask);
}

Cell* graphicsOf(Cell* cell) {
    auto graphics = std::make_unique<Payload>();
    graphics->properties["picture"] = Value::share(cell);
    return handOver(newObject(builtInClass("Graphics"), std::move(graphics)));
}

/// Draws pictures of the same size only, as the plugin does; a pixel under a mask that is not black is left out.
template <class N>
void drawPicture(Cell* graphics, Cell* image, N x, N y, N width, N height, N sourceX, N sourceY, N sourceWidth,
                 N sourceHeight) {
    PictureData& target = pictureOf(graphics->payload->properties["picture"].cell()).data;
    const PictureData& source = pictureOf(image).data;
    if (x != 0 || y != 0 || sourceX != 0 || sourceY != 0 || width != target.width || height != target.height ||
        sourceWidth != source.width || sourceHeight != source.height || target.pixels.size() != source.pixels.size()) {
        return;
    }
    const Pixels mask = source.mask.isNil() ? Pixels() : pictureData(source.mask).pixels;
    for (std::size_t i = 0; i < source.pixels.size(); ++i) {
        if (i >= mask.size() || mask[i] == 0) target.pixels[i] = source.pixels[i];
    }
}

}  // namespace

const FunctionTable& pictureFunctions() {
    static const FunctionTable& table = processWide<const FunctionTable>(FunctionTable{
        {"newPicture", address(newPicture)},
        {"REALPictureClearCache", address([](Cell*) {})},
        {"REALLockPictureDescription", address(lockDescription)},
        {"unlockPictureDescription", address(unlockDescription)},
        {"PluginPictureGetType", address(pictureType)},
        {"REALGetPictureMask", address(maskOf)},
        {"pluginPictureGraphicsGetter", address(graphicsOf)},
        {"Picture.Constructor(width as integer, height as integer)", address(constructWithAlpha)},
        {"Picture.Mask(create As Boolean = True) As Picture", address(maskOf)},
        {"Picture.Mask(assigns newMask As Picture)",
         address([](Cell* cell, Cell* mask) { pictureOf(cell).data.mask = Value::share(mask); })},
        {"Picture.BestRepresentation(width As Integer, height As Integer, scale As Double) As Picture",
         address([](Cell* cell, std::int64_t, std::int64_t, double) {
             return handOver(pictureOf(cell).data.representation);
         })},
        {"Graphics.DrawPicture(Image as Picture, x as Double, y as Double, w as Double, h as Double, sx as Double = 0, "
         "sy as Double = 0, sw as Double = -10000, sh as Double = -10000)",
         address(drawPicture<double>)},
        {"Graphics.DrawPicture(Image as Picture, x as Integer, y as Integer, w as Integer, h as Integer, "
         "sx as Integer = 0, sy as Integer = 0, sw as Integer = -10000, sh as Integer = -10000)",
         address(drawPicture<std::int64_t>)},
    });
    return table;
}

std::unique_ptr<Payload> newPicturePayload() {
    return std::make_unique<Picture>();
}

Value picture(const PictureData& data) {
    const Value value = newObject(builtInClass("Picture"), newPicturePayload());
    pictureOf(value.cell()).assign(data);
    return value;
}

PictureData pictureData(const Value& picture) {
    return pictureOf(picture.cell()).data;
}

}  // namespace standin

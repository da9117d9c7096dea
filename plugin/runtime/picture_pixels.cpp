#include "plugin/runtime/picture_pixels.h"

#include <algorithm>
#include <utility>

#include "engine/base/limits.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "plugin/runtime/bmp_rows.h"
#include "plugin/runtime/picture_editor.h"
#include "plugin/runtime/trace.h"

namespace qlx::plugin {
namespace {

bool GetPictureReader(PictureEditor& reader, HostObject picture) {
    DebugTrace("neu");
    DebugTrace("PictureReader::GetPictureReader", picture);
    return reader.GetPictureEditor(picture, PictureEditor::Access::Read);
}

/// A mask is black where the picture is opaque; its green channel stands for its grey.
int maskedColor(std::uint32_t color, std::uint32_t maskPixel) {
    const std::uint32_t transparency = maskPixel >> 8 & 0xFF;
    return static_cast<int>(transparency << 24 | (transparency == 0xFF ? 0 : color));
}

/// What reading an open picture needs. Where it cannot be had, the editor is closed before the exception leaves, so
/// that no call of the host is left to a destructor on the way out.
template <class Make>
auto madeWhileOpen(PictureEditor& editor, Make make) {
    try {
        return make();
    } catch (...) {
        editor.clear();
        throw;
    }
}

/// The colours of the picture's pixels, opaque.
std::optional<PictureColors> readColors(HostObject picture) {
    PictureEditor reader;
    if (!GetPictureReader(reader, picture)) return std::nullopt;
    if (reader.width() < 1 || reader.height() < 1) return std::nullopt;
    const std::int64_t size = std::int64_t{reader.width()} * reader.height();
    DebugTrace("size", size);
    auto [result, row] = madeWhileOpen(reader, [&] {
        refuseUnlessPictureFits(reader.width(), reader.height());  // a best representation may be larger
        return std::pair(PictureColors{std::vector<int>(static_cast<std::size_t>(size)), reader.height()},
                         std::vector<std::uint32_t>(static_cast<std::size_t>(reader.width())));
    });
    DebugTrace("ldata", result.colors.data());
    auto color = result.colors.begin();
    for (int y = 0; y < reader.height(); ++y) {
        reader.readRow(y, row);
        color = std::ranges::transform(row, color, [](std::uint32_t pixel) { return static_cast<int>(pixel); }).out;
    }
    reader.clear();
    return result;
}

/// Folds the mask into the colours; false if the mask cannot be read.
bool applyMask(PictureColors& picture, HostObject mask) {
    PictureEditor reader;
    if (!GetPictureReader(reader, mask)) return false;
    const std::size_t width = picture.colors.size() / static_cast<std::size_t>(picture.height);
    std::vector<std::uint32_t> row = madeWhileOpen(reader, [&] { return std::vector<std::uint32_t>(width); });
    auto color = picture.colors.begin();
    for (int y = 0; y < picture.height; ++y) {
        std::ranges::fill(row, 0);
        reader.readRow(y, row);
        for (const std::uint32_t maskPixel : row) {
            *color = maskedColor(static_cast<std::uint32_t>(*color), maskPixel);
            ++color;
        }
    }
    reader.clear();
    return true;
}

}  // namespace

void refuseUnlessPictureFits(std::int64_t width, std::int64_t height) {
    if (width < 1 || height < 1) return;
    // As for a bitmap, a side beyond the farthest coordinate counts as that.
    const std::int64_t pixels = std::min<std::int64_t>(width, kMaxCoord) * std::min<std::int64_t>(height, kMaxCoord);
    refuseAbove<RefusedAllocation>({"A picture", pixels, "pixels", kMaxPicturePixels});
}

ObjectRef PictureFromBMP(MemBlock file) {
    const std::optional<BmpRows> bmp = BmpRows::open(file);
    if (bmp) refuseUnlessPictureFits(bmp->width(), bmp->height());
    PictureEditor writer;
    if (!bmp || !writer.NewPictureWriter({bmp->width(), bmp->height()})) return {};
    std::vector<std::uint32_t> row(bmp->width());
    for (int y = 0; y < bmp->height(); ++y) {
        if (!bmp->decode(y, row)) return {};
        writer.writeRow(y, row);
    }
    return writer.RenderPictureWriter();
}

PictureColors readPicture(HostObject picture) {
    if (!picture) return {};
    const PictureSize size = sizeOf(picture);
    refuseUnlessPictureFits(size.width, size.height);  // before the host makes a description of its pixels
    ObjectRef mask;
    {
        const PictureAccess access(picture);  // no other thread has it without its mask meanwhile
        mask = MyREALGetPictureMask(picture);
    }
    DebugTrace("mask", mask.get());
    std::optional<PictureColors> colors = readColors(picture);
    if (!colors || (mask && !applyMask(*colors, mask.get()))) return {};
    return std::move(*colors);
}

}  // namespace qlx::plugin

#include "plugin/runtime/picture_pixels.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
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

/// What reading open pictures needs. Where it cannot be had, the editors are closed before the exception leaves, so
/// that no call of the host is left to a destructor on the way out.
template <class Make>
auto madeWhileOpen(PictureEditor& reader, PictureEditor& maskReader, Make make) {
    try {
        return make();
    } catch (...) {
        maskReader.clear();
        reader.clear();
        throw;
    }
}

/// The picture's colours, with the mask's folded in where it has one, read by the readers open on both.
std::optional<PictureColors> readColors(PictureEditor& reader, PictureEditor& maskReader, bool masked) {
    if (reader.width() < 1 || reader.height() < 1) return std::nullopt;
    const std::int64_t size = std::int64_t{reader.width()} * reader.height();
    DebugTrace("size", size);
    auto [result, row, maskRow] = madeWhileOpen(reader, maskReader, [&] {
        refuseUnlessPictureFits(reader.width(), reader.height());  // a best representation may be larger
        const auto width = static_cast<std::size_t>(reader.width());
        return std::tuple(PictureColors{std::vector<int>(static_cast<std::size_t>(size)), reader.height()},
                          std::vector<std::uint32_t>(width), std::vector<std::uint32_t>(masked ? width : 0));
    });
    DebugTrace("ldata", result.colors.data());
    auto color = result.colors.begin();
    for (int y = 0; y < reader.height(); ++y) {
        reader.readRow(y, row);
        if (!masked) {
            color = std::ranges::transform(row, color, [](std::uint32_t pixel) { return static_cast<int>(pixel); }).out;
            continue;
        }
        std::ranges::fill(maskRow, 0);
        maskReader.readRow(y, maskRow);
        color = std::ranges::transform(row, maskRow, color, maskedColor).out;
    }
    return result;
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
    // Both are reached while both are read; taken in one order, so that no two threads wait for each other.
    // The list form gives values: the two-argument one would give a reference to the temporary `mask.get()`.
    const auto [first, second] = std::minmax({picture, mask.get()}, std::less<>());
    const PictureAccess firstAccess(first);
    const PictureAccess secondAccess(second);
    PictureEditor reader;
    PictureEditor maskReader;
    const bool opened = madeWhileOpen(reader, maskReader, [&] {
        return GetPictureReader(reader, picture) && (!mask || GetPictureReader(maskReader, mask.get()));
    });
    std::optional<PictureColors> colors;
    if (opened) colors = readColors(reader, maskReader, bool(mask));
    maskReader.clear();
    reader.clear();
    return colors ? std::move(*colors) : PictureColors{};
}

}  // namespace qlx::plugin

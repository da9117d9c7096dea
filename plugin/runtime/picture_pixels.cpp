#include "plugin/runtime/picture_pixels.h"

#include <limits>
#include <stdexcept>

#include "engine/base/refusal.h"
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

}  // namespace

ObjectRef PictureFromBMP(MemBlock file) {
    const std::optional<BmpRows> bmp = BmpRows::open(file);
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
    const ObjectRef mask = MyREALGetPictureMask(picture);
    DebugTrace("mask", mask.get());
    PictureEditor reader;
    PictureEditor maskReader;
    if (!GetPictureReader(reader, picture) || (mask && !GetPictureReader(maskReader, mask.get()))) return {};
    if (reader.width() < 1 || reader.height() < 1) return {};

    const std::int64_t size = std::int64_t{reader.width()} * reader.height();
    DebugTrace("size", size);
    qlx::refuseAbove<std::length_error>({"A picture", size, "pixels", std::numeric_limits<int>::max()});
    PictureColors result{std::vector<int>(size), reader.height()};
    DebugTrace("ldata", result.colors.data());

    std::vector<std::uint32_t> row(reader.width());
    std::vector<std::uint32_t> maskRow;
    auto color = result.colors.begin();
    for (int y = 0; y < reader.height(); ++y) {
        reader.readRow(y, row);
        maskRow.assign(row.size(), 0);
        maskReader.readRow(y, maskRow);
        for (std::size_t x = 0; x < row.size(); ++x) *color++ = maskedColor(row[x], maskRow[x]);
    }
    return result;
}

}  // namespace qlx::plugin

/*
 * Checks the headers of a BMP file once and then decodes its rows on demand. `open` reads the
 * header fields in file order, turns away what the decoders cannot handle and keeps views of the
 * rows and the palette, not copies. `decode` finds the stored row and goes through the palette,
 * the colour masks or plain bytes, depending on what `open` found.
 */
#include "plugin/runtime/bmp_rows.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace qlx::plugin {
namespace {

// The two letters in file order, hence the big-endian read; the other fields are little-endian.
constexpr std::uint16_t kSignature = 'B' << 8 | 'M';
constexpr std::size_t kFileHeaderSize = 14;
// The file header of 14 bytes plus an info header of 40.
constexpr std::size_t kMasksOffset = 54;
constexpr std::size_t kPaletteEntrySize = 4;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

/// Blue, green and red bytes, as 0xRRGGBB.
std::uint32_t readColor(ByteReader& in) {
    return in.littleEndian(3);
}

}  // namespace

std::optional<BmpRows> BmpRows::open(MemBlock file) {
    ByteReader in(file);
    // A file may be longer than the size it states, but not shorter.
    if (in.u16be() != kSignature || in.u32le() > file.size()) return std::nullopt;
    const std::uint32_t rowsOffset = in.skip(4).u32le();
    const std::uint64_t paletteOffset = kFileHeaderSize + in.u32le();
    BmpRows bmp;
    bmp.width_ = in.i32le();
    const std::int32_t height = in.i32le();
    const std::uint16_t planes = in.u16le();
    bmp.bitsPerPixel_ = in.u16le();
    const std::uint32_t compression = in.u32le();
    // The smallest `int32` has no positive counterpart, so it must go before the height is negated
    // below. `readMasks` needs `bitsPerPixel_` to be set.
    if (!in.ok() || planes != 1 || bmp.width_ < 0 || height == std::numeric_limits<std::int32_t>::min() ||
        !bmp.readMasks(in, compression)) {
        return std::nullopt;
    }

    bmp.bottomUp_ = height > 0;
    bmp.height_ = bmp.bottomUp_ ? height : -height;
    // Rows are padded to whole groups of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 * 4 = 16 bytes. The 64-bit factor keeps the product from overflowing `int`.
    bmp.stride_ = (std::uint64_t{1} * bmp.bitsPerPixel_ * bmp.width_ + 31) / 32 * 4;
    bmp.rows_ = in.seek(rowsOffset).take(bmp.stride_ * bmp.height_);
    // The palette view runs to the end of the file, as no entry count is read. The minimum stops
    // the length from wrapping when the offset lies beyond the end.
    if (bmp.bitsPerPixel_ <= 8)
        bmp.palette_ = in.seek(paletteOffset).take(in.size() - std::min(paletteOffset, std::uint64_t{in.size()}));
    if (!in.ok()) return std::nullopt;
    return bmp;
}

/// Also decides whether the depth and the compression go together.
bool BmpRows::readMasks(ByteReader header, std::uint32_t compression) {
    if (compression == kUncompressed) {
        if (bitsPerPixel_ == 16) masks_ = {0x7C00, 0x03E0, 0x001F};
        return std::ranges::count(std::array{1, 4, 8, 16, 24, 32}, bitsPerPixel_) > 0;
    }
    if (compression != kBitFields || (bitsPerPixel_ != 16 && bitsPerPixel_ != 32)) return false;
    // `header` is a copy, so this seek leaves the caller's reader where it was.
    header.seek(kMasksOffset);
    masks_ = {header.u32le(), header.u32le(), header.u32le()};
    // A zero mask would make `decodeMasked` shift a 32-bit value by 32, which is undefined.
    return std::ranges::count(*masks_, 0u) == 0;
}

bool BmpRows::decode(int y, std::span<std::uint32_t> colors) const {
    // In a bottom-up file of 10 rows, row 0 from the top is stored row 9.
    const Bytes row = rows_.subspan(stride_ * (bottomUp_ ? height_ - 1 - y : y), stride_);
    if (bitsPerPixel_ <= 8) return decodeIndexed(row, colors);
    if (masks_) {
        decodeMasked(row, colors);
    } else {
        ByteReader in(row);
        // Only 24 and 32 bits get here, as 16 bits always have masks: 0 or 1 byte to skip.
        const std::size_t padding = bitsPerPixel_ / 8 - 3;
        for (std::uint32_t& color : colors) {
            color = readColor(in);
            in.skip(padding);
        }
    }
    return true;
}

bool BmpRows::decodeIndexed(Bytes row, std::span<std::uint32_t> colors) const {
    const std::size_t bits = bitsPerPixel_;
    ByteReader in(row);
    ByteReader palette(palette_);
    std::uint8_t byte = 0;  // the depths divide 8, so a pixel never spans two bytes
    for (std::size_t x = 0; x < colors.size(); ++x) {
        const std::size_t firstBit = x * bits;
        if (firstBit % 8 == 0) byte = in.u8();
        // The leftmost pixel sits in the highest bits. With 4 bits, x = 2 starts a new byte and
        // shifts by 4, x = 3 shifts by 0.
        const std::size_t index = byte >> (8 - bits - firstBit % 8) & ((1u << bits) - 1);
        if (index >= palette_.size() / kPaletteEntrySize) return false;
        colors[x] = readColor(palette.seek(index * kPaletteEntrySize));
    }
    return true;
}

void BmpRows::decodeMasked(Bytes row, std::span<std::uint32_t> colors) const {
    ByteReader in(row);
    for (std::uint32_t& color : colors) {
        const std::uint32_t pixel = in.littleEndian(bitsPerPixel_ / 8);
        color = 0;
        for (const std::uint32_t mask : *masks_) {
            // For mask 0x7C00 the shift is 10, so a full red channel becomes 31, then 31 << 3 =
            // 248 below.
            std::uint32_t channel = (pixel & mask) >> std::countr_zero(mask);
            // The short channels of a 16-bit pixel move to the top of their byte.
            if (bitsPerPixel_ == 16) channel <<= std::max(8 - std::popcount(mask), 0);
            color = color << 8 | (channel & 0xFF);
        }
    }
}

}  // namespace qlx::plugin

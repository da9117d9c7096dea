/*
 * Decodes uncompressed, bottom-up BMP files of 1 to 32 bits a pixel. `decodeBMP` reads a
 * `BmpHeader`, refuses what it does not support, reads the palette and cuts out the pixel data as
 * one slice. Only then does it make the image and hand each row of `stride()` bytes to
 * `unpackIndexes` or `unpackColors`, by depth. The unpacking helpers rely on these checks and
 * report no failure of their own.
 */
#include "engine/base/byte_reader.h"
#include "engine/raster/codecs/image_bytes.h"
#include "engine/raster/codecs/image_readers.h"
#include "engine/raster/pixel.h"

namespace qlx {
namespace {

using namespace raster;

constexpr std::uint64_t kFileHeaderSize = 14;

struct BmpHeader {
    explicit BmpHeader(ByteReader& input)
        : pixelOffset(input.seek(10).u32le()),
          infoSize(input.u32le()),
          width(input.i32le()),
          height(input.i32le()),
          bits(input.seek(28).u16le()),
          compression(input.u32le()),
          colorsUsed(input.seek(46).u32le()) {}

    // A negative height, which marks a top-down file, fails the size check. Once this passes both
    // sides are positive, as `stride()` needs for its cast.
    bool isSupported() const {
        // The rule of the files that we read: a side of more pixels is taken for a lie.
        constexpr int kMaxBmpSide = 1'000'000;
        const bool knownDepth =
            bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
        return knownDepth && compression == 0 && width <= kMaxBmpSide && height <= kMaxBmpSide &&
               isAcceptableImageSize(width, height);
    }

    bool isIndexed() const { return bits <= 8; }
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits take 120 bits, hence 16 bytes.
    std::uint64_t stride() const { return (static_cast<std::uint64_t>(bits) * width + 31) / 32 * 4; }

    // The constructor reads the input in the order of these declarations, so moving a field can
    // change which bytes it gets.
    std::uint32_t pixelOffset;
    std::uint32_t infoSize;
    int width;
    int height;
    int bits;
    std::uint32_t compression;
    std::uint32_t colorsUsed;
};

/// An entry for every index of the depth; those that the file lacks are black.
std::vector<Color> readPalette(ByteReader& input, const BmpHeader& header) {
    if (!header.isIndexed()) return {};
    std::vector<Color> palette(size_t{1} << header.bits);
    // Zero stands for a full palette, and a count above the depth's is cut: 300 at 8 bits reads
    // 256 entries.
    const size_t count = header.colorsUsed == 0 ? palette.size() : std::min<size_t>(header.colorsUsed, palette.size());
    input.seek(kFileHeaderSize + header.infoSize);
    for (Color& color : std::span(palette).first(count)) color = input.u32le() & kRgbMask;
    return palette;
}

void unpackIndexes(Bytes bytes, int bits, const std::vector<Color>& palette, std::span<Color> row) {
    ByteReader input(bytes);
    std::uint8_t byte = 0;  // the depths divide 8, so an index never spans two bytes
    size_t bit = 0;
    for (Color& pixel : row) {
        if (bit % 8 == 0) byte = input.u8();
        // The leftmost pixel sits in the highest bits: at 4 bits, 0xA3 is shifted by 4 for index
        // 10, then by 0 and masked for index 3.
        pixel = palette[byte >> (8 - bits - bit % 8) & (palette.size() - 1)];
        bit += bits;
    }
}

// Repeats a channel's top bits below it, so that 31 becomes 255 and not 248. Bit 15 is ignored.
Color fromFiveBitChannels(std::uint32_t word) {
    const auto widen = [word](int shift) {
        const auto channel = static_cast<int>(word >> shift & 0x1F);
        return channel << 3 | channel >> 2;
    };
    return packColor(0, widen(10), widen(5), widen(0));
}

void unpackColors(Bytes bytes, int bits, bool useAlpha, std::span<Color> row) {
    ByteReader input(bytes);
    for (Color& pixel : row) {
        const std::uint32_t word = input.littleEndian(bits / 8);
        if (bits == 16) {
            pixel = fromFiveBitChannels(word);
        } else {
            // The file counts opacity and a `Color` transparency, hence the XOR. `storable` keeps
            // an arbitrary word from being taken for a super-pixel marker.
            pixel = bits == 32 && useAlpha ? storable(word ^ kTransparent) : word & kRgbMask;
        }
    }
}

}  // namespace

std::optional<Bitmap> decodeBMP(MemBlock bytes, bool useAlpha) {
    ByteReader input(bytes);
    const BmpHeader header(input);
    if (!input.ok() || !header.isSupported()) return std::nullopt;
    const std::vector<Color> palette = readPalette(input, header);
    // Checked before the image is made, so a short file that states a huge size does not cost its
    // memory.
    ByteReader rows = input.slice(header.pixelOffset, header.stride() * header.height);
    if (!input.ok() || !rows.ok()) return std::nullopt;

    Bitmap image(header.width, header.height);
    for (int y = image.height() - 1; y >= 0; --y) {
        const std::span row(image.row(y), image.width());
        if (header.isIndexed()) {
            unpackIndexes(rows.take(header.stride()), header.bits, palette, row);
        } else {
            unpackColors(rows.take(header.stride()), header.bits, useAlpha, row);
        }
    }
    return image;
}

}  // namespace qlx

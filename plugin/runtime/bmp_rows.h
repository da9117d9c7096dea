#pragma once

#include <array>
#include <optional>

#include "engine/base/byte_reader.h"

namespace qlx::plugin {

/// The rows of an uncompressed BMP file of 1 to 32 bits a pixel, decoded one at a time.
class BmpRows {
public:
    /// Nothing for any other file, and for one whose rows are not all there. The caller keeps the bytes.
    static std::optional<BmpRows> open(MemBlock file);

    int width() const { return width_; }
    int height() const { return height_; }

    /// Row `y` from the top as `width()` 0xRRGGBB values. False if it names a palette entry that the file lacks.
    bool decode(int y, std::span<std::uint32_t> colors) const;

private:
    bool readMasks(ByteReader header, std::uint32_t compression);
    bool decodeIndexed(Bytes row, std::span<std::uint32_t> colors) const;
    void decodeMasked(Bytes row, std::span<std::uint32_t> colors) const;

    int width_ = 0;
    int height_ = 0;
    bool bottomUp_ = false;
    int bitsPerPixel_ = 0;
    std::size_t stride_ = 0;
    Bytes rows_;
    Bytes palette_;
    /// Red, green and blue; none where each is a whole byte in the usual place.
    std::optional<std::array<std::uint32_t, 3>> masks_;
};

}  // namespace qlx::plugin

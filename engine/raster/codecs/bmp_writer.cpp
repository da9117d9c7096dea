/*
 * Encodes a picture as a BMP of 8, 24 or 32 bits. `formOf` first settles the form from the
 * settings and the alpha option, and `writeBMP` then tries a palette or picks a function that
 * turns a pixel into the file's word. In each case `writeFile` lays out the headers and asks its
 * `packRow` callback for the rows, from the bottom one up. The headers are computed from the depth
 * and the palette alone, so a callback must fill exactly the bytes that the depth implies.
 */
#include "engine/base/stream.h"
#include "engine/raster/codecs/image_bytes.h"
#include "engine/raster/codecs/image_writers.h"
#include "engine/raster/pixel.h"
#include "engine/raster/quantize.h"

namespace qlx {
namespace {

using namespace raster;

enum class BmpForm { kIndexedIfPossible, kRgb, kAlpha, kPremultiplied };

BmpForm formOf(const OutputSettings& settings, std::optional<double> alphaOption) {
    const int mode = settings.paletteMode;
    const BmpForm opaque = mode == OutputSettings::kNoPalette ? BmpForm::kRgb : BmpForm::kIndexedIfPossible;
    // The option, when given, outranks the transparency settings: 3 over an opaque background
    // gives `opaque`, while 4 gives premultiplied colours over any background.
    if (alphaOption) {
        const double option = *alphaOption;
        if (!(option == 2 || option == 4 || (option > 0 && settings.bgNotOpaque))) return opaque;
        return option >= 3 ? BmpForm::kPremultiplied : BmpForm::kAlpha;
    }
    // These two modes never use a palette, even for a picture without alpha.
    if (mode == OutputSettings::kTrueColorLevel || mode == OutputSettings::kTrueColorLevel + 1) {
        return settings.needsAlpha() ? BmpForm::kPremultiplied : BmpForm::kRgb;
    }
    const bool hasAlpha = settings.transparentColor == OutputSettings::kAlphaChannel ||
                          (settings.transparentColor == OutputSettings::kAlphaIfNeeded && settings.bgNotOpaque);
    return hasAlpha ? BmpForm::kPremultiplied : opaque;
}

/// `packRow(y, bytes)` stores the pixels of a row.
template <class PackRow>
void writeFile(ostream& out, BitmapView image, int bits, std::span<const Color> palette, PackRow packRow) {
    constexpr std::uint32_t kFileHeaderSize = 14;
    constexpr std::uint32_t kInfoHeaderSize = 40;
    static constexpr std::array<Color, 4> kChannelMasks{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    const std::span<const Color> masks = std::span(kChannelMasks).first(bits == 32 ? kChannelMasks.size() : 0);

    // The buffer starts as zeros and serves every row. Callbacks leave the padding alone, so it
    // stays zero: 5 pixels of 24 bits fill 15 of 16 bytes.
    std::vector<std::uint8_t> row((static_cast<size_t>(image.width) * bits + 31) / 32 * 4);
    const auto pixelBytes = static_cast<std::uint32_t>(row.size() * image.height);
    // The channel masks count as part of the info header, which has 40 bytes without them and 56
    // with them. Pixels thus start at 70 in a 32-bit file, and at 1078 in one with 256 palette
    // entries.
    const auto infoSize = static_cast<std::uint32_t>(kInfoHeaderSize + masks.size_bytes());
    const auto pixelOffset = static_cast<std::uint32_t>(kFileHeaderSize + infoSize + palette.size_bytes());
    const auto colorCount = static_cast<std::uint32_t>(palette.size());
    const auto putWords = [&](std::span<const std::uint32_t> words) {
        for (const std::uint32_t word : words) putLittleEndian(out, word, 4);
    };

    out.reserve(pixelOffset + pixelBytes);
    out << "BM";
    // File size, a reserved word and the pixel offset end the file header; the info header starts
    // with its own size. The positive height announces bottom-up rows.
    putWords(std::array{pixelOffset + pixelBytes, 0U, pixelOffset, infoSize, static_cast<std::uint32_t>(image.width),
                        static_cast<std::uint32_t>(image.height)});
    putLittleEndian(out, 1, 2);  // planes
    putLittleEndian(out, bits, 2);
    putWords(std::array{0U, pixelBytes, 0U, 0U, colorCount, colorCount});  // uncompressed, and of no resolution
    putWords(masks);
    putWords(palette);
    for (int y = image.height - 1; y >= 0; --y) {
        packRow(y, row.data());
        out.write(row.data(), row.size());
    }
}

/// Writes the low `kBytes` bytes of the word that `wordOf` makes of each pixel.
template <int kBytes, class WordOf>
void writeTrueColor(ostream& out, BitmapView image, WordOf wordOf) {
    writeFile(out, image, 8 * kBytes, {}, [&](int y, std::uint8_t* bytes) {
        for (const Color pixel : std::span(image.row(y), image.width)) {
            const std::uint32_t word = wordOf(pixel);
            for (int i = 0; i < kBytes; ++i) *bytes++ = static_cast<std::uint8_t>(word >> 8 * i);
        }
    });
}

std::uint32_t premultipliedWord(Color pixel) {
    const int weight = weightOf(opacityOf(pixel));
    // Mixing with black scales the channels by the opacity. The result is a word for the file and
    // not a `Color`: its top byte takes the opacity, where a `Color` has its transparency.
    return withTransparency(weighColors<2>({0, pixel}, {256 - weight, weight}, 0), opacityOf(pixel));
}

}  // namespace

bool writeBMP(ostream& out, BitmapView image, const OutputSettings& settings, std::optional<double> alphaOption) {
    const BmpForm form = formOf(settings, alphaOption);
    const bool force = settings.paletteMode == OutputSettings::kForcePalette;
    // Without force there may be no palette for the picture. The form then still says indexed, and
    // the last branch below writes 24 bits.
    const auto indexed = form == BmpForm::kIndexedIfPossible ? quantizeColors(image, settings, force) : std::nullopt;
    if (indexed) {
        writeFile(out, image, 8, std::span(indexed->palette).first(indexed->colorCount),
                  [&](int y, std::uint8_t* bytes) { std::copy_n(indexed->row(y), image.width, bytes); });
    } else if (form == BmpForm::kPremultiplied) {
        writeTrueColor<4>(out, image, premultipliedWord);
    } else if (form == BmpForm::kAlpha) {
        writeTrueColor<4>(out, image, [](Color pixel) { return pixel ^ kTransparent; });
    } else {
        // Only three bytes are written, so the transparency in the top byte drops out without a
        // mask.
        writeTrueColor<3>(out, image, [](Color pixel) { return pixel; });
    }
    return !out.failed();
}

}  // namespace qlx

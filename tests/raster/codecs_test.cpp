/*
 * Tests the colour quantizer, the image writers and the image readers against exact pixels and
 * bytes. Small helpers build bitmaps, encode them into memory and decode them again, so a test can
 * run a round trip, inspect the encoded bytes, or damage them before reading. Other reader tests
 * start from hand-assembled GIF and BMP bytes. Pixels are 32-bit values whose top byte is
 * transparency: 0 is opaque, the reverse of the alpha stored in files. The pixel limit is a
 * setting shared with the decoders, so the test that lowers it must also reset it.
 */
#include <numeric>
#include <random>

#include "engine/base/byte_reader.h"
#include "engine/base/image_format.h"
#include "engine/base/settings.h"
#include "engine/base/stream.h"
#include "engine/raster/codecs/image_readers.h"
#include "engine/raster/codecs/image_writers.h"
#include "engine/raster/quantize.h"
#include "tests/raster/renderer.h"

namespace qlx::test {
namespace {

using namespace std::string_literals;
using Settings = OutputSettings;

// The height comes from an integer division, so the pixel count must be a multiple of width; a
// partial last row would be dropped.
Bitmap bitmapOf(int width, const Colors& pixels) {
    return Bitmap(BitmapView{pixels.data(), width, static_cast<int>(pixels.size()) / width});
}

// The fixed seed gives the same pixels on each run, and the mask clears the transparency byte so
// that all of them are opaque.
Bitmap noise(int width, int height) {
    std::mt19937 random(6);
    Bitmap bitmap(width, height);
    for (Color& pixel : bitmap.all()) pixel = random() & kWhite;
    return bitmap;
}

bool write(ostream& out, int format, const Bitmap& image, const Settings& settings = {}) {
    switch (format) {
        case kPNG: return writePNG(out, image.view(), settings);
        case kGIF: return writeGIF(out, image.view(), settings);
        case kJPG: return writeJPG(out, image.view(), settings, -1);
        case kWMP: return writeWBMP(out, image.view(), settings);
        default: return writeBMP(out, image.view(), settings, std::nullopt);
    }
}

// A failed write is recorded with EXPECT_TRUE, since ASSERT_TRUE cannot be used in a function that
// returns a value; the caller still gets whatever bytes were written.
std::string encoded(int format, const Bitmap& image, const Settings& settings = {}) {
    ostrstream out;
    EXPECT_TRUE(write(out, format, image, settings));
    return out.str();
}

// A refused file yields an empty list, which is why tests compare with Colors() to check for
// refusal. The image's shape is lost: 5 by 4 and 4 by 5 both give 20 pixels.
Colors decoded(int format, const std::string& bytes) {
    const std::optional<Bitmap> image = readImage(bytes, format);
    return image ? Colors(image->all().begin(), image->all().end()) : Colors();
}

TEST(Quantizer, KeepsUpTo256ColorsExactly) {
    Colors pixels(257);
    // Filling backwards makes 257 distinct colours, from 1256 at the front down to 1000 at the
    // back, one more than a palette holds.
    std::iota(pixels.rbegin(), pixels.rend(), 1000);
    EXPECT_FALSE(raster::quantizeColors({pixels.data(), 257, 1}, {}, false));

    // The last pixel now repeats the fourth apart from its transparency, which leaves 256 colours.
    // It has to share index 3, and the palette has to keep the order of first appearance even
    // though dithering is requested.
    pixels.back() = 0x80000000 | pixels[3];
    const auto indexed = raster::quantizeColors({pixels.data(), 257, 1}, {.ditherMethod = 2}, false);
    ASSERT_TRUE(indexed);
    EXPECT_TRUE(std::equal(indexed->palette.begin(), indexed->palette.end(), pixels.begin()));
    EXPECT_EQ(indexed->indexes.back(), 3);
}

TEST(Quantizer, ReservesIndexZeroForTheKey) {
    Bitmap image = noise(40, 40);
    image.at(7, 0) = kGreen;
    for (const int method : {Settings::kQuantize, Settings::kOrderedDither, Settings::kErrorDiffusion}) {
        const auto indexed =
            raster::quantizeColors(image.view(), {.transparentColor = kGreen, .ditherMethod = method}, false);
        ASSERT_TRUE(indexed);
        EXPECT_EQ(indexed->palette[0], kGreen);
        EXPECT_EQ(indexed->indexes[7], 0);
        // The key occurs at one pixel only, so a second zero would mean that an ordinary colour
        // had been mapped or dithered to the key's entry.
        EXPECT_EQ(std::ranges::count(indexed->indexes, 0), 1);
    }
}

TEST(Quantizer, MergesTheDeepestAndLeastUsedBranch) {
    // 10 and 11 differ only in their lowest bit, as do 100 and 101, so both pairs branch equally
    // deep. The second pair covers 3 pixels against 5 and is merged first: (100 + 101 + 101) / 3
    // rounds to 101.
    const auto renderer = makeRenderer(10, {10, 11, 10, 11, 10, 100, 101, 101, 200, 200});
    EXPECT_EQ(renderer->reduceColors(4, false), 4);
    EXPECT_EQ(pixelsOf(*renderer), (Colors{10, 11, 10, 11, 10, 101, 101, 101, 200, 200}));

    // No colour repeats here, so the root is not queued. 0 and 64 merge into 32, and reduction
    // then stops at two colours although one was asked for.
    const auto unqueued = makeRenderer(3, {0, 64, kRed});
    EXPECT_EQ(unqueued->reduceColors(1, false), 2);
    EXPECT_EQ(pixelsOf(*unqueued), (Colors{32, 32, kRed}));

    // The root is queued once a colour comes by again; with no deeper node queued it is the one reduced.
    const auto atRoot = makeRenderer(4, {0, kWhite, kWhite, 0x404040});
    EXPECT_EQ(atRoot->reduceColors(2, false), 1);
    // The mean is weighted by pixels: (0 + 255 + 255 + 64) / 4 = 143.5, rounded up to 144, or
    // 0x90.
    EXPECT_EQ(pixelsOf(*atRoot), (Colors{0x909090, 0x909090, 0x909090, 0x909090}));

    const auto grey = makeRenderer(1, 1, 0x80FF0000);
    EXPECT_EQ(grey->reduceColors(1000, true), 1);
    // Grey is the plain mean of the channels, 255 / 3 = 85 = 0x55, and the transparency is
    // dropped.
    EXPECT_EQ(grey->getPixel(0, 0), 0x555555U);
}

TEST(Quantizer, SumsDoNotOverflow) {
    raster::OctreeQuantizer octree(2);
    // Each channel sums to 25.5 billion, which does not fit in 32 bits.
    octree.addColor(kWhite, 100'000'000);
    raster::Palette palette{};
    EXPECT_EQ(octree.buildPalette(palette, 0), 1);
    EXPECT_EQ(palette[0], kWhite);
}

// Codes are packed from the lowest bit up: 4 + (0 << 3) + (5 << 6) = 0x144, stored as 44 01. The
// image flags stay 0 although interlacing is requested.
TEST(Writers, GifOfOnePixel) {
    // The codes clear, 0 and end, of three bits each.
    EXPECT_EQ(encoded(kGIF, bitmapOf(1, {0x010203}), {.interlace = true}),
              "GIF87a\1\0\1\0\x80\0\0\1\2\3\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"s);
    // GIF stores dimensions in 16 bits, so 65535 is the widest image it can describe.
    ostrstream out;
    EXPECT_FALSE(write(out, kGIF, Bitmap(65536, 1)));
}

TEST(Writers, WbmpDithers) {
    const Bitmap grey(4, 2, 0x808080);
    // Each row takes one byte, leftmost pixel in the highest bit, with 1 for white. The s suffix
    // keeps the zero bytes; a plain literal would be compared only up to the first one.
    EXPECT_EQ(encoded(kWMP, grey), "\0\0\4\2\xF0\xF0"s);
    EXPECT_EQ(encoded(kWMP, grey, {.ditherMethod = Settings::kOrderedDither}), "\0\0\4\2\xA0\x50"s);
    EXPECT_EQ(encoded(kWMP, Bitmap(4, 1, 0x404040), {.ditherMethod = Settings::kErrorDiffusion}), "\0\0\4\1\0"s);
    // The first pixel turns black and passes its error on, lifting the second over the threshold;
    // the second's negative error then holds the last two at black, giving 0100.
    EXPECT_EQ(encoded(kWMP, Bitmap(4, 1, 0x606060), {.ditherMethod = Settings::kErrorDiffusion}), "\0\0\4\1\x40"s);
}

TEST(Writers, PngFormFollowsTheSettings) {
    struct Case {
        Settings settings;
        int depth;
        int colorType;
    };
    const Case cases[] = {{{}, 2, 3},
                          {{.paletteMode = Settings::kNoPalette}, 8, 2},
                          {{.paletteMode = 0x85}, 8, 2},
                          {{.bgNotOpaque = true}, 8, 6},
                          {{.transparentColor = Settings::kAlphaChannel}, 8, 6},
                          {{.bgNotOpaque = true, .paletteMode = Settings::kForcePalette}, 2, 3}};
    for (const Case& test : cases) {
        const std::string png = encoded(kPNG, bitmapOf(3, {kRed, kGreen, kBlue}), test.settings);
        // Offsets 24 and 25 hold the bit depth and colour type: they follow the 8-byte signature,
        // the chunk's length and name, and two 4-byte dimensions. Three colours need 2 bits each.
        // The streamed value is the index of the failing case.
        EXPECT_EQ((Ints{png[24], png[25]}), (Ints{test.depth, test.colorType})) << &test - cases;
    }
}

TEST(Writers, BmpFormFollowsTheSettings) {
    struct Case {
        Settings settings;
        std::optional<double> alpha;
        size_t size;
        std::uint32_t lastWord;
    };
    // 62 bytes are 54 of headers, one 4-byte palette entry and one padded row; 58 drops the
    // palette. 74 has 70 bytes ahead of a 32-bit pixel. Transparency 0x80 becomes alpha 0x7F, and
    // where colour is premultiplied, 200 * 127 / 255 gives 99, or 0x63.
    const Case cases[] = {{{}, {}, 62, 0},
                          {{.paletteMode = Settings::kNoPalette}, {}, 58, 0xC80000},
                          {{.bgNotOpaque = true}, {}, 62, 0},
                          {{.transparentColor = Settings::kAlphaChannel}, {}, 74, 0x7F630000},
                          {{.transparentColor = Settings::kAlphaIfNeeded, .bgNotOpaque = true}, {}, 74, 0x7F630000},
                          {{.bgNotOpaque = true, .paletteMode = 0x81}, {}, 74, 0x7F630000},
                          {{}, 1, 62, 0},
                          {{}, 2, 74, 0x7FC80000},
                          {{.bgNotOpaque = true}, 3, 74, 0x7F630000}};
    for (const Case& test : cases) {
        ostrstream out;
        ASSERT_TRUE(writeBMP(out, Bitmap(1, 1, 0x80C80000).view(), test.settings, test.alpha));
        ByteReader file(out.block());
        EXPECT_EQ(file.size(), test.size) << &test - cases;
        EXPECT_EQ(file.seek(2).u32le(), test.size);
        EXPECT_EQ(file.seek(test.size - 4).u32le(), test.lastWord) << &test - cases;
    }
}

TEST(Writers, ReportAFailedStream) {
    // Fails on the first byte, so a writer returns false only if it takes the stream's state into
    // account.
    struct FullDevice : ostream {
        void write(const void*, size_t) override { setFailed(true); }
        void put(char) override { setFailed(true); }
        int tell() const override { return 0; }
    };
    for (const int format : {kPNG, kGIF, kJPG, kWMP, kBMP}) {
        FullDevice out;
        EXPECT_FALSE(write(out, format, noise(4, 4))) << format;
    }
}

TEST(Writers, QuickestFormatDependsOnTheBackground) {
    for (const auto& [background, format] : {std::pair{kRed, kBMP}, {0x80FF0000, kPNG}}) {
        ostrstream out;
        EXPECT_TRUE(makeRenderer(2, 2, background)->outQTIMG(out));
        // Decoding as the expected format checks the choice of format and also that the
        // background's transparency survives.
        EXPECT_EQ(decoded(format, out.str()), Colors(4, background));
    }
}

TEST(Readers, RefuseFilesThatAreCutShort) {
    // GIF is left out because a truncated one may still decode, with the pixels it lacks left
    // transparent.
    for (const int format : {kPNG, kJPG, kBMP}) {
        const std::string file = encoded(format, noise(5, 4));
        EXPECT_EQ(decoded(format, file).size(), 20U);
        for (size_t size = 0; size < file.size(); ++size) {
            ASSERT_EQ(decoded(format, file.substr(0, size)), Colors()) << format << " cut to " << size;
        }
    }
}

TEST(Readers, KeepToThePixelLimit) {
    std::string gif = encoded(kGIF, noise(5, 4));
    // Bytes 6 to 9 hold the screen size, now 1 by 1, while the frame still declares 5 by 4. A
    // limit of 19 must therefore be checked against the frame's 20 pixels.
    gif.replace(6, 4, "\1\0\1\0"s);  // The screen is not what is allocated.
    setSetting("@PixelLimit", "19");
    EXPECT_EQ(decoded(kGIF, gif), Colors());
    for (const int format : {kPNG, kJPG, kBMP}) EXPECT_EQ(decoded(format, encoded(format, noise(5, 4))), Colors());
    // Without this reset the low limit would stay in force for later decoding.
    setSetting("@PixelLimit", nullptr);
    EXPECT_EQ(decoded(kGIF, gif).size(), 20U);
}

TEST(Readers, DamagedGifLeavesTheRestTransparent) {
    const std::string head = "GIF89a\3\0\1\0\x80\0\0\1\2\3\4\5\6,\0\0\0\0\3\0\1\0\0"s;
    // The codes clear, 1, 3 (past the colour table), and then 7 where 6 and 7 are the newest.
    EXPECT_EQ(decoded(kGIF, head + "\2\2\xCC\x0E\0;"s), (Colors{0x040506, 0, 0}));
    // Clear, 1, and then 7 where 6 is the next to be defined.
    EXPECT_EQ(decoded(kGIF, head + "\2\2\xCC\x01\0;"s), (Colors{0x040506, kTransparent, kTransparent}));
    // Missing pixel data still gives an image, wholly transparent, but a minimum code size of 12
    // is refused: its first codes would need 13 bits, and GIF codes end at 12.
    EXPECT_EQ(decoded(kGIF, head + "\2"s), Colors(3, kTransparent));
    EXPECT_EQ(decoded(kGIF, head + "\x0C\2\0\0\0;"s), Colors());
}

// The decoder skips an application segment that it does not read, as cameras write them; one that claims more bytes
// than the file holds makes the file unreadable.
TEST(Readers, AJpegSkipsTheSegmentsItDoesNotRead) {
    const std::string file = encoded(kJPG, noise(5, 4));
    // Inserts the segment right after the two-byte start marker. The length is big-endian and
    // counts its own two bytes, so 2 + 6 + 100 is the honest value.
    const auto withSegment = [&file](int length) {
        const std::string segment = "\xFF\xE1"s + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF);
        return file.substr(0, 2) + segment + "Exif\0\0"s + std::string(100, 'x') + file.substr(2);
    };
    EXPECT_EQ(decoded(kJPG, withSegment(2 + 6 + 100)), decoded(kJPG, file));
    EXPECT_EQ(decoded(kJPG, withSegment(60000)), Colors());
}

TEST(Readers, GifGraphicControlMarksItsTransparentIndex) {
    const std::string screen = "GIF89a\2\0\1\0\x80\0\0\1\2\3\4\5\6"s;
    // The codes clear, 1, 0 and end: the pixels are the second colour, then the first.
    const std::string image = ",\0\0\0\0\2\0\1\0\0\2\2\x0C\x0A\0;"s;
    const Colors opaque{0x040506, 0x010203};
    EXPECT_EQ(decoded(kGIF, screen + image), opaque);
    // After the block size come the flags, a two-byte delay and the transparent index. Flag 1 with
    // index 0 turns the second pixel transparent.
    EXPECT_EQ(decoded(kGIF, screen + "!\xF9\4\1\0\0\0\0"s + image), (Colors{0x040506, kTransparent}));
    EXPECT_EQ(decoded(kGIF, screen + "!\xF9\4\0\0\0\0\0"s + image), opaque) << "the flag is off";
    EXPECT_EQ(decoded(kGIF, screen + "!\xF9\3\1\0\0\0"s + image), opaque) << "too short to hold the index";
}

// Builds a BMP from the two-byte signature and 13 little-endian words, 54 bytes in all, then the
// palette. The file size field is left at 0. Callers supply rows bottom first, each padded to four
// bytes.
std::string bmpFile(int width, int height, int bits, const Colors& palette, const std::string& rows) {
    std::string file = "BM";
    const auto count = static_cast<int>(palette.size());
    // The plane count, 1, and the bit depth are 16-bit neighbours, so they share one word with the
    // depth in its upper half.
    Ints words{0, 0, 54 + 4 * count, 40, width, height, bits << 16 | 1, 0, 0, 0, 0, count, 0};
    words.insert(words.end(), palette.begin(), palette.end());
    for (const int word : words) {
        for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>(word >> shift);
    }
    return file + rows;
}

TEST(Readers, BmpOfEveryDepth) {
    EXPECT_EQ(decoded(kBMP, bmpFile(1, 2, 1, {kRed, kBlue}, "\x80\0\0\0\0\0\0\0"s)), (Colors{kRed, kBlue}));
    // 0x4C holds the indexes 1, 0, 3 and a padding 0; index 3 lies past the two-colour palette and
    // reads as black.
    EXPECT_EQ(decoded(kBMP, bmpFile(3, 1, 2, {kRed, kBlue}, "\x4C\0\0\0"s)), (Colors{kBlue, kRed, kBlack}));
    EXPECT_EQ(decoded(kBMP, bmpFile(2, 1, 4, {kRed, kBlue}, "\x10\0\0\0"s)), (Colors{kBlue, kRed}));
    // Five-bit channels are widened by repeating their top bits: blue 16 becomes 16 << 3 | 16 >> 2
    // = 0x84.
    EXPECT_EQ(decoded(kBMP, bmpFile(2, 1, 16, {}, "\0\x7C\x10\0"s)), (Colors{kRed, 0x84}));
    EXPECT_EQ(decoded(kBMP, bmpFile(1, 1, 32, {}, "\3\2\1\x0F"s)), Colors{0x010203});
    // With the flag set the fourth byte counts as alpha, and 0x0F turns into transparency 255 - 15
    // = 0xF0. The plain read above ignores it.
    EXPECT_EQ(decodeBMP(bmpFile(1, 1, 32, {}, "\3\2\1\x0F"s), true)->at(0, 0), 0xF0010203);
    EXPECT_EQ(decoded(kBMP, bmpFile(1, -1, 32, {}, "\3\2\1\0"s)), Colors());
    EXPECT_EQ(decoded(kBMP, bmpFile(1, 1, 12, {}, "\3\2\1\0"s)), Colors());
}

TEST(Readers, AnImageThatDoesNotDecodeStillResizes) {
    const auto renderer = makeRenderer(1, 1, kRed);
    // The canvas must still become 2 by 1, filled with the red background, although nothing can be
    // drawn.
    renderer->loadImage("no image"s, kPNG, 2, 1);
    EXPECT_EQ(sketchOf(*renderer), Rows{"rr"});
}

}  // namespace
}  // namespace qlx::test

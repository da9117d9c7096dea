/*
 * Checks both directions between host pictures and engine colours: BMP bytes decoded into a
 * picture, and a picture read into a list of colours. The first kind builds a file with Bmp and
 * compares the decoded pixels; the second fills a PictureData, and the probe's colors member reads
 * it. Colours are 0xAARRGGBB, where a top byte of 0 is opaque and 0xFF fully transparent. Tests
 * restart the host to change its version, back end, bitmap depth or the functions it withholds.
 * The rest cover size limits, memory that runs out and the order of the reading steps.
 */
#include <gmock/gmock.h>

#include "host/system.h"
#include "tests/plugin/probe_test.h"
#include "tests/support/address_space_limit.h"

namespace qlx::test {
namespace {

using namespace standin;
using testing::ElementsAre;

// Writes each word with its lowest byte first: 0x00112233 becomes 33 22 11 00. Zero bytes are
// kept, since the string is built byte by byte.
std::string littleEndian(std::initializer_list<std::uint32_t> words) {
    std::string bytes;
    for (const std::uint32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
    }
    return bytes;
}

// The cases below fill this struct by position, so the order of its fields matters. A negative
// height means that the rows run from top to bottom.
struct Bmp {
    int width;
    int height;
    std::uint32_t depth;
    std::string rows;
    std::string paletteOrMasks{};
    std::uint32_t compression = 0;

    std::string bytes() const {
        // The two headers take 14 + 40 = 54 bytes, and the palette or masks push the pixels
        // further back. With the five entries of kPalette the offset is 74.
        const auto offset = static_cast<std::uint32_t>(54 + paletteOrMasks.size());
        // The depth shares a word with the plane count of 1, which is the lower half: 24 bits give
        // 0x00180001.
        return "BM" +
               littleEndian({offset + static_cast<std::uint32_t>(rows.size()), 0, offset, 40,
                             static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), depth << 16 | 1,
                             compression, 0, 0, 0, 0, 0}) +
               paletteOrMasks + rows;
    }
};

const std::string kPalette = littleEndian({0x000000, 0x110000, 0x002200, 0x000033, 0x444444});
/// Three pixels wide, so that its rows are padded.
const Bmp kSample{3, 2, 24, littleEndian({0x0B0A0B0C, 0x0A090B0A, 0x08, 0x06010203, 0x08090405, 0x07})};
// Listed from the top row down, while the file stores the bottom row first. Its first word,
// 0x0B0A0B0C, starts with the bytes 0C 0B 0A, blue first, which is the fourth pixel here,
// 0x0A0B0C.
const Pixels kSamplePixels{0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0B0A0B, 0x080A09};

std::vector<HostSettings> backEnds() {
    std::vector<HostSettings> all{{.pictureBackEnd = PictureBackEnd::Direct2D},
                                  {.pictureBackEnd = PictureBackEnd::Gd},
                                  {.version = 2015.0, .pictureBackEnd = PictureBackEnd::Gd}};
    // The Gdi back ends are tried only where a Win32 bitmap can really be made, so the list is
    // shorter on other systems.
    if (makeWin32Bitmap(1, 1, 32, {0})) {
        all.push_back({.pictureBackEnd = PictureBackEnd::Gdi});
        all.push_back({.version = 2015.0, .pictureBackEnd = PictureBackEnd::Gdi, .bitmapDepth = 24});
    }
    return all;
}

class Pictures : public ProbeTest {
protected:
    Value decode(const std::string& file) { return call("decode", encodedString(file, kNoEncoding)); }
    Pixels colorsOf(const PictureData& data) {
        const Integers colors = call("colors", picture(data)).asIntegers();
        return {colors.begin(), colors.end()};
    }
};

TEST_F(Pictures, EveryDepthIsDecoded) {
    // Without masks, 16 bits are read as 5-5-5: 0x7C01 has red 31 and blue 1, each shifted up by
    // 3, giving 0xF80008. With 5-6-5 masks, green 63 is shifted by 2 to 0xFC. Small depths take
    // the high bits of a byte first, so 0x12 is the entries 1 and 2. The 32-bit case without masks
    // drops the top byte and, with its height of -2, keeps the rows in file order.
    const std::pair<Bmp, Pixels> cases[] = {
        {{1, -2, 32, littleEndian({0x00112233, 0x80445566})}, {0x112233, 0x445566}},
        {{2, 1, 16, littleEndian({0x83E07C01})}, {0xF80008, 0x00F800}},
        {{2, 1, 16, littleEndian({0x07E0F801}), littleEndian({0xF800, 0x07E0, 0x001F}), 3}, {0xF80008, 0x00FC00}},
        {{1, 1, 32, littleEndian({0x11223344}), littleEndian({0xFF00, 0xFF0000, 0xFF000000}), 3}, {0x332211}},
        {{2, 1, 8, littleEndian({0x0104}), kPalette}, {0x444444, 0x110000}},
        {{4, 1, 4, littleEndian({0x3412}), kPalette}, {0x110000, 0x002200, 0x000033, 0x444444}},
        {{3, 2, 1, littleEndian({0x80, 0x60}), kPalette}, {0, 0x110000, 0x110000, 0x110000, 0, 0}},
    };
    for (const auto& [bmp, pixels] : cases) EXPECT_EQ(pictureData(decode(bmp.bytes())).pixels, pixels) << bmp.depth;
}

TEST_F(Pictures, ABrokenBmpGivesNil) {
    const std::string pixel = littleEndian({0xFF});
    // Each case has a reason of its own. The row of 32768 pixels is complete at 4096 bytes, so its
    // width is what is refused. INT32_MIN has no positive counterpart to use as a height, two rows
    // are promised where one is given, and index 255 lies beyond the five palette entries. The
    // last case has an empty green mask.
    const Bmp cases[] = {
        {1, 0, 24, ""},
        {32768, 1, 1, std::string(4096, '\0'), kPalette},
        {-1, 1, 24, pixel},
        {1, INT32_MIN, 24, pixel},
        {INT32_MAX, INT32_MAX, 32, pixel},
        {1, 2, 24, pixel},
        {1, 1, 8, pixel, kPalette},
        {1, 1, 8, pixel, kPalette, 1},
        {1, 1, 2, pixel, kPalette},
        {1, 1, 32, pixel, littleEndian({0xFF00, 0, 0xFF}), 3},
    };
    for (const Bmp& bmp : cases) EXPECT_TRUE(decode(bmp.bytes()).isNil()) << &bmp - cases;
    const std::string whole = kSample.bytes();
    // Every cut of the 78 bytes must fail, from an empty string to one byte short, whereas extra
    // bytes at the end do no harm.
    for (std::size_t length = 0; length < whole.size(); ++length) EXPECT_TRUE(decode(whole.substr(0, length)).isNil());
    EXPECT_FALSE(decode(whole + "more").isNil());
}

TEST_F(Pictures, EveryBackEndIsWrittenAndRead) {
    for (int index = 0; const HostSettings& settings : backEnds()) {
        SCOPED_TRACE(index++);
        restart(settings);
        host.shared().set("ScaleFactor", 2);
        const Value decoded = decode(kSample.bytes());
        EXPECT_EQ(pictureData(decoded).pixels, kSamplePixels);
        // The factor of 2 shows in the resolution, 2 * 72 = 144, and leaves the pixel count at 3.
        EXPECT_EQ(decoded.get("VerticalResolution").asInteger(), 144);
        EXPECT_EQ(call("width", decoded).asInteger(), 3);

        EXPECT_EQ(colorsOf({.width = 3, .height = 2, .pixels = kSamplePixels, .depth = 24}), kSamplePixels);
        EXPECT_EQ(colorsOf({.width = 3, .height = 2, .pixels = kSamplePixels, .hasAlphaChannel = true}), kSamplePixels);
        // The mask is a row short.
        const Value mask = picture({3, 1, {0xFFFFFF, 0x008000, 0xFF00FF}});
        // The mask's green channel becomes the top byte: 0x008000 gives 0x80, and 0xFF00FF gives
        // 0. A fully masked pixel loses its colour and reads 0xFF000000. The second row has no
        // mask and stays opaque.
        EXPECT_THAT(colorsOf({3, 2, kSamplePixels, mask}),
                    ElementsAre(0xFF000000, 0x80040506, 0x070809, 0x0A0B0C, 0x0B0A0B, 0x080A09));
    }
}

// A picture of more than 2^26 pixels is refused with its size before the host is asked to lock its pixels, which
// would copy them.
TEST_F(Pictures, APictureTooLargeIsRefusedWithItsSize) {
    // This is one column of 8192 pixels over the limit.
    EXPECT_EQ(raisedBy([&] { call("colors", picture({.width = 8193, .height = 8192})); }),
              "OutOfMemoryException: Failed to allocate memory: A picture of 67117056 pixels is refused: the most is "
              "67108864.");
}

// Memory runs out as the colours of a picture are made, while the host's description of its pixels is locked. The
// description is unlocked before the exception leaves, and the message names the member and what it converted.
TEST_F(Pictures, MemoryThatRunsOutWhileAPictureIsReadIsNamed) {
    constexpr int kSide = 8192;                                // 256 MiB of pixels, which the locked description copies
    constexpr std::uint64_t kRoom = std::uint64_t{320} << 20;  // for the copy, not for the colours beside it
    const Value large = picture({kSide, kSide});
    // Measured after the picture is made, so that its own memory does not count against the room.
    const std::uint64_t inUse = addressSpaceInUse();
    if (!addressSpaceCanBeLimited() || inUse == 0) GTEST_SKIP() << "the address space cannot be limited here";
    std::string raised;
    {
        // The inner scope lifts the limit before the results are compared. Of the 320 MiB, the
        // locked copy takes 256, and the 64 left cannot hold another 256 for the colours.
        const AddressSpaceLimit limit{inUse + kRoom};
        raised = raisedBy([&] { call("colors", large); });
    }
    EXPECT_EQ(raised,
              "OutOfMemoryException: Failed to allocate memory: QlpBaseChartXRV.colors ran out of memory while "
              "converting its argument pic");
    EXPECT_EQ(pictureData(large).pixels.size(), std::size_t{kSide} * kSide);
}

// A masked picture is read as the debug log tells it: both readers are opened before its size and colours are
// made, and the mask's colour is folded in pixel by pixel.
TEST_F(Pictures, AMaskedPictureOpensBothReadersBeforeItsColoursAreMade) {
    const Value masked =
        picture({.width = 2, .height = 2, .pixels = {1, 2, 3, 4}, .mask = picture({2, 2, {0xFFFFFF, 0, 0, 0x808080}})});
    host.startTrace();
    EXPECT_THAT(call("colors", masked).asIntegers(),
                ElementsAre(static_cast<int>(0xFF000000), 2, 3, static_cast<int>(0x80000004)));
    const Strings trace = host.stopTrace();
    std::vector<std::string> steps;
    // Other trace lines are dropped and the order is kept. The reader's line is expected twice,
    // once for the picture and once for its mask.
    for (const std::string& line : trace) {
        for (const char* step : {"mask", "PictureReader::GetPictureReader", "size", "ldata"}) {
            if (line.starts_with(step)) steps.emplace_back(step);
        }
    }
    EXPECT_THAT(steps, ElementsAre("mask", "PictureReader::GetPictureReader", "PictureReader::GetPictureReader", "size",
                                   "ldata"));
}

TEST_F(Pictures, AHiDpiImageIsReadThroughItsBestBitmap) {
    // The outer picture is a single pixel, yet all six colours of the 3 by 2 representation come
    // back.
    EXPECT_EQ(colorsOf({.width = 1, .height = 1, .representation = picture({3, 2, kSamplePixels})}), kSamplePixels);
}

TEST_F(Pictures, WhatCannotBeLockedIsReadFromACopy) {
    for (const double version : {2025.01, 2017.0}) {
        restart({.version = version});
        const Value masked = picture(
            {.width = 2, .height = 1, .pixels = {1, 2}, .mask = picture({2, 1, {0, 0x1000}}), .isVector = true});
        EXPECT_THAT(call("colors", masked).asIntegers(), ElementsAre(1, 0x10000002));
        // Reading through a copy must leave the mask on the program's own picture.
        EXPECT_FALSE(pictureData(masked).mask.isNil());
        EXPECT_THAT(colorsOf({.width = 1, .height = 1, .pixels = {5}, .hasAlphaChannel = true, .isVector = true}),
                    ElementsAre(5));
    }
    // Without the drawing function no copy can be made, and without the lock not even a plain
    // picture can be read. Both give an empty list, and decoding gives nil, rather than an
    // exception.
    restart({.withheld = {"Graphics.DrawPicture"}});
    EXPECT_THAT(colorsOf({.width = 1, .height = 1, .isVector = true}), ElementsAre());
    restart({.withheld = {"REALLockPictureDescription"}});
    EXPECT_THAT(colorsOf({1, 1}), ElementsAre());
    EXPECT_TRUE(decode(kSample.bytes()).isNil());
}

TEST_F(Pictures, ABitmapOfAnotherDepthIsReadFromACopyButNeverWritten) {
    if (!makeWin32Bitmap(1, 1, 32, {0})) GTEST_SKIP() << "this system has no Win32 bitmaps";
    restart({.pictureBackEnd = PictureBackEnd::Gdi});
    EXPECT_THAT(colorsOf({.width = 2, .height = 1, .pixels = {0xFFFFFF, 0}, .depth = 16}), ElementsAre(0xFFFFFF, 0));
    // Now the bitmaps that the host makes have 16 bits as well, so a copy is no help: decoding
    // gives nil and reading gives no colours.
    restart({.pictureBackEnd = PictureBackEnd::Gdi, .bitmapDepth = 16});
    EXPECT_TRUE(decode(kSample.bytes()).isNil());
    EXPECT_THAT(colorsOf({.width = 1, .height = 1, .depth = 16}), ElementsAre());
}

}  // namespace
}  // namespace qlx::test

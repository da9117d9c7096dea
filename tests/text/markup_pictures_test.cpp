// The pictures of mark-up: built-in symbols and picture files of the sizes that a tag gives.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/base/data_symbol.h"
#include "engine/base/draw_area.h"
#include "engine/base/number_text.h"
#include "engine/base/symbol_codes.h"
#include "engine/base/text_anti_alias.h"
#include "engine/base/ttf_text.h"
#include "engine/text/markup/create_text.h"
#include "tests/support/address_space_limit.h"
#include "tests/support/files.h"

namespace qlx {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr TextRequest kText = {.fontName = "cour.ttf", .fontHeight = 15, .antiAliasMode = kAntiAlias};

Ref<DrawArea> blankArea() {
    Ref<DrawArea> area = DrawArea::create();
    area->setSize(kWidth, kHeight, 0xE0E8F0);
    return area;
}

std::string hex(Color color) {
    return NumberText::hex(color & 0xFFFFFF, 6).str();
}

std::vector<int> pixelsOf(DrawArea& area) {
    const IntArray pixels = area.getPixels();
    return pixels.toVector();
}

/// Where two pictures differ: the count of pixels and the first one.
std::string differences(const std::vector<int>& actual, const std::vector<int>& expected) {
    int count = 0;
    std::string first;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (actual[i] == expected[i]) continue;
        if (count++ == 0) {
            first = " first at " + std::to_string(i % kWidth) + ", " + std::to_string(i / kWidth) + ": " +
                    hex(Color(actual[i])) + " for " + hex(Color(expected[i]));
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
}

/// A symbol as a tag gives it: a data symbol of the tag's size in its colours, prepared on the surface and placed with
/// `merge`, in `lines` lines one under the other.
std::vector<int> symbolDrawnWhole(int shape, int width, int height, Color fill, Color edge, int x, int y, int lines) {
    const Ref<DrawArea> area = blankArea();
    DataSymbol symbol;
    symbol.setSymbolSize(shape, width, height, fill, edge, 1);
    symbol.prepare(*area);
    symbol.resolveColors(*area, fill, edge);
    for (int line = 0; line < lines; ++line) {
        area->merge(symbol.getImage(), x, y + line * symbol.imageHeight(), kTopLeft, 0);
    }
    return pixelsOf(*area);
}

std::vector<int> drawnText(const std::string& markup, int x, int y) {
    const Ref<DrawArea> area = blankArea();
    createTTFTextUtf8(*area, markup.c_str(), kText)->draw(x, y, 0, kTopLeft);
    return pixelsOf(*area);
}

// Symbols of every size, wholly or partly on the surface, or beside it, draw as the whole symbol placed there does,
// also those too large to be painted whole; and lines of alike ones, each as it would alone.
TEST(MarkupPictures, SymbolsOfAnySizeDrawAsTheWholeSymbol) {
    const struct {
        const char* name;
        int shape;
    } shapes[] = {{"square", kSquareShape},           {"diamond", kDiamondShape}, {"circle", kCircleShape},
                  {"star(8)", 8 * 4096 + kStarShape}, {"cross", kCrossShape},     {"glasssphere", kGlassSphereShape}};
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        const auto& [name, shape] = shapes[random() % std::size(shapes)];
        const int width = 1 + static_cast<int>(random() % (round % 2 == 0 ? 40 : 1400));
        const int height = 1 + static_cast<int>(random() % (round % 2 == 0 ? 40 : 1400));
        const int x = static_cast<int>(random() % (kWidth + width)) - width;
        const int y = static_cast<int>(random() % (kHeight + height)) - height;
        const Color fill = random() & 0xFFFFFF;
        const Color edge = random() & 0xFFFFFF;
        const std::string tag = "<*img=@" + std::string(name) + ",width=" + std::to_string(width) +
                                ",height=" + std::to_string(height) + ",color=" + hex(fill) +
                                ",edgecolor=" + hex(edge) + "*>";
        const int lines = 1 + round % 3;
        std::string text = tag;
        for (int line = 1; line < lines; ++line) text += "\n" + tag;
        const std::vector<int> expected = symbolDrawnWhole(shape, width, height, fill, edge, x, y, lines);
        EXPECT_EQ(differences(drawnText(text, x, y), expected), "") << text << " at " << x << ", " << y;
    }
}

// A symbol of more pixels than a picture of its own may hold is drawn all the same, as much of it as the surface shows;
// one larger than layout places anything is held at that size, and so covers the surface from its corner on.
TEST(MarkupPictures, SymbolsBeyondAPictureOfTheirOwnAreDrawnWhereTheyShow) {
    const struct {
        const char* name;
        int shape;
        int width;
        int height;
        int x;
        int y;
    } cases[] = {{"square", kSquareShape, 17000, 1000, -16900, -900},
                 {"circle", kCircleShape, 1001, 17001, -750, -8450}};
    for (const auto& [name, shape, width, height, x, y] : cases) {
        const std::string tag = "<*img=@" + std::string(name) + ",width=" + std::to_string(width) +
                                ",height=" + std::to_string(height) + ",color=DC2626,edgecolor=1E3A8A*>";
        const std::vector<int> expected = symbolDrawnWhole(shape, width, height, 0xDC2626, 0x1E3A8A, x, y, 1);
        EXPECT_EQ(differences(drawnText(tag, x, y), expected), "") << tag;
    }
    for (const char* size : {"100000", "2000000000"}) {
        const std::string tag = std::string("<*img=@square,size=") + size + ",color=DC2626,edgecolor=DC2626*>";
        std::vector<int> expected = pixelsOf(*blankArea());
        std::fill(expected.begin() + 7 * kWidth, expected.end(), 0xDC2626);
        EXPECT_EQ(differences(drawnText(tag, -5, 7), expected), "") << tag;
    }
}

// A symbol takes the anti-aliasing that its surface has when its text is made, though an alike one was made before
// under another.
TEST(MarkupPictures, AlikeSymbolsTakeTheirSurfacesAntiAliasing) {
    const std::string markup = "<*img=@circle,size=40,color=3B82F6*><*img=@star(5),size=40,color=F59E0B*>";
    const Ref<DrawArea> area = blankArea();
    area->setAntiAlias(false, kAntiAlias);
    createTTFTextUtf8(*area, markup.c_str(), kText)->draw(0, 0, 0, kTopLeft);
    area->setAntiAlias(true, kAntiAlias);
    createTTFTextUtf8(*area, markup.c_str(), kText)->draw(0, 100, 0, kTopLeft);
    std::vector<int> lower = pixelsOf(*area);
    std::vector<int> expected = drawnText(markup, 0, 100);
    lower.erase(lower.begin(), lower.begin() + 100 * kWidth);
    expected.erase(expected.begin(), expected.begin() + 100 * kWidth);
    EXPECT_EQ(differences(lower, expected), "");
}

// A large symbol in a dynamic colour draws it from its own corner, as the whole symbol does, wherever the surface cuts
// it: here periodic gradients across the fill and down the edge.
TEST(MarkupPictures, LargeSymbolsKeepTheirDynamicColoursInPlace) {
    const struct {
        const char* name;
        int shape;
        int x;
        int y;
    } cases[] = {{"square", kSquareShape, -117, -50}, {"circle", kCircleShape, 100, -233}};
    for (const auto& [name, shape, x, y] : cases) {
        const auto drawn = [&](bool whole) {
            const Ref<DrawArea> area = blankArea();
            const Color across = area->linearGradientColor(0, 0, 40, 0, 0xFF0000, 0x0000FF, true);
            const Color down = area->linearGradientColor(0, 0, 0, 40, 0x00FF00, 0x0000FF, true);
            if (whole) {
                DataSymbol symbol;
                symbol.setSymbolSize(shape, 600, 600, across, down, 1);
                symbol.prepare(*area);
                symbol.resolveColors(*area, across, down);
                area->merge(symbol.getImage(), x, y, kTopLeft, 0);
            } else {
                const std::string tag = std::string("<*img=@") + name +
                                        ",size=600,color=" + NumberText::hex(across, 8).str() +
                                        ",edgecolor=" + NumberText::hex(down, 8).str() + "*>";
                createTTFTextUtf8(*area, tag.c_str(), kText)->draw(x, y, 0, kTopLeft);
            }
            return pixelsOf(*area);
        };
        EXPECT_EQ(differences(drawn(false), drawn(true)), "") << name;
    }
}

// A picture file drawn at another size shows as the file resized to it, also at more pixels than a picture of its own
// may hold.
TEST(MarkupPictures, PictureFilesOfAnySizeDrawAsTheResizedFile) {
    const Ref<DrawArea> picture = DrawArea::create();
    picture->setSize(30, 20, 0x336699);
    picture->circle(12, 9, 8, 6, 0xFF0000, 0x80FFFF00);
    picture->line(0, 19, 29, 0, 0x00FF00, 2);
    const test::TemporaryFile file(".png");
    ASSERT_TRUE(picture->outPNG(file.name()));
    const struct {
        int width;
        int height;
        int x;
        int y;
    } cases[] = {{60, 40, 10, 5},
                 {900, 600, -250, -100},
                 {1600, 400, -700, 20},
                 {90, 3000, 30, -1500},
                 {20000, 1000, -9000, -300}};
    for (const auto& [width, height, x, y] : cases) {
        const Ref<DrawArea> area = blankArea();
        const Ref<DrawArea> resized = area->createSubDrawArea(1, 1);
        ASSERT_TRUE(resized->load(file.name()));
        resized->resize(width, height, 1, 1.0);
        area->merge(resized.get(), x, y, kTopLeft, 0);
        const std::string tag = std::string("<*img=") + file.name() + ",width=" + std::to_string(width) +
                                ",height=" + std::to_string(height) + "*>";
        EXPECT_EQ(differences(drawnText(tag, x, y), pixelsOf(*area)), "") << width << " by " << height;
    }
}

// A surface keeps a picture file under the tag's name and size as the file first gave it, whether it is placed at its
// own size, resized or larger than a picture that is resized whole: a later text of the same tag shows it so, though
// the file has changed since, and a tag of another size reads the file as it stands.
TEST(MarkupPictures, PictureFilesAreKeptUnderTheirTagsSize) {
    const test::TemporaryFile png(".png");
    const auto writeFile = [&](int width, int height, Color color) {
        const Ref<DrawArea> file = DrawArea::create();
        file->setSize(width, height, color);
        ASSERT_TRUE(file->outPNG(png.name()));
    };
    const auto shownColor = [&](const Ref<DrawArea>& area, const std::string& attributes, int x, int y) {
        const std::string tag = "<*img=" + std::string(png.name()) + attributes + "*>";
        area->rect(0, 0, kWidth - 1, kHeight - 1, 0xE0E8F0, 0xE0E8F0, 0);
        createTTFTextUtf8(*area, tag.c_str(), kText)->draw(0, 0, 0, kTopLeft);
        return hex(area->getPixel(x, y));
    };
    for (const char* size : {",width=150", ",width=600"}) {
        const Ref<DrawArea> area = blankArea();
        writeFile(40, 30, 0x0000FF);
        EXPECT_EQ(shownColor(area, size, 10, 10), "0000ff") << size;
        // Now 80 by 30: placed as the first file was, 150 by 113 or 600 by 450.
        writeFile(80, 30, 0xFF0000);
        EXPECT_EQ(shownColor(area, size, 140, 100), "0000ff") << size;
        EXPECT_EQ(shownColor(area, "", 70, 20), "ff0000") << size;
        EXPECT_EQ(shownColor(area, ",width=10", 5, 2), "ff0000") << size;
    }
}

// A short text of large pictures costs what the surface shows of them: here thousands of pictures that together would
// take gigabytes, each alike or each of its own size or colour.
TEST(MarkupPictures, ManyLargePicturesTakeLittleMemory) {
    const Ref<DrawArea> file = DrawArea::create();
    file->setSize(40, 40, 0xFF0000);
    const test::TemporaryFile png(".png");
    ASSERT_TRUE(file->outPNG(png.name()));
    const auto repeated = [](int count, auto tag) {
        std::string text;
        for (int i = 0; i < count; ++i) text += tag(i);
        return text;
    };
    const std::string texts[] = {
        repeated(1000, [](int) { return std::string("<*img=@star(8),width=2000,height=2000,color=FF0000*>"); }),
        repeated(1000, [](int) { return std::string("<*img=@square,width=2000,height=2000,color=FF0000*>"); }),
        repeated(4000, [](int) { return std::string("<*img=@square,width=500,height=500,color=FF0000*>"); }),
        repeated(3000,
                 [](int i) { return "<*img=@square,width=500,height=500,color=FF" + hex(Color(i)).substr(2) + "*>"; }),
        repeated(
            1000,
            [&](int i) { return "<*img=" + std::string(png.name()) + ",width=" + std::to_string(2999 - i) + "*>"; }),
    };
    const test::AddressSpaceLimit limit{std::uint64_t{2} << 30};
    for (const std::string& text : texts) {
        const bool hasStars = text.find("star") != std::string::npos;
        const auto shownColor = [&] {
            const Ref<DrawArea> area = blankArea();
            createTTFTextUtf8(*area, text.c_str(), kText)->draw(0, 0, 0, kTopLeft);
            return area->getPixel(kWidth / 2, kHeight - 1) & 0xFFFFFF;
        };
        Color color = 0;
        EXPECT_NO_THROW(color = shownColor()) << text.substr(0, 60);
        EXPECT_EQ(color, hasStars ? 0xE0E8F0 : 0xFF0000) << text.substr(0, 60);
    }
}

}  // namespace
}  // namespace qlx

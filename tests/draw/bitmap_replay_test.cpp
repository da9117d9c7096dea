#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <utility>

#include "engine/base/compact_glyphs.h"
#include "engine/base/draw_area.h"
#include "engine/base/font_lock.h"
#include "engine/base/glyph_container.h"
#include "engine/base/shading.h"
#include "engine/base/text_anti_alias.h"
#include "engine/base/transformable_gradient.h"
#include "engine/base/ttf_text.h"
#include "engine/raster/draw_bmp.h"
#include "engine/text/font/font_driver.h"

namespace qlx {
namespace {

constexpr Color kRed = 0xFF0000;
constexpr Color kBlue = 0x0000FF;
constexpr Color kWhite = 0xFFFFFF;

Ref<DrawArea> surfaceOf(int width, int height, Color background = kWhite) {
    Ref<DrawArea> surface = DrawArea::create();
    surface->setSize(width, height, background);
    return surface;
}

/// A surface with lazy colours and a symbol, on which seeded random shapes are drawn.
class RandomDrawing {
public:
    explicit RandomDrawing(const char* options) {
        area->setOutputOptions(options);
        symbol_->circle(3, 3, 3, 3, kBlue, 0x40FF0000);
        const Color gradient = area->linearGradientColor(0, 0, 60, 40, kRed, kBlue);
        colors_ = {kRed, 0x8000C000, gradient, area->adjustBrightness(gradient, 0.6), area->getARGBColor(goldColor())};
    }

    void draw(unsigned seed, bool renderOnTheWay) {
        random_.seed(seed);
        for (int i = 0; i < 12; ++i) {
            drawOne();
            if (!renderOnTheWay) continue;
            area->getPixels();
        }
    }

    std::vector<int> pixels() { return area->getPixels().toVector(); }

    Ref<DrawArea> area = surfaceOf(60, 40);

private:
    int below(int limit) { return int(random_() % unsigned(limit)); }

    void drawOne() {
        const int x = below(60);
        const int y = below(40);
        const int size = below(20) + 1;
        const Color color = colors_[size_t(below(int(colors_.size())))];
        switch (below(6)) {
            case 0: return area->line(x + 0.3, y, x + size, y + 9, color, size % 3 + 1);
            case 1: return area->rect(x, y, x + size, y + 5, kBlue, color);
            case 2: return area->circle(x, y, size, 7, kTransparent, color);
            case 3: return area->merge(symbol_.get(), x, y, kCenter, size);
            case 4: return area->setClipRect(x / 4, y / 4, 59 - size, 39);
            default: area->lineTo(x, y, x + size, y, color, 2); return area->lineTo(x + size, y, x, y + 9, color, 2);
        }
    }

    Ref<DrawArea> symbol_ = surfaceOf(7, 7, kTransparent);
    std::vector<Color> colors_;
    std::mt19937 random_;
};

TEST(BitmapReplay, IncrementalRolledBackAndFreshReplaysAgree) {
    for (unsigned seed = 0; seed < 120; seed += 3) {
        const char* options = seed % 2 ? "dpi=144" : "";
        RandomDrawing stepwise(options);
        RandomDrawing atOnce(options);
        RandomDrawing withoutLayer(options);
        for (RandomDrawing* drawing : {&stepwise, &atOnce, &withoutLayer}) {
            drawing->draw(seed, drawing == &stepwise);
            drawing->area->initDynamicLayer();
            if (drawing != &withoutLayer) drawing->draw(seed + 1, drawing == &stepwise);
            drawing->area->removeDynamicLayer();
            drawing->draw(seed + 2, drawing == &stepwise);
        }
        EXPECT_EQ(stepwise.pixels(), atOnce.pixels()) << seed;
        EXPECT_EQ(atOnce.pixels(), withoutLayer.pixels()) << seed;
    }
}

/// Blue below 50, red from there.
class TwoColorScale final : public TransformableGradient {
public:
    DoubleArray getValues() const override { return values_; }
    Color getColor(double value) const override { return value < 50 ? kBlue : kRed; }
    bool isSmooth() const override { return true; }

private:
    std::vector<double> values_{0, 100};
};

TEST(BitmapReplay, RollbackRestoresAColorThatTheLayerDefinedAnew) {
    // The layer aims the z colour at another plane; after the rollback it is the one of before again.
    for (const bool stepwise : {false, true}) {
        const Ref<DrawArea> area = surfaceOf(20, 20);
        const Color z = area->transformableZColor(std::make_unique<TwoColorScale>());
        area->brightnessColor(z, 0, 0, 10, 1);
        area->rect(0, 0, 5, 5, z, z);
        if (stepwise) area->getPixels();
        area->initDynamicLayer();
        area->brightnessColor(z, 0, 0, 90, 1);
        area->rect(6, 6, 10, 10, z, z);
        if (stepwise) area->getPixels();
        area->removeDynamicLayer();
        area->rect(12, 12, 18, 18, z, z);
        EXPECT_EQ(area->getPixel(15, 15), area->getPixel(2, 2)) << stepwise;
        EXPECT_EQ(area->getPixel(8, 8), kWhite) << stepwise;
    }
}

TEST(BitmapReplay, APictureIsDrawnWhereverItReachesTheBitmap) {
    // A red picture placed by its top left corner on a bitmap of 100 by 100, upright or turned about that corner
    // (counter-clockwise), at times with the corner beside the bitmap; and a pixel that it covers or would cover.
    // Turned by 45 degrees, a square's far corner lies its diagonal to the right of the near one. At 192 dots an inch
    // both the picture and the bitmap are twice as large.
    struct Placement {
        const char* options;
        int width, height;
        double x, y, angle;
        int pixelX, pixelY;
        bool shown;
    };
    const Placement placements[] = {
        {"", 40, 20, -30, 50, 0, 5, 55, true},         {"", 40, 20, -30, 50, 180, 5, 45, false},
        {"", 40, 20, 130, 50, 180, 95, 45, true},      {"", 40, 20, 50, -15, 0, 60, 2, true},
        {"", 40, 20, 50, 115, 180, 40, 98, true},      {"", 40, 20, 50, 115, 0, 60, 98, false},
        {"", 40, 20, -40.5, 50, 0, 0, 55, false},      {"", 40, 20, -39, 50, 0, 0, 55, true},
        {"", 40, 20, 90, 130, 90, 95, 95, true},       {"", 40, 40, -50, 50, 45, 0, 50, true},
        {"dpi=192", 40, 20, -35, 50, 0, 5, 110, true},
    };
    for (const auto& [options, width, height, x, y, angle, pixelX, pixelY, shown] : placements) {
        for (const bool onDemand : {false, true}) {
            const Ref<DrawArea> area = surfaceOf(100, 100);
            area->setOutputOptions(options);
            const Ref<DrawArea> picture = surfaceOf(width, height, kRed);
            if (onDemand) picture->renderOnDemand();
            area->mergeWithRotation(picture.get(), x, y, angle);
            EXPECT_EQ(area->getPixel(pixelX, pixelY) == kRed, shown)
                << options << " " << width << " by " << height << " at " << x << ", " << y << " turned " << angle;
        }
    }
    // Surfaces that show more than their size: the ground of a shadow with a negative blur, of 40 + 100 by 1 where the
    // size is 40 + 50, and a sealed message, whose later size is not recorded.
    const Ref<DrawArea> shadowed = surfaceOf(40, 1, kRed);
    shadowed->setBgDropShadow(0x000000, 100, 0, -50, kRed);
    const Ref<DrawArea> sealed = surfaceOf(1, 1);
    sealed->setMessageImage("A message that is long");
    sealed->setSize(1, 1, kWhite);
    for (const auto& [picture, x] : {std::pair{shadowed, -120}, std::pair{sealed, -50}}) {
        const Ref<DrawArea> area = surfaceOf(100, 100, kBlue);
        area->mergeWithRotation(picture.get(), x, 50, 0);
        const std::vector<int> pixels = area->getPixels().toVector();
        EXPECT_GT(std::ranges::count_if(pixels, [](int pixel) { return pixel != int(kBlue); }), 0) << x;
    }
    // Two surfaces that show each other: the second's replay of the first is refused, so that it takes the first's
    // picture as it stands, of 100 by 100, and not as large as the size that the first is given last.
    const Ref<DrawArea> first = surfaceOf(100, 100);
    const Ref<DrawArea> second = surfaceOf(40, 40, kBlue);
    second->mergeWithRotation(first.get(), -90, 0, 0);
    first->mergeWithRotation(second.get(), 0, 0, 0);
    first->setSize(5, 5, kRed);
    EXPECT_EQ(first->getPixel(0, 0), kWhite);
    // Placed upright by its top left corner, or by its centre.
    constexpr int kTopLeft = 7;
    const std::pair<int, bool> lefts[] = {{-39, true}, {-40, false}, {99, true}, {100, false}};
    for (const auto& [left, shown] : lefts) {
        for (const bool centred : {false, true}) {
            const Ref<DrawArea> area = surfaceOf(100, 100);
            const Ref<DrawArea> picture = surfaceOf(40, 20, kRed);
            picture->renderOnDemand();
            area->merge(picture.get(), centred ? left + 20 : left, 50, centred ? kCenter : kTopLeft, 0);
            const int column = left < 0 ? 0 : 99;
            EXPECT_EQ(area->getPixel(column, 55) == kRed, shown) << left << (centred ? " centred" : "");
        }
    }
}

/// A text laid out as a line would be, from a pen at a fraction of a pixel.
Ref<GlyphContainer> lineOf(std::u16string_view characters, uint32_t antiAlias) {
    const FontLock lock;
    const FontFacePtr face = fontDriver().openFont("arial.ttf", 0, {10});
    const Ref<GlyphContainer> glyphs = makeRef<GlyphContainer>();
    double pen = 0.3;
    for (const char16_t character : characters) {
        GlyphRecord record{.character = character, .antiAlias = antiAlias};
        record.setFace(face);
        record.glyph = face->glyphFor(character, antiAlias);
        record.y = -record.ascent;
        record.x = pen;
        pen += record.glyph->advanceX;
        record.advanceX = pen;
        glyphs->records().push_back(record);
    }
    return glyphs;
}

TEST(BitmapReplay, TextsKeptCompactDrawWhatTheirWholeRecordsDraw) {
    // The renderer and the vector writers paint no background of a glyph's own (a text draws its rectangles), so a
    // record of another background draws the same, and keeps the list from keeping its text compact.
    constexpr uint32_t kPreciseHinting = 3 << 16;
    const std::regex ids("[a-z]+[0-9]+");  // of a document, which serial numbers name
    for (const uint32_t antiAlias : {kPreciseHinting | 1, kPreciseHinting | 5}) {
        const Ref<GlyphContainer> compact = lineOf(u"Ag 0.5 Wy", antiAlias);
        const Ref<GlyphContainer> whole = lineOf(u"Ag 0.5 Wy", antiAlias);
        whole->records().back().bgColor = 0x00FF00;
        ASSERT_TRUE(CompactGlyphs::canKeep(compact->records()));
        ASSERT_FALSE(CompactGlyphs::canKeep(whole->records()));
        for (const char* options : {"", "dpi=144"}) {
            std::vector<std::vector<int>> pixels;
            std::vector<std::string> documents;
            for (GlyphContainer* glyphs : {compact.get(), whole.get()}) {
                const Ref<DrawArea> area = surfaceOf(80, 24);
                area->setOutputOptions(options);
                area->drawTextRecord(glyphs, 0, glyphs->size(), 3, 16, 0x202020);
                area->drawTextRecord(glyphs, 2, 6, 9, 21, 0x806040);
                pixels.push_back(area->getPixels().toVector());
                const MemBlock svg = area->outSVG();
                documents.push_back(std::regex_replace(std::string(svg.begin(), svg.end()), ids, "id"));
            }
            EXPECT_TRUE(pixels[0] == pixels[1]) << antiAlias << " " << options;
            EXPECT_EQ(documents[0], documents[1]) << antiAlias << " " << options;
        }
    }
}

TEST(BitmapReplay, OptionsChooseTheScale) {
    const std::pair<const char*, int> cases[] = {{"dpi=192", 600}, {"dpi=48;bmpscale=3", 450}, {"dpi=-1", 300},
                                                 {"dpi=nan", 300}, {"bmpscale=300", 300},      {"", 300}};
    const Ref<DrawArea> area = surfaceOf(300, 300);
    for (const auto& [options, width] : cases) {
        area->setOutputOptions(options);
        EXPECT_EQ(area->getRenderer().getWidth(), width) << options;
    }
}

TEST(BitmapReplay, ScaledFlipsAndTurnsMoveWholePixels) {
    constexpr int kLinearFilter = 1;
    for (const char* options : {"dpi=192", "dpi=120"}) {
        const Ref<DrawArea> area = surfaceOf(21, 11);
        area->setOutputOptions(options);
        area->line(1, 2, 15, 9, kRed, 2);
        std::vector<int> expected = area->getPixels().toVector();
        area->rotate(180, kWhite, -1, -1, kLinearFilter);
        std::ranges::reverse(expected);
        EXPECT_EQ(area->getPixels().toVector(), expected) << options;
        area->hFlip();
        area->vFlip();
        std::ranges::reverse(expected);
        EXPECT_EQ(area->getPixels().toVector(), expected) << options;
    }
}

TEST(BitmapReplay, ScalesPatternsAndPixelBlocks) {
    const Ref<DrawArea> area = surfaceOf(16, 2);
    const int stripes[] = {int(kRed), int(kRed), int(kRed), int(kBlue), int(kBlue), int(kBlue)};
    area->setBgColor(area->patternColor(stripes, 1));
    area->drawBitmap(IntArray(stripes + 3, 3), 3, 13, 1);
    area->setOutputOptions("bmpscale=3");
    EXPECT_EQ(area->getPixel(4, 0), kRed);
    EXPECT_EQ(area->getPixel(13, 0), kBlue);
    EXPECT_EQ(area->getPixel(22, 0), kRed);
    EXPECT_EQ(area->getPixel(40, 2), kRed);
    EXPECT_EQ(area->getPixel(40, 3), kBlue);
}

TEST(BitmapReplay, SymbolMayBeOutputAtAnotherScaleBetweenMerges) {
    const Ref<DrawArea> symbol = surfaceOf(2, 2, kRed);
    const Ref<DrawArea> area = surfaceOf(8, 2);
    area->merge(symbol.get(), 0, 0, kTopLeft, 0);
    area->getPixels();
    symbol->setOutputOptions("dpi=384");
    symbol->getPixels();
    area->merge(symbol.get(), 4, 0, kTopLeft, 0);
    EXPECT_EQ(area->getPixel(5, 1), kRed);
    EXPECT_EQ(area->getPixel(6, 1), kWhite);
}

TEST(BitmapReplay, SurfacesThatDrawEachOtherEndAndAreFreed) {
    Ref<DrawArea> first = surfaceOf(4, 4, kRed);
    Ref<DrawArea> second = surfaceOf(4, 4, kBlue);
    first->merge(second.get(), 2, 0, kTopLeft, 0);
    second->merge(first.get(), 0, 2, kTopLeft, 0);
    second->merge(second.get(), 3, 3, kTopLeft, 0);
    EXPECT_EQ(first->getPixel(2, 0), kBlue);
    EXPECT_FALSE(first->outSVG().empty());
    const Watch<DrawArea> watched(first.get());
    first.reset();
    EXPECT_FALSE(watched);
    EXPECT_FALSE(second->outSVG().empty());
}

// A picture rendered on demand is placed afresh after a surface that has ended since it was merged: the pixels that the
// picture kept through its run are let go before that surface is looked for.
TEST(BitmapReplay, APictureRenderedOnDemandOutlivesAnEndedSurfaceBetweenItsPlaces) {
    const Ref<DrawArea> area = surfaceOf(30, 4);
    const Ref<DrawArea> picture = area->createSubDrawArea(4, 4);
    picture->renderOnDemand();
    picture->rect(0, 0, 3, 3, kRed, kRed, 0);
    Ref<DrawArea> ended = surfaceOf(4, 4, kBlue);
    ended->setResource("area", area.get());  // so that the area's drawing holds it only while it lives
    area->merge(picture.get(), 0, 0, kTopLeft, 0);
    area->merge(ended.get(), 10, 0, kTopLeft, 0);
    area->merge(picture.get(), 20, 0, kTopLeft, 0);
    ended.reset();
    EXPECT_EQ(area->getPixel(1, 1), kRed);
    EXPECT_EQ(area->getPixel(11, 1), kWhite);
    EXPECT_EQ(area->getPixel(21, 1), kRed);
}

// A glyph that finds no room left for its bitmap beside the large ones that a text already holds is filled from its
// outline: the last letter of a line of huge ClearType text, whose first few letters take the room, shows as that
// letter drawn alone does, but for the colour fringes and a pixel at its edges.
TEST(BitmapReplay, GlyphsWithoutRoomForABitmapAreFilledFromTheirOutlines) {
    constexpr const char* kLine = "ABCDEFGHIJKLMNOPQRSTUVWXYZk";  // each some 5000 pixels tall, 60 MB or more
    constexpr double kPoints = 4096;
    const auto darkPixels = [](bool wholeLine) {
        const Ref<DrawArea> area = surfaceOf(600, 300);
        area->setAntiAlias(true, kClearTypeColor);
        const std::string before(kLine, std::strlen(kLine) - 1);
        const int x = wholeLine ? -area->text(before.c_str(), "arial.ttf", kPoints)->getWidth() : 0;
        area->text(wholeLine ? kLine : "k", "arial.ttf", kPoints, x, -2500, 0x000000);
        const MemBlock png = area->outPNG();  // renders
        EXPECT_FALSE(png.empty());
        std::vector<bool> dark;
        for (const int pixel : area->getPixels().toVector()) {
            const Color color = static_cast<Color>(pixel);
            dark.push_back(((color >> 16 & 0xFF) + (color >> 8 & 0xFF) + (color & 0xFF)) < 3 * 128);
        }
        return dark;
    };
    const std::vector<bool> line = darkPixels(true);
    const std::vector<bool> alone = darkPixels(false);
    const auto count = [](const std::vector<bool>& pixels) { return std::count(pixels.begin(), pixels.end(), true); };
    int differing = 0;
    for (size_t i = 0; i < line.size(); ++i) differing += line[i] != alone[i];
    ASSERT_GT(count(alone), 20000);
    EXPECT_LT(differing, count(alone) / 50) << count(line) << " dark pixels for " << count(alone);
}

// The outline covers the pixels that the letter's bitmap covers, in each mode and synthetic style: the same left and
// top edges, the same slant (a quarter of the height, in mono text too), and bold a pixel wider but no taller. A slant
// that the bitmap takes row by row in whole steps may stand a pixel apart.
TEST(BitmapReplay, AGlyphFilledFromItsOutlineStandsWhereItsBitmapWould) {
    constexpr int kWidth = 2000;
    constexpr int kHeight = 300;
    const std::pair<int, const char*> cases[] = {{kNoAntiAlias, "arial.ttf italic"},
                                                 {kAntiAlias, "arial.ttf bold"},
                                                 {kClearTypeColor, "arial.ttf italic"},
                                                 {kAntiAlias | kPreciseHinting << kTextHintingShift, "arial.ttf"}};
    // The spaces keep the letters before clear of the last, whose upper left the surface shows.
    constexpr const char* kLine = "ABCDEFGHIJKLMNOPQRSTUVWXYZ  k";
    constexpr double kPoints = 4096;
    for (const auto& [mode, font] : cases) {
        // The first column and row of dark pixels, and the first column of the lowest row.
        const auto darkEdges = [&](bool wholeLine) {
            const Ref<DrawArea> area = surfaceOf(kWidth, kHeight);
            area->setAntiAlias(true, mode);
            const std::string before(kLine, std::strlen(kLine) - 1);
            const int x = wholeLine ? -area->text(before.c_str(), font, kPoints)->getWidth() : 0;
            area->text(wholeLine ? kLine : "k", font, kPoints, x + 300, -900, 0x000000);
            EXPECT_FALSE(area->outPNG().empty());
            const IntArray pixels = area->getPixels();
            const auto dark = [&](int column, int row) {
                const auto color = static_cast<Color>(pixels[row * kWidth + column]);
                return (color >> 16 & 0xFF) + (color >> 8 & 0xFF) + (color & 0xFF) < 3 * 128;
            };
            std::array edges{kWidth, kHeight, kWidth};
            for (int row = 0; row < kHeight; ++row) {
                for (int column = 0; column < kWidth; ++column) {
                    if (!dark(column, row)) continue;
                    edges[0] = std::min(edges[0], column);
                    edges[1] = std::min(edges[1], row);
                    if (row == kHeight - 1) edges[2] = std::min(edges[2], column);
                }
            }
            return edges;
        };
        const auto filled = darkEdges(true);
        const auto alone = darkEdges(false);
        ASSERT_LT(alone[0], kWidth) << font;
        EXPECT_NEAR(filled[0], alone[0], 1) << font << " in mode " << mode;
        EXPECT_EQ(filled[1], alone[1]) << font << " in mode " << mode;
        EXPECT_NEAR(filled[2], alone[2], 1) << font << " in mode " << mode;
    }
}

/// A line of text far wider than a small surface, turned and centred at (x, y).
void drawTurnedLine(DrawArea& area, int x, int y, double angle) {
    area.text(std::string(30, 'W').c_str(), nullptr, 0, 100, 100, angle, false, x, y, kBlue, kCenter);
}

/// The width and height of the first picture that the surface's drawing names.
std::pair<int, int> firstSymbolSize(DrawArea& area) {
    const MemBlock listing = area.outAGF();
    const std::string text(listing.begin(), listing.end());
    const size_t symbol = text.find("SetSize(", text.find("DefineSymbol("));
    int width = 0;
    int height = 0;
    std::sscanf(text.c_str() + symbol, "SetSize(%d, %d", &width, &height);
    return {width, height};
}

TEST(BitmapReplay, OfALargeTurnedTextOnlyWhatShowsIsPainted) {
    // The part on a small surface must be the same pixels as on a surface that holds all of it.
    constexpr int kShift = 1500;
    for (const char* options : {"", "dpi=192"}) {
        for (const double angle : {0.05, 30.0, 90.0, 90.05, 179.5, 200.0, 269.95, 300.25, 359.95}) {
            const Ref<DrawArea> part = surfaceOf(100, 80);
            const Ref<DrawArea> whole = surfaceOf(3100, 3100);
            part->setOutputOptions(options);
            whole->setOutputOptions(options);
            drawTurnedLine(*part, 50, 40, angle);
            drawTurnedLine(*whole, 50 + kShift, 40 + kShift, angle);

            const auto [partWidth, partHeight] = firstSymbolSize(*part);
            const auto [wholeWidth, wholeHeight] = firstSymbolSize(*whole);
            EXPECT_GT(wholeWidth, 2500) << angle;
            EXPECT_LE(partWidth, 140) << angle;
            EXPECT_LE(partHeight, wholeHeight) << angle;

            const DrawBMP& shown = part->getRenderer();
            const DrawBMP& held = whole->getRenderer();
            const int shift = kShift * shown.getWidth() / 100;
            int differing = 0;
            for (int y = 0; y < shown.getHeight(); ++y) {
                for (int x = 0; x < shown.getWidth(); ++x) {
                    differing += shown.getPixel(x, y) != held.getPixel(x + shift, y + shift);
                }
            }
            EXPECT_EQ(differing, 0) << options << " " << angle;
        }
    }
}

}  // namespace
}  // namespace qlx

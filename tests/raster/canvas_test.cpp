/*
 * Checks the raster code from single blends up to whole glyphs: the compositing rule, spans and
 * blocks on a `Canvas`, the renderer's sizing and snapshots, and the painting of text. A recurring
 * method is to draw one scene twice, by a fast path and by a plain one such as pixel after pixel,
 * and to ask for equal bitmaps. Random scenes come from generators with fixed seeds, so a round
 * named in a failure can be repeated, but only if the order of the random draws stays as it is.
 */
#include <cmath>
#include <limits>
#include <random>

#include "engine/base/glyph_container.h"
#include "engine/raster/canvas.h"
#include "engine/raster/merge.h"
#include "engine/raster/subpixel_blend.h"
#include "engine/text/font/glyph_bitmap.h"
#include "tests/raster/renderer.h"

namespace qlx::test {
namespace {

TEST(Blending, FollowsTheCompositingRule) {
    // The top byte is transparency, so 0x80 lets 128 of 255 of the white through.
    EXPECT_EQ(raster::blendColor(0x80000000, kWhite), 0x00808080U);
    // Transparencies multiply: 128 * 128 / 255 = 64, or 0x40. The colours are then weighted by
    // what each adds to the opacity, about 127 for the red and 64 for the blue, which gives 0xA9
    // and 0x55.
    EXPECT_EQ(raster::blendColor(0x80FF0000, 0x800000FF), 0x40A90055U);
    EXPECT_EQ(raster::blendColor(kTransparent, kTransparent), kTransparent);
    // A fully transparent paint changes nothing, whatever its lower bits hold.
    EXPECT_EQ(raster::paintOver(0xFF123456, kTransparent), kTransparent);
}

TEST(Blending, SpansEqualSinglePixels) {
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        Bitmap bitmap(23, 1);
        // Seven pixels in eight are opaque. The others are arbitrary words, passed through
        // `storable` because not each 32-bit word may stand in a bitmap.
        for (Color& pixel : bitmap.all()) pixel = raster::storable(random() % 8 ? random() & kWhite : random());
        raster::Canvas bySpan(bitmap);
        raster::Canvas byPixel(bitmap);
        const raster::Ink ink(round % 10 ? random() : random() & kWhite);
        // `from` lies between -3 and 8 and `to` up to 23 further, so spans hang over either edge
        // of the 23 pixels and the canvas has to cut them.
        const int from = static_cast<int>(random() % 12) - 3;
        const int to = from + static_cast<int>(random() % 24);
        // The ends are given in reverse on purpose; a span covers both of its ends in either
        // order.
        bySpan.horizontalSpan(to, from, 0, ink);
        for (int x = from; x <= to; ++x) byPixel.blendPixel(x, 0, ink);
        ASSERT_TRUE(std::ranges::equal(bySpan.bitmap().all(), byPixel.bitmap().all())) << round;
    }
}

// The rows of a rectangle in plain colours, painted in one pass, are those that a span of the fill and a span of each
// upright side leave, whatever the colours, the order of the fill's ends and the clip.
TEST(Blending, RectRowsEqualSpans) {
    std::mt19937 random(7);
    const auto color = [&] {
        // Half of the colours are opaque, one in six is clear and the rest are arbitrary.
        const unsigned kind = random() % 6;
        return raster::storable(kind < 3 ? random() & kWhite : kind == 3 ? kTransparent : random());
    };
    const auto coordinate = [&] { return static_cast<int>(random() % 22) - 3; };
    for (int round = 0; round < 1000; ++round) {
        Bitmap bitmap(17, 13);
        for (Color& pixel : bitmap.all()) pixel = round % 3 ? random() & kWhite : color();
        raster::Canvas inOnePass(bitmap);
        raster::Canvas bySpans(bitmap);
        // Its edges are drawn independently, so the clip may also be inside out and let nothing
        // through.
        const ClipRect clip{coordinate(), coordinate(), coordinate(), coordinate()};
        inOnePass.setClip(clip);
        bySpans.setClip(clip);
        const raster::Canvas::RectRows rows{coordinate(), coordinate(), coordinate(), coordinate(), color(),
                                            coordinate(), color(),      coordinate(), color()};
        inOnePass.plainRectRows(rows);
        // The fill goes first and the sides after it. Where a side lies over the fill and is
        // translucent, another order would give other pixels.
        for (int y = rows.top; y <= rows.bottom; ++y) {
            bySpans.horizontalSpan(rows.fillFrom, rows.fillTo, y, raster::Ink(rows.fill));
        }
        // A rectangle whose top is below its bottom has no rows. The loop above then does nothing,
        // and the sides need this check because their spans would be handed reversed ends.
        if (rows.top <= rows.bottom) {
            bySpans.verticalSpan(rows.top, rows.bottom, rows.left, raster::Ink(rows.leftSide));
            bySpans.verticalSpan(rows.top, rows.bottom, rows.right, raster::Ink(rows.rightSide));
        }
        ASSERT_TRUE(std::ranges::equal(inOnePass.bitmap().all(), bySpans.bitmap().all())) << round;
    }
}

// A block is laid over the canvas by rows, its opaque pixels over opaque ones copied first; the result is that of each
// of its pixels blended in turn, whatever its transparency and the canvas's clip.
TEST(Blending, BlocksEqualSinglePixels) {
    std::mt19937 random(44);
    const auto pixel = [&] {
        const unsigned kind = random() % 8;
        return raster::storable(kind < 5 ? random() & kWhite : kind == 5 ? kTransparent : random());
    };
    for (int round = 0; round < 300; ++round) {
        Bitmap canvasPixels(17, 11);
        for (Color& color : canvasPixels.all()) color = round % 3 ? random() & kWhite : pixel();
        // Blocks of up to 20 by 14 can be larger than the 17 by 11 canvas, and their corner can
        // lie outside it, so they are cut at each edge.
        Bitmap block(1 + static_cast<int>(random() % 20), 1 + static_cast<int>(random() % 14));
        for (Color& color : block.all()) color = round % 4 ? pixel() : random() & kWhite;
        const int x = static_cast<int>(random() % 24) - 6;
        const int y = static_cast<int>(random() % 18) - 6;
        // Only one round in five fades the block; the others take the path for no added
        // transparency.
        const int transparency = round % 5 ? 0 : static_cast<int>(random() % 255);
        raster::Canvas byBlock(canvasPixels);
        raster::Canvas byPixel(canvasPixels);
        const ClipRect clip{static_cast<int>(random() % 5), static_cast<int>(random() % 5), 16, 10};
        byBlock.setClip(clip);
        raster::blendBlock(byBlock, block.view(), x, y, transparency);
        // The block is cut to the clip by hand here, so that the reference does not lean on the
        // clipping under test.
        for (int row = std::max(y, clip.top); row <= std::min(y + block.height() - 1, clip.bottom); ++row) {
            for (int column = std::max(x, clip.left); column <= std::min(x + block.width() - 1, clip.right); ++column) {
                const Color color = block.at(column - x, row - y);
                if (raster::isClear(color)) continue;
                // Fading multiplies opacities: a pixel of transparency 128 in a block of 128
                // becomes 128 + 128 - 64 = 192.
                const Color faded =
                    raster::withTransparency(color, raster::transparencyOf(color) + transparency -
                                                        raster::transparencyOf(color) * transparency / 255);
                // Without fading the colour is used untouched, so the reference adds no rounding
                // of its own.
                byPixel.blend(byPixel.bitmap().at(column, row), transparency > 0 ? faded : color);
            }
        }
        ASSERT_TRUE(std::ranges::equal(byBlock.bitmap().all(), byPixel.bitmap().all())) << round;
    }
}

TEST(Renderer, KeepsItsContentWhenSizedAgain) {
    const auto renderer = createDrawBMP(nullptr, nullptr);
    EXPECT_EQ(sketchOf(*renderer), Rows{"."});
    // This clip excludes the canvas, and the colour that fills new pixels in `setSize` must appear
    // all the same.
    renderer->setClipRect(5, 5, 0, 0);
    // Old pixels stay where they are and only new ones take the colour given. Two red columns are
    // joined by a green one, and then by a blue row.
    renderer->setSize(2, 2, kRed);
    renderer->setSize(3, 1, kGreen);
    renderer->setSize(3, 2, kBlue);
    EXPECT_EQ(sketchOf(*renderer), (Rows{"rrg", "bbb"}));
    // The clip reaches far beyond the canvas and covers columns 1 and 2 of the first row.
    // `setBgColor` clears just those.
    renderer->setClipRect(1, -3, 1000, 0);
    renderer->setBgColor(0xFF123456);
    EXPECT_EQ(sketchOf(*renderer), (Rows{"r..", "bbb"}));
    // Outside the canvas the answer is a word above `kTransparent`, which no stored pixel can
    // have.
    EXPECT_EQ(renderer->getPixel(-1, 0), 0xFFFFFFFF);
}

TEST(Renderer, RefusesSizesWhoseCountWraps) {
    const auto renderer = makeRenderer(2, 1, kRed);
    // 65536 * 65537 is 65536 more than 2^32. Counted in 32 bits it would look like a small bitmap
    // that all later writes overrun.
    EXPECT_THROW(renderer->setSize(65536, 65537, kWhite), std::bad_alloc);
    EXPECT_THROW(renderer->resize(INT_MAX, INT_MAX), std::bad_alloc);
    EXPECT_THROW(renderer->applyDropShadow(kBlack, INT_MIN, INT_MAX, INT_MAX, kWhite), std::bad_alloc);
    // The refusals must come before anything is changed, so the old pixels are still there.
    EXPECT_EQ(sketchOf(*renderer), Rows{"rr"});
}

TEST(Renderer, SnapshotKeepsOpenSuperPixels) {
    // With x = 0 the third corner is at the lower left, with x = 7 at the upper right. The two
    // triangles therefore share the diagonal, whose pixels each cover only in part.
    const auto drawHalf = [](DrawBMP& target, double x, Color color) {
        target.gouraudTriangle(0, 0, 1, 7, 7, 1, x, 7 - x, 1, color);
    };
    const auto direct = makeRenderer(8, 8, kWhite);
    const auto rolledBack = makeRenderer(8, 8, kWhite);
    // Without a snapshot there is nothing to restore, and a snapshot is used up by restoring it,
    // as the second attempt below shows.
    EXPECT_FALSE(rolledBack->restoreSnapshot());
    drawHalf(*direct, 0, kRed);
    drawHalf(*rolledBack, 0, kRed);
    // Taken while the pixels on the diagonal are still open. A snapshot that kept only finished
    // pixels would lose their partial coverage, and the blue half would then close them
    // differently from the direct drawing.
    rolledBack->saveSnapshot();
    // Throws away most of the canvas, so that the restoring has both size and content to bring
    // back.
    rolledBack->resize(3, 3);
    EXPECT_TRUE(rolledBack->restoreSnapshot());
    EXPECT_FALSE(rolledBack->restoreSnapshot());
    for (DrawBMP* renderer : {direct.get(), rolledBack.get()}) {
        drawHalf(*renderer, 7, kBlue);
        // Open pixels reach the bitmap only here, so the comparison has to wait for it.
        renderer->commitSuperPixels();
    }
    EXPECT_EQ(pixelsOf(*rolledBack), pixelsOf(*direct));
}

/// Most of what this finds, it finds under the sanitizers, or by not ending.
TEST(Renderer, SurvivesAnyNumbers) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const Doubles reals{0, 1, -1, 0.5, 3.25, 7, 11, 90, 1e-300, 3e9, -3e9, 1e308, -1e308, kInfinity, -kInfinity, NAN};
    const Ints wholes{0, 1, -1, 2, 3, 5, 9, 256, 999'999, 1'000'000, INT_MAX, INT_MIN};
    // The last four lie above `kTransparent` and are therefore no plain colours, yet the calls
    // have to take them.
    const Colors colors{kRed, 0x80123456, kTransparent, 0xFF123456, 0xFFFFFFFF, 0xFFFE0000, 0xFFFE0001, 0xFFFE0002};
    std::mt19937 random(2);
    // Half of the draws come from the first seven numbers, which are small. With extremes alone
    // hardly a shape would touch the canvas, and the inner loops would stay untried.
    const auto d = [&] { return reals[random() % (random() % 2 ? 7 : reals.size())]; };
    const auto n = [&] { return wholes[random() % wholes.size()]; };
    const auto c = [&] { return colors[random() % colors.size()]; };
    // There are just three brush numbers, so later calls keep redefining brushes that earlier ones
    // set up.
    const auto id = [&] { return static_cast<Color>(kDynamicColor + random() % 3); };
    const auto flag = [&] { return random() % 2 == 0; };
    // Up to seven words, often an odd number, so lists of pairs can be empty or end in half a
    // pair.
    const auto stops = [&] {
        Ints words(random() % 8);
        for (int& word : words) word = flag() ? n() : static_cast<int>(c());
        return words;
    };
    const auto r = makeRenderer(12, 9, kWhite);
    // Each entry draws its arguments anew when it is called. Entries that would let the canvas
    // grow, such as the drop shadow, size it back to 12 by 9 so that later rounds stay quick.
    const std::vector<std::function<void()>> calls{
        [&] { r->setAntiAlias(flag(), n()), r->setLineWidth(n()), r->setDitherMethod(n()); },
        [&] { flag() ? r->setClipRect(n(), n(), n(), n()) : r->setSize(12, 9, c()); },
        [&] { r->setBgColor(c()), r->blendPixel(n(), n(), c()), r->getColorAt(c(), n(), n()); },
        [&] { r->line(d(), d(), d(), d(), c(), n()); },
        [&, x = 0.0, y = 0.0]() mutable {
            // The previous end becomes the new start, since `x` and `y` live on in the lambda
            // between calls. The segments thus join, even when other calls fall between them.
            const double fromX = std::exchange(x, d());
            const double fromY = std::exchange(y, d());
            r->lineSegment(fromX, fromY, x, y, c(), flag() ? 5 : INT_MAX);
        },
        [&] {
            r->polygon(Doubles{d(), d(), d(), d()}, Doubles{d(), d(), d(), d()}, c(), c());
        },
        [&] {
            r->rect(d(), d(), d(), d(), {}, {c(), c(), c(), c()}, c());
        },
        [&] {
            r->rect(d(), d(), d(), d(), {n(), n(), n(), n()}, {c(), c(), c(), c()}, c());
        },
        [&] {
            // The shape belongs to the renderer and keeps its edges, so it is emptied before new
            // ones are added.
            r->shape().clear();
            r->shape().addArc(d(), d(), d(), d(), d(), d(), d(), d(), d(), d(), c(), flag());
            r->shape().addLine(d(), d(), d(), d(), c(), flag());
            r->shape().fill(c(), flag(), flag());
        },
        [&] { r->gouraudTriangle(d(), d(), d(), d(), d(), d(), d(), d(), d(), c()); },
        [&] { r->floodFill(n(), n(), c()), r->fillToBorder(n(), n(), c(), c()); },
        [&] { r->roundCorners(n(), n(), n(), n(), c()); },
        [&] { r->applyDropShadow(c(), n() % 4, n() % 4, n() % 4, c()), r->resize(12, 9); },
        [&] { r->merge(r.get(), n(), n(), n(), n(), n()), r->drawBitmap(stops(), n(), n(), n()); },
        [&] { r->mergeWithRotation(r.get(), d(), d(), d()); },
        [&] { r->affineTransform(d(), d(), d(), d(), d(), d(), c(), n(), d()); },
        [&] {
            r->affineTransform(0, 1, d(), -1, 0, d(), c(), 0, 1), r->affineTransform(1, 0, d(), 0, 1, d(), c(), 0, 1);
        },
        [&] { r->sphereTransform(n(), n(), c(), n(), d()), r->hCylinderTransform(n(), c(), n(), d()); },
        [&] { r->vTriangleTransform(n(), c(), n(), d()), r->hTriangleTransform(n(), c(), n(), d()); },
        [&] { r->waveTransform(n(), d(), d(), d(), flag(), c(), n(), d()); },
        [&] { r->reduceColors(n(), flag()); },
        [&] { flag() ? r->saveSnapshot() : void(r->restoreSnapshot()); },
        [&] { r->brightnessColor(id(), c(), d()), r->dashLineColor(id(), c(), n()); },
        [&] { r->preciseTransformColor(id(), c(), d(), d(), d(), d(), d(), d()); },
        [&] { r->patternColor(id(), stops(), n(), n(), n(), n()), r->metalTextureColor(id(), c(), n()); },
        [&] { r->multiLayerColor(id(), stops()); },
        [&] { r->gradientColor(id(), d(), d(), d(), d(), stops(), flag()); },
        [&] { r->radialGradientColor(id(), n(), n(), n(), n(), stops(), flag()); },
        [&] { r->angleGradientColor(id(), d(), d(), d(), d(), 0, 0, stops()); },
        [&] { r->lightingColor(id(), stops(), c(), d(), d(), d(), d(), false); },
        [&] { r->linearLightingColor(id(), stops(), c(), d(), d(), d(), d(), false); },
        [&] { r->radialLightingColor(id(), stops(), c(), n(), n(), n(), n()); },
    };
    for (int round = 0; round < 2000; ++round) {
        // Five random calls build on what earlier rounds left behind, so clips, brushes, snapshots
        // and line settings meet in many combinations.
        for (int i = 0; i < 5; ++i) calls[random() % calls.size()]();
        r->commitSuperPixels();
        // A stored pixel is at most `kTransparent`. A greater word would mean that a brush number
        // or another marker was written as if it were a colour.
        ASSERT_LE(std::ranges::max(pixelsOf(*r)), kTransparent) << "a word that is no colour, in round " << round;
    }
}

// Draws a glyph of a single row on a canvas of two pixels and returns both. `bytes` holds one
// coverage for each pixel in grey mode and three in the subpixel modes.
Colors drawGlyph(GlyphMode mode, std::vector<uint8_t> bytes, double x, Color background, int textMode = 1) {
    const auto glyph = std::make_shared<FontGlyph>();
    glyph->mode = mode;
    glyph->top = 1;
    glyph->rows = 1;
    glyph->rowBytes = static_cast<int>(bytes.size());
    glyph->bitmap = std::move(bytes);
    const Ref<GlyphContainer> glyphs = makeRef<GlyphContainer>();
    // Heights count upwards from the baseline: with y = -1 and a top of 1 the row falls on canvas
    // row 1 - 1 = 0.
    glyphs->records().push_back({.glyph = glyph, .x = x, .y = -1});
    const auto renderer = makeRenderer(2, 1, background);
    renderer->setAntiAlias(true, textMode);
    // The range from -1 to 5 reaches past the only record at both ends, so `drawGlyphs` has to
    // limit it.
    renderer->drawGlyphs(*glyphs, -1, 5, 0, 0, kBlack);
    return pixelsOf(*renderer);
}

// A glyph left without a bitmap is filled from its outline where its bitmap would stand: the pen at the pixel, or the
// third of one, where the painter places a bitmap.
TEST(Glyphs, AnOutlineIsFilledWhereTheBitmapWouldStand) {
    const auto square = [](bool outline, GlyphMode mode) {
        auto glyph = std::make_shared<FontGlyph>();
        glyph->mode = mode;
        if (outline) {
            // The outline's y runs downwards, so -2 to 0 is the same block of 4 by 2 pixels above
            // the baseline that the bitmap describes. `contourEnds` gives the index after the
            // contour's last point.
            glyph->outline = {{0, -2}, {4, -2}, {4, 0}, {0, 0}};
            glyph->contourEnds = {4};
            return glyph;
        }
        glyph->top = 2;
        glyph->rows = 2;
        glyph->rowBytes = 4 * glyph->bytesPerPixel();
        glyph->bitmap.assign(static_cast<std::size_t>(glyph->rowBytes) * 2, 255);
        return glyph;
    };
    // Grey glyphs are placed on whole pixels: 1.4 goes to 1, 1.6 to 2 and 2.2 to 2. An outline
    // filled at the unrounded pen would have half covered edge columns and differ from the bitmap.
    for (const double x : {1.0, 1.4, 1.6, 2.2}) {
        const auto drawn = [&](bool outline) {
            const Ref<GlyphContainer> glyphs = makeRef<GlyphContainer>();
            glyphs->records().push_back({.glyph = square(outline, GlyphMode::kGrey), .x = x, .y = -3});
            const auto renderer = makeRenderer(8, 4, kWhite);
            renderer->setAntiAlias(true, 1);
            renderer->drawGlyphs(*glyphs, 0, 1, 0, 0, kBlack);
            return pixelsOf(*renderer);
        };
        EXPECT_EQ(drawn(true), drawn(false)) << "pen at " << x;
    }
}

TEST(Glyphs, BlendInLinearLight) {
    // 255 * (127 / 255) ^ (1 / 1.4) = 155
    EXPECT_EQ(drawGlyph(GlyphMode::kGrey, {255, 128}, 0, kWhite), (Colors{kBlack, 0x9B9B9B}));
    // With this text mode the mix is plain: white keeps 127 of 255, which is 0x7F, where the gamma
    // of 1.4 gave 0x9B.
    EXPECT_EQ(drawGlyph(GlyphMode::kGrey, {0, 128}, 0, kWhite, 100 << 6), (Colors{kWhite, 0x7F7F7F}));
    // Over a clear pixel there is nothing to mix with, so the coverage becomes opacity: 255 - 128
    // leaves a transparency of 0x7F and the colour stays pure.
    EXPECT_EQ(drawGlyph(GlyphMode::kGrey, {0, 128}, 0, kTransparent), (Colors{kTransparent, 0x7F000000}));
    // (3 * 1 + 2 * 255) / 7 = 73 covered
    EXPECT_EQ(drawGlyph(GlyphMode::kSubpixelGrey, {255, 0, 0}, 0, kTransparent), (Colors{0xB6000000, kTransparent}));
}

TEST(Glyphs, MixSubpixelColoursByTheFormula) {
    // The gamma tables for 1.4 and the mix of a glyph over an opaque pixel, written out from their definitions.
    std::array<int, 256> toLinear{};
    // Is not an exact inverse of `toLinear`, as both are rounded to whole steps. A mix must
    // therefore go through the tables even where it might seem to cancel out.
    std::array<int, 256> fromLinear{};
    for (int i = 0; i < 256; ++i) {
        toLinear[i] = static_cast<int>(std::floor(255 * std::pow(i / 255.0, 1.4) + 0.5));
        fromLinear[i] = static_cast<int>(std::floor(255 * std::pow(i / 255.0, 1 / 1.4) + 0.5));
    }
    // `cover` points at the three coverages of one pixel, red first. The ground must be opaque, as
    // its transparency is not looked at.
    const auto expected = [&](Color old, Color color, const uint8_t* cover) {
        const int opacity = 255 - static_cast<int>(color >> 24);
        std::array<int, 3> scaled{};
        // A translucent colour lowers the coverage: 255 at a transparency of 55 counts as 200.
        for (int i = 0; i < 3; ++i) scaled[i] = cover[i] * opacity / 255;
        // Returns early because the way through both tables could shift an untouched pixel by a
        // rounding step.
        if (cover[0] == 0 && cover[1] == 0 && cover[2] == 0) return old;
        // Nearly whole coverage counts as whole: 255, 254, 255 gives (255 + 2 * 255 + 255) / 4 =
        // 255, and the colour is stored as it is. At 254 three times the sum gives 254 and the
        // pixel is mixed.
        if ((scaled[2] + 2 * (scaled[1] + 1) + scaled[0]) / 4 == 255) return color & kWhite;
        Color result = 0;
        for (int i = 0; i < 3; ++i) {
            const int shift = 16 - 8 * i;
            const int under = toLinear[old >> shift & 0xFF];
            const int over = toLinear[color >> shift & 0xFF];
            result |= static_cast<Color>(fromLinear[(under * (255 - scaled[i]) + over * scaled[i]) / 255]) << shift;
        }
        return result;
    };

    // More colours than the painter keeps tables for, in turn, and coverages of every kind.
    constexpr int kWidth = 6;
    constexpr int kRows = 40;
    std::mt19937 random(3);
    std::array<Color, 7> colors{};
    // About two thirds of the colours get a random transparency of up to 254; none is fully clear.
    for (Color& color : colors) color = (random() % 3 ? random() % 255 : 0) << 24 | (random() & kWhite);
    Colors ground(kWidth * kRows);
    for (Color& pixel : ground) pixel = random() & kWhite;
    const auto renderer = makeRenderer(kWidth, ground);
    renderer->setAntiAlias(true, 1);
    const Ref<GlyphContainer> glyphs = makeRef<GlyphContainer>();
    for (int row = 0; row < kRows; ++row) {
        const auto glyph = std::make_shared<FontGlyph>();
        glyph->mode = GlyphMode::kSubpixelColor;
        glyph->top = 1;
        glyph->rows = 1;
        glyph->rowBytes = 3 * kWidth;
        for (int i = 0; i < glyph->rowBytes; ++i) {
            const int value = static_cast<int>(random() % 256);
            // Half of the coverages are multiples of 32, so that the same values recur as in real
            // glyphs, and half are arbitrary.
            glyph->bitmap.push_back(static_cast<uint8_t>(random() % 2 ? std::min(value / 32 * 32, 255) : value));
        }
        // The colour changes from row to row and comes back after seven, so tables kept for one
        // colour have to be dropped and built again.
        const Color color = colors[static_cast<std::size_t>(row) % colors.size()];
        // Each glyph is a single row and stands one lower than the last, so row n of the canvas
        // holds glyph n and nothing overlaps.
        glyphs->records().push_back({.glyph = glyph, .color = color, .x = 0, .y = -1.0 - row});
    }
    renderer->drawGlyphs(*glyphs, 0, kRows, 0, 0, kBlack);

    const Colors pixels = pixelsOf(*renderer);
    for (int row = 0; row < kRows; ++row) {
        const GlyphRecord& record = glyphs->records()[static_cast<std::size_t>(row)];
        for (int x = 0; x < kWidth; ++x) {
            const auto at = static_cast<std::size_t>(row * kWidth + x);
            // Stops at the first wrong pixel. The old colour is taken from `ground`, since the
            // renderer's own copy has been painted over.
            ASSERT_EQ(pixels[at], expected(ground[at], record.color, &record.glyph->bitmap[3 * x]))
                << "row " << row << ", column " << x;
        }
    }
}

TEST(Glyphs, ArePlacedToAThirdOfAPixel) {
    // Grey text knows only whole pixels, and a pen at exactly one half goes to the right.
    EXPECT_EQ(drawGlyph(GlyphMode::kGrey, {255}, 0.5, kWhite), (Colors{kWhite, kBlack}));
    // A single covered subpixel darkens one channel and so shows the third it landed in. At 0.16
    // the pen is 0.48 thirds along and stays at 0, taking red away; 0.8 is 2.4 thirds and goes to
    // blue; 0.84 is 2.52 and rounds to 3, the red of the next pixel.
    const std::pair<double, Colors> cases[] = {
        {0.16, {0x00FFFF, kWhite}}, {0.5, {0xFF00FF, kWhite}}, {0.8, {0xFFFF00, kWhite}}, {0.84, {kWhite, 0x00FFFF}}};
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(drawGlyph(GlyphMode::kSubpixelColor, {255, 0, 0}, x, kWhite), expected) << x;
    }
}

// A glyph placed between pixels is drawn as the same glyph with its subpixels moved right by hand, row by row and
// under a clip that cuts its first column, over a ground with some transparent pixels.
TEST(Glyphs, PlacedBetweenPixelsEqualGlyphsMovedByHand) {
    constexpr int kWidth = 5;
    constexpr int kRows = 6;
    // Three columns more than the glyph, so that the extra pixel a shifted row spills into still
    // lies on the canvas.
    constexpr int kGround = kWidth + 3;
    std::mt19937 random(4);
    for (const GlyphMode mode : {GlyphMode::kSubpixelGrey, GlyphMode::kSubpixelColor}) {
        for (const int shift : {1, 2}) {
            // At column -1 the first pixel of each row falls off the left edge. The part of it
            // that is shifted into column 0 must still be drawn.
            for (const int column : {0, -1}) {
                std::vector<uint8_t> bytes(3 * kWidth * kRows);
                for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random() % 3 ? random() % 256 : 0);
                std::vector<uint8_t> moved;
                for (int row = 0; row < kRows; ++row) {
                    // Shifting by hand puts `shift` empty subpixels before a row and 3 - `shift`
                    // after it, so each row grows by exactly one pixel and stays a multiple of
                    // three bytes.
                    moved.insert(moved.end(), shift, 0);
                    const auto start = bytes.begin() + 3 * kWidth * row;
                    moved.insert(moved.end(), start, start + 3 * kWidth);
                    moved.insert(moved.end(), 3 - shift, 0);
                }
                Colors ground(kGround * kRows);
                // About one ground pixel in five is not opaque, which takes another way of mixing
                // than the rest.
                for (Color& pixel : ground) pixel = random() % 5 ? random() & kWhite : random() | 0x01000000;
                const Color color = random() % 2 ? random() & kWhite : 0x60000000 | (random() & kWhite);

                const auto draw = [&](std::vector<uint8_t> glyphBytes, double x) {
                    const auto glyph = std::make_shared<FontGlyph>();
                    glyph->mode = mode;
                    glyph->top = kRows;
                    glyph->rows = kRows;
                    // Worked out from the data, because the moved glyph is a pixel wider than the
                    // original.
                    glyph->rowBytes = static_cast<int>(glyphBytes.size()) / kRows;
                    glyph->bitmap = std::move(glyphBytes);
                    const Ref<GlyphContainer> glyphs = makeRef<GlyphContainer>();
                    glyphs->records().push_back({.glyph = glyph, .color = color, .x = x, .y = 0});
                    const auto renderer = makeRenderer(kGround, ground);
                    renderer->setAntiAlias(true, 1);
                    renderer->drawGlyphs(*glyphs, 0, 1, 0, kRows, kBlack);
                    return pixelsOf(*renderer);
                };
                // The same pixels are reached in two ways: the painter shifts by `shift` thirds,
                // or the bytes are already shifted and the pen stands on a whole pixel.
                EXPECT_EQ(draw(bytes, column + shift / 3.0), draw(moved, column))
                    << "mode " << static_cast<int>(mode) << ", shift " << shift << ", column " << column;
            }
        }
    }
}

// Drawing passes over the columns of a row that have no coverage; it draws what whole rows draw, at every shift, under
// a clip, in a brush and over translucent pixels.
TEST(Glyphs, DrawOnlyTheirInkedColumnsAsWholeRowsDo) {
    constexpr int kGround = 12;
    std::mt19937 random(6);
    for (int round = 0; round < 60; ++round) {
        const GlyphMode mode = std::array{GlyphMode::kGrey, GlyphMode::kSubpixelGrey,
                                          GlyphMode::kSubpixelColor}[static_cast<std::size_t>(round % 3)];
        auto glyph = std::make_shared<FontGlyph>();
        glyph->mode = mode;
        glyph->rows = 1 + static_cast<int>(random() % 6);
        glyph->top = glyph->rows;
        const int width = 1 + static_cast<int>(random() % 8);
        glyph->rowBytes = width * glyph->bytesPerPixel();
        for (int row = 0; row < glyph->rows; ++row) {
            // Rows with blank ends, and some blank rows.
            const int first = static_cast<int>(random() % (width + 1));
            // `end` is not less than `first`, and a row where they are equal is blank.
            const int end = first + static_cast<int>(random() % (width + 1 - first));
            for (int byte = 0; byte < glyph->rowBytes; ++byte) {
                // The limits are in pixels while the bitmap is in bytes, so both are scaled by the
                // bytes of a pixel in this mode.
                const bool inside = byte >= first * glyph->bytesPerPixel() && byte < end * glyph->bytesPerPixel();
                glyph->bitmap.push_back(static_cast<uint8_t>(inside && random() % 4 ? random() % 256 : 0));
            }
        }
        Colors ground(kGround * glyph->rows);
        for (Color& pixel : ground) pixel = random() % 5 ? random() & kWhite : random() | 0x01000000;
        const Color plain = random() & kWhite;
        // The mode changes with each round and the kind of colour every third, so nine rounds
        // bring each mode together with an opaque colour, a translucent one and a brush.
        const Color color = round / 3 % 3 == 0 ? plain : round / 3 % 3 == 1 ? 0x50000000 | plain : kDynamicColor;
        // The pen lies between -1 and 3 plus 0, 1 or 2 thirds, so glyphs can start left of the
        // canvas or of the clip.
        const double x = static_cast<int>(random() % 5) - 1 + static_cast<int>(random() % 3) / 3.0;
        const int clipLeft = static_cast<int>(random() % 3);

        const auto draw = [&](const std::shared_ptr<FontGlyph>& drawn) {
            const Ref<GlyphContainer> glyphs = makeRef<GlyphContainer>();
            glyphs->records().push_back({.glyph = drawn, .color = color, .x = x, .y = 0});
            const auto renderer = makeRenderer(kGround, ground);
            renderer->setAntiAlias(true, 1);
            // The brush changes from one half of the canvas to the other. If skipped columns also
            // moved the position at which the brush is asked, the change would appear in the wrong
            // place.
            if (color == kDynamicColor) renderer->zoneColor(kDynamicColor, false, kGround / 2, 0x40FF0000, kBlue);
            renderer->setClipRect(clipLeft, 0, kGround - 2, glyph->rows);
            renderer->drawGlyphs(*glyphs, 0, 1, 0, glyph->rows, kBlack);
            return pixelsOf(*renderer);
        };
        const Colors whole = draw(glyph);
        // Works on a copy, so that the glyph drawn first stays without inked columns and serves as
        // the reference for whole rows.
        auto skipping = std::make_shared<FontGlyph>(*glyph);
        findInkedColumns(*skipping);
        ASSERT_EQ(draw(skipping), whole) << "round " << round;
    }
}

// Compares two routes through the glyph painter, a plain colour and a brush that has that colour
// everywhere. It returns nothing because a fatal assertion of GoogleTest may only stand in a void
// function; such a failure ends this function alone, and the caller has to ask for it.
void drawRandomGlyphsByColourAndByBrush() {
    constexpr int kGround = 40;
    std::mt19937 random(7);
    const auto randomGlyph = [&random](GlyphMode mode, int rows) {
        auto glyph = std::make_shared<FontGlyph>();
        glyph->mode = mode;
        glyph->rows = rows;
        glyph->top = glyph->rows;
        // A bearing from -1 to 1 moves the bitmap off the pen, so clipping has to reckon with
        // both.
        glyph->left = static_cast<int>(random() % 3) - 1;
        glyph->rowBytes = (1 + static_cast<int>(random() % 30)) * glyph->bytesPerPixel();
        // Few coverages, as a font gives, or any; and some just below whole, where a pixel may still count as covered.
        const unsigned spread = random() % 2 ? 8 : 1;
        for (int byte = 0; byte < glyph->rowBytes * glyph->rows; ++byte) {
            const unsigned kind = random() % 5;
            // A fifth of the coverages are 0, a fifth 255 and a fifth between 253 and 255. The
            // remaining ones are arbitrary, or multiples of 8 when `spread` is 8, so that values
            // repeat.
            const unsigned value = kind == 0   ? 0
                                   : kind == 1 ? 255
                                   : kind == 2 ? 255 - random() % 3
                                               : random() % 256 / spread * spread;
            glyph->bitmap.push_back(static_cast<uint8_t>(value));
        }
        // Half of the glyphs know their inked columns, so both the skipping and the whole-row
        // loops are compared.
        if (random() % 2) findInkedColumns(*glyph);
        return glyph;
    };
    for (int round = 0; round < 900; ++round) {
        const auto mode = std::array{GlyphMode::kGrey, GlyphMode::kSubpixelGrey,
                                     GlyphMode::kSubpixelColor}[static_cast<std::size_t>(round % 3)];
        const int rows = 1 + static_cast<int>(random() % 7);
        // Both glyphs share mode, height and colour, so the second can use whatever the painter
        // kept from the first.
        const std::array glyphs{randomGlyph(mode, rows), randomGlyph(mode, rows)};
        // Mostly an opaque ground, as text nearly always has, with some pixels clear or not opaque.
        const unsigned otherGrounds = random() % 3 == 0 ? 4 : 64;
        Colors ground(kGround * rows);
        for (Color& pixel : ground) {
            const unsigned kind = random() % otherGrounds;
            pixel = kind == 0 ? kTransparent : kind == 1 ? random() | 0x01000000 : random() & kWhite;
        }
        // A third of the rounds use a transparency from 1 to 254. Fully clear is left out, as it
        // would draw nothing.
        const Color color = (random() % 3 == 0 ? (1 + random() % 254) << 24 : 0) | (random() & kWhite);
        // Steps of a sixth of a pixel are finer than the thirds at which glyphs are placed, so the
        // rounding of the pen is tried as well.
        const auto randomX = [&random] {
            return static_cast<int>(random() % 7) - 2 + static_cast<int>(random() % 6) / 6.0;
        };
        // Glyphs can be 30 pixels wide and their pens are only about 4 apart, so they often
        // overlap and the second is blended over the first.
        const std::array xs{randomX(), randomX() + 4};
        const int clipLeft = static_cast<int>(random() % 3);
        const int clipRight = kGround - 1 - static_cast<int>(random() % 3);

        const auto draw = [&](bool byBrush) {
            const Ref<GlyphContainer> records = makeRef<GlyphContainer>();
            for (std::size_t i = 0; i < glyphs.size(); ++i) {
                records->records().push_back(
                    {.glyph = glyphs[i], .color = byBrush ? kDynamicColor : color, .x = xs[i], .y = 0});
            }
            const auto renderer = makeRenderer(kGround, ground);
            renderer->setAntiAlias(true, 1);
            // Both sides of the zone have the same colour, so the brush looks plain but still has
            // to be asked pixel by pixel.
            if (byBrush) renderer->zoneColor(kDynamicColor, false, kGround / 2, color, color);
            renderer->setClipRect(clipLeft, 0, clipRight, rows);
            renderer->drawGlyphs(*records, 0, records->size(), 0, rows, kBlack);
            return pixelsOf(*renderer);
        };
        // Names the round, mode, colour and pens, since a scene of random bytes could not be told
        // from the pixels alone.
        ASSERT_EQ(draw(false), draw(true)) << "round " << round << ", mode " << static_cast<int>(mode) << ", colour "
                                           << std::hex << color << ", at " << xs[0] << " and " << xs[1];
    }
}

// The loops made for a plain colour, opaque or not, and for each kind of glyph draw what the general blend of one pixel
// at a time draws, which a brush of that one colour takes: on many random glyphs, colours, grounds, places and clips.
// Glyphs in colour subpixels go through the vector units where the processor has them, and through a table of mixes
// that two glyphs in one colour share where it has not: both ways are tried.
TEST(Glyphs, PlainColoursDrawWhatABrushOfTheirColourDraws) {
    for (const bool vectors : {true, false}) {
        SCOPED_TRACE(vectors ? "with the vector units" : "without them");
        raster::allowSubpixelVectors(vectors);
        drawRandomGlyphsByColourAndByBrush();
        // The switch outlives this test, so it is set back before the early return; tests that run
        // later then find the vector units allowed, even after a failure.
        raster::allowSubpixelVectors(true);
        if (HasFatalFailure()) return;
    }
}
}  // namespace
}  // namespace qlx::test

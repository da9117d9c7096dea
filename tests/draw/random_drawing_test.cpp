/*
 * Draws pseudo-random pictures on small surfaces, to check that the pixels do not depend on when
 * the records were replayed and that extreme numbers still give a picture. Each step of
 * RandomDrawing first fills n_ and v_, and the colour, shape and picture calls then take their
 * arguments from these. Everything comes from one seeded generator, so two objects with the same
 * seed make the same calls. Adding, dropping or reordering a roll changes all that follows it.
 */
#include <array>
#include <climits>
#include <cmath>
#include <random>

#include "engine/base/effects.h"
#include "engine/base/numeric.h"
#include "engine/base/shading.h"
#include "tests/draw/surface_fixture.h"

namespace qlx::test {
namespace {

constexpr int kSide = 64;

/// Draws a sequence of calls that depends on the seed alone. A wild one mixes in the worst numbers there are.
class RandomDrawing {
public:
    RandomDrawing(DrawArea& area, unsigned seed, bool wild = false) : area_(area), random_(seed), wild_(wild) {}

    void draw(int count) {
        for (int i = 0; i < count; ++i) {
            rollNumbers();
            if (below(8) == 0) {
                changePicture();
            } else {
                // The edge is rolled in a statement of its own because C++ leaves the order of
                // evaluating arguments open; two rolls within one call could swap between
                // compilers.
                const Color edge = color();
                drawShape(edge, color());
            }
        }
        // Connected lines may still be waiting as an unfinished path when the steps run out, so
        // the sequence ends by writing it.
        area_.flushPath();
    }

private:
    // Gives 0 to limit - 1; the limit must not be 0.
    int below(size_t limit) { return static_cast<int>(random_() % limit); }

    template <class T, size_t N>
    T oneOf(const T (&values)[N]) {
        return values[below(N)];
    }

    void rollNumbers() {
        for (int& value : n_) {
            // Tame numbers run from -8 to 71, eight pixels past either side of the surface. The
            // test of wild_ comes first, so a tame drawing spends no roll on the choice.
            value = wild_ && below(5) == 0 ? oneOf({INT_MIN, INT_MIN + 1, -1, 0, 70'000, 1 << 30, INT_MAX})
                                           : below(kSide + 16) - 8;
        }
        for (double& value : v_) {
            // The same range in quarter steps, -8 to 71.75, so that shapes also fall between
            // pixels.
            value = wild_ && below(5) == 0 ? oneOf<double>({NAN, INFINITY, -INFINITY, NoValue, -1e300, 3e9, 1e-300, 0})
                                           : below(4 * (kSide + 16)) / 4.0 - 8;
        }
    }

    Color plainColor() { return static_cast<Color>(below(1 << 24)) | oneOf<Color>({0, 0, 0x80000000}); }

    // Seven of the 24 cases roll another colour as their base, so colours nest, and since fewer
    // than one further call is expected for each, the recursion dies out.
    Color color() {
        const auto [a, b, c, d, e, f, g] = n_;
        const Color base = plainColor();
        // The middle stop sits at a rolled position, which may be negative and so come before the
        // first stop.
        const Ints stops{0, static_cast<int>(base), e, kRed, 256, kBlue};
        const Ints light{0, 512, f, g, 256, 2048};
        switch (below(24)) {
            case 0: return kTransparent;
            case 1: return area_.dashLineColor(color(), a);
            case 2: return area_.gradientColor(stops, v_[0], v_[1] / 100, a, b);
            case 3: return area_.radialGradientColor(a, b, c, d, stops, true);
            // The factor of 5 spreads tame numbers over -40 to 358.75, nearly a full turn of
            // degrees; elsewhere dividing by 100 brings them to -0.08 to 0.72.
            case 4: return area_.angleGradientColor(v_[0], v_[1], v_[2], v_[3] * 5, v_[4], v_[5], stops);
            case 5: return area_.patternColor(stops, 2, a, b);
            case 6: return area_.adjustBrightness(color(), v_[0] / 30);
            case 7: return brushedMetalColor(base & 0x880088, a, b);
            case 8: return area_.lightingColor(light, color(), v_[0], v_[1] / 100, a, b);
            case 9: return area_.linearLightingColor(light, color(), a, b, c, d);
            case 10: return area_.radialLightingColor(light, color(), a, b, c, d);
            case 11: return area_.preciseTransformColor(color(), 4000, v_[0], v_[1], v_[2], v_[3] * 99, v_[4]);
            case 12: return area_.rectColor(v_[0], v_[1], v_[2], v_[3], color());
            default: return base;
        }
    }

    void drawShape(Color edge, Color fill) {
        const auto [a, b, c, d, e, f, g] = n_;
        const auto [p, q, r, s, t, u] = v_;
        // Tame widths are -1 to 8, while a wild drawing uses the number as rolled.
        const int width = wild_ ? g : g / 8;
        switch (below(16)) {
            case 0: return area_.line(p, q, r, s, edge, width);
            // The second segment starts where the first ends, in another colour, so the two can
            // join into one path.
            case 1: area_.lineTo(p, q, r, s, edge, width); return area_.lineTo(r, s, t, u, fill, width);
            case 2: return area_.polygon(v_, edge, fill);
            case 3: return area_.rectWithEffect(a, b, c, d, {e, 0, f, e}, edge, fill, effect(width));
            case 4: return area_.frameRect(a, b, c, d, {e, e, f, f}, width, fill, edge, edge);
            case 5: return area_.arc(a, b, c, d, p * 5, q * 5, edge);
            case 6: return area_.ringBody(a, b, c, d, e, f, edge, edge, width, fill, false, e % 2 == 0);
            case 7: return area_.ringSectorBody(a, b, c, d, e / 4, f / 4, p * 5, q * 5, edge, 0, edge, 0, width, fill);
            // An odd width is passed as its complement, 3 as -4, so both signs occur.
            case 8: return area_.thickSector(a, b, c, p * 5, q * 5, fill, edge, width % 2 == 0 ? width : ~width);
            case 9: return area_.cylinder(a, b, c, d, p * 5, q * 5, e, f, edge, fill);
            case 10: return area_.surfaceBody(p, q, r, s, a, b, edge, fill, true);
            case 11:
                return area_.polyShapeBody(Ints{a, b, c, d, e, f, kNewShape, a, b, g}, p, q, r, s / 50, 1, edge, fill);
            case 12: return drawSeamless(edge, fill);
            case 13: return area_.text("Aj", nullptr, 0, 9, 9, oneOf({0.0, p}), false, a, b, fill, c);
            case 14: return area_.drawBitmap(Ints{0, kRed, kGreen, 0x40000000}, 2, a, b);
            default: return drawSymbol(edge, fill);
        }
    }

    int effect(int width) { return oneOf({0, width, flatBorder(~width), glassEffect(3, 4, width), cylinderEffect()}); }

    void drawSeamless(Color first, Color second) {
        // The triangle and the polygon have to be drawn between beginSuperPixelMode() and
        // commitSuperPixels(), which is why the three steps form one shape.
        const auto [p, q, r, s, t, u] = v_;
        area_.beginSuperPixelMode();
        area_.gouraudTriangle(p, q, 0.5, r, s, p / 30, t, u, 1, first);
        area_.exactPolygon(Doubles{p, r, u}, Doubles{q, s, t}, second);
        area_.commitSuperPixels();
    }

    void drawSymbol(Color edge, Color fill) {
        // One small surface reaches the picture by three routes: merged, cloned at a rolled size,
        // and committed to its parent.
        const Ref<DrawArea> symbol = area_.createSubDrawArea(15, 11);
        symbol->circle(7, 5, 7, 5, edge, fill);
        area_.merge(symbol.get(), n_[0], n_[1], n_[2], n_[3]);
        symbol->clone(&area_, n_[2], n_[3], kCenter, n_[4], n_[5]);
        symbol->commitToParent(v_[0], v_[1], v_[2]);
    }

    void changePicture() {
        const auto [a, b, c, d, e, f, g] = n_;
        const auto [p, q, r, s, t, u] = v_;
        const Color back = color();
        // What is not recorded would be lost in a fresh replay, so only the wild drawings have it.
        switch (below(wild_ ? 13 : 6)) {
            // For tame numbers the left and top edges are at most 17 and the right and bottom ones
            // at least 30, so the clip is never empty and later shapes can still show.
            case 0: return area_.setClipRect(a / 4, b / 4, c / 4 + kSide / 2, d / 4 + kSide / 2);
            case 1: return area_.move(p / 8, q / 8, back, e);
            case 2: return area_.rotate(p, back, q, r, e, s / 30);
            case 3: return area_.hFlip();
            case 4: return area_.setBgRoundedClip({a, b, c, d}, back);
            case 5: return area_.setBgDropShadow(0x444444, a % 3, b % 3, c % 3, kWhite);
            case 6: return area_.affineTransform(p, q, r, s, t, u, back, e);
            case 7: return area_.sphereTransform(a, b, back, e, p);
            case 8: return area_.hCylinderTransform(a, back, e, p);
            case 9: return area_.vTriangleTransform(a, back, e, p);
            case 10: return area_.waveTransform(a, p, q, r, f % 2 == 0, back, e, s);
            case 11: return area_.fill(a, b, back, static_cast<Color>(g));
            default: area_.reduceColors(a);
        }
    }

    DrawArea& area_;
    std::mt19937 random_;
    bool wild_;
    std::array<int, 7> n_{};
    std::array<double, 6> v_{};
};

TEST(RandomDrawings, LookTheSameHoweverTheyWereReplayed) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        // The fresh surface takes only the calls that last and is replayed once, at the end. The
        // interrupted one takes the same calls, with replays and discarded layers in between.
        const Ref<DrawArea> fresh = makeSurface(kSide, kSide);
        const Ref<DrawArea> interrupted = makeSurface(kSide, kSide);
        const char* options = seed % 4 == 0 ? "dpi=144" : nullptr;
        fresh->setOutputOptions(options);
        interrupted->setOutputOptions(options);
        for (unsigned step = 0; step < 4; ++step) {
            RandomDrawing(*fresh, seed * 8 + step).draw(5);
            RandomDrawing(*interrupted, seed * 8 + step).draw(5);
            // Replaying in even steps only means that some layers begin on pixels that are up to
            // date and others on records still waiting.
            if (step % 2 == 0) interrupted->getPixels();
            interrupted->initDynamicLayer();
            // The offset of 4 keeps the layers' seeds apart from those of the lasting steps: each
            // seed owns eight numbers, 0 to 3 for steps and 4 to 7 for layers.
            RandomDrawing(*interrupted, seed * 8 + step + 4).draw(5);
            // Reading the pixels paints the layer, so its removal must also undo what was painted.
            // In step 2 the layer goes without having been read.
            if (step != 2) interrupted->getPixels();
            interrupted->removeDynamicLayer();
        }
        ASSERT_EQ(interrupted->getClipRect(), fresh->getClipRect()) << seed;
        // Comparing inside EXPECT_TRUE keeps a failure down to the seed, where EXPECT_EQ would
        // print the pixels.
        EXPECT_TRUE(interrupted->getPixels().toVector() == fresh->getPixels().toVector()) << seed;
    }
}

TEST(RandomDrawings, SurviveAnyNumberAndLeaveOnlyRealColors) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        const Ref<DrawArea> area = makeSurface(kSide, kSide);
        if (seed % 4 == 0) area->setOutputOptions("dpi=144");
        if (seed % 5 == 0) area->setAntiAlias(false);
        RandomDrawing(*area, seed, true).draw(25);
        const IntArray pixels = area->getPixels();
        // The cast makes the comparison unsigned. Palette and dynamic colour numbers lie at the
        // very top of that range, so one left unresolved in a pixel would be found here.
        EXPECT_TRUE(std::ranges::none_of(pixels, [](int word) { return static_cast<Color>(word) > kTransparent; }))
            << seed;
        EXPECT_FALSE(area->outPNG().empty()) << seed;
        EXPECT_FALSE(area->outSVG().empty()) << seed;
    }
}

}  // namespace
}  // namespace qlx::test

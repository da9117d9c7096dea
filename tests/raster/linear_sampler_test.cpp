#include "engine/raster/linear_sampler.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "engine/raster/filtered_sampler.h"
#include "engine/raster/filters.h"
#include "engine/raster/pixel.h"

namespace qlx::test {
namespace {

using namespace raster;

/// Opaque, half-transparent, translucent and clear pixels at random, around a block of one colour, where windows are
/// uniform.
Bitmap mixedPicture(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned kind = random() % 5;
            const Color rgb = random() & kRgbMask;
            const Color word = kind == 0   ? rgb
                               : kind == 1 ? withTransparency(rgb, 0x80)
                               : kind == 2 ? random()
                                           : kTransparent;
            picture.at(x, y) = x >= 2 && x < width / 2 + 2 && y < height / 2 ? 0x00336699 : word;
        }
    }
    return picture;
}

/// Samples along the rows of a turn, as a merge does, and at random, at whole and half pixels, on the edges and beyond
/// them, and requires every sample to be the generic sampler's.
TEST(LinearSampler, SamplesAsTheGenericSamplerWithTheLinearFilter) {
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {1, 6}, {5, 1}, {2, 2}, {3, 5}, {4, 2}, {4, 4}, {7, 3}, {16, 11}, {33, 40}};
    std::mt19937 random(5);
    int compared = 0;
    for (const auto [width, height] : sizes) {
        const Bitmap picture = mixedPicture(width, height, static_cast<unsigned>(width * 100 + height));
        const LinearSampler sampler(picture.view());
        FilteredSampler generic(picture.view(), filterOf(kLinearFilter));
        const auto expectSame = [&](double x, double y) {
            ASSERT_EQ(sampler.sample(x, y), generic.sample(x, y))
                << width << " x " << height << " at " << x << ", " << y;
            ++compared;
        };
        for (const double angle : {30.0, 1.5, 117.0, 245.0, 333.3}) {
            const double sine = std::sin(angle * 3.14159265358979 / 180);
            const double cosine = std::cos(angle * 3.14159265358979 / 180);
            const int reach = width + height + 3;
            for (int y = -reach; y <= reach; ++y) {
                for (int x = -reach; x <= reach; ++x) expectSame(x * cosine - y * sine, x * sine + y * cosine);
            }
        }
        std::uniform_real_distribution<double> across(-2.5, width + 1.5);
        std::uniform_real_distribution<double> down(-2.5, height + 1.5);
        for (int i = 0; i < 4000; ++i) {
            const double x = across(random);
            const double y = down(random);
            expectSame(x, y);
            expectSame(std::round(x), y);
            expectSame(x, std::round(y));
            expectSame(std::round(x), std::round(y));
            expectSame(std::round(2 * x) / 2, std::round(2 * y) / 2);
        }
        for (const double x : {-1.0, -0.999, width - 0.001, width + 0.0, width + 0.001}) {
            for (const double y : {-1.0, -0.5, 0.0, height - 1.0, height + 0.0, height + 0.25}) expectSame(x, y);
        }
        // Next to whole numbers, where x - 1 or x + 1 rounds to a whole number and the window grows to three pixels.
        const auto nearWhole = [](int whole) {
            const double at = whole;
            return std::array{std::nextafter(at, -2.0), at, std::nextafter(at, at + 1), at + 1e-18, at - 1e-18};
        };
        for (int column = -1; column <= width; ++column) {
            for (int row = -1; row <= height; ++row) {
                for (const double x : nearWhole(column)) {
                    for (const double y : nearWhole(row)) expectSame(x, y);
                }
            }
        }
    }
    EXPECT_GT(compared, 100000);
}

// Two opaque pixels, red and blue, sampled halfway between them: half of each, the halves rounded up.
TEST(LinearSampler, WeighsNeighboursByTheirDistance) {
    Bitmap picture(2, 1);
    picture.at(0, 0) = 0x00FF0000;
    picture.at(1, 0) = 0x000000FF;
    const LinearSampler sampler(picture.view());
    EXPECT_EQ(sampler.sample(0.5, 0), 0x00800080u);
    EXPECT_EQ(sampler.sample(0.25, 0), 0x00BF0040u);  // 191.25 red and 63.75 blue
    EXPECT_EQ(sampler.sample(-1, 0), kTransparent);
    EXPECT_EQ(sampler.sample(0.5, 1), kTransparent);
}

}  // namespace
}  // namespace qlx::test

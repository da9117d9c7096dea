#include "engine/raster/turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/base/degrees.h"
#include "engine/raster/canvas.h"
#include "engine/raster/linear_sampler.h"
#include "engine/raster/pixel.h"

namespace qlx::test {
namespace {

using namespace raster;

// A merge lays only the columns of each row that lie near the source. Every column that it leaves out must sample
// transparency, at any angle and corner, for a picture of any shape.
TEST(Turn, LeavesOutOnlyColumnsWhoseSampleIsTransparent) {
    const struct { int width, height; } sizes[] = {{1, 1}, {1, 9}, {12, 1}, {7, 5}, {40, 23}};
    const double angles[] = {0.2, 30, 44.99, 45, 89.9, 90, 90.05, 135, 180, 200.5, 270, 300, 359.85};
    const ClipRect box{0, 0, 99, 79};
    std::mt19937 random(3);
    std::uniform_real_distribution<double> place(-20.0, 110.0);
    int leftOut = 0;
    for (const auto [width, height] : sizes) {
        Bitmap source(width, height, 0x00112233);  // opaque: any sample that reaches it shows
        const LinearSampler sampler(source.view());
        for (const double angle : angles) {
            const bool isQuarter = std::fmod(angle, 90) == 0;
            const double sine = isQuarter ? sinDeg(angle) : std::sin(toRadians(angle));
            const double cosine = isQuarter ? cosDeg(angle) : std::cos(toRadians(angle));
            for (int i = 0; i < 20; ++i) {
                const Turn turn = turnAbout({place(random), place(random)}, angle, sine, cosine);
                for (int y = box.top; y <= box.bottom; ++y) {
                    const auto [left, right] = turn.columnsNear(source.view(), y, box);
                    ASSERT_TRUE(left > right || (left >= box.left && right <= box.right));
                    for (int x = box.left; x <= box.right; ++x) {
                        if (x >= left && x <= right) continue;
                        const Point from = turn.sourceOf(x, y);
                        ASSERT_EQ(sampler.sample(from.x, from.y), kTransparent)
                            << width << " x " << height << " at " << angle << " degrees, pixel " << x << ", " << y;
                        ++leftOut;
                    }
                }
            }
        }
    }
    EXPECT_GT(leftOut, 1'000'000);  // most of the box lies away from so small a picture
}

TEST(Turn, LayingTransparencyLeavesEveryPixelAsItIs) {
    Canvas canvas(Bitmap(4, 1));
    const Color pixels[] = {0x00336699, 0x80336699, 0xFE010203, kTransparent};
    for (int x = 0; x < 4; ++x) canvas.bitmap().at(x, 0) = pixels[x];
    for (int x = 0; x < 4; ++x) {
        canvas.blend(canvas.bitmap().at(x, 0), kTransparent);
        EXPECT_EQ(canvas.bitmap().at(x, 0), pixels[x]);
    }
}

}  // namespace
}  // namespace qlx::test

#include "engine/raster/grid_sampler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/raster/filtered_sampler.h"
#include "engine/raster/pixel.h"
#include "engine/raster/warps.h"
#include "tests/raster/renderer.h"

namespace qlx::test {
namespace {

using namespace raster;

/// Opaque, translucent and clear pixels at random, with a block of one colour, where windows are uniform.
Bitmap mixedPicture(int width, int height) {
    std::mt19937 random(11);
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned kind = random() % 4;
            const Color word = kind < 2 ? random() & kWhite : kind == 2 ? random() : kTransparent;
            picture.at(x, y) = x < width / 3 && y < height / 2 ? 0x00336699 : word;
        }
    }
    return picture;
}

int largestChannelDifference(Color a, Color b) {
    int largest = 0;
    for (const int shift : {0, 8, 16, 24}) {
        largest =
            std::max(largest, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    }
    return largest;
}

// A grid gives what sampling each pixel on its own gives: the same sums where the window is weighed by lines, and
// within the rounding of a sum taken in another order where it is small enough to be weighed pixel by pixel.
TEST(GridSampler, SamplesAsThePixelByPixelSamplerDoes) {
    const Bitmap picture = mixedPicture(40, 30);
    struct Grid {
        double a, c, e, f;  // column a x + c, row e y + f
    };
    const Grid grids[] = {{1, -0.37, 1, 0.61}, {1, 3, 1, -2}, {0.5, 4.2, 0.75, 1.1}, {2.5, -7.3, 1.7, -3.2}};
    int largest = 0;
    for (int code = kBoxFilter; code <= kBesselFilter; ++code) {
        for (const double blur : {0.0, 1.0, 22.0, 64.0}) {
            for (const Grid& grid : grids) {
                const auto widened = [blur](double scale) { return blurredScale(scale, blur); };
                std::vector<AxisSource> columns;
                for (int x = 0; x < picture.width(); ++x) columns.push_back({grid.a * x + grid.c, widened(grid.a)});
                GridSampler sampler(picture.view(), filterOf(code), columns);
                FilteredSampler plain(picture.view(), filterOf(code));
                for (int y = 0; y < picture.height(); ++y) {
                    const AxisSource row{grid.e * y + grid.f, widened(grid.e)};
                    if (row.position < 0 || row.position > picture.height() - 1) continue;
                    std::vector<Color> samples(columns.size(), kRed);
                    sampler.sampleRow(row, samples);
                    for (std::size_t x = 0; x < columns.size(); ++x) {
                        const AxisSource column = columns[x];
                        if (column.position < 0 || column.position > picture.width() - 1) {
                            ASSERT_EQ(samples[x], kRed);
                            continue;
                        }
                        const Color expected = plain.sample(column.position, row.position, column.scale, row.scale);
                        const int difference = largestChannelDifference(samples[x], expected);
                        largest = std::max(largest, difference);
                        ASSERT_LE(difference, 1)
                            << "filter " << code << ", blur " << blur << ", pixel " << x << ", " << y;
                    }
                }
            }
        }
    }
    std::printf("largest difference of a channel: %d\n", largest);
}

}  // namespace
}  // namespace qlx::test

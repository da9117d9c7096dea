// What a warp holds beside the picture that it writes over.

#include <functional>
#include <utility>

#include "engine/raster/filters.h"
#include "tests/memory/counted_new.h"
#include "tests/raster/renderer.h"

namespace qlx::test {
namespace {

using namespace raster;

TEST(Warps, HoldOnlyTheLinesThatTheyStillRead) {
    // 1000 by 1000 pixels are 4 MB; a band of some rows or columns of them, and the sampler's sums of each line, are
    // far less.
    constexpr int kSide = 1000;
    constexpr std::size_t kPictureBytes = std::size_t{kSide} * kSide * sizeof(Color);
    const std::pair<const char*, std::function<void(DrawBMP&)>> warps[] = {
        {"horizontal triangle", [](DrawBMP& r) { r.hTriangleTransform(-1, kRed, kDefaultFilter, 1); }},
        {"vertical triangle", [](DrawBMP& r) { r.vTriangleTransform(-1, kRed, kDefaultFilter, 1); }},
        {"sphere", [](DrawBMP& r) { r.sphereTransform(2 * kSide, 2 * kSide, kRed, kBoxFilter, 1); }},
        {"lying cylinder", [](DrawBMP& r) { r.hCylinderTransform(2 * kSide, kRed, kLinearFilter, 1); }},
        {"standing cylinder", [](DrawBMP& r) { r.vCylinderTransform(2 * kSide, kRed, kCatromFilter, 1); }},
        {"wave across", [](DrawBMP& r) { r.waveTransform(100, 12, 0, 0, false, kRed, kDefaultFilter, 1); }},
        {"wave along", [](DrawBMP& r) { r.waveTransform(100, 12, 0, 0, true, kRed, kDefaultFilter, 1); }},
        {"move by a fraction", [](DrawBMP& r) { r.affineTransform(1, 0, 10.5, 0, 1, -3.25, kRed, kLinearFilter, 1); }},
        {"move by whole pixels", [](DrawBMP& r) { r.affineTransform(1, 0, 7, 0, 1, -30, kRed, kBoxFilter, 1); }},
        {"shrink", [](DrawBMP& r) { r.affineTransform(1, 0, 20, 0, 0.7, 10, kRed, kCatromFilter, 2); }},
        // A window this wide is summed by lines across the whole grid of sources.
        {"shrink with a wide blur",
         [](DrawBMP& r) { r.affineTransform(1, 0, 20, 0, 0.7, 10, kRed, kCatromFilter, 7); }},
        // A small turn reads along each row the rows that the row crosses when turned back.
        {"small turn",
         [](DrawBMP& r) { r.affineTransform(0.99939, -0.0349, 30, 0.0349, 0.99939, -30, kRed, kDefaultFilter, 1); }},
        // Rows above the picture are no rows to hold.
        {"move up and away", [](DrawBMP& r) { r.affineTransform(1, 0, 0, 0, 1, 1500.5, kRed, kLinearFilter, 1); }},
    };
    Colors picture(std::size_t{kSide} * kSide);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<Color>(i * 2654435761u) & 0x7FFFFFFF;
    for (const auto& [name, warp] : warps) {
        const auto renderer = makeRenderer(kSide, picture);
        EXPECT_LT(bytesTakenBy([&] { warp(*renderer); }), kPictureBytes / 4) << name;
    }
}

}  // namespace
}  // namespace qlx::test

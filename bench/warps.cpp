// The warps of a drawing area, through a filter, on a picture of translucent circles.

#include "bench/workload.h"
#include "engine/base/draw_area.h"
#include "engine/base/draw_types.h"
#include "engine/base/numeric.h"
#include "engine/raster/filters.h"

namespace qlx::bench {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;

// Each run draws its 400 circles afresh before the warp, because `warp` changes the area in place.
// The time therefore includes the drawing, which is the same for all the warps.
Run warpCircles(void (*warp)(DrawArea&)) {
    return [warp] {
        const Ref<DrawArea> area = DrawArea::create();
        area->setSize(kWidth, kHeight, 0xFFFFFF);
        for (int i = 0; i < 400; ++i) {
            // The scaled noise lies in 0 to 1e9, which fits an int; the mask keeps its low 24 bits
            // as the colour and the sum sets the top byte to 0x40. A noise of 0 gives 500,000,000,
            // or 0x1DCD6500, and so 0x40CD6500.
            const auto color =
                static_cast<Color>(0x40000000 + (0xFFFFFF & static_cast<int>(1e9 * (noise(i, 4) + 0.5))));
            // Centres fall anywhere on the area and radii in 0 to 60, so circles may cross its
            // edges.
            area->circle(roundToInt(kWidth * (noise(i, 0) + 0.5)), roundToInt(kHeight * (noise(i, 1) + 0.5)),
                         roundToInt(60 * (noise(i, 2) + 0.5)), roundToInt(60 * (noise(i, 3) + 0.5)), kTransparent,
                         color);
        }
        warp(*area);
        area->getPixels();
    };
}

const Workload kMoveBlurred("move-blurred", [] {
    return warpCircles([](DrawArea& area) { area.move(22, 22, 0x58, kDefaultFilter, 22); });
});
// Neither offset is a whole number, so moved pixels fall between the pixels of the grid.
const Workload kMoveByAFraction("move-by-a-fraction", [] {
    return warpCircles([](DrawArea& area) { area.move(10.5, -3.25, 0xFFFFFF, raster::kLinearFilter, 1); });
});
const Workload kShrink("shrink", [] {
    return warpCircles(
        [](DrawArea& area) { area.affineTransform(0.6, 0, 20, 0, 0.7, 10, 0xFFFFFF, raster::kCatromFilter, 2); });
});
const Workload kTurn("turn", [] {
    return warpCircles([](DrawArea& area) { area.rotate(30, 0xFFFFFF, -1, -1, kDefaultFilter, 1); });
});

}  // namespace
}  // namespace qlx::bench

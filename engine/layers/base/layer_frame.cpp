/*
 * Converts screen measurements into the layer's own frame and settles automatic depths.
 */
#include "engine/layers/base/layer_frame.h"

#include <algorithm>
#include <tuple>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// A fortieth of the plot area's shorter side, or a larger share where that would hardly show.
int automaticDepth(int shorterSide) {
    constexpr int kVisibleDepth = 4;
    int depth = 1;
    for (const int divisor : {40, 30, 20}) {
        // A side of 252 stops at 6, one of 100 passes 2 and 3 to reach 5, and one of 60 ends at 3.
        depth = std::max(shorterSide / divisor, 1);
        if (depth >= kVisibleDepth) break;
    }
    return depth;
}

}  // namespace

void LayerFrame::place(int screenLeft, int screenTop, int screenWidth, int screenHeight, bool swapped) {
    // toScreen reads this flag, so it is set before the conversions below.
    swapXY = swapped;
    std::tie(left, top) = toScreen(clampCoord(screenLeft), clampCoord(screenTop));
    std::tie(width, height) = toScreen(clampCoord(screenWidth), clampCoord(screenHeight));
    if (depthX == kAutomaticDepth) depthX = automaticDepth(std::min(width, height));
    // Comes after depthX is resolved, so that it copies a real depth.
    if (depthY == kAutomaticDepth) depthY = depthX;
}

void LayerFrame::setDepth(int xDepth, int yDepth, int xGap, int yGap) {
    // The exchange goes by the swapXY in force at the time of the call.
    std::tie(depthX, depthY) = toScreen(clampCoord(xDepth), clampCoord(yDepth));
    std::tie(gapX, gapY) = toScreen(clampCoord(xGap), clampCoord(yGap));
}

}  // namespace qlx

/*
 * Fits a chart's surroundings to its surface and paints them over the finished picture. Painting
 * takes the surface's current size, trims the corner radii to it, draws the frame or edge, then
 * cuts the corners and adds the shadow. The check of the shadow's reach stands apart and runs
 * before a shadow is stored.
 */
#include "engine/chart/base/chart_frame.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/draw_area.h"
#include "engine/base/limits.h"
#include "engine/base/refusal.h"

namespace qlx {

void DropShadow::refuseFarReach() const {
    if (!isVisible()) return;
    const int reach = std::max({std::abs(offsetX), std::abs(offsetY), blur});
    refuseAbove<std::length_error>({"A drop shadow with a reach", reach, "pixels", kMaxShadowReach});
}

CornerRadii ChartFrame::fittedRadii(int width, int height) const {
    const auto fit = [&](int& radius, int besideRadius, int aboveOrBelowRadius) {
        // Two top radii of 80 on a width of 100 are each limited to 50; if the right one is 0, the
        // left may keep 80, height permitting.
        const int limit = std::min(besideRadius > 0 ? width / 2 : width, aboveOrBelowRadius > 0 ? height / 2 : height);
        radius = std::max(0, std::min(radius, limit));
    };
    CornerRadii fitted = radii;
    fit(fitted.topLeft, fitted.topRight, fitted.bottomLeft);
    fit(fitted.topRight, fitted.topLeft, fitted.bottomRight);
    fit(fitted.bottomRight, fitted.bottomLeft, fitted.topRight);
    fit(fitted.bottomLeft, fitted.bottomRight, fitted.topLeft);
    return fitted;
}

void ChartFrame::paint(DrawArea& area) const {
    const int right = area.getWidth() - 1;
    const int bottom = area.getHeight() - 1;
    const CornerRadii corners = fittedRadii(area.getWidth(), area.getHeight());
    // In this case frameRect draws the outer edge too; otherwise it gets a transparent one and
    // rectWithEffect draws the edge.
    const bool flatThickFrame = thickness > 0 && raisedEffect == 0;

    if (thickness > 0) {
        area.frameRect(0, 0, right, bottom, corners, thickness, frameColor, flatThickFrame ? edgeColor : kTransparent,
                       innerEdgeColor);
    }
    if (!flatThickFrame) {
        const Color edge = edgeColor == kDefaultColor ? kTransparent : edgeColor;
        area.rectWithEffect(0, 0, right, bottom, corners, edge, kTransparent, raisedEffect);
    }
    // Under a shadow the corners stay transparent, so that the shadow is rounded too.
    area.setBgRoundedClip(corners, shadow.isVisible() ? kTransparent : exteriorColor);
    if (shadow.isVisible()) {
        area.setBgDropShadow(shadow.color, shadow.offsetX, shadow.offsetY, shadow.blur, exteriorColor);
    }
}

}  // namespace qlx

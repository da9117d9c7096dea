/*
 * Settles the corner radii of a box and paints its background. Box only stores radii and a chart
 * pointer; drawBoxFrame first lets the chart fill in automatic corners, then hands the rectangle
 * to the surface.
 */
#include "engine/text/objects/box.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// A corner follows the chart's frame when the box spans one of the two image edges that meet there.
BoxRadii withFrameRadii(const DrawArea& area, const MetricSource& chart, const BoxFrame& frame) {
    const bool atLeft = frame.left == 0;
    const bool atTop = frame.top == 0;
    // Frame corners are inclusive, so on an image 400 wide the right edge is 399.
    const bool atRight = frame.right == area.getWidth() - 1;
    const bool atBottom = frame.bottom == area.getHeight() - 1;

    const auto pick = [&](int radius, bool followsFrame, Metric metric) {
        return radius < 0 && followsFrame ? truncToInt(chart.getMetric(metric)) : radius;
    };
    const BoxRadii& own = frame.radii;
    // The bracket demands a whole edge: a box that merely sits in the top-left corner gets no
    // frame radius.
    return {pick(own.topLeft, atTop && atLeft && (atRight || atBottom), kMetricRadiusTopLeft),
            pick(own.topRight, atTop && atRight && (atLeft || atBottom), kMetricRadiusTopRight),
            pick(own.bottomRight, atBottom && atRight && (atLeft || atTop), kMetricRadiusBottomRight),
            pick(own.bottomLeft, atBottom && atLeft && (atRight || atTop), kMetricRadiusBottomLeft)};
}

}  // namespace

void Box::setRoundedCorners(int r1, int r2, int r3, int r4) {
    // For example, (10, -1, 5, -1) becomes 10, 10, 5, 10, while a first radius of -1 leaves such
    // corners automatic.
    const auto orFirst = [r1](int radius) { return radius == -1 ? r1 : radius; };
    radii_ = {r1, orFirst(r2), orFirst(r3), orFirst(r4)};
}

void Box::copyBoxStyle(const Box& other) {
    chart_ = other.chart_;
    radii_ = other.radii_;
}

void drawBoxFrame(DrawArea& area, const MetricSource* chart, const BoxFrame& frame) {
    const BoxRadii radii = chart ? withFrameRadii(area, *chart, frame) : frame.radii;
    // Radii still negative here belong to corners that follow no frame, so they become square.
    const CornerRadii corners{std::max(radii.topLeft, 0), std::max(radii.topRight, 0), std::max(radii.bottomRight, 0),
                              std::max(radii.bottomLeft, 0)};
    area.rectWithEffect(frame.left, frame.top, frame.right, frame.bottom, corners, frame.edgeColor, frame.fillColor,
                        frame.raisedEffect);
}

}  // namespace qlx

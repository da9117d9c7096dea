/*
 * Keeps the marks and zones of an axis and paints them into flat, deep and polar plot areas.
 * `addMark` and `addZone` fill the painter's lists, and the paint methods walk these lists on each
 * call. For a rectangular plot, `PlotFrame` turns a distance along the axis and one across it into
 * pixels, so that one set of drawing code serves vertical and horizontal axes. Marks are painted
 * in two passes chosen by `front`, which lets a caller draw other things between the marks behind
 * and those on top.
 */
#include <algorithm>

#include "engine/base/alignment.h"
#include "engine/base/draw_area.h"
#include "engine/chart/axis/axis_impl.h"
#include "engine/chart/axis/polar_shapes.h"

namespace qlx {
namespace {

struct Pixel {
    int x;
    int y;
};

/// The plot area as an axis sees it: `along` runs with the axis, `across` from its bottom or left edge to the other.
class PlotFrame {
public:
    // The bottom edge is summed in 64 bits before it is limited, as top plus height could overflow
    // an int.
    PlotFrame(const PlotBox& plot, bool verticalAxis)
        : left_(clampCoord(plot.left)),
          bottom_(clampCoord(std::int64_t{plot.top} + plot.height)),
          breadth_(clampCoord(verticalAxis ? plot.width : plot.height)),
          depthX_(clampCoord(plot.depthX)),
          depthY_(clampCoord(plot.depthY)),
          vertical_(verticalAxis) {}

    bool isVertical() const { return vertical_; }
    bool hasDepth() const { return depthX_ > 0 || depthY_ > 0; }
    int breadth() const { return breadth_; }
    int depthX() const { return depthX_; }
    int depthY() const { return depthY_; }
    int depthAcross() const { return vertical_ ? depthX_ : depthY_; }

    // Screen y grows downwards, so distances up from the bottom edge are subtracted. With left 50
    // and bottom 220, along 30 and across 10 give (60, 190) on a vertical axis and (80, 210) on a
    // horizontal one.
    Pixel front(int along, int across) const {
        return vertical_ ? Pixel{left_ + across, bottom_ - along} : Pixel{left_ + along, bottom_ - across};
    }
    Pixel back(int along, int across) const { return toBack(front(along, across)); }
    // The back wall is the front shifted right and up by the depth.
    Pixel toBack(Pixel point) const { return {point.x + depthX_, point.y - depthY_}; }

private:
    int left_;
    int bottom_;
    int breadth_;
    int depthX_;
    int depthY_;
    bool vertical_;
};

/// On a chart with depth the line runs to its axis: one that stands at the back (`axisAtBack`) is reached round the far
/// edge.
void drawMarkLine(DrawArea& area, const PlotFrame& frame, const Mark& mark, int along, bool axisAtBack) {
    const auto line = [&](Pixel from, Pixel to) {
        area.line(from.x, from.y, to.x, to.y, mark.getLineColor(), mark.getLineWidth());
    };
    const int breadth = frame.breadth();
    // A mark that is not on top runs over the back wall, then comes forward along the depth to the
    // front edge.
    if (!mark.isDrawOnTop()) {
        line(frame.back(along, 0), frame.back(along, breadth));
        if (frame.hasDepth()) line(frame.front(along, 0), frame.back(along, 0));
    } else if (axisAtBack) {
        line(frame.front(along, 0), frame.front(along, breadth));
        if (frame.hasDepth()) line(frame.front(along, breadth), frame.back(along, breadth));
    } else {
        // Lengthened by the depth, the line ends level with the far edge of the back wall.
        line(frame.front(along, 0), frame.front(along, breadth + frame.depthAcross()));
    }
}

/// Paints the label above or left of its line, at the end next to the axis.
void paintMarkLabelInPlot(DrawArea& area, const PlotFrame& frame, MarkImpl& mark, int along, bool atFarEdge) {
    Pixel point = frame.front(along, atFarEdge ? frame.breadth() - 1 : 1);
    int anchor = 0;
    if (frame.isVertical()) {
        // Half the line width keeps the text off a thick line: a width of 6 lifts the label by 3
        // pixels.
        point.y -= mark.getLineWidth() / 2;
        anchor = atFarEdge ? kBottomRight : kBottomLeft;
    } else {
        point.x -= mark.getLineWidth() / 2;
        anchor = atFarEdge ? kTopRight : kBottomRight;
    }
    if (!mark.isDrawOnTop()) point = frame.toBack(point);
    mark.setPosOffset(point.x, point.y, anchor);
    mark.paintAligned(area, anchor);
}

int coorOnAxis(const Axis& axis, double value) {
    // `std::clamp` needs its lower bound first, so the length is sorted against 0: a length of
    // -200 gives the bounds -200 and 0.
    return std::clamp(axis.getCoor(value), std::min(0, axis.getLength()), std::max(0, axis.getLength()));
}

}  // namespace

Mark* AxisImpl::addMark(double value, Color lineColor, const char* text, const char* font, double fontSize) {
    // Each mark is allocated on its own, so the returned pointer stays valid when the list grows.
    // The axis keeps the ownership.
    Mark& mark = *painter_.marks.emplace_back(std::make_unique<MarkImpl>(*this, painter_.drawArea));
    mark.setValue(value);
    mark.setMarkColor(lineColor);
    mark.setText(text);
    mark.setFontStyle(font);
    mark.setFontSize(fontSize);
    return &mark;
}

Mark* AxisImpl::getMark(int index) const {
    return index >= 0 && index < countOf(painter_.marks) ? painter_.marks[index].get() : nullptr;
}

void AxisImpl::addZone(double startValue, double endValue, Color color) {
    painter_.zones.push_back({startValue, endValue, color});
}

void AxisImpl::paintMarks(const PlotBox& plot, bool front) {
    const int side = painter_.side;
    if (!isVertical() && side != kSideBottom && side != kSideTop) return;
    const bool atFarEdge = side == kSideRight || side == kSideTop;
    const PlotFrame frame(plot, isVertical());
    DrawArea& area = *painter_.drawArea;
    for (const auto& mark : painter_.marks) {
        // Each pass takes only its own half of the marks, so both values of `front` are needed to
        // paint them all.
        if (mark->isDrawOnTop() != front || !mark->isInRange()) continue;
        const int along = boundedCoor(*this, mark->getValue());
        if (mark->hasLine()) drawMarkLine(area, frame, *mark, along, atFarEdge);
        // A label table leaves no room for the label on the axis.
        if (getLabelTable() && mark->hasLabel()) paintMarkLabelInPlot(area, frame, *mark, along, atFarEdge);
    }
}

void AxisImpl::paintMarks(const PolarGrid& grid, bool front) {
    for (const auto& mark : painter_.marks) {
        if (mark->isDrawOnTop() != front || !mark->isInRange()) continue;
        // The coordinate along the axis serves as the radius around the centre of the grid.
        drawPolarCircle(*painter_.drawArea, grid.centerX, grid.centerY, boundedCoor(*this, mark->getValue()),
                        grid.angles, mark->getLineColor(), mark->getLineWidth());
    }
}

void AxisImpl::paintZones(const PlotBox& plot) {
    const PlotFrame frame(plot, isVertical());
    DrawArea& area = *painter_.drawArea;
    for (const AxisZone& zone : painter_.zones) {
        // A zone that reaches past the scale is cut off at the end of the axis.
        const int start = coorOnAxis(*this, zone.startValue);
        const int end = coorOnAxis(*this, zone.endValue);
        const Pixel corner = frame.back(start, 0);
        const Pixel opposite = frame.back(end, frame.breadth());
        area.rect(corner.x, opposite.y, opposite.x, corner.y, zone.color, zone.color);
        if (!frame.hasDepth()) continue;
        const Pixel from = frame.front(start, 0);
        const Pixel to = frame.front(end, 0);
        // With depth, the strip between the front edge and the back wall is filled too, so that
        // the zone reaches the axis line.
        area.surface(from.x, from.y, to.x, to.y, frame.depthX(), frame.depthY(), zone.color, zone.color);
    }
}

void AxisImpl::paintZones(const PolarGrid& grid) {
    for (const AxisZone& zone : painter_.zones) {
        drawPolarBand(*painter_.drawArea, grid.centerX, grid.centerY, coorOnAxis(*this, zone.startValue),
                      coorOnAxis(*this, zone.endValue), grid.angles, zone.color);
    }
}

}  // namespace qlx

// The settings and the layout of the plot area.

#include "engine/chart/xy/plot_area_impl.h"

#include "engine/base/numeric.h"
#include "engine/chart/xy/plot_packing.h"

namespace qlx {
namespace {

/// From this margin on, nothing is clipped.
constexpr int kNoClipMargin = 0x3FFFFFFF;

}  // namespace

PlotAreaImpl::PlotAreaImpl(XYChart& chart) : chart_(chart), axes_(chart) {}

void PlotAreaImpl::setBackground(const char* image, int align) {
    bgImage_ = orEmpty(image);
    bgImageAlign_ = align;
}

void PlotAreaImpl::setBackground(Color color, Color altBgColor, Color edgeColor) {
    setAltBgColor(true, color, altBgColor, edgeColor);
}

// Nests two y zones in one x zone, so a quadrant is found in two steps: (-3, 2) is below zero in
// x, which picks negativeX, and above zero in y, which picks q2Color.
void PlotAreaImpl::set4QBgColor(Color q1Color, Color q2Color, Color q3Color, Color q4Color, Color edgeColor) {
    const Color positiveX = chart_.yZoneColor(0, q4Color, q1Color);
    const Color negativeX = chart_.yZoneColor(0, q3Color, q2Color);
    setBackground(chart_.xZoneColor(0, negativeX, positiveX), kDefaultColor, edgeColor);
}

void PlotAreaImpl::setAltBgColor(bool horizontal, Color color1, Color color2, Color edgeColor) {
    bandsFollowX_ = !horizontal;
    bgColor_ = color1;
    altBgColor_ = color2;
    edgeColor_ = edgeColor;
}

void PlotAreaImpl::setGridColor(Color hGridColor, Color vGridColor, Color minorHGridColor, Color minorVGridColor) {
    yGrid_.major.color = hGridColor;
    xGrid_.major.color = vGridColor;
    yGrid_.minor.color = minorHGridColor;
    xGrid_.minor.color = minorVGridColor;
}

void PlotAreaImpl::setGridWidth(int hGridWidth, int vGridWidth, int minorHGridWidth, int minorVGridWidth) {
    yGrid_.major.width = hGridWidth;
    xGrid_.major.width = vGridWidth;
    yGrid_.minor.width = minorHGridWidth;
    xGrid_.minor.width = minorVGridWidth;
}

void PlotAreaImpl::setGridAxis(Axis* xGridAxis, Axis* yGridAxis) {
    if (xGridAxis) xGrid_.axis = xGridAxis;
    if (yGridAxis) yGrid_.axis = yGridAxis;
}

void PlotAreaImpl::setClipMargin(int margin) {
    // A margin of kNoClipMargin or more is stored as none, and getFrameRect then returns no
    // rectangle.
    clipMargin_ = margin < kNoClipMargin ? std::optional(clampCoord(margin)) : std::nullopt;
}

std::optional<ClipRect> PlotAreaImpl::getFrameRect() const {
    if (!clipMargin_) return std::nullopt;
    const int margin = *clipMargin_;
    // Depth widens the frame only to the right and upward, where the rear layers are shifted. A
    // box from (50, 40) to (350, 240) with a depth of 10 each way and a margin of 5 gives (45, 25)
    // to (365, 245).
    return ClipRect{box_.left - margin, box_.top - box_.depthY - margin, getRightX() + box_.depthX + margin,
                    getBottomY() + margin};
}

// ---- Layout

void PlotAreaImpl::setRect(int left, int top, int width, int height) {
    box_.left = clampCoord(left);
    box_.top = clampCoord(top);
    box_.width = clampCoord(width);
    box_.height = clampCoord(height);
    // Until the axes are scaled the rectangle is only stored; after that, layers and axes must
    // follow it.
    if (axesScaled_) layoutAxes();
}

void PlotAreaImpl::loadAcceleratedData() {
    // With swapped axes the x axis runs along the height.
    const int extent = axes_.isSwapped() ? box_.height : box_.width;
    for (Layer* layer : layers_.frontToBack()) layer->loadAcceleratedData(extent);
}

/// Each 3D layer pushes the layers behind it to the right and upward; together they make the depth of the plot area.
void PlotAreaImpl::placeLayersAndAxes() {
    // Layout can run repeatedly, so the depth is summed afresh each time.
    box_.depthX = 0;
    box_.depthY = 0;
    for (Layer* layer : layers_.frontToBack()) {
        // A layer is placed before its own depth is added: with depths of 10 and 5 the front layer
        // is not shifted, the next is shifted by 10, and the total is 15.
        layer->setPlotArea(box_.left + box_.depthX, box_.top - box_.depthY, box_.width, box_.height, axes_.isSwapped());
        box_.depthX = clampCoord(satAdd(box_.depthX, layer->getDepthOffsetX()));
        box_.depthY = clampCoord(satAdd(box_.depthY, layer->getDepthOffsetY()));
    }
    axes_.placeAround(box_);
}

void PlotAreaImpl::layoutAxes() {
    if (!axesScaled_) loadAcceleratedData();
    placeLayersAndAxes();
    // The flag is set as it is read, so only the first layout scales the axes, from data loaded
    // just above; later ones keep the scales.
    if (!std::exchange(axesScaled_, true)) scaleAxes(axes_, layers_.frontToBack(), hints_);
    axes_.placeAtOrigin(box_, hints_.originMode);
}

void PlotAreaImpl::pack(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight) {
    const auto thickness = [this](AxisSide side) { return axes_.onSide(side).getThickness(); };
    // The axis thicknesses and the depth used below exist only after a layout. An empty or
    // reversed span leaves its direction unchanged.
    layoutAxes();
    if (leftX < rightX) {
        const PlotSpan span =
            packSpan({leftX, rightX, minWidth, thickness(kSideLeft), thickness(kSideRight), box_.depthX});
        box_.left = span.start;
        box_.width = span.length;
    }
    if (topY < bottomY) {
        // The depth is negative here because it extends past the top, where this span starts, and
        // not past its end.
        const PlotSpan span =
            packSpan({topY, bottomY, minHeight, thickness(kSideTop), thickness(kSideBottom), -box_.depthY});
        box_.top = span.start;
        box_.height = span.length;
    }
    layoutAxes();
}

void PlotAreaImpl::layout() {
    // If the axes were scaled ahead of time, the data was reduced for a plot area that may have changed since.
    if (axesScaled_) loadAcceleratedData();
    // When the axes are not yet scaled, this call loads the data itself. Symbols come last because
    // they depend on the scaled axes.
    layoutAxes();
    for (Layer* layer : layers_.frontToBack()) layer->prepareSymbols();
}

}  // namespace qlx

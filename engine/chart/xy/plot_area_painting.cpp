// How the plot area paints itself, its layers and its axes.

#include <climits>
#include <ranges>

#include "engine/base/draw_area.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/chart/xy/plot_area_impl.h"

namespace qlx {
namespace {

constexpr ClipRect kWholeSurface{0, 0, INT_MAX, INT_MAX};

/// The back plane, the left wall and the floor of the plot area. Without depth there is only the back plane.
/// Offsets count as on the axes: to the right from the left edge and upward from the bottom edge.
class Walls {
public:
    Walls(DrawArea& area, const PlotBox& box) : area_(area), box_(box), bottom_(box.top + box.height) {}

    bool hasDepth() const { return box_.depthX != 0 || box_.depthY != 0; }

    ClipRect backPlane() const {
        return {box_.left + box_.depthX, box_.top - box_.depthY, box_.left + box_.width + box_.depthX,
                bottom_ - box_.depthY};
    }

    void paintAll(Color edge, Color fill) const {
        paintBack(0, 0, box_.width, box_.height, edge, fill);
        paintLeftWall(0, box_.height, edge, fill);
        paintFloor(0, box_.width, edge, fill);
    }

    void paintLeftWall(int y1, int y2, Color edge, Color fill) const {
        if (!hasDepth()) return;
        area_.surface(box_.left, bottom_ - y1, box_.left, bottom_ - y2, box_.depthX, box_.depthY, edge, fill);
    }

    void paintFloor(int x1, int x2, Color edge, Color fill) const {
        if (!hasDepth()) return;
        area_.surface(box_.left + x1, bottom_, box_.left + x2, bottom_, box_.depthX, box_.depthY, edge, fill);
    }

    void paintBand(bool horizontal, int from, int to, Color color) const {
        if (horizontal) {
            paintBack(0, to, box_.width, from, kTransparent, color);
            paintLeftWall(to, from, kTransparent, color);
        } else {
            paintBack(to, 0, from, box_.height, kTransparent, color);
            paintFloor(from, to, kTransparent, color);
        }
    }

    /// A line across the back plane that goes on along the left wall or the floor.
    void paintGridLine(bool horizontal, int offset, Color color, int width) const {
        const int frontX = horizontal ? box_.left : box_.left + offset;
        const int frontY = horizontal ? bottom_ - offset : bottom_;
        const int x = frontX + box_.depthX;
        const int y = frontY - box_.depthY;
        area_.line(x, y, horizontal ? x + box_.width : x, horizontal ? y : y - box_.height, color, width);
        if (box_.depthX > 0 || box_.depthY > 0) area_.line(frontX, frontY, x, y, color, width);
    }

    /// The edges that lie in front of the layers.
    void paintFrontEdges(Color color) const {
        const int right = box_.left + box_.width;
        if (!hasDepth()) {
            area_.rect(box_.left, bottom_, right, box_.top, color, kTransparent);
            return;
        }
        const ClipRect back = backPlane();
        area_.line(back.right, back.bottom, back.right, back.top, color);
        area_.line(box_.left, bottom_, box_.left, box_.top, color);
        area_.line(box_.left, bottom_, right, bottom_, color);
        area_.line(right, bottom_, back.right, back.bottom, color);
    }

private:
    void paintBack(int x1, int y1, int x2, int y2, Color edge, Color fill) const {
        const ClipRect back = backPlane();
        area_.rect(back.left + x1, back.bottom - y1, back.left + x2, back.bottom - y2, edge, fill);
    }

    DrawArea& area_;
    PlotBox box_;
    int bottom_;
};

/// The ticks of the primary axis, or of the secondary one when the primary has none.
struct LeadingTicks {
    LeadingTicks(const Axis& primary, const Axis& secondary, bool withMinor)
        : axis(&primary), ticks(primary.tickPositions(withMinor)) {
        if (!ticks.empty()) return;
        axis = &secondary;
        ticks = secondary.tickPositions(withMinor);
    }

    const Axis* axis;
    std::vector<TickPosition> ticks;
};

void tileImage(DrawArea& area, DrawArea& image, const char* imageName, const ClipRect& plane, int width, int height) {
    if (DrawArea::tilesOver(image, plane.right - plane.left + 1, plane.bottom - plane.top + 1) > kMaxImageTiles) {
        area.rect(plane.left, plane.top, plane.right, plane.bottom, kTransparent,
                  area.patternColor(imageName, plane.left, plane.top));
        return;
    }
    area.setClipRect(plane);
    area.tileOver(image, plane.left, plane.top, width, height, 0);
    area.setClipRect(kWholeSurface);
}

}  // namespace

/// Axes at the origin take the place of the automatic border.
Color PlotAreaImpl::borderColor() const {
    if (edgeColor_ != kDefaultColor) return edgeColor_;
    return hints_.originMode != 0 ? kTransparent : kLineColor;
}

/// The order in which the axes paint their zones and marks.
std::vector<Axis*> PlotAreaImpl::axesInPaintOrder() const {
    std::vector<Axis*> order;
    for (const auto& axis : axes_.added() | std::views::reverse) order.push_back(axis.get());
    for (const AxisSide side : {kSideRight, kSideLeft, kSideTop, kSideBottom}) order.push_back(&axes_.onSide(side));
    return order;
}

// ---- Background

void PlotAreaImpl::paintBackground() {
    if (altBgColor_ != kDefaultColor && altBgColor_ != bgColor_) {
        paintBands();
    } else if (bgColor_ != kTransparent) {
        Walls(surface(), box_).paintAll(kTransparent, bgColor_);
    }
    if (!bgImage_.empty()) paintBackgroundImage();
    for (Axis* axis : axesInPaintOrder()) axis->paintZones(box_);
}

void PlotAreaImpl::paintBands() {
    const Walls walls(surface(), box_);
    const bool horizontal = bandsFollowX_ == axes_.isSwapped();
    auto [axis, ticks] = bandsFollowX_ ? LeadingTicks(axes_.x(), axes_.x2(), false)  //
                                       : LeadingTicks(axes_.y(), axes_.y2(), false);
    const int length = clampCoord(axis->getLength());
    int from = axis->isReversed() ? length : 0;
    ticks.push_back({length - from, false});

    bool alternate = false;
    for (const TickPosition& tick : ticks) {
        const int to = clampCoord(tick.pixel);
        if (to == from) continue;
        const Color color = alternate ? altBgColor_ : bgColor_;
        if (color != kTransparent) walls.paintBand(horizontal, from, to, color);
        alternate = !alternate;
        from = to;
    }

    if (bgColor_ == kTransparent) return;
    if (horizontal) {
        walls.paintFloor(0, box_.width, kTransparent, bgColor_);
    } else {
        walls.paintLeftWall(0, box_.height, kTransparent, bgColor_);
    }
}

void PlotAreaImpl::paintBackgroundImage() {
    const Ref<DrawArea> image = surface().createSubDrawArea(1, 1);
    if (!image->load(bgImage_.c_str())) return;
    const ClipRect plane = Walls(surface(), box_).backPlane();
    if (isKeypadAlignment(bgImageAlign_)) {
        surface().merge(image.get(), plane.left + alignOffsetX(box_.width + 1, bgImageAlign_),
                        plane.top + alignOffsetY(box_.height + 1, bgImageAlign_), bgImageAlign_, 0);
    } else if (box_.width > 0 && box_.height > 0) {
        tileImage(surface(), *image, bgImage_.c_str(), plane, box_.width, box_.height);
    }
}

// ---- Grid

PlotAreaImpl::GridLine PlotAreaImpl::GridLine::over(const GridLine& fallback) const {
    return {color == kDefaultColor ? fallback.color : color, width == -1 ? fallback.width : width};
}

void PlotAreaImpl::paintGrid() {
    const auto ticksOf = [](const Grid& grid, const Axis& primary, const Axis& secondary) {
        return grid.axis ? grid.axis->tickPositions(true) : LeadingTicks(primary, secondary, true).ticks;
    };
    const GridLine xMajor = xGrid_.major.over(yGrid_.major);
    paintGridLines(ticksOf(yGrid_, axes_.y(), axes_.y2()), !axes_.isSwapped(), yGrid_.major,
                   yGrid_.minor.over(yGrid_.major));
    paintGridLines(ticksOf(xGrid_, axes_.x(), axes_.x2()), axes_.isSwapped(), xMajor, xGrid_.minor.over(xMajor));

    const Walls walls(surface(), box_);
    if (walls.hasDepth()) walls.paintAll(borderColor(), kTransparent);
    for (Axis* axis : axesInPaintOrder()) axis->paintMarks(box_, false);
}

void PlotAreaImpl::paintGridLines(const std::vector<TickPosition>& ticks, bool horizontal, GridLine major,
                                  GridLine minor) {
    const Walls walls(surface(), box_);
    for (const TickPosition& tick : ticks) {
        const GridLine& line = tick.minor ? minor : major;
        if (line.isVisible()) walls.paintGridLine(horizontal, clampCoord(tick.pixel), line.color, line.width);
    }
}

// ---- Layers

void PlotAreaImpl::paintLayers(LayerStack::Layers layers) {
    if (layers.empty()) return;
    const std::optional<ClipRect> clip = getFrameRect();
    if (clip) surface().setClipRect(*clip);
    for (Layer* layer : layers | std::views::reverse) layer->paint();
    if (clip) surface().setClipRect(kWholeSurface);
}

void PlotAreaImpl::paintLayersBehindGrid() {
    paintLayers(layers_.behindGrid());
}

void PlotAreaImpl::paintLayersInFrontOfGrid() {
    paintLayers(layers_.inFrontOfGrid());
    for (Layer* layer : layers_.frontToBack() | std::views::reverse) layer->afterPaint();
}

// ---- Border and axes

void PlotAreaImpl::paintBorderAndAxes() {
    Walls(surface(), box_).paintFrontEdges(borderColor());
    for (const auto& axis : axes_.all() | std::views::reverse) axis->paintAxis();
    for (Axis* axis : axesInPaintOrder()) axis->paintMarks(box_, true);
}

}  // namespace qlx

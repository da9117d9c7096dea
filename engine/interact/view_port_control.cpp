/*
 * Turns mouse presses, moves and releases into changes of the viewport that the manager holds, and
 * paints that viewport over the chart. A press fixes the zone and the viewport it started from;
 * moves then shift, resize or select according to that zone, and the release zooms, centres or
 * ends the drag. Positions arrive in pixels and are converted to fractions of the plot area, and
 * back for painting. Each mouse handler resets the update flags among the properties and sets
 * those that its own event calls for, so they must be read before the next event.
 */
#include "engine/interact/view_port_control.h"

#include "engine/base/draw_area.h"
#include "engine/base/effects.h"
#include "engine/base/numeric.h"
#include "engine/chart/base/base_chart.h"
#include "engine/interact/view_port_grips.h"

namespace qlx {
namespace {

// The edges are truncated one by one, the far ones from `end()`, so no error comes from a
// truncated size.
struct Corners {
    explicit Corners(const ViewRect& pixels)
        : left(truncToInt(pixels[kAcross].start)),
          top(truncToInt(pixels[kDown].start)),
          right(truncToInt(pixels[kAcross].end())),
          bottom(truncToInt(pixels[kDown].end())) {}

    int left;
    int top;
    int right;
    int bottom;
};

// Takes the ends in either order, so a drag to the left or upwards still gives a size that isn't
// negative.
ViewSpan spanBetween(double a, double b) {
    return {std::min(a, b), std::abs(b - a)};
}

void drawFrame(DrawArea& area, const ViewRect& pixels, Color edgeColor, Color fillColor, int width) {
    const Corners c(pixels);
    area.rect(c.left, c.top, c.right, c.bottom, edgeColor, fillColor, flatBorder(width));
}

void fillAround(DrawArea& area, const Corners& outer, const Corners& hole, Color color) {
    // Both rings go into a single shape, parted by `kNewShape`, so the surroundings are filled in
    // one pass around the hole. The colour may be translucent, and overlapping pieces would show.
    const int rings[] = {outer.left, outer.top,    outer.right, outer.top, outer.right, outer.bottom,
                         outer.left, outer.bottom, kNewShape,   hole.left, hole.top,    hole.right,
                         hole.top,   hole.right,   hole.bottom, hole.left, hole.bottom};
    area.polyShape(rings, kTransparent, color);
}

}  // namespace

ViewPortControlBase::ViewPortControlBase() {
    for (const Property on : {kDragInsideToMove, kDragBorderToResize, kDragOutsideToSelect, kClickToCenter}) {
        properties_[on] = true;
    }
    properties_[kMouseMargin] = 4;
    properties_[kCornerMargin] = 8;
    properties_[kExternalColor] = 0x7FFFFFFF;
    properties_[kFillColor] = kTransparent;
    properties_[kBorderColor] = properties_[kSelectionBorderColor] = 0x7F000000;
    properties_[kBorderWidth] = properties_[kSelectionBorderWidth] = 1;
}

int ViewPortControlBase::getProperty(int id) const {
    return IntArray(properties_).valueOr(id, 0);
}

void ViewPortControlBase::setProperty(int id, int value) {
    if (id < 0 || id >= kPropertyCount) return;
    // Relies on the order of the ids: the switches come up to `kClickToCenter` and the flags from
    // `kNeedUpdateDisplay` on. They are stored as 0 or 1, so 5 becomes 1; numbers and colours in
    // between are kept as given.
    const bool isBoolean = id <= kClickToCenter || id >= kNeedUpdateDisplay;
    properties_[id] = isBoolean ? value != 0 : value;
}

void ViewPortControlBase::setChart(BaseChart* chart) {
    chart_ = chart;
    // A null chart hands on null metrics, and `paintViewPort` then does nothing.
    setChartMetrics(chart ? chart->getChartMetrics() : nullptr);
}

// ---- Geometry

bool ViewPortControlBase::isOnPlotArea(double x, double y) const {
    return getPlotAreaWidth() >= 0 && getPlotAreaHeight() >= 0 && inPlotArea(x, y);
}

double ViewPortControlBase::toPixel(ViewDimension d, double unit) const {
    // Only the offset within the plot area is rounded. With a start of 50 and a size of 200, 0.333
    // gives 66.6, then 67, and so pixel 117.
    return plotArea()[d].start + truncToInt(plotArea()[d].size * unit + 0.5);
}

ViewRect ViewPortControlBase::toPixels(const ViewRect& units) const {
    ViewRect pixels;
    for (const ViewDimension d : kViewDimensions) {
        const double start = toPixel(d, units[d].start);
        // The size is the distance between two rounded ends, not a rounded size. On a plot area of
        // 10 pixels, a span from 0.25 to 0.5 runs from 3 to 5. Rounding its size of 2.5 separately
        // would give 3 and move the end to 6.
        pixels[d] = {start, toPixel(d, units[d].end()) - start};
    }
    return pixels;
}

double ViewPortControlBase::toViewPort(ViewDimension d, double pixel) const {
    // The inverse of `toPixel`, but without rounding. A plot area under 2 pixels has no useful
    // scale and yields 0, which also prevents a division by zero.
    return plotArea()[d].size < 2 ? 0 : (pixel - plotArea()[d].start) / plotArea()[d].size;
}

double ViewPortControlBase::dragOffset(ViewDimension d) const {
    // How far the pointer has gone since the press, as a fraction of the plot area: from pixel 60
    // to 100 on a width of 200 is 0.2.
    return toViewPort(d, press_.latest[d]) - toViewPort(d, press_.start[d]);
}

// Needs a manager, which the mouse handlers check before they call it.
int ViewPortControlBase::zoneAt(double x, double y) const {
    const GripSettings settings{
        .inside = properties_[kDragInsideToMove] != 0,
        .border = properties_[kDragBorderToResize] != 0,
        .zoomDirection = properties_[kZoomDirection],
        .margin = 1.0 * std::max(properties_[kBorderWidth] / 2, properties_[kMouseMargin]),
        .cornerMargin = 1.0 * properties_[kCornerMargin],
    };
    // The point is rounded to whole pixels because the edges it is compared with are whole pixels
    // too.
    return hitTestViewPort(toPixels(manager_->viewPort()), {std::floor(x + 0.5), std::floor(y + 0.5)}, settings);
}

ViewRect ViewPortControlBase::getSelectionRect(double ratio) const {
    std::array<AnchoredSpan, 2> spans;
    for (const ViewDimension d : kViewDimensions) {
        const double from = boundBetween(toViewPort(d, press_.start[d]), 0, 1);
        const double to = boundBetween(toViewPort(d, press_.latest[d]), 0, 1);
        // The anchor is the end where the button was pressed, so that a change of size for the
        // ratio leaves that point in place.
        spans[d] = {spanBetween(from, to), from > to ? SpanPart::end : SpanPart::start};
    }
    // Positive when the selection is too wide for the ratio. With ratio 2, a width of 0.5 and a
    // height of 0.1 leave 0.3, so the width leads; a negative surplus makes the height lead.
    const double surplusWidth = spans[kAcross].span.size - spans[kDown].span.size * ratio;
    if (ratio > 0 && surplusWidth != 0) followRatio(spans, surplusWidth > 0 ? kAcross : kDown, ratio, 0);
    return {spans[kAcross].span, spans[kDown].span};
}

// ---- Painting

void ViewPortControlBase::paintViewPort() {
    if (!manager_ || !chart_) return;
    DrawArea& area = *chart_->initDynamicLayer();
    const ViewRect viewPort = toPixels(manager_->viewPort());
    // The selection is painted last, so that its frame lies over the surroundings and the
    // viewport.
    fillAround(area, Corners(plotArea()), Corners(viewPort), properties_[kExternalColor]);
    drawFrame(area, viewPort, properties_[kBorderColor], properties_[kFillColor], properties_[kBorderWidth]);
    if (press_.isSelecting) paintSelection(area, viewPort);
    properties_[kNeedUpdateDisplay] = true;
}

void ViewPortControlBase::paintSelection(DrawArea& area, const ViewRect& viewPort) {
    const double ratio = manager_->getZoomXYRatio();
    const ViewRect atRatio = toPixels(getSelectionRect(ratio));
    ViewRect frame = viewPort;  // a selection along one dimension spans the viewport in the other
    // Besides painting, this decides whether a release may zoom: `handleMouseUp` reads the flag as
    // the last painting left it.
    press_.selectionOnPlotArea = true;
    for (const ViewDimension d : kViewDimensions) {
        if (!directionCovers(properties_[kZoomDirection], d)) continue;
        // Without a ratio the raw pointer positions are used, so the span can lie off the plot
        // area. With one, the selection was built from points already bound to it.
        const ViewSpan span =
            ratio > 0 ? atRatio[d] : spanBetween(roundToInt(press_.start[d]), roundToInt(press_.latest[d]));
        const double first = toPixel(d, 0);
        const double last = toPixel(d, 1);
        // Missing the plot area in one covered dimension is enough to drop the frame. On a plot
        // area from 50 to 250, a drag from 10 to 40 ends before 50.
        if (span.start > last || span.end() < first) press_.selectionOnPlotArea = false;
        frame[d] = spanBetween(boundBetween(span.start, first, last), boundBetween(span.end(), first, last));
    }
    if (press_.selectionOnPlotArea) {
        drawFrame(area, frame, properties_[kSelectionBorderColor], kTransparent, properties_[kSelectionBorderWidth]);
    }
}

// ---- The mouse

void ViewPortControlBase::clearUpdateFlags() {
    properties_[kNeedUpdateDisplay] = properties_[kNeedUpdateChart] = properties_[kNeedUpdateImageMap] = false;
}

void ViewPortControlBase::handleMouseDown(double x, double y) {
    clearUpdateFlags();
    if (!manager_) return;
    dragZone_ = zoneAt(x, y);
    // Replaces the whole state, so flags left from an earlier press are gone. The viewport is kept
    // as it was at the press, because later offsets are measured from there.
    press_ = {.start = {x, y}, .latest = {x, y}, .viewPortAtStart = manager_->viewPort()};
}

void ViewPortControlBase::handleMouseMove(double x, double y, bool isDragging) {
    clearUpdateFlags();
    // While the button is down the cursor keeps the zone of the press, even if the pointer leaves
    // it. An empty `dragZone_` means that no press is active, whereas `kNoZone` is a press outside
    // the grips.
    properties_[kCursor] = !manager_ ? kNoZone : dragZone_ ? *dragZone_ : zoneAt(x, y);
    if (!manager_ || !dragZone_) return;

    press_.latest = {x, y};
    // Once set, this stays set until the next press, so a drag that returns to its start is not
    // taken for a click.
    press_.hasMoved |= isDragging;
    if (dragZone_ == kNoZone) {
        press_.isSelecting |= properties_[kDragOutsideToSelect] && isDragging;
        if (press_.isSelecting) paintViewPort();
        setViewPortClamped(manager_->viewPort(), false);
    } else {
        press_.hasDraggedViewPort = true;
        // The image map waits for the release, as rebuilding it with each move would be wasted.
        setViewPortClamped(dragZone_ == kCenter ? movedViewPort() : resizedViewPort(*dragZone_), false);
    }
}

void ViewPortControlBase::handleMouseUp(double /*x*/, double /*y*/) {
    clearUpdateFlags();
    if (!manager_) return;
    dragZone_.reset();
    // The order of the cases matters: a selection that missed the plot area ends here without a
    // zoom, and isn't treated as a click.
    if (press_.isSelecting) {
        if (press_.selectionOnPlotArea) zoomToSelection();
    } else if (press_.hasDraggedViewPort) {
        properties_[kNeedUpdateImageMap] = true;
    } else if (properties_[kClickToCenter] && !press_.hasMoved) {
        centreOnClick();
    }
}

ViewRect ViewPortControlBase::movedViewPort() const {
    ViewRect moved = manager_->viewPort();
    for (const ViewDimension d : kViewDimensions) {
        if (directionCovers(properties_[kScrollDirection], d))
            moved[d].start = press_.viewPortAtStart[d].start + dragOffset(d);
    }
    return moved;
}

ViewRect ViewPortControlBase::resizedViewPort(int zone) const {
    const int direction = properties_[kZoomDirection];
    std::array<AnchoredSpan, 2> spans;
    for (const ViewDimension d : kViewDimensions) {
        const SpanPart edge = partOfZone(zone, d);
        // A zone on one side drags one dimension, a corner both. A dimension that isn't dragged,
        // or that the zoom direction leaves out, keeps its current span.
        spans[d] = edge != SpanPart::middle && directionCovers(direction, d)
                       ? dragEdge(press_.viewPortAtStart[d], edge, dragOffset(d), manager_->smallestSize(d))
                       : AnchoredSpan{manager_->viewPort()[d]};
    }

    // A zoom that leaves out the vertical can't keep a ratio, so 0 turns it off.
    const double ratio = directionCovers(direction, kDown) ? manager_->getZoomXYRatio() : 0;
    if (ratio > 0) {
        const auto isDragged = [&](ViewDimension d) { return spans[d].anchor != SpanPart::middle; };
        const bool isWide = spans[kAcross].span.size > ratio * spans[kDown].span.size;
        // If only one dimension is dragged, it leads. If both are, the one too large for the ratio
        // does: with ratio 2, 0.5 by 0.2 is wide, as 0.5 > 0.4, and the width leads.
        const ViewDimension leader = (isWide && isDragged(kAcross)) || !isDragged(kDown) ? kAcross : kDown;
        followRatio(spans, leader, ratio, manager_->smallestSize(otherDimension(leader)));
    }
    return {spans[kAcross].span, spans[kDown].span};
}

void ViewPortControlBase::zoomToSelection() {
    const double ratio = manager_->getZoomXYRatio();
    const ViewRect selection = getSelectionRect(ratio);
    ViewRect zoomed = manager_->viewPort();
    for (const ViewDimension d : kViewDimensions) {
        // With a ratio both dimensions are taken from the selection, whatever the zoom direction,
        // since changing one alone would break the ratio.
        if (!(ratio > 0) && !directionCovers(properties_[kZoomDirection], d)) continue;
        // A tiny selection grows from its start: one at 0.30 of size 0.01 with a smallest size of
        // 0.05 ends at 0.35.
        zoomed[d] = {selection[d].start, std::max(selection[d].size, manager_->smallestSize(d))};
    }
    manager_->setViewPort(zoomed);
    // Otherwise the next painting would draw the finished selection again.
    press_.isSelecting = false;
    properties_[kNeedUpdateChart] = properties_[kNeedUpdateImageMap] = true;
}

void ViewPortControlBase::centreOnClick() {
    ViewRect centred = manager_->viewPort();
    for (const ViewDimension d : kViewDimensions) {
        if (directionCovers(properties_[kScrollDirection], d))
            centred[d].start = toViewPort(d, press_.latest[d]) - centred[d].size / 2;
    }
    // No further release follows a click, so the image map is requested at once.
    setViewPortClamped(centred, true);
}

void ViewPortControlBase::setViewPortClamped(const ViewRect& viewPort, bool updateImageMap) {
    // When the manager returns false, both flags stay as they were and no new chart is requested.
    if (!manager_->setViewPort(viewPort)) return;
    properties_[kNeedUpdateChart] = true;
    properties_[kNeedUpdateImageMap] = updateImageMap;
}

}  // namespace qlx

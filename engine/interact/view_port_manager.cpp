/*
 * Turns mouse gestures in chart pixels into a new viewport in unit coordinates. The gesture
 * methods build a wanted rectangle from the current viewport and the plot area, then pass it to
 * applyViewPort, which applies the direction, the kept ratio and the zoom limits and finishes in
 * setViewPort. The plot area must therefore have been read by setChartMetrics before a gesture is
 * made, and startDrag must come before dragTo. Changing a limit leaves the current viewport as it
 * is until a later zoom.
 */
#include "engine/interact/view_port_manager.h"

#include "engine/base/ascii.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr int kBothDirections = 2;

// Keeps a limit above zero, so a size held to it can still be divided by.
double validLimit(double limit) {
    return boundBetween(limit, 1e-30, 1);
}

template <class Test>
bool holdsAlongAny(int direction, Test test) {
    return std::ranges::any_of(kViewDimensions,
                               [&](ViewDimension d) { return directionCovers(direction, d) && test(d); });
}

}  // namespace

// Keys that are absent leave their fields as they were, and null leaves the chart size alone.
void ViewPortManager::setChartMetrics(const char* metrics) {
    if (!metrics) {
        plotArea_ = {};
        return;
    }
    // A key is known by its first letters. One without a value shares the next key's.
    const std::pair<std::string_view, double*> fields[] = {
        {"w", &chartSize_[kAcross]},     {"h", &chartSize_[kDown]},        {"vl", &plotArea_[kAcross].start},
        {"vt", &plotArea_[kDown].start}, {"vw", &plotArea_[kAcross].size}, {"vh", &plotArea_[kDown].size},
    };
    std::string_view rest = metrics;
    for (std::size_t equals; (equals = rest.find('=')) != std::string_view::npos;) {
        const int value = parseInt(rest.substr(equals + 1));
        // Takes items up to the one that holds the value, so in "vl&vt=5" both keys receive 5.
        for (const char* const valueStart = rest.data() + equals + 1; rest.data() < valueStart;) {
            const std::string_view item = takeUntil(rest, '&');
            for (const auto& [key, field] : fields) {
                if (item.starts_with(key)) *field = value;
            }
        }
    }
}

int ViewPortManager::getPlotAreaLeft() const {
    return truncToInt(plotArea_[kAcross].start);
}

int ViewPortManager::getPlotAreaTop() const {
    return truncToInt(plotArea_[kDown].start);
}

int ViewPortManager::getPlotAreaWidth() const {
    return truncToInt(plotArea_[kAcross].size);
}

int ViewPortManager::getPlotAreaHeight() const {
    return truncToInt(plotArea_[kDown].size);
}

void ViewPortManager::setPlotAreaMouseMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin) {
    marginBefore_ = {1.0 * leftMargin, 1.0 * topMargin};
    marginAfter_ = {1.0 * rightMargin, 1.0 * bottomMargin};
}

bool ViewPortManager::inPlotArea(double x, double y) const {
    const auto within = [](double value, ViewSpan span) {
        return value == boundBetween(value, span.start, span.end());
    };
    return within(x, plotArea_[kAcross]) && within(y, plotArea_[kDown]);
}

// The margins are cut off at the chart's edges. A plot area of 50 to 450 with margins of 5 reaches
// from 45 to 455, but on a chart 452 wide it stops at pixel 451.
bool ViewPortManager::inExtendedPlotArea(int x, int y) const {
    const auto within = [this](int value, ViewDimension d) {
        return value >= std::max(plotArea_[d].start - marginBefore_[d], 0.0) &&
               value <= std::min(plotArea_[d].end() + marginAfter_[d], chartSize_[d] - 1);
    };
    return within(x, kAcross) && within(y, kDown);
}

void ViewPortManager::validateViewPort() {
    setViewPort(viewPort_);
}

// The argument may be viewPort_ itself, as in validateViewPort: the fitted rectangle is complete
// before it is assigned.
bool ViewPortManager::setViewPort(const ViewRect& viewPort) {
    const ViewRect before = viewPort_;
    viewPort_ = {fitIntoUnit(viewPort[kAcross]), fitIntoUnit(viewPort[kDown])};
    return viewPort_ != before;
}

bool ViewPortManager::setViewPort(double left, double top, double width, double height) {
    return setViewPort({{{left, width}, {top, height}}});
}

void ViewPortManager::setZoomInWidthLimit(double limit) {
    zoomInLimit_[kAcross] = validLimit(limit);
}

void ViewPortManager::setZoomOutWidthLimit(double limit) {
    zoomOutLimit_[kAcross] = validLimit(limit);
}

void ViewPortManager::setZoomInHeightLimit(double limit) {
    zoomInLimit_[kDown] = validLimit(limit);
}

void ViewPortManager::setZoomOutHeightLimit(double limit) {
    zoomOutLimit_[kDown] = validLimit(limit);
}

// The first call with the ratio kept fixes it, and later viewport changes do not alter it. A call
// made while it is not kept clears it, so the next use takes a fresh one.
double ViewPortManager::getZoomXYRatio() {
    if (!keepAspectRatio_) {
        xyRatio_ = 0;
    } else if (xyRatio_ == 0) {
        xyRatio_ = getViewPortWidth() / getViewPortHeight();
    }
    return xyRatio_;
}

// With both limits at 0.01 and a ratio of 2, the width stops at 0.02, since a height of 0.01 needs
// that much, and the height at 0.01. The negated test also sends a NaN ratio to the plain limit.
double ViewPortManager::smallestSize(ViewDimension d) {
    const double ratio = getZoomXYRatio();
    if (!(ratio > 0)) return zoomInLimit_[d];
    return std::max(zoomInLimit_[d], sizeAtRatio(d, zoomInLimit_[otherDimension(d)], ratio));
}

double ViewPortManager::largestSize(ViewDimension d) {
    const double ratio = getZoomXYRatio();
    if (!(ratio > 0)) return zoomOutLimit_[d];
    return std::min(zoomOutLimit_[d], sizeAtRatio(d, zoomOutLimit_[otherDimension(d)], ratio));
}

double ViewPortManager::limitedSize(ViewDimension d, double size) {
    return boundBetween(size, smallestSize(d), largestSize(d));
}

bool ViewPortManager::canZoomIn(int zoomDirection) {
    return holdsAlongAny(zoomDirection, [this](ViewDimension d) { return viewPort_[d].size > smallestSize(d); });
}

bool ViewPortManager::canZoomOut(int zoomDirection) {
    return holdsAlongAny(zoomDirection, [this](ViewDimension d) { return viewPort_[d].size < largestSize(d); });
}

// Refuses when no covered dimension can go along. A size of 0.005 under a limit of 0.01 would
// otherwise be raised to 0.01, so that zooming in zoomed out.
bool ViewPortManager::refusesZoom(int direction, const ViewRect& wanted) {
    return !holdsAlongAny(direction, [&](ViewDimension d) {
        const bool blocked = wanted[d].size < viewPort_[d].size && smallestSize(d) > viewPort_[d].size;
        return !blocked;
    });
}

bool ViewPortManager::applyViewPort(int direction, ViewRect wanted) {
    if (refusesZoom(direction, wanted)) return false;
    const auto resizeAboutCentre = [](ViewSpan& span, double size) {
        span = {span.start - (size - span.size) / 2, size};
    };

    const double ratio = keepAspectRatio_ ? getZoomXYRatio() : 0;
    if (!(ratio > 0)) {
        for (const ViewDimension d : kViewDimensions) {
            if (!directionCovers(direction, d)) {
                // An unchanged size skips the limits, so scrolling does not resize a viewport that
                // lies outside them.
                wanted[d] = viewPort_[d];
            } else if (wanted[d].size != viewPort_[d].size) {
                resizeAboutCentre(wanted[d], limitedSize(d, wanted[d].size));
            }
        }
    } else if (wanted[kAcross].size == getViewPortWidth()) {
        wanted[kDown].size = getViewPortHeight();
    } else {  // the height follows the width
        // Sets the height before the width is limited, so that the last step grows or shrinks it
        // about the centre of a span already in ratio.
        wanted[kDown].size = wanted[kAcross].size / ratio;
        resizeAboutCentre(wanted[kAcross], limitedSize(kAcross, wanted[kAcross].size));
        resizeAboutCentre(wanted[kDown], wanted[kAcross].size / ratio);
    }
    return setViewPort(wanted);
}

// With half the data on view over 400 pixels, 100 pixels are 0.125. A plot area of size zero gives
// no finite result.
double ViewPortManager::toUnits(ViewDimension d, double pixels) const {
    return pixels * viewPort_[d].size / plotArea_[d].size;
}

void ViewPortManager::startDrag() {
    dragStart_ = {getViewPortLeft(), getViewPortTop()};
}

// Offsets count from startDrag, so repeated moves do not add up. Moving right lowers the left
// edge: from 0.4, 80 of 400 pixels at a width of 0.5 lead to 0.3.
bool ViewPortManager::dragTo(int scrollDirection, double x, double y) {
    const auto dragged = [this](ViewDimension d, double offset) {
        return ViewSpan{dragStart_[d] - toUnits(d, offset), viewPort_[d].size};
    };
    return applyViewPort(scrollDirection, {dragged(kAcross, x), dragged(kDown, y)});
}

// On a full viewport over pixels 50 to 450, zooming by 2 at pixel 150 centres a width of 0.5 on
// 0.25, which gives 0 to 0.5.
bool ViewPortManager::zoomAt(int zoomDirection, double x, double y, double zoomRatio) {
    startDrag();
    const auto centred = [&](ViewDimension d, double pixel) {
        const double size = viewPort_[d].size / zoomRatio;
        return ViewSpan{toUnits(d, pixel - plotArea_[d].start) + viewPort_[d].start - size / 2, size};
    };
    return applyViewPort(zoomDirection, {centred(kAcross, x), centred(kDown, y)});
}

// The corners may come in any order. With 0.2 to 0.7 shown over pixels 50 to 450, selecting 130 to
// 210 gives 0.3 to 0.4.
bool ViewPortManager::zoomTo(int zoomDirection, double x1, double y1, double x2, double y2) {
    startDrag();
    const auto between = [this](ViewDimension d, double a, double b) {
        return ViewSpan{toUnits(d, std::min(a, b) - plotArea_[d].start) + viewPort_[d].start,
                        toUnits(d, std::abs(a - b))};
    };
    return applyViewPort(zoomDirection, {between(kAcross, x1, x2), between(kDown, y1, y2)});
}

bool ViewPortManager::zoomAround(double x, double y, double xZoomRatio, double yZoomRatio) {
    if (xZoomRatio <= 0 || yZoomRatio <= 0 || (xZoomRatio == 1 && yZoomRatio == 1)) return false;
    const auto pinned = [this](ViewDimension d, double pixel, double zoomRatio) {
        // The size is limited before the shift is derived from it; limiting it later would resize
        // about the centre and move the point. A quarter of the way along 0 to 1, zooming by 2
        // gives a start of 0.125, and the point stays at 0.125 + 0.25 * 0.5 = 0.25.
        const double size = limitedSize(d, viewPort_[d].size / zoomRatio);
        const double shift = (pixel - plotArea_[d].start) * (viewPort_[d].size - size) / plotArea_[d].size;
        return ViewSpan{shift + viewPort_[d].start, size};
    };
    const ViewRect wanted{pinned(kAcross, x, xZoomRatio), pinned(kDown, y, yZoomRatio)};
    // At a limit neither size changes, so the gesture ends here without scrolling.
    if (wanted[kAcross].size == getViewPortWidth() && wanted[kDown].size == getViewPortHeight()) return false;
    return applyViewPort(kBothDirections, wanted);
}

}  // namespace qlx

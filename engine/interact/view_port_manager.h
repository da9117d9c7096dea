#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/watch.h"
#include "engine/interact/view_span.h"

namespace qlx {

class Axis;
class BaseChart;

/// What `updateFullRange` keeps. Any other code keeps the values on view.
enum RangeUpdateType : int {
    kViewPortNoUpdate = 0,  ///< the viewport's unit coordinates
    kKeepVisibleRange = 1,
    kScrollWithMax = 2,  ///< the distance from the maximum
    kScrollWithMin = 3,
};

/// The zoom and scroll state of an interactive chart.
///
/// The viewport is the part of the data on view, as a rectangle in the unit square; its top of 0 is the upper edge as
/// drawn. Gestures are given in chart pixels, keep the viewport in the square and between the zoom limits, and return
/// whether it changed. A direction is 0 (horizontal), 1 (vertical) or anything else (both).
class ViewPortManager : public Watchable {
public:
    virtual ~ViewPortManager() = default;

    // ---- The chart's geometry

    /// Reads a chart's `getChartMetrics`. Null clears the plot area.
    void setChartMetrics(const char* metrics);
    int getPlotAreaLeft() const;
    int getPlotAreaTop() const;
    int getPlotAreaWidth() const;
    int getPlotAreaHeight() const;
    void setPlotAreaMouseMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin);
    bool inPlotArea(double x, double y) const;
    /// With the mouse margins, as far as the chart reaches.
    bool inExtendedPlotArea(int x, int y) const;

    // ---- The viewport. The plain setters do not validate.

    double getViewPortLeft() const { return viewPort_[kAcross].start; }
    double getViewPortTop() const { return viewPort_[kDown].start; }
    double getViewPortWidth() const { return viewPort_[kAcross].size; }
    double getViewPortHeight() const { return viewPort_[kDown].size; }
    void setViewPortLeft(double left) { viewPort_[kAcross].start = left; }
    void setViewPortTop(double top) { viewPort_[kDown].start = top; }
    void setViewPortWidth(double width) { viewPort_[kAcross].size = width; }
    void setViewPortHeight(double height) { viewPort_[kDown].size = height; }
    void validateViewPort();

    const ViewRect& viewPort() const { return viewPort_; }
    /// Validates, and returns whether the viewport changed.
    bool setViewPort(const ViewRect& viewPort);
    bool setViewPort(double left, double top, double width, double height);

    // ---- Zoom limits: the smallest and largest sizes that zooming reaches, each within 1e-30 to 1.

    double getZoomInWidthLimit() const { return zoomInLimit_[kAcross]; }
    double getZoomOutWidthLimit() const { return zoomOutLimit_[kAcross]; }
    double getZoomInHeightLimit() const { return zoomInLimit_[kDown]; }
    double getZoomOutHeightLimit() const { return zoomOutLimit_[kDown]; }
    void setZoomInWidthLimit(double limit);
    void setZoomOutWidthLimit(double limit);
    void setZoomInHeightLimit(double limit);
    void setZoomOutHeightLimit(double limit);

    void setKeepAspectRatio(bool keep) { keepAspectRatio_ = keep; }
    /// The ratio of width to height that zooming keeps, or 0. It is taken from the viewport at its first use.
    double getZoomXYRatio();

    /// The limits in force: under a kept ratio, each dimension also obeys those of the other.
    double smallestSize(ViewDimension dimension);
    double largestSize(ViewDimension dimension);
    bool canZoomIn(int zoomDirection);
    bool canZoomOut(int zoomDirection);

    // ---- Gestures

    void startDrag();
    /// `x` and `y` are the offsets from where the drag started. The content follows the mouse.
    bool dragTo(int scrollDirection, double x, double y);
    /// The point becomes the centre. A ratio above 1 zooms in.
    bool zoomAt(int zoomDirection, double x, double y, double zoomRatio);
    bool zoomTo(int zoomDirection, double x1, double y1, double x2, double y2);
    /// The point stays under the mouse.
    bool zoomAround(double x, double y, double xZoomRatio, double yZoomRatio);

    // ---- Full ranges: the values that 0 to 1 stands for, under ids of the caller's. An unknown id has the range 0 to
    // 0.

    void setFullRange(const char* id, double minValue, double maxValue);
    /// Replaces a range and adjusts the viewport by a `RangeUpdateType`. Returns whether the data on view changed.
    bool updateFullRange(const char* id, double minValue, double maxValue, int updateType, bool isHorizontal);
    /// Also forgets the axes that wait for `commitPendingSyncAxis`.
    void clearAllRanges();
    double getValueAtViewPort(const char* id, double ratio, bool isLogScale) const;
    /// Not finite for an empty range.
    double getViewPortAtValue(const char* id, double value, bool isLogScale) const;

    // Each scales the axis to what the viewport shows. Without a range yet, the axis scales itself and waits for
    // `commitPendingSyncAxis`.
    void syncLinearAxisWithViewPort(const char* id, Axis* axis);
    void syncLogAxisWithViewPort(const char* id, Axis* axis);
    void syncDateAxisWithViewPort(const char* id, Axis* axis);

    /// Lays the chart out, if there is one, and learns the full ranges from those waiting axes that still live.
    void commitPendingSyncAxis(BaseChart* chart);

protected:
    /// In whole pixels.
    const ViewRect& plotArea() const { return plotArea_; }

private:
    enum class SyncScale { linear, log, date };

    struct FullRange {
        double min = 0;
        double max = 0;
    };

    struct PendingAxisSync {
        Watch<Axis> axis;
        std::string id;
        SyncScale scale;
    };

    bool applyViewPort(int direction, ViewRect wanted);
    bool refusesZoom(int direction, const ViewRect& wanted);
    double limitedSize(ViewDimension dimension, double size);
    /// The part of the full range that so many pixels of the plot area show.
    double toUnits(ViewDimension dimension, double pixels) const;

    FullRange fullRange(const char* id) const;
    /// From the axis's minimum to its maximum, which on a vertical axis is upward.
    ViewSpan spanAlong(const Axis& axis) const;
    void syncAxisWithViewPort(Axis* axis, const char* id, SyncScale scale);
    void learnFullRange(const PendingAxisSync& pending);

    ViewPoint chartSize_{};
    ViewRect plotArea_{};
    ViewPoint marginBefore_{5, 5};
    ViewPoint marginAfter_{5, 5};
    ViewRect viewPort_{{{0, 1}, {0, 1}}};
    ViewPoint zoomInLimit_{0.01, 0.01};
    ViewPoint zoomOutLimit_{1, 1};
    ViewPoint dragStart_{};
    bool keepAspectRatio_ = false;
    double xyRatio_ = 0;
    std::vector<PendingAxisSync> pendingSyncs_;
    std::map<std::string, FullRange, std::less<>> fullRanges_;
};

}  // namespace qlx

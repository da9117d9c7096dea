// QlpViewPortManagerXRV: the zoom and scroll state of an interactive chart.
#include "abc/view_port_manager.h"

#include <vector>

#include "abc/axis.h"
#include "abc/base_chart.h"
#include "plugin/runtime/class_builder.h"
#include "plugin/runtime/class_data.h"

namespace qlx::plugin {
namespace {

using abc::ViewPortManager;

// Extends the engine's class with what the binding must remember. The engine takes plain Axis
// pointers, and an axis belongs to its chart, so a chart released before its waiting axis is read
// would leave a dangling pointer; holding the chart here prevents that.
struct Manager : ViewPortManager {
    /// The charts whose axes wait to be read by `commitPendingSyncAxis`.
    std::vector<Held> waitingCharts;
};

using Builder = ClassBuilder<Manager, ViewPortManager>;

// One body serves the linear, logarithmic and date variants: the template argument is the engine
// member to call, and each instantiation is a function that can be bound by itself.
template <void (ViewPortManager::*Sync)(const char*, abc::Axis*)>
void syncAxis(Manager& manager, const char* id, Object<abc::Axis> axis) {
    // Values at both ends of the range are equal when the id has no range (0 and 0) or an empty
    // one (the minimum twice). A range of 10 to 60 gives 10 and 60, so its axis doesn't wait. The
    // comparison is linear, so no logarithm of zero or a negative minimum is involved.
    const bool rangeIsEmpty = manager.getValueAtViewPort(id, 0, false) == manager.getValueAtViewPort(id, 1, false);
    // The hold is taken before the engine gets the pointer, so there is no moment when the axis
    // waits without it. A nil axis adds nothing and still goes on to the engine. A chart with two
    // waiting axes is listed twice, and both entries go together later.
    if (rangeIsEmpty && axis.get()) manager.waitingCharts.push_back(heldBy(nullptr, axis));
    (manager.*Sync)(id, axis);
}

// The order matters: the engine reads the waiting axes first, and only then are their charts let
// go. Clearing first could free a chart whose axis is about to be read. The list is emptied whole,
// whichever chart was passed.
void commitPendingSyncAxis(Manager& manager, abc::BaseChart* chart) {
    manager.commitPendingSyncAxis(chart);
    manager.waitingCharts.clear();
}

// Same order as in commitPendingSyncAxis: the engine drops its axis pointers before the charts
// behind them are released. Binding the engine's member directly would leave the charts held for
// no purpose.
void clearAllRanges(Manager& manager) {
    manager.clearAllRanges();
    manager.waitingCharts.clear();
}

// The engine tells the directions apart by a last Boolean argument that the host's signatures
// don't have; the template parameter supplies it, giving one bindable function for each direction.
template <bool IsHorizontal>
bool updateFullRange(Manager& manager, const char* id, double minValue, double maxValue, int updateType) {
    return manager.updateFullRange(id, minValue, maxValue, updateType, IsHorizontal);
}

// Holds what turns mouse pixels into positions on the plot area. The getters and hit tests depend
// on the metrics last passed to setChartMetrics, so they are meaningless before the first call and
// stale after a new layout.
void declareGeometry(Builder& c) {
    c.method<"setChartMetrics(metrics as string)">(
        &ViewPortManager::setChartMetrics,
        doc("Takes the chart's size and plot area from `metrics`, the text of "
            "QlpBaseChartXRV.getChartMetrics; call it after each output of the chart, so that the pixels "
            "of the gestures match the picture."));
    // The four getters divide by ScaleFactor, so left plus width gives the right edge in the same
    // pixels that inPlotArea accepts.
    c.method<"getPlotAreaLeft as integer">(
        &ViewPortManager::getPlotAreaLeft,
        scaledResult | doc("Returns the left edge of the plot area in pixels, as the last chart metrics gave it."));
    c.method<"getPlotAreaTop as integer">(
        &ViewPortManager::getPlotAreaTop,
        scaledResult | doc("Returns the top edge of the plot area in pixels, as the last chart metrics gave it."));
    c.method<"getPlotAreaWidth as integer">(
        &ViewPortManager::getPlotAreaWidth,
        scaledResult | doc("Returns the width of the plot area in pixels, as the last chart metrics gave it."));
    c.method<"getPlotAreaHeight as integer">(
        &ViewPortManager::getPlotAreaHeight,
        scaledResult | doc("Returns the height of the plot area in pixels, as the last chart metrics gave it."));
    c.method<"inPlotArea(x as double, y as double) as boolean">(
        with<RealPixels, RealPixels>(&ViewPortManager::inPlotArea),
        doc("Returns whether the point (x, y) of the chart lies in its plot area, the edges included."));
    // With margins of 5 and a plot area starting at x = 50, the point x = 45 counts here but not
    // in inPlotArea. Where the plot area starts at x = 3, the reach stops at the chart's own edge.
    c.method<"inExtendedPlotArea(x as integer, y as integer) as boolean">(
        with<Pixels, Pixels>(&ViewPortManager::inExtendedPlotArea),
        noTag | doc("Returns whether the point (x, y) of the chart lies in its plot area widened by the margins "
                    "of setPlotAreaMouseMargin, within the chart."));
    // The adjacent string pieces join into one signature. The order is left, right, top, bottom,
    // not clockwise, and swapped integers raise no error.
    c.method<
        "setPlotAreaMouseMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, "
        "bottomMargin as integer)">(
        with<Pixels, Pixels, Pixels, Pixels>(&ViewPortManager::setPlotAreaMouseMargin),
        noTag | doc("Sets how far beyond each side of the plot area inExtendedPlotArea reaches, in pixels; 5 each "
                    "by default."));
}

// Works in fractions of the full range, not in pixels or data values, so nothing here is scaled.
// The same viewport applies to all ids: 0.25 means a quarter of the way through each one's range.
void declareViewPort(Builder& c) {
    // With a full range of 0 to 200, a left of 0.25 and a width of 0.5 show the values 50 to 150.
    c.method<"getViewPortLeft as double">(
        &ViewPortManager::getViewPortLeft,
        doc("Returns the left edge of the viewport: a fraction of the full horizontal range, from 0 at "
            "its start to 1 at its end."));
    // Counts downwards from the maximum, opposite to the values: on a range of 0 to 100, a top of
    // 0.2 and a height of 0.5 show 80 down to 30.
    c.method<"getViewPortTop as double">(
        &ViewPortManager::getViewPortTop,
        doc("Returns the top edge of the viewport: a fraction of the full vertical range, from 0 at its "
            "top (the maximum) to 1 at its foot."));
    c.method<"getViewPortWidth as double">(
        &ViewPortManager::getViewPortWidth,
        doc("Returns the width of the viewport: a fraction of the full horizontal range, 1 for all of it."));
    c.method<"getViewPortHeight as double">(
        &ViewPortManager::getViewPortHeight,
        doc("Returns the height of the viewport: a fraction of the full vertical range, 1 for all of it."));
    // The four setters store without checking, so they can be called in any order and pass through
    // states that don't fit. Finish with validateViewPort before the axes are synced.
    c.method<"setViewPortLeft(value as double)">(
        &ViewPortManager::setViewPortLeft,
        doc("Sets the left edge of the viewport, a fraction of the full horizontal range, from 0 at its "
            "start to 1 at its end, unchecked: validateViewPort brings it into range."));
    c.method<"setViewPortTop(value as double)">(
        &ViewPortManager::setViewPortTop,
        doc("Sets the top edge of the viewport, a fraction of the full vertical range, from 0 at its top "
            "(the maximum) to 1 at its foot, unchecked: validateViewPort brings it into range."));
    c.method<"setViewPortWidth(value as double)">(
        &ViewPortManager::setViewPortWidth,
        doc("Sets the width of the viewport, a fraction of the full horizontal range (1 for all of it), "
            "unchecked: validateViewPort brings it into range."));
    c.method<"setViewPortHeight(value as double)">(
        &ViewPortManager::setViewPortHeight,
        doc("Sets the height of the viewport, a fraction of the full vertical range (1 for all of it), "
            "unchecked: validateViewPort brings it into range."));
    // The default of 0.01 allows a hundredfold enlargement of the full width.
    c.method<"getZoomInWidthLimit as double">(
        &ViewPortManager::getZoomInWidthLimit,
        doc("Returns the narrowest viewport that zooming in reaches, a fraction of the full range; 0.01 "
            "by default."));
    c.method<"getZoomOutWidthLimit as double">(
        &ViewPortManager::getZoomOutWidthLimit,
        doc("Returns the widest viewport that zooming out reaches, a fraction of the full range; 1 by "
            "default."));
    c.method<"getZoomInHeightLimit as double">(
        &ViewPortManager::getZoomInHeightLimit,
        doc("Returns the lowest viewport that zooming in reaches, a fraction of the full range; 0.01 by "
            "default."));
    c.method<"getZoomOutHeightLimit as double">(
        &ViewPortManager::getZoomOutHeightLimit,
        doc("Returns the highest viewport that zooming out reaches, a fraction of the full range; 1 by "
            "default."));
    // The limits bind the zoom gestures; a width stored by setViewPortWidth isn't checked against
    // them.
    c.method<"setZoomInWidthLimit(value as double)">(
        &ViewPortManager::setZoomInWidthLimit,
        doc("Sets the narrowest viewport that zooming in reaches, a fraction of the full range from 1e-30 "
            "to 1."));
    c.method<"setZoomOutWidthLimit(value as double)">(
        &ViewPortManager::setZoomOutWidthLimit,
        doc("Sets the widest viewport that zooming out reaches, a fraction of the full range from 1e-30 "
            "to 1."));
    c.method<"setZoomInHeightLimit(value as double)">(
        &ViewPortManager::setZoomInHeightLimit,
        doc("Sets the lowest viewport that zooming in reaches, a fraction of the full range from 1e-30 to "
            "1."));
    c.method<"setZoomOutHeightLimit(value as double)">(
        &ViewPortManager::setZoomOutHeightLimit,
        doc("Sets the highest viewport that zooming out reaches, a fraction of the full range from 1e-30 "
            "to 1."));
    // The size is settled before the position, because the room for the position depends on it: a
    // left of 0.9 with a width of 0.5 keeps the width and moves left to 0.5. The zoom limits play
    // no part.
    c.method<"validateViewPort">(
        &ViewPortManager::validateViewPort,
        doc("Brings the viewport into the full range: its width and height into 0 to 1, then its left and "
            "top so that it lies inside."));
    // Switching it on records no ratio yet. Set the viewport to the wanted shape before the next
    // zoom or the first getZoomXYRatio, whichever comes first, as that fixes the ratio.
    c.method<"setKeepAspectRatio(value as boolean)">(
        &ViewPortManager::setKeepAspectRatio,
        noTag | doc("Sets whether zooming keeps the viewport's ratio of width to height, which the next zoom "
                    "takes from the viewport as it then is."));
    // A getter with a side effect: the first call on a viewport of 0.5 by 0.25 records and returns
    // 2, and later zooms keep to it.
    c.method<"getZoomXYRatio as double">(
        &ViewPortManager::getZoomXYRatio,
        noTag | doc("Returns the ratio of width to height that zooming keeps, or 0 while setKeepAspectRatio is "
                    "off; the first call after it is switched on records the viewport's own ratio."));
}

// The gestures change only the viewport. Most return whether it changed, and on True the caller
// rebuilds the chart, syncs its axes and passes the new metrics. Positions are converted as
// pixels, while directions and ratios pass untouched.
void declareGestures(Builder& c) {
    c.method<"startDrag">(
        &ViewPortManager::startDrag,
        doc("Remembers where the viewport stands, as the start of a drag; call it when the mouse button "
            "goes down, before dragTo."));
    // Offsets count from startDrag, not from the previous move, so they don't add up. On a plot
    // area 400 pixels wide with a viewport width of 0.5, an x of 80 moves the left edge from 0.4
    // to 0.3; a following x of 40 puts it at 0.35.
    c.method<"dragTo(scrollDirection as integer, x as double, y as double) as boolean">(
        with<int, RealPixels, RealPixels>(&ViewPortManager::dragTo),
        doc("Moves the viewport so that the data follow the mouse, and returns whether it changed. "
            "`scrollDirection`: QlpBaseChartXRV.kDirectionHorizontal, kDirectionVertical or "
            "kDirectionHorizontalVertical (kKeepAspectRatio acts as the last); `x`, `y`: the mouse's "
            "offset in pixels from where the drag started, positive to the right and down."));
    // Lets a caller disable a zoom button without trying the zoom; at a width equal to the limit
    // the answer along the horizontal is False.
    c.method<"canZoomIn(zoomDirection as integer) as boolean">(
        &ViewPortManager::canZoomIn,
        doc("Returns whether the viewport is still wider (or higher) than the zoom-in limit along "
            "`zoomDirection`: QlpBaseChartXRV.kDirectionHorizontal, kDirectionVertical or "
            "kDirectionHorizontalVertical (kKeepAspectRatio acts as the last)."));
    c.method<"canZoomOut(zoomDirection as integer) as boolean">(
        &ViewPortManager::canZoomOut,
        doc("Returns whether the viewport is still narrower (or lower) than the zoom-out limit along "
            "`zoomDirection`: QlpBaseChartXRV.kDirectionHorizontal, kDirectionVertical or "
            "kDirectionHorizontalVertical (kKeepAspectRatio acts as the last)."));
    // Divides the size by the ratio: a width of 0.5 becomes 0.25 with 2, and 1 with 0.5. The point
    // moves to the middle of the view; zoomAround is the one that leaves it where it is.
    c.method<"zoomAt(zoomDirection as integer, x as double, y as double, zoomRatio as double) as boolean">(
        with<int, RealPixels, RealPixels, double>(&ViewPortManager::zoomAt),
        doc("Zooms by `zoomRatio` (above 1 in, below 1 out) and centres the viewport on the point (x, y) "
            "of the chart, within the zoom limits, and returns whether the viewport changed. "
            "`zoomDirection`: QlpBaseChartXRV.kDirectionHorizontal, kDirectionVertical or "
            "kDirectionHorizontalVertical (kKeepAspectRatio acts as the last)."));
    // The rectangle is measured against the present view: 100 of 400 pixels at a viewport width of
    // 0.8 give a new width of 0.2.
    c.method<"zoomTo(zoomDirection as integer, x1 as double, y1 as double, x2 as double, y2 as double) as boolean">(
        with<int, RealPixels, RealPixels, RealPixels, RealPixels>(&ViewPortManager::zoomTo),
        doc("Zooms the viewport to the rectangle between the points (x1, y1) and (x2, y2) of the plot "
            "area, within the zoom limits, and returns whether it changed. `zoomDirection`: "
            "QlpBaseChartXRV.kDirectionHorizontal, kDirectionVertical or kDirectionHorizontalVertical "
            "(kKeepAspectRatio acts as the last)."));
    // Takes one ratio for each axis in place of a direction, and 1 leaves its axis alone. With a
    // left of 0.2, a width of 0.4 and a point a quarter of the way across, that point stands at
    // 0.3; a ratio of 2 gives a width of 0.2 and a left of 0.25, so it stays a quarter of the way
    // across.
    c.method<"zoomAround(x as double, y as double, xZoomRatio as double, yZoomRatio as double) as boolean">(
        with<RealPixels, RealPixels, double, double>(&ViewPortManager::zoomAround),
        doc("Zooms by `xZoomRatio` and `yZoomRatio` (above 1 in, below 1 out) and keeps the data under "
            "the point (x, y) in place, within the zoom limits; returns whether the viewport changed. A "
            "ratio of 0 or less changes nothing."));
}

// Links data values to the viewport's fractions by id. Axes synced under one id share a range; the
// sync methods, commitPendingSyncAxis and clearAllRanges go through the wrappers above so that the
// held charts stay in step with the engine.
void declareRanges(Builder& c) {
    // Setting the range before the sync also keeps the chart out of waitingCharts, since syncAxis
    // then finds two different end values.
    c.method<"setFullRange(ID as string, minValue as double, maxValue as double)">(
        &ViewPortManager::setFullRange,
        noTag | doc("Sets the data range from `minValue` to `maxValue` that the viewport's 0 to 1 stands for "
                    "along the axes synced under `ID`; call it before the sync...AxisWithViewPort calls. An id "
                    "without one takes the range of its axis's automatic scaling at commitPendingSyncAxis."));
    // Take a range of 0 to 100 with a left of 0.5 and a width of 0.25, which shows 50 to 75.
    // Growing it to 0 to 200 with type 0 shows 100 to 150; type 1 keeps 50 to 75 by changing the
    // left to 0.25 and the width to 0.125.
    c.method<
        "updateFullRangeH(id as string, minValue as double, maxValue as double, updateType as Integer) as boolean">(
        updateFullRange<true>,
        noTag | doc("Replaces the full range of `id` along the horizontal and moves the viewport as `updateType` "
                    "asks, and returns whether the data on view changed. `updateType`: 0 keeps the viewport's "
                    "fractions, 1 the values on view, 2 follows the maximum (data growing at the end), 3 the "
                    "minimum (data growing at the start)."));
    // The same engine call with the horizontal flag false, so it adjusts the viewport's top and
    // height and leaves left and width alone.
    c.method<
        "updateFullRangeV(id as string, minValue as double, maxValue as double, updateType as Integer) as boolean">(
        updateFullRange<false>,
        noTag | doc("Replaces the full range of `id` along the vertical and moves the viewport as `updateType` "
                    "asks, and returns whether the data on view changed. `updateType`: 0 keeps the viewport's "
                    "fractions, 1 the values on view, 2 follows the maximum, 3 the minimum."));
    c.method<"clearAllRanges">(
        clearAllRanges, noTag | doc("Forgets every full range, and every axis that waits for commitPendingSyncAxis."));
    // For a range of 10 to 1000, a ratio of 0.5 gives 505 linearly and 100 with `isLogScale`.
    // Ratios count from the minimum while the viewport's top counts from the maximum, so the value
    // at the top edge needs 1 - getViewPortTop.
    c.method<"getValueAtViewPort(id as string, ratio as double, isLogScale as boolean = false) as double">(
        &ViewPortManager::getValueAtViewPort,
        noTag | doc("Returns the data value at the fraction `ratio` of the full range of `id`, spaced "
                    "geometrically with `isLogScale`; the minimum for an empty range, 0 for an id without one. "
                    "With getViewPortLeft as `ratio` it gives the value at the viewport's left edge."));
    // The inverse of getValueAtViewPort; despite its name, `ratio` is a data value here. In a
    // range of 10 to 1000, the value 100 lies at 0.5 with `isLogScale` and near 0.09 without. Test
    // for an empty range before using the result.
    c.method<"getViewPortAtValue(id as string, ratio as double, isLogScale as boolean = false) as double">(
        &ViewPortManager::getViewPortAtValue,
        noTag | doc("Returns the fraction of the full range of `id` at which the value `ratio` lies, spaced "
                    "geometrically with `isLogScale`; the result is not finite for an empty range."));
    // Bound through syncAxis, not to the engine's member, so that an axis without a range has its
    // chart held until the commit.
    c.method<"syncLinearAxisWithViewPort(id as string, axis as QlpAxisXRV)">(
        syncAxis<&ViewPortManager::syncLinearAxisWithViewPort>,
        noTag | doc("Scales `axis` linearly to the part of the full range of `id` that the viewport shows, with "
                    "automatic ticks and its ends kept exact: an axis on the left or right follows the viewport's "
                    "top and height, any other its left and width. Without a full range for `id` the axis keeps "
                    "its automatic scaling and waits for commitPendingSyncAxis. Call it for each axis while the "
                    "chart is built, after setFullRange."));
    // Use the same scale in value lookups for this id: for 10 to 1000, a left and a width of 0.5
    // show 100 to 1000 on this axis, where a linear one would start at 505.
    c.method<"syncLogAxisWithViewPort(id as string, axis as QlpAxisXRV)">(
        syncAxis<&ViewPortManager::syncLogAxisWithViewPort>,
        noTag | doc("Scales `axis` logarithmically to the part of the full range of `id` that the viewport shows, "
                    "with automatic ticks and its ends kept exact: an axis on the left or right follows the "
                    "viewport's top and height, any other its left and width. Without a full range for `id` the "
                    "axis keeps its automatic scaling and waits for commitPendingSyncAxis. Call it for each axis "
                    "while the chart is built, after setFullRange."));
    c.method<"syncDateAxisWithViewPort(id as string, axis as QlpAxisXRV)">(
        syncAxis<&ViewPortManager::syncDateAxisWithViewPort>,
        noTag | doc("Scales `axis` as a date axis to the part of the full range of `id` that the viewport shows, "
                    "with automatic ticks and its ends kept exact: an axis on the left or right follows the "
                    "viewport's top and height, any other its left and width. Without a full range for `id` the "
                    "axis keeps its automatic scaling and waits for commitPendingSyncAxis. Call it for each axis "
                    "while the chart is built, after setFullRange."));
    // Uses the wrapper so that the charts held for waiting axes are released after the engine has
    // read them. Until this call or clearAllRanges, each of those charts stays held.
    c.method<"commitPendingSyncAxis(baseChart as QlpBaseChartXRV)">(
        commitPendingSyncAxis,
        noTag | doc("Lays `baseChart` out and takes the range that each waiting axis then has as the full range "
                    "of its id, so that it stands for what the viewport shows; call it once the chart is built "
                    "and its axes synced."));
}

void declare(Builder& c) {
    // Must create a Manager, not a plain ViewPortManager: the wrappers take a Manager reference
    // and use its list of waiting charts.
    c.constructor<"Constructor">(
        [] { return std::make_unique<Manager>(); },
        tag("ViewPortManagerConstructor") |
            doc("Creates a viewport manager that shows all the data: the viewport (0, 0, 1, 1), zoom limits "
                "0.01 and 1, no full ranges. Per drawing: setFullRange, the viewport (set or by gestures), "
                "build the chart and sync its axes, output it, then setChartMetrics."));
    c.traceDestructor("ViewPortManagerDestructor");
    // The four groups add to the same builder; a method left out of them can't be called from the
    // host.
    declareGeometry(c);
    declareViewPort(c);
    declareGestures(c);
    declareRanges(c);
}

const HostClass kClass("QlpViewPortManagerXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

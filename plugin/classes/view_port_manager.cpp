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

struct Manager : ViewPortManager {
    /// The charts whose axes wait to be read by `commitPendingSyncAxis`.
    std::vector<Held> waitingCharts;
};

using Builder = ClassBuilder<Manager, ViewPortManager>;

template <void (ViewPortManager::*Sync)(const char*, abc::Axis*)>
void syncAxis(Manager& manager, const char* id, Object<abc::Axis> axis) {
    const bool rangeIsEmpty = manager.getValueAtViewPort(id, 0, false) == manager.getValueAtViewPort(id, 1, false);
    if (rangeIsEmpty && axis.get()) manager.waitingCharts.push_back(heldBy(nullptr, axis));
    (manager.*Sync)(id, axis);
}

void commitPendingSyncAxis(Manager& manager, abc::BaseChart* chart) {
    manager.commitPendingSyncAxis(chart);
    manager.waitingCharts.clear();
}

void clearAllRanges(Manager& manager) {
    manager.clearAllRanges();
    manager.waitingCharts.clear();
}

template <bool IsHorizontal>
bool updateFullRange(Manager& manager, const char* id, double minValue, double maxValue, int updateType) {
    return manager.updateFullRange(id, minValue, maxValue, updateType, IsHorizontal);
}

void declareGeometry(Builder& c) {
    c.method<"setChartMetrics(metrics as string)">(&ViewPortManager::setChartMetrics);
    c.method<"getPlotAreaLeft as integer">(&ViewPortManager::getPlotAreaLeft, scaledResult);
    c.method<"getPlotAreaTop as integer">(&ViewPortManager::getPlotAreaTop, scaledResult);
    c.method<"getPlotAreaWidth as integer">(&ViewPortManager::getPlotAreaWidth, scaledResult);
    c.method<"getPlotAreaHeight as integer">(&ViewPortManager::getPlotAreaHeight, scaledResult);
    c.method<"inPlotArea(x as double, y as double) as boolean">(
        with<RealPixels, RealPixels>(&ViewPortManager::inPlotArea));
    c.method<"inExtendedPlotArea(x as integer, y as integer) as boolean">(
        with<Pixels, Pixels>(&ViewPortManager::inExtendedPlotArea), noTag);
    c.method<
        "setPlotAreaMouseMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, "
        "bottomMargin as integer)">(with<Pixels, Pixels, Pixels, Pixels>(&ViewPortManager::setPlotAreaMouseMargin),
                                    noTag);
}

void declareViewPort(Builder& c) {
    c.method<"getViewPortLeft as double">(&ViewPortManager::getViewPortLeft);
    c.method<"getViewPortTop as double">(&ViewPortManager::getViewPortTop);
    c.method<"getViewPortWidth as double">(&ViewPortManager::getViewPortWidth);
    c.method<"getViewPortHeight as double">(&ViewPortManager::getViewPortHeight);
    c.method<"setViewPortLeft(value as double)">(&ViewPortManager::setViewPortLeft);
    c.method<"setViewPortTop(value as double)">(&ViewPortManager::setViewPortTop);
    c.method<"setViewPortWidth(value as double)">(&ViewPortManager::setViewPortWidth);
    c.method<"setViewPortHeight(value as double)">(&ViewPortManager::setViewPortHeight);
    c.method<"getZoomInWidthLimit as double">(&ViewPortManager::getZoomInWidthLimit);
    c.method<"getZoomOutWidthLimit as double">(&ViewPortManager::getZoomOutWidthLimit);
    c.method<"getZoomInHeightLimit as double">(&ViewPortManager::getZoomInHeightLimit);
    c.method<"getZoomOutHeightLimit as double">(&ViewPortManager::getZoomOutHeightLimit);
    c.method<"setZoomInWidthLimit(value as double)">(&ViewPortManager::setZoomInWidthLimit);
    c.method<"setZoomOutWidthLimit(value as double)">(&ViewPortManager::setZoomOutWidthLimit);
    c.method<"setZoomInHeightLimit(value as double)">(&ViewPortManager::setZoomInHeightLimit);
    c.method<"setZoomOutHeightLimit(value as double)">(&ViewPortManager::setZoomOutHeightLimit);
    c.method<"validateViewPort">(&ViewPortManager::validateViewPort);
    c.method<"setKeepAspectRatio(value as boolean)">(&ViewPortManager::setKeepAspectRatio, noTag);
    c.method<"getZoomXYRatio as double">(&ViewPortManager::getZoomXYRatio, noTag);
}

void declareGestures(Builder& c) {
    c.method<"startDrag">(&ViewPortManager::startDrag);
    c.method<"dragTo(scrollDirection as integer, x as double, y as double) as boolean">(
        with<int, RealPixels, RealPixels>(&ViewPortManager::dragTo));
    c.method<"canZoomIn(zoomDirection as integer) as boolean">(&ViewPortManager::canZoomIn);
    c.method<"canZoomOut(zoomDirection as integer) as boolean">(&ViewPortManager::canZoomOut);
    c.method<"zoomAt(zoomDirection as integer, x as double, y as double, zoomRatio as double) as boolean">(
        with<int, RealPixels, RealPixels, double>(&ViewPortManager::zoomAt));
    c.method<"zoomTo(zoomDirection as integer, x1 as double, y1 as double, x2 as double, y2 as double) as boolean">(
        with<int, RealPixels, RealPixels, RealPixels, RealPixels>(&ViewPortManager::zoomTo));
    c.method<"zoomAround(x as double, y as double, xZoomRatio as double, yZoomRatio as double) as boolean">(
        with<RealPixels, RealPixels, double, double>(&ViewPortManager::zoomAround));
}

void declareRanges(Builder& c) {
    c.method<"setFullRange(ID as string, minValue as double, maxValue as double)">(&ViewPortManager::setFullRange,
                                                                                   noTag);
    c.method<
        "updateFullRangeH(id as string, minValue as double, maxValue as double, updateType as Integer) as boolean">(
        updateFullRange<true>, noTag);
    c.method<
        "updateFullRangeV(id as string, minValue as double, maxValue as double, updateType as Integer) as boolean">(
        updateFullRange<false>, noTag);
    c.method<"clearAllRanges">(clearAllRanges, noTag);
    c.method<"getValueAtViewPort(id as string, ratio as double, isLogScale as boolean = false) as double">(
        &ViewPortManager::getValueAtViewPort, noTag);
    c.method<"getViewPortAtValue(id as string, ratio as double, isLogScale as boolean = false) as double">(
        &ViewPortManager::getViewPortAtValue, noTag);
    c.method<"syncLinearAxisWithViewPort(id as string, axis as QlpAxisXRV)">(
        syncAxis<&ViewPortManager::syncLinearAxisWithViewPort>, noTag);
    c.method<"syncLogAxisWithViewPort(id as string, axis as QlpAxisXRV)">(
        syncAxis<&ViewPortManager::syncLogAxisWithViewPort>, noTag);
    c.method<"syncDateAxisWithViewPort(id as string, axis as QlpAxisXRV)">(
        syncAxis<&ViewPortManager::syncDateAxisWithViewPort>, noTag);
    c.method<"commitPendingSyncAxis(baseChart as QlpBaseChartXRV)">(commitPendingSyncAxis, noTag);
}

void declare(Builder& c) {
    c.constructor<"Constructor">([] { return std::make_unique<Manager>(); }, tag("ViewPortManagerConstructor"));
    c.traceDestructor("ViewPortManagerDestructor");
    declareGeometry(c);
    declareViewPort(c);
    declareGestures(c);
    declareRanges(c);
}

const HostClass kClass("QlpViewPortManagerXRV", "ptr", declare);

}  // namespace
}  // namespace qlx::plugin

/*
 * Joins the public chart interface to the shared chart base, with nearly all state held in one
 * plot area. Most methods forward to that plot area's axes, layers or scaling hints, and the trim
 * window is the only state kept beside it. Conversions between values and pixels read the axes
 * afresh on each call, so their results hold only until the scale or the plot rectangle changes.
 */
#pragma once

#include <climits>
#include <memory>

#include "engine/chart/base/base_chart_impl.h"
#include "engine/chart/xy/plot_area_impl.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx {

class XYChartImpl final : public XYChart, public BaseChartImpl {
public:
    XYChartImpl();

    // The axes belong to the plot area: these pointers are borrowed, never null, and end with the
    // chart. They give write access even through a const chart.
    Axis* xAxis() const override { return &plot_->axes().x(); }
    Axis* xAxis2() const override { return &plot_->axes().x2(); }
    Axis* yAxis() const override { return &plot_->axes().y(); }
    Axis* yAxis2() const override { return &plot_->axes().y2(); }
    Axis* addAxis(int align, int offset) override { return plot_->axes().add(align, offset); }
    // The secondary axis follows the primary one, not the reverse.
    void syncYAxis(double slope, double intercept) override { yAxis2()->syncAxis(yAxis(), slope, intercept); }
    void setXAxisOnTop(bool onTop) override { plot_->axes().setXAxisOnTop(onTop); }
    void setYAxisOnRight(bool onRight) override { plot_->axes().setYAxisOnRight(onRight); }
    // Flips the direction that both value conversions pass to toChartPixel, so coordinates fetched
    // before a swap no longer hold.
    void swapXY(bool swap) override { plot_->axes().setSwapped(swap); }
    void setAxisAtOrigin(int originMode, int symmetryMode) override;

    PlotArea* setPlotArea(int x, int y, int width, int height, Color bgColor, Color altBgColor, Color edgeColor,
                          Color hGridColor, Color vGridColor) override;
    PlotArea* getPlotArea() const override { return plot_.get(); }
    void setClipping(int margin) override { plot_->setClipMargin(margin); }
    void setTrimData(int startPos, int len) override;
    void layoutAxes() override { plot_->layoutAxes(); }
    void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight) override;

    int getXCoor(double value) const override;
    int getYCoor(double value, Axis* axis) const override;
    double getXValue(int xCoor) const override { return xCoorToValue(xCoor); }
    double getYValue(int yCoor, Axis* axis) const override { return yCoorToValue(yCoor, axis); }
    double xValueToCoor(double value) const override;
    double yValueToCoor(double value, const Axis* axis) const override;
    double xCoorToValue(double xCoor) const override;
    double yCoorToValue(double yCoor, const Axis* axis) const override;
    double getNearestXValue(double xCoor) override;

    Color xZoneColor(double threshold, Color belowColor, Color aboveColor) override;
    Color yZoneColor(double threshold, Color belowColor, Color aboveColor, Axis* axis) override;
    Color xScaleColor(DoubleArray scale) override { return scaleColor(*xAxis(), scale); }
    Color yScaleColor(DoubleArray scale, Axis* axis) override { return scaleColor(orPrimary(axis), scale); }
    Color zoneColor(Layer* layer, Axis* axis, double threshold, Color belowColor, Color aboveColor) override;

    // Index 0 is the layer added first, and this index is also the id that adoptLayer gives out.
    // An index for getLayerByZ is a different number and must not be mixed with it.
    Layer* getLayer(int i) const override { return plot_->layers().byAge(i); }
    Layer* getLayerByZ(int i) const override { return plot_->layers().byZ(i); }
    int getLayerCount() const override { return plot_->layers().count(); }
    void indentXAxisByDefault() override;
    void setChartKind(ChartKind kind) override { plot_->scalingHints().kind = kind; }

    double getMetric(int id) const override;
    DoubleArray trimData(DoubleArray data) const override;
    StringArray trimData(StringArray data) const override;
    IndexSpan trimIndices(std::int64_t count) const override;
    int lookupLayerAt(int layerId, double x, double y, ImageMapHandler& handler) override;
    void writeChartModel(JsonWriter& writer) override;

private:
    void adoptLayer(std::unique_ptr<Layer> layer) override;

    void addLegendEntries() override;
    void layoutChart() override { plot_->layout(); }
    void paintChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;

    // Lets a null axis stand for the primary y axis. The y conversions, zone colours and scale
    // colours all resolve their axis here.
    const Axis& orPrimary(const Axis* axis) const { return axis ? *axis : *yAxis(); }
    double toChartPixel(double axisPixel, bool upward) const;
    Color scaleColor(const Axis& axis, DoubleArray scale);

    // Made in the constructor and never replaced, which is why it is used without null checks.
    std::unique_ptr<PlotAreaImpl> plot_;
    int trimStart_ = 0;
    // INT_MAX means "no limit" and trimIndices tests for exactly this value. With start 0 the
    // defaults keep whole arrays.
    int trimLength_ = INT_MAX;
};

}  // namespace qlx

#pragma once

#include <memory>
#include <utility>

#include "engine/base/numeric.h"
#include "engine/chart/base/base_chart.h"

namespace qlx {

class AreaLayer;
class Axis;
class BarLayer;
class BoxWhiskerLayer;
class CandleStickLayer;
class ContourLayer;
class DataAccelerator;
class DiscreteHeatMapLayer;
class HLOCLayer;
class InterLineLayer;
class Layer;
class LineLayer;
class LineObj;
class PlotArea;
class SplineLayer;
class StepLineLayer;
class TrendLayer;
class VectorLayer;

/// The bits of setAxisAtOrigin's first argument.
enum OriginMode : int {
    kXAxisAtOrigin = 1,
    kYAxisAtOrigin = 2,
    kXYAxisAtOrigin = 3,
};

/// The bits of setAxisAtOrigin's second argument. "If needed" means: when the data has both signs.
enum SymmetryMode : int {
    kXAxisSymmetric = 1,
    kXAxisSymmetricIfNeeded = 2,
    kYAxisSymmetric = 4,
    kYAxisSymmetricIfNeeded = 8,
    kXYAxisSymmetric = 16,
    kXYAxisSymmetricIfNeeded = 32,
};

/// What a chart mainly shows, which decides how its axes scale by default.
enum class ChartKind { Plain, Scatter, Vector, Finance, Contour, HeatMap };

/// A chart with a rectangular plot area, four main axes, any number of further axes, and layers that carry the data.
/// The axes are scaled once, by the first layout. A null y axis means the primary one.
class XYChart : public virtual BaseChart {
public:
    static std::unique_ptr<XYChart> create(int width, int height, Color bgColor = kBackgroundColor,
                                           Color edgeColor = kTransparent, int raisedEffect = 0);

    // Axes

    virtual Axis* xAxis() const = 0;
    virtual Axis* xAxis2() const = 0;
    virtual Axis* yAxis() const = 0;
    virtual Axis* yAxis2() const = 0;
    /// A further axis, `offset` pixels outside side 2, 4, 6 or 8 of the plot area; null for any other side.
    virtual Axis* addAxis(int align, int offset) = 0;
    /// Makes the secondary y axis show slope * y + intercept.
    virtual void syncYAxis(double slope = 1, double intercept = 0) = 0;
    virtual void setXAxisOnTop(bool onTop = true) = 0;
    virtual void setYAxisOnRight(bool onRight = true) = 0;
    /// Lets the x axis run upward and the y axis to the right.
    virtual void swapXY(bool swap = true) = 0;
    /// Takes OriginMode and SymmetryMode bits.
    virtual void setAxisAtOrigin(int originMode = kXYAxisAtOrigin, int symmetryMode = 0) = 0;

    // Plot area

    virtual PlotArea* setPlotArea(int x, int y, int width, int height, Color bgColor = kTransparent,
                                  Color altBgColor = kDefaultColor, Color edgeColor = kDefaultColor,
                                  Color hGridColor = 0xC0C0C0, Color vGridColor = kTransparent) = 0;
    virtual PlotArea* getPlotArea() const = 0;
    /// Clips the layers to the plot area widened by `margin`.
    virtual void setClipping(int margin = 0) = 0;
    /// Data that is added from now on keeps only `len` values, from index `startPos`.
    virtual void setTrimData(int startPos, int len = 0x7FFFFFFF) = 0;
    /// Scales the axes (the first time) and places them and the layers on the plot area.
    virtual void layoutAxes() = 0;
    /// Fits the plot area and its four main axes, labels and titles included, into a box. The box grows when the plot
    /// area would be smaller than the minimum; a direction in which the box is empty is left alone.
    virtual void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth = 0, int minHeight = 0) = 0;

    // Values and pixels, once the axes are laid out

    /// Rounded pixels; kUnset for NoValue.
    virtual int getXCoor(double value) const = 0;
    virtual int getYCoor(double value, Axis* yAxis = nullptr) const = 0;
    virtual double getXValue(int xCoor) const = 0;
    virtual double getYValue(int yCoor, Axis* yAxis = nullptr) const = 0;
    virtual double xValueToCoor(double value) const = 0;
    virtual double yValueToCoor(double value, const Axis* yAxis = nullptr) const = 0;
    virtual double xCoorToValue(double xCoor) const = 0;
    virtual double yCoorToValue(double yCoor, const Axis* yAxis = nullptr) const = 0;
    /// The x value, over all layers, that lies nearest to a pixel position; NoValue without data.
    virtual double getNearestXValue(double xCoor) = 0;

    // Colours that follow an axis

    virtual Color xZoneColor(double threshold, Color belowColor, Color aboveColor) = 0;
    virtual Color yZoneColor(double threshold, Color belowColor, Color aboveColor, Axis* yAxis = nullptr) = 0;
    /// `scale` holds pairs of a value and a colour.
    virtual Color xScaleColor(DoubleArray scale) = 0;
    virtual Color yScaleColor(DoubleArray scale, Axis* yAxis = nullptr) = 0;
    /// A zone colour along `axis` whose threshold is placed by `layer`, or by the chart when that is null.
    virtual Color zoneColor(Layer* layer, Axis* axis, double threshold, Color belowColor, Color aboveColor) = 0;

    // Layers. A new layer lies behind the earlier ones.

    /// In the order of adding; null when `i` is out of range.
    virtual Layer* getLayer(int i) const = 0;
    /// From the back to the front; null when `i` is out of range.
    virtual Layer* getLayerByZ(int i) const = 0;
    virtual int getLayerCount() const = 0;

    // The layer factories. Each is defined beside its layer type, and builds on the operations that follow them.

    BarLayer* addBarLayer(int dataCombineMethod, int depth = 0);
    /// One bar for each value, each with a colour and a name of its own.
    BarLayer* addBarLayer(DoubleArray data, IntArray colors, StringArray names, int depth = 0);
    BarLayer* addBarLayer(DoubleArray data, Color color = kDefaultColor, const char* name = nullptr, int depth = 0);
    LineLayer* addLineLayer(DataAccelerator* fastDB, const char* seriesId, Color color = kDefaultColor,
                            const char* name = nullptr);
    LineLayer* addLineLayer(int dataCombineMethod = 0, int depth = 0);
    LineLayer* addLineLayer(DoubleArray data, Color color = kDefaultColor, const char* name = nullptr, int depth = 0);
    LineLayer* addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name = nullptr, int symbol = 1,
                               int symbolSize = 5, Color fillColor = kDefaultColor, Color edgeColor = kDefaultColor);
    SplineLayer* addSplineLayer(DoubleArray data = {}, Color color = kDefaultColor, const char* name = nullptr);
    StepLineLayer* addStepLineLayer(DoubleArray data = {}, Color color = kDefaultColor, const char* name = nullptr);
    /// Fills between two lines: in `color12` where the first lies above the second, else in `color21`.
    InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, Color color12, Color color21 = kDefaultColor);
    AreaLayer* addAreaLayer(int dataCombineMethod, int depth = 0);
    AreaLayer* addAreaLayer(DoubleArray data, Color color = kDefaultColor, const char* name = nullptr, int depth = 0);
    HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData, DoubleArray closeData,
                            Color upColor, Color downColor, int colorMode = -1, double leadValue = -NoValue);
    HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData = {},
                            DoubleArray closeData = {}, Color color = kDefaultColor);
    /// Each array holds `count` values; a null one holds none.
    HLOCLayer* addHLOCLayer(int count, const double* highData, const double* lowData, const double* openData,
                            const double* closeData, Color color);
    HLOCLayer* addHLOCLayer();
    CandleStickLayer* addCandleStickLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                          DoubleArray closeData, Color riseColor = 0xFFFFFF, Color fallColor = 0,
                                          Color edgeColor = kLineColor);
    BoxWhiskerLayer* addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData = {},
                                        DoubleArray minData = {}, DoubleArray midData = {},
                                        Color fillColor = kDefaultColor, Color whiskerColor = kLineColor,
                                        Color edgeColor = kDefaultColor);
    BoxWhiskerLayer* addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData = {},
                                         DoubleArray minData = {}, DoubleArray midData = {}, IntArray fillColors = {},
                                         double whiskerBrightness = 0.5, StringArray names = {});
    BoxWhiskerLayer* addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, Color color = kDefaultColor,
                                 const char* name = nullptr);
    TrendLayer* addTrendLayer(DoubleArray xData, DoubleArray yData, Color color = kDefaultColor,
                              const char* name = nullptr, int depth = 0);
    TrendLayer* addTrendLayer(DoubleArray data, Color color = kDefaultColor, const char* name = nullptr, int depth = 0);
    VectorLayer* addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths, DoubleArray directions,
                                int lengthScale = 0, Color color = kDefaultColor, const char* name = nullptr);
    ContourLayer* addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData);
    DiscreteHeatMapLayer* addDiscreteHeatMapLayer(DoubleArray zData, int xCount);
    DiscreteHeatMapLayer* addDiscreteHeatMapLayer(DoubleArray xGrid, DoubleArray yGrid, DoubleArray zData);

    /// Takes a new layer over, attaches it and returns it under its own type:
    ///
    ///     AreaLayer* XYChart::addAreaLayer(int dataCombineMethod, int depth) {
    ///         AreaLayer* layer = addLayer(std::make_unique<AreaLayerImpl>());
    ///         layer->setDataCombineMethod(dataCombineMethod);
    ///         layer->set3D(depth, 0);
    ///         return layer;
    ///     }
    template <class LayerType>
    LayerType* addLayer(std::unique_ptr<LayerType> layer) {
        LayerType* added = layer.get();
        adoptLayer(std::move(layer));
        return added;
    }
    /// Indents the x axis unless the caller has decided that already: for layers whose items have a width.
    virtual void indentXAxisByDefault() = 0;
    /// The last kind set before the axes are scaled counts.
    virtual void setChartKind(ChartKind kind) = 0;

private:
    virtual void adoptLayer(std::unique_ptr<Layer> layer) = 0;
};

}  // namespace qlx

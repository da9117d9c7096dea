#pragma once

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/watch.h"

namespace qlx {

class Axis;
class DataAccelerator;
class DataSet;
class ImageMapHandler;
class JsonWriter;
class TextBox;
class XYChart;

/// How the data sets of one data group share an x position.
enum DataCombineMethod : int {
    kCombineOverlay = 0,
    kCombineStack = 1,
    kCombineDepth = 2,
    kCombineSide = 3,
    kCombinePercentage = 4,
};

/// In which order a layer lists its data sets in the legend.
enum LegendMode : int {
    kNormalLegend = 0,
    kReverseLegend = 1,
    kNoLegend = 2,
};

/// What every layer of an XY chart offers; each layer type's interface has it as a virtual base. A layer is owned by
/// its chart. A returned text stays valid until the next call of the same kind. A null axis means the layer's y axis.
class Layer : public Watchable {
public:
    virtual ~Layer() = default;

    // Appearance and order

    /// Sets the 3D depth (-1: from the size of the plot area) and the gap to the layer behind.
    virtual void set3D(int depth = -1, int zGap = 0) = 0;
    /// The same for each screen direction; returns the depth plus the gap along the x axis.
    virtual int set3DDepth(int xDepth, int yDepth, int xGap, int yGap) = 0;
    /// The line width and the edge colour of the data sets that have none of their own.
    virtual void setLineWidth(int width) = 0;
    virtual void setBorderColor(Color color, int lightingEffect = 0) = 0;
    /// Takes a LegendMode.
    virtual void setLegend(int mode) = 0;
    /// Takes a LegendMode, and the layer's place in the legend (-1: in the order in which the layers were added).
    virtual void setLegendOrder(int dataSetOrder, int layerOrder = -1) = 0;
    /// Mark-up that draws a data set's legend icon; null when there is no such data set.
    virtual const char* getLegendIcon(int dataSet) = 0;
    /// Moves this layer just in front of `layer`, or of all layers.
    virtual void moveFront(Layer* layer = nullptr) = 0;
    /// Moves this layer just behind `layer`, or behind all layers.
    virtual void moveBack(Layer* layer = nullptr) = 0;

    // Data

    /// Takes a DataCombineMethod.
    virtual void setDataCombineMethod(int method) = 0;
    /// Adds a copy of `data` to the data group that was opened last.
    virtual DataSet* addDataSet(DoubleArray data, Color color = kDefaultColor, const char* name = nullptr) = 0;
    /// Adds a data set whose values are read from a series of `accelerator` when the chart is laid out.
    virtual DataSet* addDataSet(DataAccelerator* accelerator, const char* seriesId, Color color = kDefaultColor,
                                const char* name = nullptr) = 0;
    virtual void addDataGroup(const char* name = nullptr) = 0;
    /// Adds a column that the layer's label templates can name, ahead of the chart's columns.
    virtual void addExtraField(DoubleArray numbers) = 0;
    virtual void addExtraField(StringArray texts) = 0;
    /// Null when `i` is out of range.
    virtual DataSet* getDataSet(int i) const = 0;
    /// Counts from the last data set.
    virtual DataSet* getDataSetByZ(int z) const = 0;
    virtual int getDataSetCount() const = 0;
    virtual void setUseYAxis2(bool useYAxis2 = true) = 0;
    virtual void setUseYAxis(Axis* axis) = 0;
    /// Spreads the points evenly from `minValue` to `maxValue`.
    virtual void setXData(double minValue, double maxValue) = 0;
    virtual void setXData(DoubleArray data) = 0;
    /// Shifts this layer along x so that it lines up with one data set of `layer`.
    virtual void alignLayer(Layer* layer, int dataSet) = 0;
    /// The value from which bars and areas start.
    virtual void setBaseLine(double baseLine) = 0;

    // Positions

    /// The x value of point `i`.
    virtual double getXPosition(int i) const = 0;
    /// The x value of the point nearest to a pixel position along the x axis; NoValue when there is none.
    virtual double getNearestXValue(double xCoor) = 0;
    /// The index of the point whose x value is within `tolerance` of `xValue`, or -1.
    virtual int getXIndexOf(double xValue, double tolerance = 0) = 0;
    virtual int getXCoor(double value) const = 0;
    virtual int getYCoor(double value, Axis* axis = nullptr) const = 0;
    /// True picks the chart's primary y axis and false the secondary one.
    virtual int getYCoor(double value, bool yAxis) const = 0;
    /// A colour that changes at a value, placed as this layer places its data.
    virtual Color xZoneColor(double threshold, Color belowColor, Color aboveColor) = 0;
    virtual Color yZoneColor(double threshold, Color belowColor, Color aboveColor, Axis* axis = nullptr) = 0;
    virtual Color yZoneColor(double threshold, Color belowColor, Color aboveColor, bool yAxis) = 0;

    // Image maps

    /// The shape and coordinates of one item; null when it has no area.
    virtual const char* getImageCoor(int dataSet, int dataItem, int offsetX, int offsetY) = 0;
    /// The same for all data sets together at one point.
    virtual const char* getImageCoor(int dataItem, int offsetX, int offsetY) = 0;
    /// Null when the layer's image map is disabled.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;
    /// Templates that override those given to getHTMLImageMap.
    virtual void setHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                 const char* extraAttr = nullptr) = 0;

    // Labels

    virtual void setDataLabelFormat(const char* format) = 0;
    virtual TextBox* setDataLabelStyle(const char* font = nullptr, double fontSize = 8, Color fontColor = kTextColor,
                                       double fontAngle = 0) = 0;
    virtual void setAggregateLabelFormat(const char* format) = 0;
    virtual TextBox* setAggregateLabelStyle(const char* font = nullptr, double fontSize = 8,
                                            Color fontColor = kTextColor, double fontAngle = 0) = 0;
    virtual TextBox* addCustomDataLabel(int dataSet, int dataItem, const char* label, const char* font = nullptr,
                                        double fontSize = 8, Color fontColor = kTextColor, double fontAngle = 0) = 0;
    virtual TextBox* addCustomAggregateLabel(int dataItem, const char* label, const char* font = nullptr,
                                             double fontSize = 8, Color fontColor = kTextColor,
                                             double fontAngle = 0) = 0;
    virtual TextBox* addCustomGroupLabel(int dataGroup, int dataItem, const char* label, const char* font = nullptr,
                                         double fontSize = 8, Color fontColor = kTextColor, double fontAngle = 0) = 0;

    // What the chart calls, in the order of a render

    /// Called once, when the layer is added. `layerId` is its index in the order of adding. The layer draws on
    /// `chart.peekDrawArea()` and formats with `chart.getFormatter()`.
    virtual void attach(int layerId, XYChart& chart) = 0;
    /// Hands out automatic colours and defaults to the data sets, then adds their legend entries. Called once.
    virtual void setupDataSets() = 0;
    /// Fetches accelerated series, reduced for a plot area `pixelExtent` long. Called before the axes are scaled and,
    /// if that happened ahead of the chart's layout, once more by the layout.
    virtual void loadAcceleratedData(int pixelExtent) = 0;
    /// The layer's rectangle in chart pixels. Called each time that the axes are laid out.
    virtual void setPlotArea(int left, int top, int width, int height, bool swapXY) = 0;
    /// How far this layer pushes those behind it to the right and upward.
    virtual int getDepthOffsetX() const = 0;
    virtual int getDepthOffsetY() const = 0;

    /// The ranges that the axes must show. Without such a value the minima are NoValue and the maxima -NoValue.
    virtual double getMinX() const = 0;
    virtual double getMaxX() const = 0;
    virtual double getMinPositiveX() const = 0;
    virtual double getMaxNegativeX() const = 0;
    virtual double getMinY(const Axis* axis) const = 0;
    virtual double getMaxY(const Axis* axis) const = 0;
    virtual double getMinPositiveY(const Axis* axis) const = 0;
    virtual double getMaxNegativeY(const Axis* axis) const = 0;
    /// True when the points stand at their indices.
    virtual bool hasNoXData() const = 0;
    /// True when the layer shows percentages on `axis`.
    virtual bool isPercentage(const Axis* axis) const = 0;

    /// Prepares what depends on the scaled axes. Called once.
    virtual void prepareSymbols() = 0;
    /// Paints the layer's data and its own objects. Called once, under the chart's clipping.
    virtual void paint() = 0;
    /// Called once after all layers are painted, without clipping.
    virtual void afterPaint() = 0;

    // Queries of the engine

    virtual int getLayerId() const = 0;
    /// The pixel offset along x of a data set's items, which aligned layers follow.
    virtual int getDataSetOffset(int dataSet) const = 0;
    /// Exact chart pixels of a value along the x axis and along a y axis.
    virtual double xCoor(double value) const = 0;
    virtual double yCoor(double value, const Axis* axis) const = 0;
    /// Writes the layer as one object of the chart's layout model.
    virtual void writeChartModel(JsonWriter& writer) = 0;
    /// See BaseChart::lookupLayerAt.
    virtual int lookupLayerAt(int layerId, double x, double y, ImageMapHandler& handler) = 0;
};

}  // namespace qlx

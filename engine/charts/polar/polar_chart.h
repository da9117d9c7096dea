#pragma once

#include <memory>
#include <string_view>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/chart/base/base_chart.h"
#include "engine/charts/polar/polar_layer.h"

namespace qlx {

class AngularAxis;
class Axis;
class LabelTemplate;

/// A polar chart: a round or polygonal plot area with an angular and a radial axis, and layers over it.
class PolarChart : public virtual BaseChart {
public:
    static std::unique_ptr<PolarChart> create(int width, int height, Color bgColor = kBackgroundColor,
                                              Color edgeColor = kTransparent, int raisedEffect = 0);

    virtual void setPlotArea(int x, int y, int r, Color bgColor = kTransparent, Color edgeColor = kTransparent,
                             int edgeWidth = 1) = 0;
    /// Stripes of two colours between the rings (`altRings`) or between the spokes.
    virtual void setPlotAreaBg(Color bgColor1, Color bgColor2 = kDefaultColor, bool altRings = true) = 0;
    virtual void setGridColor(Color rGridColor = 0x80000000, int rGridWidth = 1, Color aGridColor = 0x80000000,
                              int aGridWidth = 1) = 0;
    virtual void setGridStyle(bool polygonGrid, bool gridOnTop = true) = 0;
    virtual void setStartAngle(double startAngle, bool clockwise = true) = 0;
    virtual AngularAxis* angularAxis() const = 0;
    virtual Axis* radialAxis() const = 0;
    /// The pixel of a point, rounded half up, once the chart is laid out.
    virtual int getXCoor(double r, double a) const = 0;
    virtual int getYCoor(double r, double a) const = 0;

    /// A colour of -1 is the next data colour.
    virtual PolarAreaLayer* addAreaLayer(DoubleArray data, Color color = kDefaultColor, const char* name = nullptr) = 0;
    virtual PolarLineLayer* addLineLayer(DoubleArray data, Color color = kDefaultColor, const char* name = nullptr) = 0;
    virtual PolarSplineLineLayer* addSplineLineLayer(DoubleArray data, Color color = kDefaultColor,
                                                     const char* name = nullptr) = 0;
    virtual PolarSplineAreaLayer* addSplineAreaLayer(DoubleArray data, Color color = kDefaultColor,
                                                     const char* name = nullptr) = 0;
    /// Angles and arrays may be empty: the angles are then the item indexes.
    virtual PolarVectorLayer* addVectorLayer(DoubleArray rdata, DoubleArray adata, DoubleArray lengths,
                                             DoubleArray directions, int lengthScale = kPixelVectors,
                                             Color color = kDefaultColor, const char* name = nullptr) = 0;

    // For the layers

    virtual double getPreciseXCoor(double r, double a) const = 0;
    virtual double getPreciseYCoor(double r, double a) const = 0;
    virtual int getCenterX() const = 0;
    virtual int getCenterY() const = 0;
    virtual int getRadius() const = 0;
    virtual bool isPolygonGrid() const = 0;
    /// The chart's extra fields, with the layer's position as the data-set index.
    virtual bool formatLayerField(LabelTemplate& labelTemplate, const ValueFormatter& formatter,
                                  const PolarLayer* layer, int item, std::string_view field) const = 0;
};

}  // namespace qlx

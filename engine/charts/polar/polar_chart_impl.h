/*
 * Declares the class behind `PolarChart`, which serves three sides at once: callers through the
 * public chart interface, the shared chart base through its layout and painting hooks, and the
 * angular axis through `PolarPlot`. The settings only fill the fields below; the hooks read them
 * later, so settings may come in any order except where two of them write the same field.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/chart/axis/angular_axis.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/base/base_chart_impl.h"
#include "engine/charts/polar/polar_chart.h"
#include "engine/charts/polar/polar_layer_impl.h"

namespace qlx {

// The chart passes its own address to its axes and layers, so it has to stay in one place while
// they exist.
class PolarChartImpl final : public PolarChart, public BaseChartImpl, public PolarPlot {
public:
    PolarChartImpl();
    ~PolarChartImpl() override;

    void setPlotArea(int x, int y, int r, Color bgColor, Color edgeColor, int edgeWidth) override;
    void setPlotAreaBg(Color bgColor1, Color bgColor2, bool altRings) override;
    void setGridColor(Color rGridColor, int rGridWidth, Color aGridColor, int aGridWidth) override;
    void setGridStyle(bool polygonGrid, bool gridOnTop) override;
    void setStartAngle(double startAngle, bool clockwise) override;
    AngularAxis* angularAxis() const override { return angular_.get(); }
    Axis* radialAxis() const override { return radial_.get(); }
    // Rounded from the precise position, so the pixel and the exact point that layers use cannot
    // drift apart.
    int getXCoor(double r, double a) const override { return roundToInt(getPreciseXCoor(r, a)); }
    int getYCoor(double r, double a) const override { return roundToInt(getPreciseYCoor(r, a)); }

    PolarAreaLayer* addAreaLayer(DoubleArray data, Color color, const char* name) override;
    PolarLineLayer* addLineLayer(DoubleArray data, Color color, const char* name) override;
    PolarSplineLineLayer* addSplineLineLayer(DoubleArray data, Color color, const char* name) override;
    PolarSplineAreaLayer* addSplineAreaLayer(DoubleArray data, Color color, const char* name) override;
    PolarVectorLayer* addVectorLayer(DoubleArray rdata, DoubleArray adata, DoubleArray lengths, DoubleArray directions,
                                     int lengthScale, Color color, const char* name) override;

    double getPreciseXCoor(double r, double a) const override;
    double getPreciseYCoor(double r, double a) const override;
    int getCenterX() const override { return centerX_; }
    int getCenterY() const override { return centerY_; }
    int getRadius() const override { return radius_; }
    bool isPolygonGrid() const override { return polygonGrid_; }
    bool formatLayerField(LabelTemplate& labelTemplate, const ValueFormatter& formatter, const PolarLayer* layer,
                          int item, std::string_view field) const override;

    /// Takes a new layer into the list, which owns it.
    template <class LayerImpl>
    LayerImpl* addLayer(std::unique_ptr<LayerImpl> layer, DoubleArray data, Color color, const char* name);

private:
    // What the angular axis asks for
    Axis* radialAxis() override { return radial_.get(); }
    // These read the fields directly, so the axis sees a plot area that was changed after the axis
    // was created.
    int getPlotCenterX() const override { return centerX_; }
    int getPlotCenterY() const override { return centerY_; }
    int getPlotRadius() const override { return radius_; }

    void addLegendEntries() override;
    void layoutChart() override;
    void paintChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;

    // The painters from here to `paintRings` rely on `tickAngles_`, so they may run only after
    // `paintChart` has filled it. Empty `gridAngles` mean a round grid.
    void paintPlotArea(DoubleArray gridAngles);
    void paintBackground(DoubleArray gridAngles);
    void paintSpokes();
    void paintRings(DoubleArray gridAngles);
    /// Throws `std::length_error`, before anything is painted, where the grid's rings would have more sides than
    /// `kMaxPolarGridSides`.
    void refuseLargerGrid() const;
    // In pixels from the centre, and computed afresh on each call, so it follows the current
    // scale.
    std::vector<double> tickRadii() const;

    int centerX_ = 150;
    int centerY_ = 100;
    int radius_ = 70;
    Color edgeColor_ = kTransparent;
    int edgeWidth_ = 1;
    Color bgColor1_ = kTransparent;
    // The default colour here means no stripes: the area is filled with `bgColor1_` alone.
    Color bgColor2_ = kDefaultColor;
    bool altRings_ = true;
    // Colour of the spokes; the rings use `angularGridColor_`.
    Color radialGridColor_ = 0x80000000;
    int radialGridWidth_ = 1;
    Color angularGridColor_ = 0x80000000;
    int angularGridWidth_ = 1;
    bool polygonGrid_ = true;
    bool gridOnTop_ = true;
    // The axes are declared before the layers, so the layers are destroyed first and never outlive
    // the axes.
    std::unique_ptr<AngularAxis> angular_;
    std::unique_ptr<Axis> radial_;
    // Layers are only ever appended. The position in this list is the index given to `attach` and
    // the data-set index of label fields, and it also sets the order of painting and legend
    // entries, so reordering would break all of these.
    std::vector<std::unique_ptr<PolarLayerImpl>> layers_;
    std::vector<double> tickAngles_;  ///< of the current painting
};

}  // namespace qlx

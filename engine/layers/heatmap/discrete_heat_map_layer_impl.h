#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/draw_types.h"
#include "engine/chart/axis/color_axis.h"
#include "engine/chart/xy/discrete_heat_map_layer.h"
#include "engine/layers/base/layer_impl.h"
#include "engine/layers/heatmap/heat_map_edges.h"

namespace qlx {

/// Where the cells of a heat map lie, decided from the counts of the two grids and of the z values. It points into
/// the layer's data: a change of the data ends it.
struct HeatMapGrid {
    bool centred = false;
    /// Beyond the int range, the cells past the first row would have indices that no z value reaches.
    int columns = 0;
    int rows = 0;
    HeatMapEdges xEdges;
    HeatMapEdges yEdges;
};

/// The discrete heat map layer. Its items are addressed as (column, row): the column stands where other layers have
/// a data set.
class DiscreteHeatMapLayerImpl final : public DiscreteHeatMapLayer, public LayerImpl {
public:
    DiscreteHeatMapLayerImpl();

    // ---- DiscreteHeatMapLayer

    void setDirectColoring(bool direct) override { directColoring_ = direct; }
    void setCellGap(int gap) override { cellGap_ = gap; }
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() override { return colorAxis_.get(); }
    void setZData(DoubleArray zData) override { storeData(zData_, zData); }

    HeatMapGrid grid() const;
    /// The screen rectangle of a cell of the last paint; nothing outside the grid, for a missing value, or for a cell
    /// that the gap leaves no pixel. Such a cell has neither fill, label nor image-map area: its boundaries would pass
    /// each other, and the rectangle between them lie over its neighbours, as far as the gap reaches.
    std::optional<ClipRect> cellRect(int column, int row) const;

    // ---- Layer

    void attach(int layerId, XYChart& chart) override;
    void prepareSymbols() override;
    void afterPaint() override;
    const char* getImageCoor(int column, int row, int offsetX, int offsetY) override;
    using LayerImpl::getImageCoor;
    void labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const override;

private:
    void paintData() override;
    HotSpot getItemShape(int column, int row) override;
    ValueRange forEachXValue() const override;
    ValueRange forEachYValue(const Axis* axis) const override;
    void writeImageMapAreas(ostream& out, const ImageMapRequest& request) override;
    const char* defaultImageMapQuery() const override { return "x={x}&y={y}&z={z}"; }
    const char* defaultDataLabelFormat() const override { return "{z}"; }

    const Axis* valueAxis() const;
    double zAt(int column, int row) const;
    /// Calls `visit(column, row)` for each cell of a grid of `columns` by `rows`, row by row, whose index has a z
    /// value: a grid larger than its values stops at the last one.
    template <class Visit>
    void forEachCellOfAValue(int columns, int rows, Visit visit) const;
    void paintLabels(const HeatMapGrid& grid);

    /// What lets one cell cover another that has the same rectangle, given the cells' edge colour.
    struct Coverer {
        bool possible = false;
        /// The edge takes each cell's fill.
        bool edgeIsFill = false;
        /// Otherwise the edge's colour: opaque, or transparent.
        Color edge = kTransparent;
    };
    Coverer covererOf(Color edge);
    /// Whether a cell drawn later paints every pixel that the cell at (column, row) with `rect` would.
    bool isCoveredLater(int column, int row, const ClipRect& rect, const Coverer& coverer) const;
    std::vector<Color> cellColors(const HeatMapGrid& grid) const;

    /// The pixels of the boundaries of the last paint.
    HeatMapEdgePixels xEdgePixels_;
    HeatMapEdgePixels yEdgePixels_;
    std::vector<double> zData_;
    std::vector<Color> cellColors_;
    int paintedColumns_ = 0;
    int paintedRows_ = 0;
    bool directColoring_ = false;
    int cellGap_ = -1;
    std::unique_ptr<ColorAxis> colorAxis_;
    ostrstream coordBuffer_;
};

}  // namespace qlx

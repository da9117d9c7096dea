#include "engine/layers/heatmap/discrete_heat_map_layer_impl.h"

#include <algorithm>
#include <cmath>

#include "engine/base/alignment.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/text/objects/text_box.h"

namespace qlx {
namespace {

constexpr int kCellsAbut = -1;
constexpr int kDefaultColorAxisLength = 200;

std::vector<double> indices(std::int64_t count) {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));  // a count beyond memory fails at once
    for (std::int64_t i = 0; i < count; ++i) values.push_back(static_cast<double>(i));
    return values;
}

std::int64_t ceilDiv(std::int64_t value, std::int64_t divisor) {
    return divisor <= 0 ? 0 : (value + divisor - 1) / divisor;
}

std::int64_t ceilSqrt(std::int64_t value) {
    auto root = truncToInt64(std::sqrt(static_cast<double>(value)));
    while (root * root < value) ++root;
    return root;
}

/// Moves the two boundaries of a cell apart from its neighbours': `gap` pixels between cells. A cell `w` pixels wide
/// keeps `w - gap` of them, so one no wider than the gap keeps none, and gives false: its boundaries would pass each
/// other, and it would be drawn over its neighbours and beyond. In 64 bits: the gap is any int.
bool applyGap(int& first, int& second, int gap) {
    const std::int64_t toward = second >= first ? 1 : -1;
    const std::int64_t half = (std::int64_t{gap} + 1) / 2;
    const std::int64_t moved = first + toward * half;
    const std::int64_t other = second - toward * (gap - half + 1);
    if ((other - moved) * toward < 0) return false;
    first = clampCoord(moved);
    second = clampCoord(other);
    return true;
}

double meanOf(double a, double b) {
    return a == NoValue || b == NoValue ? NoValue : (a + b) / 2;
}

/// The steps of both forms around the grids: `setX` gives the layer its x grid.
template <class SetX>
DiscreteHeatMapLayerImpl* fillHeatMap(DiscreteHeatMapLayerImpl& layer, const std::vector<double>& ys, SetX setX,
                                      DoubleArray zData) {
    layer.setDataCombineMethod(kCombineOverlay);
    layer.addDataSet(ys);
    setX(layer);
    layer.setZData(zData);
    for (TextBox* style : {layer.setDataLabelStyle(nullptr, 8, kTextColor, 0),
                           layer.getDataSet(0)->setDataLabelStyle(nullptr, 8, kTextColor, 0)}) {
        style->setFontColor(kTransparent);
        style->setAlignment(kCenter);
    }
    return &layer;
}

}  // namespace

DiscreteHeatMapLayer* XYChart::addDiscreteHeatMapLayer(DoubleArray xGrid, DoubleArray yGrid, DoubleArray zData) {
    DiscreteHeatMapLayerImpl* layer = addLayer(std::make_unique<DiscreteHeatMapLayerImpl>());
    std::vector<double> xs = xGrid.toVector();
    std::vector<double> ys = yGrid.toVector();
    const std::int64_t n = std::max(zData.len, 0);
    if (n > 0) {  // each completed grid is no longer than the z values
        if (xs.empty() && ys.empty()) ys = indices(ceilSqrt(n));
        if (xs.empty()) xs = indices(ceilDiv(n, std::max<std::int64_t>(countOf(ys), 1)));
        if (ys.size() < 2) ys = indices(ceilDiv(n, countOf(xs)));
    }
    fillHeatMap(
        *layer, ys, [&](DiscreteHeatMapLayerImpl& made) { made.setXData(xs); }, zData);
    setChartKind(ChartKind::HeatMap);
    return layer;
}

// The x grid 0, 1, ..., xCount is a run of indices that is never made, so that any count costs what its values do;
// the y grid is no longer than the values.
DiscreteHeatMapLayer* XYChart::addDiscreteHeatMapLayer(DoubleArray zData, int xCount) {
    if (zData.len <= 0) return addDiscreteHeatMapLayer({}, {}, {});
    const std::int64_t columns = xCount < 1 ? ceilSqrt(zData.len) : xCount;
    const std::vector<double> ys = indices(ceilDiv(zData.len, columns) + 1);
    DiscreteHeatMapLayerImpl* layer = addLayer(std::make_unique<DiscreteHeatMapLayerImpl>());
    fillHeatMap(
        *layer, ys, [&](DiscreteHeatMapLayerImpl& made) { made.setXIndices(columns + 1); }, zData);
    setChartKind(ChartKind::HeatMap);
    return layer;
}

DiscreteHeatMapLayerImpl::DiscreteHeatMapLayerImpl() : LayerImpl(kCombineOverlay) {}

void DiscreteHeatMapLayerImpl::attach(int layerId, XYChart& chart) {
    LayerImpl::attach(layerId, chart);
    colorAxis_ = createColorAxis(&chart, chart.peekDrawArea(), chart.getFormatter());
    colorAxis_->setSide(kSideRight);
    colorAxis_->setLength(kDefaultColorAxisLength);
}

ColorAxis* DiscreteHeatMapLayerImpl::setColorAxis(int x, int y, int alignment, int length, int orientation) {
    return placeColorAxis(*colorAxis_, x, y, alignment, length, orientation);
}

// ---- The grid

HeatMapGrid DiscreteHeatMapLayerImpl::grid() const {
    HeatMapGrid grid;
    const DataSetImpl* first = data().find(0);
    if (!first) return grid;
    const std::span<const double> ys = first->values();
    const std::int64_t nx = data().xCount();
    const std::int64_t ny = countOf(ys);
    grid.centred = (nx - 1) * (ny - 1) < countOf(zData_);
    const std::optional<IndexSpan> xIndices = data().xIndices();
    grid.xEdges = xIndices ? HeatMapEdges(*xIndices, grid.centred) : HeatMapEdges(data().xData(), grid.centred);
    grid.yEdges = HeatMapEdges(ys, grid.centred);
    grid.columns = saturate(std::max<std::int64_t>(grid.xEdges.size() - 1, 0));
    grid.rows = saturate(std::max<std::int64_t>(grid.yEdges.size() - 1, 0));
    return grid;
}

const Axis* DiscreteHeatMapLayerImpl::valueAxis() const {
    const DataSetImpl* first = data().find(0);
    const Axis* axis = first ? first->getUseYAxis() : nullptr;
    return axis ? axis : yAxis();
}

double DiscreteHeatMapLayerImpl::zAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= paintedColumns_) return NoValue;
    const std::int64_t k = std::int64_t{row} * paintedColumns_ + column;
    return k < countOf(zData_) ? zData_[static_cast<std::size_t>(k)] : NoValue;
}

template <class Visit>
void DiscreteHeatMapLayerImpl::forEachCellOfAValue(int columns, int rows, Visit visit) const {
    const std::int64_t values = countOf(zData_);
    if (columns <= 0) return;
    for (int row = 0; row < rows && std::int64_t{row} * columns < values; ++row) {
        const auto shown = static_cast<int>(std::min<std::int64_t>(columns, values - std::int64_t{row} * columns));
        for (int column = 0; column < shown; ++column) visit(column, row);
    }
}

std::optional<ClipRect> DiscreteHeatMapLayerImpl::cellRect(int column, int row) const {
    if (column < 0 || row < 0 || column >= paintedColumns_ || row >= paintedRows_) return std::nullopt;
    if (zAt(column, row) == NoValue) return std::nullopt;
    int x1 = xEdgePixels_[column];
    int x2 = xEdgePixels_[std::int64_t{column} + 1];
    int y1 = yEdgePixels_[row];
    int y2 = yEdgePixels_[std::int64_t{row} + 1];
    if (cellGap_ != kCellsAbut && !(applyGap(x1, x2, cellGap_) && applyGap(y1, y2, cellGap_))) return std::nullopt;
    if (frame().swapXY) return ClipRect{y1, x1, y2, x2};
    return ClipRect{x1, y1, x2, y2};
}

// ---- Cells that others cover

// Which cell may cover another depends only on its fill: a plain opaque fill, and, where the edge is a colour of its
// own, one other than the edge's, so that the cell has the sides that the other may have (wide sides reach beyond
// the rectangle). A raised effect shades each cell on its own, so then none covers another.
DiscreteHeatMapLayerImpl::Coverer DiscreteHeatMapLayerImpl::covererOf(Color edge) {
    if (borderEffect() != 0) return {};
    if (edge == kSameAsMainColor) return {.possible = true, .edgeIsFill = true};
    // A plain colour or a palette entry resolves without a side effect; the entries do not change while the cells
    // are drawn, but for the one that each cell sets to its fill.
    if (edge > kTransparent && edge < kPalette) return {};
    const Color ink = drawArea().getARGBColor(edge);
    if (ink != kTransparent && ink >> 24 != 0) return {};
    return {.possible = true, .edge = ink};
}

// A cell whose rectangle a later cell repeats, drawn with paints that leave nothing of it, need not be drawn: that
// cell paints all that it would have, over whatever came between. Where many cells fall on one pixel, only the last
// of them is drawn. The cells drawn later with the same rectangle are, in a grid whose boundaries run one way, the
// next in its row or the one below it.
bool DiscreteHeatMapLayerImpl::isCoveredLater(int column, int row, const ClipRect& rect, const Coverer& coverer) const {
    if (!coverer.possible) return false;
    const auto covers = [&](int laterColumn, int laterRow) {
        const std::optional<ClipRect> later = cellRect(laterColumn, laterRow);
        if (!later || *later != rect) return false;
        const Color fill = cellColors_[static_cast<std::size_t>(laterRow) * paintedColumns_ + laterColumn];
        return fill >> 24 == 0 && (coverer.edgeIsFill || coverer.edge == kTransparent || fill != coverer.edge);
    };
    return covers(column + 1, row) || covers(column, row + 1);
}

// ---- Scaling and painting

ValueRange DiscreteHeatMapLayerImpl::forEachXValue() const {
    ValueRange range = LayerImpl::forEachXValue();
    const HeatMapGrid cells = grid();
    if (cells.centred && cells.xEdges.size() > 0 && chart().xAxis()->getIndent() != 1) {
        range.add(cells.xEdges[0]);
        range.add(cells.xEdges[cells.xEdges.size() - 1]);
    }
    return range;
}

ValueRange DiscreteHeatMapLayerImpl::forEachYValue(const Axis* axis) const {
    ValueRange range = LayerImpl::forEachYValue(axis);
    const HeatMapGrid cells = grid();
    if (cells.centred && cells.yEdges.size() > 0 && axis == valueAxis() && axis->getIndent() != 1) {
        range.add(cells.yEdges[0]);
        range.add(cells.yEdges[cells.yEdges.size() - 1]);
    }
    return range;
}

void DiscreteHeatMapLayerImpl::prepareSymbols() {
    LayerImpl::prepareSymbols();
    if (!directColoring_) colorAxis_->scaleFromData(arrayMin(zData_), arrayMax(zData_));
}

std::vector<Color> DiscreteHeatMapLayerImpl::cellColors(const HeatMapGrid& grid) const {
    std::vector<Color> colors(zData_.size(), kTransparent);
    if (!directColoring_) {
        colorAxis_->getColors(colors, zData_, grid.columns, false);
        return colors;
    }
    for (std::size_t k = 0; k < zData_.size(); ++k) {
        if (zData_[k] == NoValue) continue;
        colors[k] = static_cast<Color>(static_cast<std::uint64_t>(truncToInt64(std::floor(zData_[k] + 0.5))));
    }
    return colors;
}

void DiscreteHeatMapLayerImpl::paintData() {
    const HeatMapGrid cells = grid();
    if (cells.columns == 0 || cells.rows == 0 || zData_.empty()) return;
    const PixelMapper toX = xMapper();
    const PixelMapper toY = yMapper(valueAxis());
    // A cell with a value has an index below n, so its column is below n: a run places no more boundaries now.
    const std::optional<IndexSpan> run = data().xIndices();
    xEdgePixels_ =
        run ? HeatMapEdgePixels(*run, cells.centred, toX, std::min<std::int64_t>(cells.columns, countOf(zData_)) + 1)
            : HeatMapEdgePixels(cells.xEdges, toX);
    yEdgePixels_ = HeatMapEdgePixels(cells.yEdges, toY);
    paintedColumns_ = cells.columns;
    paintedRows_ = cells.rows;
    cellColors_ = cellColors(cells);

    const Color edge = data()[0].edgeColor();
    const Coverer coverer = covererOf(edge);
    forEachCellOfAValue(cells.columns, cells.rows, [&](int column, int row) {
        const std::optional<ClipRect> rect = cellRect(column, row);
        if (!rect) return;
        const Color fill = cellColors_[static_cast<std::size_t>(row) * cells.columns + column];
        drawArea().setColor(fill, kSameAsMainColor);
        if (isCoveredLater(column, row, *rect, coverer)) return;
        drawArea().rect(rect->left, rect->top, rect->right, rect->bottom, edge, fill, borderEffect());
    });
    paintLabels(cells);
}

void DiscreteHeatMapLayerImpl::paintLabels(const HeatMapGrid& grid) {
    if (!mayHaveLabels(0) || grid.yEdges.size() < 2) return;
    forEachCellOfAValue(grid.columns, grid.rows, [&](int column, int row) {
        const std::optional<ClipRect> rect = cellRect(column, row);
        if (!rect) return;
        const int k = row * grid.columns + column;
        TextBoxImpl& style = getLabelStyle(0, k);
        if (style.getAlignment() == kAutomaticLabelAlignment) style.setAlignment(labelAlignment(style));
        if (!showsLabels(style)) return;
        const int alignment = style.getAlignment();
        const int left = std::min(rect->left, rect->right);
        const int right = std::max(rect->left, rect->right);
        const int top = std::min(rect->top, rect->bottom);
        const int bottom = std::max(rect->top, rect->bottom);
        const int x = isLeftAlignment(alignment) ? left : isRightAlignment(alignment) ? right : (left + right) / 2;
        const int y = isBottomAlignment(alignment) ? bottom : isTopAlignment(alignment) ? top : (top + bottom) / 2;
        drawArea().setColor(cellColors_[static_cast<std::size_t>(k)], kSameAsMainColor);
        paintLabel(style, {column, row, zAt(column, row)}, x, y, alignment);
    });
}

void DiscreteHeatMapLayerImpl::afterPaint() {
    colorAxis_->paintAxis();
}

// ---- Image maps and labels

HotSpot DiscreteHeatMapLayerImpl::getItemShape(int column, int row) {
    const std::optional<ClipRect> rect = cellRect(column, row);
    if (!rect) return {};
    return {rect->left, rect->top, rect->right, rect->bottom};
}

// The base tests the first index as a data set; here it is a column.
const char* DiscreteHeatMapLayerImpl::getImageCoor(int column, int row, int offsetX, int offsetY) {
    coordBuffer_.rewind();
    const HotSpot outline = getItemShape(column, row);
    return writeAreaCoords(coordBuffer_, outline, offsetX, offsetY) ? coordBuffer_.terminate() : nullptr;
}

void DiscreteHeatMapLayerImpl::writeImageMapAreas(ostream& out, const ImageMapRequest& request) {
    if (xEdgePixels_.empty()) return;
    forEachCellOfAValue(paintedColumns_, paintedRows_, [&](int column, int row) {
        const HotSpot outline = getItemShape(column, row);
        if (!outline.empty()) writeItemArea(out, request, outline, {column, row, zAt(column, row)});
    });
}

void DiscreteHeatMapLayerImpl::labelFieldValue(LabelTemplate& label, std::string_view field,
                                               const LabelItem& item) const {
    const int column = item.dataSet;
    const int row = item.point;
    const auto setNumber = [&](double value) { label.setFieldNumber(formatter(), value); };
    const double x1 = xValueAt(column);
    const double x2 = column >= 0 ? xValueAt(column + 1) : NoValue;
    const double y1 = row >= 0 ? getValue(0, row) : NoValue;
    const double y2 = row >= 0 ? getValue(0, row + 1) : NoValue;
    const auto axisLabel = [&](const Axis* axis, double at, double other) {
        const char* format = label.fieldFormat().c_str();
        std::optional<std::string> text = axis->formatLabel(format, at);
        if (!text && meanOf(at, other) != NoValue) text = axis->formatLabel(format, meanOf(at, other));
        label.setFieldValue(text.value_or(""));
    };
    if (field == "z" || field == "value") {
        setNumber(item.value);
    } else if (field == "x") {
        setNumber(x1);
    } else if (field == "x2") {
        setNumber(x2);
    } else if (field == "xMid") {
        setNumber(meanOf(x1, x2));
    } else if (field == "y") {
        setNumber(y1);
    } else if (field == "y2") {
        setNumber(y2);
    } else if (field == "yMid") {
        setNumber(meanOf(y1, y2));
    } else if (field == "xIndex") {
        setNumber(column);
    } else if (field == "yIndex") {
        setNumber(row);
    } else if (field == "zIndex" || field == "dataItem") {
        setNumber(std::int64_t{row} * paintedColumns_ + column);
    } else if (field == "xLabel" || field == "x2Label") {
        axisLabel(field == "xLabel" ? chart().xAxis() : chart().xAxis2(), x1, x2);
    } else if (field == "yLabel" || field == "y2Label") {
        axisLabel(field == "yLabel" ? chart().yAxis() : chart().yAxis2(), y1, y2);
    } else if (field == "layerId") {
        setNumber(getLayerId());
    } else {
        fillExtraField(label, field, 0, static_cast<int>(std::int64_t{row} * paintedColumns_ + column));
    }
}

}  // namespace qlx

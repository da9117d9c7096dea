// Making a line layer, and building and painting its lines.

#include "engine/layers/line/line_layer_impl.h"

#include "engine/base/draw_area.h"
#include "engine/chart/legend/draw_area_shape.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/line/line_builder.h"

namespace qlx {

LineLayer* XYChart::addLineLayer(int dataCombineMethod, int depth) {
    LineLayer* layer = addLayer(std::make_unique<LineLayerImpl>());
    layer->setDataCombineMethod(dataCombineMethod);
    layer->set3D(depth, 0);
    return layer;
}

LineLayer* XYChart::addLineLayer(DoubleArray data, Color color, const char* name, int depth) {
    LineLayer* layer = addLineLayer(kCombineOverlay, depth);
    layer->addDataSet(data, color, name);
    return layer;
}

LineLayer* XYChart::addLineLayer(DataAccelerator* fastDB, const char* seriesId, Color color, const char* name) {
    LineLayer* layer = addLineLayer();
    layer->addDataSet(fastDB, seriesId, color, name);
    return layer;
}

LineLayer* XYChart::addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name, int symbol, int symbolSize,
                                    Color fillColor, Color edgeColor) {
    LineLayer* layer = addLineLayer();
    if (!xData.empty()) layer->setXData(xData);
    setChartKind(ChartKind::Scatter);
    layer->addDataSet(yData, fillColor, name)->setDataSymbol(symbol, symbolSize, kDefaultColor, edgeColor, 1);
    layer->setLineWidth(0);
    // A zero width makes the hot spots follow the symbols, since there is no line to point at.
    layer->setImageMapWidth(0);
    return layer;
}

LegendKey LineLayerImpl::legendKey(const DataSetImpl& dataSet) {
    DrawArea* symbol = dataSet.getSymbolImage();
    return {dataSet.getDataColor(), dataSet.lineWidth(), symbol ? createDrawAreaShape(symbol) : nullptr};
}

// Creates lines on demand, so a caller can get hold of one before it has points. Each is held by
// its own pointer and keeps its address when the list grows. `createLineObj` lets a derived layer
// choose the kind of line.
MultiLine& LineLayerImpl::lineOf(int dataSet) {
    while (countOf(lines_) <= dataSet) lines_.push_back(createLineObj());
    return *lines_[static_cast<std::size_t>(dataSet)];
}

LinePos LineLayerImpl::depthShift(const DataSetImpl& set) const {
    // With a depth of 30 and three data sets, each takes 10, and the set with index 2 stands 20
    // behind the first.
    return depthVector(setDepthX(), setDepthY(), frame().swapXY) * set.index();
}

// ---- Building

void LineLayerImpl::prepareSymbols() {
    LayerImpl::prepareSymbols();
    const bool dense = fastLineMode_ && isDense();
    for (const auto& set : data().sets()) buildLine(*set, dense);
}

bool LineLayerImpl::isDense() const {
    constexpr double kPointsPerPixel = 3;
    const Axis& axis = *chart().xAxis();
    const int extent = std::abs(getXCoor(axis.getMaxValue()) - getXCoor(axis.getMinValue()));
    // One answer serves all sets, taken from the longest. An axis 200 pixels long counts as dense
    // from 600 points. The extent is made absolute because the axis may run either way.
    return data().maxPointCount() >= kPointsPerPixel * extent;
}

void LineLayerImpl::buildLine(const DataSetImpl& set, bool dense) {
    const LinePos shift = depthShift(set);
    // On a reversed axis the values are walked from last to first, the same order in which the
    // symbols are painted.
    const LineSource source{
        data(), set.values(), xMapper(), yMapper(set.getUseYAxis()), shift, chart().xAxis()->isReversed()};
    MultiLine& line = lineOf(set.index());
    if (dense) {
        addColumnExtremes(source, line);
    } else {
        addEveryPoint(source, line);
    }
    // The origin moves back with the set, so that it keeps its place relative to the shifted
    // points.
    finishLine(line, {frame().left + shift.x, frame().top + shift.y});
}

// ---- Painting

void LineLayerImpl::paintData() {
    const int setCount = data().setCount();
    // Has to come before the drawer is made, because the depth of one set is the layer's depth
    // divided by the number of sets.
    if (setCount == 0) return;
    const SwapXYDrawer drawer(drawArea(), frame().swapXY, setDepthX(), setDepthY());
    // Goes from the last set, which stands furthest back, to the first, so that nearer lines cover
    // those behind.
    for (int i = setCount - 1; i >= 0; --i) paintLine(drawer, data()[i]);
    drawArea().commitSuperPixels();
    // A second pass over the sets, so that no line is painted over another set's symbols or
    // labels.
    for (int i = setCount - 1; i >= 0; --i) paintSymbolsAndLabels(data()[i]);
}

void LineLayerImpl::paintLine(const SwapXYDrawer& drawer, const DataSetImpl& set) {
    setCurrentDataColor(set.getDataColor());
    drawer.flushPath();
    const std::span<const LinePoint> points = lineOf(set.index()).points();
    // A gap pen whose width is `kDataSetLineWidth` takes the width of the set's own line.
    const LineStyle style{{set.getDataColor(), set.lineWidth()},
                          {gapPen_.color, gapPen_.width == kDataSetLineWidth ? set.lineWidth() : gapPen_.width}};
    // The test is on the depth of a single set, which integer division can bring to zero: a depth
    // of 2 shared by three sets gives flat lines.
    if (drawer.depthX() == 0 && drawer.depthY() == 0) {
        paintFlatLine(drawer, points, style);
        return;
    }
    RibbonStyle ribbon{set.edgeColor(), hasSmoothRibbon(), std::nullopt, {1.0 * frame().depthX, 1.0 * frame().depthY}};
    if (isCylinderLighting(borderEffect())) ribbon.lighting = unpackPhongLighting(borderEffect());
    paintRibbon(drawer, points, style, ribbon);
}

}  // namespace qlx

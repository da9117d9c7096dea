/*
 * Carries a layer from its data sets to its painting. `attach` supplies the chart, draw area and
 * formatter that the later steps use, so it must come before them. Values reach `data_` when a
 * data set is added or, for an accelerated series, when `loadAcceleratedData` fetches the reduced
 * points. `setupDataSets` then settles colours and line widths, renders the symbols and makes the
 * legend entries, and `paint` draws the added objects behind and in front of the data.
 */
#include "engine/layers/base/layer_impl.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/chart/base/z_order.h"
#include "engine/chart/xy/plot_area.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/data/data_accelerator.h"

namespace qlx {

LayerImpl::LayerImpl(DataCombineMethod combineMethod) {
    data_.setCombineMethod(combineMethod);
}

LayerImpl::~LayerImpl() = default;

void LayerImpl::attach(int layerId, XYChart& chart) {
    layerId_ = layerId;
    chart_ = &chart;
    drawArea_ = chart.peekDrawArea();
    formatter_ = chart.getFormatter();
}

void LayerImpl::setBorderColor(Color color, int lightingEffect) {
    borderColor_ = color;
    borderEffect_ = lightingEffect;
}

void LayerImpl::moveFront(Layer* layer) {
    chart_->getPlotArea()->moveLayerBefore(this, layer);
}

void LayerImpl::moveBack(Layer* layer) {
    chart_->getPlotArea()->moveLayerAfter(this, layer);
}

void LayerImpl::storeData(std::vector<double>& target, DoubleArray values) const {
    target = copyWithoutNaN(chart_->trimData(values));
}

void LayerImpl::storeLoneValue(DataSetImpl& set, DoubleArray values, int index) {
    const DoubleArray shown = chart_->trimData(values);
    // `trimData` must return a view into `values`, as the pointer difference is the number of
    // values trimmed off the front: with 3 trimmed, index 5 becomes 2.
    set.setLoneValue(shown, shown.empty() ? 0 : index - saturate(shown.data - values.data));
    data_.raisePointCount(set.count());
}

DataSet* LayerImpl::addDataSet(DoubleArray values, Color color, const char* name) {
    DataSetImpl& set = data_.addSet(*this);
    set.setData(values);
    set.setDataColor(color);
    set.setDataName(name);
    data_.raisePointCount(set.count());
    return &set;
}

DataSet* LayerImpl::addDataSet(DataAccelerator* accelerator, const char* seriesId, Color color, const char* name) {
    accelerator_ = accelerator;
    // The qualified call bypasses overrides in layer types. The set starts empty, and
    // `loadAcceleratedData` fills it by its series id.
    DataSet* set = LayerImpl::addDataSet(DoubleArray(), color, name);
    data_.sets().back()->setSeriesId(seriesId);
    return set;
}

void LayerImpl::setXData(DoubleArray values) {
    std::vector<double> stored;
    storeData(stored, values);
    data_.setXData(std::move(stored));
}

void LayerImpl::setXIndices(std::int64_t count) {
    data_.setXIndices(chart_->trimIndices(count));
}

void LayerImpl::loadAcceleratedData(int pixelExtent) {
    if (!accelerator_) return;
    std::vector<double> reduced;
    bool hasXValues = false;
    for (const auto& set : data_.sets()) {
        if (set->seriesId().empty()) continue;
        accelerator_->getReducedYData(reduced, set->seriesId().c_str(), pixelExtent);
        set->setData(reduced);
        // `exchange` gives false just the first time, so the x values come from the first
        // accelerated series and serve the whole layer.
        if (std::exchange(hasXValues, true)) continue;
        accelerator_->getReducedXData(reduced, set->seriesId().c_str(), pixelExtent);
        setXData(reduced);
    }
    data_.raisePointCount(data_.longestSetLength());
}

void LayerImpl::setCurrentDataColor(Color color) const {
    drawArea_->setColor(color, kSameAsMainColor);
}

void LayerImpl::setupDataSets() {
    for (const auto& set : data_.sets()) {
        if (set->getDataColor() == kDefaultColor) set->setFillColor(chart_->nextDataColor());
        setCurrentDataColor(set->getDataColor());
        // Defaults are replaced in the set itself, so a border colour or line width changed on the
        // layer after this no longer reaches it.
        if (set->edgeColor() == kDefaultColor) set->setEdgeColor(borderColor_);
        if (set->lineWidth() == DataSetImpl::kLayerLineWidth) set->setLineWidth(lineWidth_);
        set->symbol().prepare(*drawArea_);
    }
    // A legend key shows the symbol's image, so the symbols are rendered before the entries are made.
    resolveSymbolColors();
    if (legendMode_ != kNoLegend) addDataSetLegendEntries();
}

void LayerImpl::prepareSymbols() {
    resolveSymbolColors();
}

void LayerImpl::resolveSymbolColors() {
    for (const auto& set : data_.sets()) {
        // The sets share one current data colour, so it has to be set again just before each
        // symbol is rendered.
        setCurrentDataColor(set->getDataColor());
        set->symbol().resolveColors(*drawArea_, set->getDataColor(), set->edgeColor());
    }
}

void LayerImpl::addDrawObj(std::unique_ptr<DrawObj> object) {
    drawObjects_.push_back(std::move(object));
}

void LayerImpl::paint() {
    // An offset found before the axes were scaled is out of date.
    alignment_.offset.reset();
    // Stable, so objects with equal z-order are painted in the order they were added. Objects
    // added while the data is painted come after the sort, so they end up in front whatever their
    // z-order.
    std::ranges::stable_sort(drawObjects_, {}, &DrawObj::getZOrder);
    // By index, because painting the data may add objects.
    std::size_t next = 0;
    while (next < drawObjects_.size() && drawObjects_[next]->getZOrder() < kGridLinesZ) {
        drawObjects_[next++]->paint(drawArea_);
    }
    paintData();
    lastLabel_.reset();
    while (next < drawObjects_.size()) drawObjects_[next++]->paint(drawArea_);
}

}  // namespace qlx

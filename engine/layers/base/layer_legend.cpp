/*
 * Shows a layer's data sets as entries of the chart's legend and as pictures inside mark-up text,
 * with `legendKey` as the common source of colour, line width and icon. `getLegendIcon` registers
 * a picture with the drawing surface and stores its mark-up in the data set.
 * `addDataSetLegendEntries` reads that stored text to decide whether an unnamed set gets an entry,
 * so an icon must be requested before that pass to count in it.
 */
#include "engine/layers/base/layer_legend.h"

#include "engine/base/draw_area.h"
#include "engine/base/number_text.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {

std::string LayerLegend::text(std::string_view labelTemplate, int escapeFlags) const {
    return layer_.expandLabel(labelTemplate, {dataSet_, kNoPoint, 0}, escapeFlags);
}

LayerIcon::LayerIcon(const DataSetImpl& dataSet) : dataSet_(&dataSet) {}

LegendBox& LayerIcon::getLegend() const {
    return *dataSet_->layer().chart().getLegend();
}

int LayerIcon::getWidth() const {
    return dataSet_ ? getLegend().getKeyWidth() : 0;
}

int LayerIcon::getHeight() const {
    return dataSet_ ? getLegend().getKeyHeight() : 0;
}

LegendKey LayerIcon::key(const DataSetImpl& dataSet) const {
    return dataSet.layer().legendKey(dataSet);
}

void LayerIcon::paint(DrawArea* area, int x, int y) {
    if (!area || !dataSet_) return;
    // `shown` owns the icon, so it has to live until `paintKey` has used the raw pointer.
    const LegendKey shown = key(*dataSet_);
    getLegend().paintKey(*area, x, y, shown.color, shown.lineWidth, shown.icon.get());
}

std::string shapeMarkup(int shapeId) {
    return "<*img=@@" + NumberText::integer(shapeId).str() + "*>";
}

void LayerImpl::setLegendOrder(int dataSetOrder, int layerOrder) {
    legendMode_ = dataSetOrder;
    layerOrder_ = layerOrder;
}

// Automatic keys leave 10000 to a layer and 10 to a set. In layer 0 with three sets, set 0 gets
// 10010 in normal mode; in any other mode the ranks run backwards and it gets 10030.
int LayerImpl::legendOrderKey(int dataSet) const {
    constexpr std::int64_t kLayerStep = 10000;
    constexpr std::int64_t kDataSetStep = 10;
    const std::int64_t base = layerOrder_ == kAutomaticLayerOrder ? (layerId_ + 1) * kLayerStep : layerOrder_;
    const int rank = legendMode_ == kNormalLegend ? satAdd(dataSet, 1) : satSub(data_.setCount(), dataSet);
    // Staying below `kSizingOnly` keeps a text entry from being taken for an icon-only one.
    return std::min(saturate(base + rank * kDataSetStep), LegendBox::kSizingOnly - 1);
}

LegendKey LayerImpl::legendKey(const DataSetImpl& dataSet) {
    return {dataSet.getDataColor()};
}

void LayerImpl::addDataSetLegendEntries() {
    for (const auto& set : data_.sets()) {
        if (!set->name().empty()) {
            addDataSetLegendEntry(set->index());
        } else if (!set->legendIconText().empty()) {
            addIconOnlyLegendEntry(set->index());
        }
    }
}

void LayerImpl::addDataSetLegendEntry(int dataSet) {
    LegendKey key = legendKey(data_[dataSet]);
    chart_->getLegend()->addLegendEntry(legendOrderKey(dataSet), std::make_unique<LayerLegend>(*this, dataSet),
                                        key.color, key.lineWidth, std::move(key.icon));
}

void LayerImpl::addIconOnlyLegendEntry(int dataSet) {
    LegendKey key = legendKey(data_[dataSet]);
    chart_->getLegend()->addLegendEntry(LegendBox::kSizingOnly, nullptr, key.color, key.lineWidth, std::move(key.icon));
}

const char* LayerImpl::getLegendIcon(int dataSet) {
    DataSetImpl* set = data_.find(dataSet);
    if (!set) return nullptr;
    // The shape is created on the first request; later ones reuse the text. The returned pointer
    // refers to the data set's own string.
    if (set->legendIconText().empty()) set->legendIconText() = shapeMarkup(createLegendIcon(dataSet));
    return set->legendIconText().c_str();
}

int LayerImpl::createLegendIcon(int dataSet) {
    return drawArea().addShape(std::make_unique<LayerIcon>(data_[dataSet]));
}

}  // namespace qlx

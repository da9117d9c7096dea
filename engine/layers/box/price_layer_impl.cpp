/*
 * Prepares the earlier closes around each paint and answers price fields first, leaving any other
 * field to the base layer.
 */
#include "engine/layers/box/price_layer_impl.h"

#include "engine/layers/box/price_items.h"

namespace qlx {

void PriceLayerImpl::labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const {
    if (!fillPriceField(*this, label, field, item)) BaseBoxLayerImpl::labelFieldValue(label, field, item);
}

void PriceLayerImpl::paintData() {
    // This must precede the base paint, during which subclasses can read the vector; it is emptied
    // again afterwards.
    previousCloses_ = previousCloses(*this, leadValue_);
    BaseBoxLayerImpl::paintData();
    previousCloses_.clear();
}

const char* PriceLayerImpl::defaultImageMapQuery() const {
    return kPriceImageMapQuery;
}

const char* PriceLayerImpl::defaultDataLabelFormat() const {
    return kPriceLabelFormat;
}

}  // namespace qlx

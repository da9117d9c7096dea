/*
 * Draws each item as a line from high to low with one tick for the open and one for the close on
 * opposite sides. The factories add the four price sets in index order and, unless the plain mode
 * is chosen, store a colour method. `setupDataSets` fills in unset data set colours, and
 * `drawItem` then asks `itemColor` for the item's colour before it draws.
 */
#include "engine/layers/box/hloc_layer_impl.h"

#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/box/price_items.h"

namespace qlx {

// The layer starts without data, so the caller adds the sets in the order high, low, open, close.
HLOCLayer* XYChart::addHLOCLayer() {
    auto* layer = attachBoxLayer(*this, std::make_unique<HLOCLayerImpl>());
    setChartKind(ChartKind::Finance);
    return layer;
}

HLOCLayer* XYChart::addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData, DoubleArray closeData,
                                 Color upColor, Color downColor, int colorMode, double leadValue) {
    // The mode has to be settled before the next line overwrites `downColor`, as an unset fall
    // colour is what selects the plain mode.
    if (colorMode == -1) colorMode = downColor == kDefaultColor ? kHLOCDefaultColor : kHLOCUpDown;
    if (downColor == kDefaultColor) downColor = upColor;
    HLOCLayer* layer = addHLOCLayer();
    for (const DoubleArray values : {highData, lowData, openData, closeData}) layer->addDataSet(values, upColor);
    if (colorMode != kHLOCDefaultColor) layer->setColorMethod(colorMode, upColor, downColor, leadValue);
    return layer;
}

HLOCLayer* XYChart::addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData, DoubleArray closeData,
                                 Color color) {
    // The unset fall colour and mode -1 lead to `kHLOCDefaultColor`, so `setColorMethod` is not
    // called and the lead value has no effect.
    return addHLOCLayer(highData, lowData, openData, closeData, color, kDefaultColor, -1, -NoValue);
}

HLOCLayer* XYChart::addHLOCLayer(int count, const double* highData, const double* lowData, const double* openData,
                                 const double* closeData, Color color) {
    // A null pointer becomes an empty array whatever `count` is, and its set is still added, so
    // the later sets keep their indexes.
    const auto array = [count](const double* values) { return values ? DoubleArray(values, count) : DoubleArray(); };
    return addHLOCLayer(array(highData), array(lowData), array(openData), array(closeData), color);
}

void HLOCLayerImpl::setColorMethod(int colorMethod, Color riseColor, Color fallColor, double leadValue) {
    colorMethod_ = colorMethod;
    riseColor_ = riseColor;
    fallColor_ = fallColor;
    leadValue_ = leadValue;
}

void HLOCLayerImpl::setupDataSets() {
    if (data().setCount() > 0) {
        DataSetImpl& first = data()[kHighSet];
        // At most one palette colour is taken for the whole layer; the other unset sets copy data
        // set 0.
        if (first.getDataColor() == kDefaultColor) first.setFillColor(chart().nextDataColor());
        for (const auto& set : data().sets()) {
            if (set->getDataColor() == kDefaultColor) set->setFillColor(first.getDataColor());
        }
    }
    BaseBoxLayerImpl::setupDataSets();
}

// A rise colour of -1 stands for data set 0's colour, and a fall colour of -1 for the rise colour, so that no item
// of a coloured method is drawn in the transparent word -1.
Color HLOCLayerImpl::itemColor(int item) const {
    const Color ownColor = data()[kHighSet].getDataColor();
    const Color rise = riseColor_ == kDefaultColor ? ownColor : riseColor_;
    const Color fall = fallColor_ == kDefaultColor ? rise : fallColor_;
    const PriceItem price = priceItemAt(*this, item);
    switch (colorMethod_) {
        case kHLOCOpenClose:
            // A missing open or close, or a close equal to the open, counts as a rise.
            return price.open != NoValue && price.close != NoValue && price.close < price.open ? fall : rise;
        case kHLOCUpDown:
            // The open plays no part here: with open 18, close 20 and previous close 21 the item
            // gets the fall colour. The missing close is sorted out first, so that `NoValue` is
            // never compared as a price.
            if (price.close == NoValue) return rise;
            return price.close < previousCloses_[static_cast<std::size_t>(item)] ? fall : rise;
        default: return ownColor;
    }
}

void HLOCLayerImpl::drawItem(BoxPaintContext& context, int item, int center) {
    // Set before any drawing, since the lines below that use `kSameAsMainColor` rely on the item's
    // colour.
    setCurrentDataColor(itemColor(item));
    const auto high = valuePixel(kHighSet, item);
    const auto low = valuePixel(kLowSet, item);
    if (high && low) drawBoxLine(context, center, *high, center, *low, kSameAsMainColor, lineWidth());

    const ItemHalfWidths widths = halfWidths();
    // On a normal axis without swapping, both sides are false, so the open tick goes left and the
    // close tick right. Reversing the axis or swapping x and y flips the sides; doing both
    // restores them.
    const bool openToLeft = chart().xAxis()->isReversed() == frame().swapXY;
    const int leftEnd = center - widths.left;
    const int rightEnd = center + widths.right;
    // In the plain mode the ticks take the colours of the open and close sets, while the high-low
    // line keeps data set 0's.
    const bool plain = colorMethod_ == kHLOCDefaultColor;
    // Each tick depends on its own value alone, so a missing open leaves the close tick in place.
    if (const auto open = valuePixel(kOpenSet, item)) {
        const Color color = plain ? data()[kOpenSet].getDataColor() : kSameAsMainColor;
        drawBoxLine(context, center, *open, openToLeft ? leftEnd : rightEnd, *open, color, lineWidth());
    }
    if (const auto close = valuePixel(kCloseSet, item)) {
        const Color color = plain ? data()[kCloseSet].getDataColor() : kSameAsMainColor;
        drawBoxLine(context, center, *close, openToLeft ? rightEnd : leftEnd, *close, color, lineWidth());
    }
}

}  // namespace qlx

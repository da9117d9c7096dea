/*
 * Draws a candle for each item, a centre line from high to low with an open-to-close body over it.
 * `drawItem` picks the colours by direction and previous close, going from the extra colours to
 * the plain ones and last to those of the data sets. It reads `previousCloses_` by item index, so
 * that list has to be filled before painting.
 */
#include "engine/layers/box/candle_stick_layer_impl.h"

#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/box/price_items.h"

namespace qlx {

CandleStickLayer* XYChart::addCandleStickLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                               DoubleArray closeData, Color riseColor, Color fallColor,
                                               Color edgeColor) {
    auto* layer = attachBoxLayer(*this, std::make_unique<CandleStickLayerImpl>());
    // This order has to match the set indexes by which `drawItem` finds its prices and colours.
    for (const DoubleArray values : {highData, lowData, openData, closeData}) layer->addDataSet(values);
    layer->setDataGap(0.1);
    // The high set holds the rising fill and the low set the falling one. Both get the edge
    // colour, since the body takes its default edge from the high set and the shadow from the low
    // set.
    layer->getDataSet(kHighSet)->setDataColor(riseColor, edgeColor);
    layer->getDataSet(kLowSet)->setDataColor(fallColor, edgeColor);
    setChartKind(ChartKind::Finance);
    return layer;
}

void CandleStickLayerImpl::setColors(Color upFillColor, Color upLineColor, Color downFillColor, Color downLineColor) {
    up_ = {upFillColor, upLineColor};
    down_ = {downFillColor, downLineColor};
}

void CandleStickLayerImpl::setExtraColors(Color upDownFillColor, Color upDownLineColor, Color downDownFillColor,
                                          Color downDownLineColor, double leadValue) {
    upDown_ = {upDownFillColor, upDownLineColor};
    downDown_ = {downDownFillColor, downDownLineColor};
    leadValue_ = leadValue;
}

void CandleStickLayerImpl::drawItem(BoxPaintContext& context, int item, int center) {
    PriceItem price = priceItemAt(*this, item);
    // A single missing price takes the other's value, which gives a flat body. If both are
    // missing, both stay `NoValue`.
    if (price.open == NoValue) price.open = price.close;
    if (price.close == NoValue) price.close = price.open;

    // An equal open and close counts as rising.
    const bool falls = price.close < price.open;
    const CandleColors& plain = falls ? down_ : up_;
    const CandleColors& extra = falls ? downDown_ : upDown_;
    const DataSetImpl& colorSet = data()[falls ? kLowSet : kHighSet];
    CandleColors shown;
    // With open 10, close 12 and previous close 13, the candle rises but `upDown_` applies; with
    // previous close 11, `shown` stays unset and takes the `up_` colours below. If just one extra
    // colour is given, the other also comes from the plain pair.
    if (extra.fill == kDefaultColor && extra.line == kDefaultColor) {
        shown.fill = plain.fill;
    } else if (price.close != NoValue && price.close < previousCloses_[static_cast<std::size_t>(item)]) {
        shown = extra;
    }
    if (shown.fill == kDefaultColor) shown.fill = plain.fill;
    if (shown.fill == kDefaultColor) shown.fill = colorSet.getDataColor();
    if (shown.line == kDefaultColor) shown.line = plain.line;
    setCurrentDataColor(shown.fill);

    const auto high = valuePixel(kHighSet, item);
    const auto low = valuePixel(kLowSet, item);
    if (high && low) {
        const Color shadow = shown.line == kDefaultColor ? data()[kLowSet].edgeColor() : shown.line;
        drawBoxLine(context, center, *high, center, *low, shadow, lineWidth());
    }
    // The shadow is already drawn, so an item with only a high and a low still shows.
    if (price.open == NoValue) return;
    const ItemHalfWidths widths = halfWidths();
    // The pixels come from the local prices, because `valuePixel` reads the data sets and would
    // miss a price filled in above.
    const int open = roundLayerPixel(yCoor(price.open, valueAxis()));
    const int close = roundLayerPixel(yCoor(price.close, valueAxis()));
    // A body with no width on one side has no room for a separate edge, which would hide the fill,
    // so it takes the fill's colour.
    const Color edge = widths.left == 0 || widths.right == 0 ? kSameAsMainColor
                       : shown.line == kDefaultColor         ? data()[kHighSet].edgeColor()
                                                             : shown.line;
    drawBoxRect(context, center - widths.left, open, center + widths.right, close, edge, kSameAsMainColor,
                borderEffect());
}

}  // namespace qlx

/*
 * Draws a box, a whisker line and horizontal marks for each x position from data sets whose index
 * fixes their role: box top, box bottom, then the marks. The factories add those sets in that
 * order and choose between two colour modes, one colour set for the whole layer or one colour for
 * each box, a choice kept in `boxColorsSet_`. Before painting, `setupDataSets` replaces unset
 * colours, and `drawItem` and the legend then read the results through `boxColorOf`.
 */
#include "engine/layers/box/box_whisker_layer_impl.h"

#include <array>
#include <initializer_list>
#include <memory>

#include "engine/base/draw_area.h"
#include "engine/base/process_wide.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_legend.h"

namespace qlx {
namespace {

// `kFirstMarkSet` equals `kMaxSet` on purpose: the maximum, the minimum, the median and any data
// set added after them are all drawn as marks.
enum BoxDataSet : int { kTopSet = 0, kBottomSet = 1, kMaxSet = 2, kMinSet = 3, kMedianSet = 4, kFirstMarkSet = 2 };

/// The legend entry of one box that has a colour and a name of its own.
class ItemLegend final : public LegendText {
public:
    // The entry keeps a reference to the layer, so the layer has to outlive it.
    ItemLegend(const BoxWhiskerLayerImpl& layer, int item) : layer_(layer), item_(item) {}

    std::string text(std::string_view labelTemplate, int escapeFlags) const override {
        const LabelItem item{0, item_, layer_.getValue(0, item_)};
        return expandTemplate(labelTemplate, escapeFlags, layer_.formatter(),
                              [&](LabelTemplate& label, std::string_view field) {
                                  // The entry stands for a box, not a data set, so both name
                                  // fields give the box's name. Other fields go to the layer,
                                  // which lets a legend text use fields such as {top} or {med} for
                                  // this box.
                                  if (field == "label" || field == "dataSetName") {
                                      label.setFieldValue(layer_.boxNameOf(item_));
                                  } else {
                                      layer_.labelFieldValue(label, field, item);
                                  }
                              });
    }

private:
    const BoxWhiskerLayerImpl& layer_;
    int item_;
};

/// The legend icon of one box: a key in the box's colour.
class ColorBoxIcon final : public LayerIcon {
public:
    ColorBoxIcon(const DataSetImpl& firstSet, int item) : LayerIcon(firstSet), item_(item) {}

private:
    LegendKey key(const DataSetImpl& dataSet) const override {
        // The colour is looked up when the key is asked for, not when the icon is made, so a later
        // change of the box's colour shows. For a layer of another type the data set's own colour
        // serves.
        const auto* layer = dynamic_cast<const BoxWhiskerLayerImpl*>(&dataSet.layer());
        return {layer ? layer->boxColorOf(item_) : dataSet.getDataColor()};
    }

    int item_;
};

/// A box-whisker layer with its five data sets, in the order of `kTopSet` onwards, before their colours.
BoxWhiskerLayerImpl* addBoxWhiskerData(XYChart& chart, std::initializer_list<DoubleArray> data) {
    BoxWhiskerLayerImpl* const layer = attachBoxLayer(chart, std::make_unique<BoxWhiskerLayerImpl>());
    // The position in the list becomes the data set index. An empty array is added too, so that
    // the sets after it keep their roles.
    for (const DoubleArray values : data) layer->addDataSet(values);
    layer->setDataGap(0.2);
    return layer;
}

}  // namespace

BoxWhiskerLayer* XYChart::addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                             DoubleArray minData, DoubleArray midData, Color fillColor,
                                             Color whiskerColor, Color edgeColor) {
    BoxWhiskerLayerImpl* const layer = addBoxWhiskerData(*this, {boxTop, boxBottom, maxData, minData, midData});
    layer->getDataSet(kTopSet)->setDataColor(fillColor, edgeColor);
    // The bottom set paints nothing in its own colour, so its data colour carries that of the
    // whiskers, where `drawItem` looks for it.
    layer->getDataSet(kBottomSet)->setDataColor(whiskerColor);
    return layer;
}

BoxWhiskerLayer* XYChart::addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                              DoubleArray minData, DoubleArray midData, IntArray fillColors,
                                              double whiskerBrightness, StringArray names) {
    BoxWhiskerLayerImpl* const layer = addBoxWhiskerData(*this, {boxTop, boxBottom, maxData, minData, midData});
    // This switches the layer to one colour for each box even when `fillColors` is empty; the
    // missing colours are then filled in by `resolveBoxColors`.
    layer->setBoxColors(fillColors, names);
    layer->setWhiskerBrightness(whiskerBrightness);
    return layer;
}

BoxWhiskerLayer* XYChart::addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, Color color, const char* name) {
    // With no maximum, minimum or median values, `drawItem` finds no whisker or mark to draw and
    // only the box remains.
    BoxWhiskerLayer* layer = addBoxWhiskerLayer(boxTop, boxBottom, {}, {}, {}, color, color, kDefaultColor);
    layer->getDataSet(kTopSet)->setDataName(name);
    return layer;
}

BoxWhiskerLayerImpl::BoxWhiskerLayerImpl() = default;

void BoxWhiskerLayerImpl::setBoxColors(IntArray colors, StringArray names) {
    boxColorsSet_ = true;
    boxColors_.assign(colors.begin(), colors.end());
    boxNames_.clear();
    for (const char* name : names) boxNames_.emplace_back(orEmpty(name));
}

// The item is checked against the points present now, so the data has to be added first; other
// indexes are ignored. With 5 points and no colours yet, setting item 2 makes 5 entries, of which
// the other four stay `kDefaultColor` and fall back to data set 0's colour. `boxColorsSet_` is
// left alone, so the whiskers and the legend keep their mode.
void BoxWhiskerLayerImpl::setBoxColor(int item, Color boxColor) {
    const int count = data().maxPointCount();
    if (item < 0 || item >= count) return;
    if (countOf(boxColors_) < count) boxColors_.resize(static_cast<std::size_t>(count), kDefaultColor);
    boxColors_[static_cast<std::size_t>(item)] = boxColor;
}

Color BoxWhiskerLayerImpl::boxColorOf(int item) const {
    if (item >= 0 && item < countOf(boxColors_)) {
        const Color own = boxColors_[static_cast<std::size_t>(item)];
        if (own != kDefaultColor) return own;
    }
    const DataSetImpl* first = data().find(kTopSet);
    return first ? first->getDataColor() : kTransparent;
}

const std::string& BoxWhiskerLayerImpl::boxNameOf(int item) const {
    // The result is a reference, so the empty name needs an object that outlives the call.
    static const std::string& kNoName = processWide<const std::string>();
    return item >= 0 && item < countOf(boxNames_) ? boxNames_[static_cast<std::size_t>(item)] : kNoName;
}

// ---- Colours and the legend

void BoxWhiskerLayerImpl::setupDataSets() {
    if (boxColorsSet_) {
        resolveBoxColors();
    } else {
        resolveSingleColors();
    }
    BaseBoxLayerImpl::setupDataSets();
}

void BoxWhiskerLayerImpl::resolveSingleColors() {
    // Both box sets are indexed below, so a layer with fewer than two is left as it is.
    if (data().setCount() < 2) return;
    DataSetImpl& top = data()[kTopSet];
    if (top.getDataColor() == kDefaultColor) top.setFillColor(chart().nextDataColor());
    DataSetImpl& bottom = data()[kBottomSet];
    // The order matters: the bottom colour is derived from the top one, and the sets still unset
    // then take the bottom colour, which makes marks match the whiskers.
    if (bottom.getDataColor() == kDefaultColor) bottom.setFillColor(drawArea().halfColor(top.getDataColor()));
    for (const auto& set : data().sets()) {
        if (set->getDataColor() == kDefaultColor) set->setFillColor(bottom.getDataColor());
    }
}

void BoxWhiskerLayerImpl::resolveBoxColors() {
    const int count = data().maxPointCount();
    // This cuts surplus colours as well as adding missing ones. With 3 colours for 5 points, items
    // 3 and 4 each take the next palette colour; a second run with the same points finds none
    // unset and takes no more.
    boxColors_.resize(static_cast<std::size_t>(count), kDefaultColor);
    for (Color& color : boxColors_) {
        if (color == kDefaultColor) color = chart().nextDataColor();
    }
    for (const auto& set : data().sets()) {
        if (set->getDataColor() != kDefaultColor) continue;
        if (set->index() == kTopSet) {
            set->setFillColor(boxColors_.empty() ? kTransparent : boxColors_.front());
        } else {
            // A placeholder, not a colour to paint with: `drawItem` swaps it for the shade of the
            // box being drawn. A set with a colour given by the caller keeps it.
            set->setFillColor(kWhiskerColor);
        }
    }
}

void BoxWhiskerLayerImpl::addDataSetLegendEntries() {
    if (!boxColorsSet_) {
        BaseBoxLayerImpl::addDataSetLegendEntries();
        return;
    }
    for (int item = 0; item < countOf(boxColors_); ++item) {
        // Only named boxes are listed, so a box past the end of the names, or with an empty one,
        // gets no entry.
        if (boxNameOf(item).empty()) continue;
        chart().getLegend()->addKeyWithIcon(legendOrderKey(item), std::make_unique<ItemLegend>(*this, item),
                                            boxColorOf(item), 0, nullptr);
    }
}

const char* BoxWhiskerLayerImpl::getLegendIcon(int dataSet) {
    if (!boxColorsSet_) return BaseBoxLayerImpl::getLegendIcon(dataSet);
    // In this mode `dataSet` is a box index, so it is checked against the number of points, not of
    // data sets.
    const int count = data().maxPointCount();
    const DataSetImpl* first = data().find(kTopSet);
    if (dataSet < 0 || dataSet >= count || !first) return nullptr;
    // The list grows to all boxes at once, because the returned pointers point into its strings:
    // they stay valid until the number of points grows. Each box's shape is added once and its
    // markup reused.
    if (countOf(boxIconTexts_) <= dataSet) boxIconTexts_.resize(static_cast<std::size_t>(count));
    std::string& text = boxIconTexts_[static_cast<std::size_t>(dataSet)];
    if (text.empty()) text = shapeMarkup(drawArea().addShape(std::make_unique<ColorBoxIcon>(*first, dataSet)));
    return text.c_str();
}

void BoxWhiskerLayerImpl::labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const {
    static constexpr std::array<std::pair<std::string_view, int>, 5> kFields{
        {{"top", kTopSet}, {"bottom", kBottomSet}, {"max", kMaxSet}, {"min", kMinSet}, {"med", kMedianSet}}};
    for (const auto& [name, dataSet] : kFields) {
        // The value comes from the set the field names, whichever data set the label belongs to.
        // Without a point, the base handles the field.
        if (field == name && item.point >= 0) {
            label.setFieldNumber(formatter(), getValue(dataSet, item.point));
            return;
        }
    }
    BaseBoxLayerImpl::labelFieldValue(label, field, item);
}

const char* BoxWhiskerLayerImpl::defaultImageMapQuery() const {
    return "x={x}&xLabel={xLabel}&top={top}&bottom={bottom}&max={max}&min={min}&med={med}";
}

// ---- Items

void BoxWhiskerLayerImpl::drawItem(BoxPaintContext& context, int item, int center) {
    const Color boxColor = boxColorOf(item);
    setCurrentDataColor(boxColor);
    // With a colour for each box, the whisker is a shade of it and the bottom set's colour is not
    // used here.
    const Color whisker =
        boxColorsSet_ ? drawArea().adjustBrightness(boxColor, whiskerBrightness_) : data()[kBottomSet].getDataColor();
    const ItemHalfWidths widths = halfWidths();
    const int left = center - widths.left;
    const int right = center + widths.right;

    const auto max = valuePixel(kMaxSet, item);
    const auto min = valuePixel(kMinSet, item);
    // Drawn before the box, as one line from maximum to minimum, so that the box covers its middle
    // part. It needs both ends.
    if (max && min) drawBoxLine(context, center, *max, center, *min, whisker, lineWidth());

    const auto top = valuePixel(kTopSet, item);
    const auto bottom = valuePixel(kBottomSet, item);
    if (top && bottom) {
        drawBoxRect(context, left, *top, right, *bottom, data()[kTopSet].edgeColor(), kSameAsMainColor, borderEffect());
    }

    // The marks come after the box, or its fill would hide the median line. A missing value skips
    // just its own mark.
    for (int mark = kFirstMarkSet; mark < data().setCount(); ++mark) {
        const auto at = valuePixel(mark, item);
        if (!at) continue;
        const Color color = data()[mark].getDataColor();
        drawBoxLine(context, left, *at, right, *at, color == kWhiskerColor ? whisker : color, lineWidth());
    }
}

}  // namespace qlx

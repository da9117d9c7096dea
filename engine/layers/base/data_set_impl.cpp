/*
 * Holds the values of one series and answers where its points stand on the value axis. Positions
 * depend on the layer's combine method and, for stacks and percentages, on the other sets of the
 * same group, which are reached through the layer's data by index. The set keeps a reference to
 * its layer, so the layer must outlive it.
 */
#include "engine/layers/base/data_set_impl.h"

#include <cmath>

#include "engine/base/draw_area.h"
#include "engine/chart/xy/plot_area.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/data/data_accelerator.h"
#include "engine/layers/base/layer_impl.h"
#include "engine/text/format/json_writer.h"

namespace qlx {

DataSetImpl::DataSetImpl(LayerImpl& layer, int index, int dataGroup)
    : layer_(layer), index_(index), dataGroup_(dataGroup), labelStyle_(hiddenLabelStyle()) {}

void DataSetImpl::setData(DoubleArray data) {
    layer_.storeData(values_, data);
    firstStored_ = 0;
    // The count and range describe what the layer stored, not the incoming array, so they are
    // taken after storeData.
    count_ = countOf(values_);
    range_ = ValueRange::of(values_);
}

void DataSetImpl::setLoneValue(DoubleArray values, int point) {
    // For five values whose point 3 is 7, one element is kept with firstStored_ 3 and a count of
    // 5: value(3) gives 7 and the other points NoValue. If the point is missing, nothing is stored
    // but the count stays 5.
    const double lone = values.valueOr(point, NoValue);
    values_.assign(isValidValue(lone) ? 1 : 0, lone);
    firstStored_ = values_.empty() ? 0 : point;
    count_ = values.len;
    range_ = ValueRange::of(values_);
}

double DataSetImpl::getValue(int i) const {
    if (seriesId_.empty()) return value(i);
    const DataAccelerator* accelerator = layer_.accelerator();
    // Without an accelerator a named series yields NoValue rather than falling back to the stored,
    // reduced values.
    return accelerator ? accelerator->getYValue(seriesId_.c_str(), i) : NoValue;
}

double DataSetImpl::getPosition(int i) const {
    const double own = getValue(i);
    if (own == NoValue) return NoValue;
    switch (layer_.data().combineMethod()) {
        case kCombineStack: return stackedPosition(i, own);
        case kCombinePercentage: return percentagePosition(i);
        default: return own;
    }
}

double DataSetImpl::stackedPosition(int i, double value) const {
    const LayerData& data = layer_.data();
    double position = value;
    // Only values on the same side of zero pile up, and zero counts as positive: with 3, -2 and 4
    // in a group, the third set stands at 7 and the second at -2.
    for (int below = index_ - 1; below >= data.groupRange(dataGroup_).first; --below) {
        const double other = data[below].getValue(i);
        if (other != NoValue && (other < 0) == (position < 0)) position = finiteSum(position, other);
    }
    return position;
}

// Works on magnitudes, so 1, -3 and 4 put the second set at 4 of 8, which is 50. getPosition calls
// this only when the set's own value is present, which keeps the final divisor above zero.
double DataSetImpl::percentagePosition(int i) const {
    const LayerData& data = layer_.data();
    const DataSetRange group = data.groupRange(dataGroup_);
    ColumnSum upToHere;
    ColumnSum whole;
    for (int set = group.first; set < group.end; ++set) {
        const double other = data[set].getValue(i);
        if (other != NoValue) whole.add(std::abs(other));
        if (set == index_) upToHere = whole;
    }
    if (whole.sum.value() > 0) return whole.sum.share(upToHere.sum, 100);
    // With a total of zero each present value takes an equal share: the second of three stands at
    // 66.
    return std::trunc(100.0 * upToHere.count / whole.count);
}

void DataSetImpl::setDataColor(Color dataColor, Color edgeColor, Color /*shadowColor*/, Color /*shadowEdgeColor*/) {
    dataColor_ = dataColor;
    edgeColor_ = edgeColor;
}

void DataSetImpl::setDataSymbol(IntArray polygon, int size, Color fillColor, Color edgeColor) {
    symbol_.setPolygon(polygon, size, fillColor, edgeColor);
}

void DataSetImpl::setDataSymbol(int symbol, int size, Color fillColor, Color edgeColor, int lineWidth) {
    symbol_.setSymbol(symbol, size, fillColor, edgeColor, lineWidth);
}

void DataSetImpl::setSymbolOffset(int offsetX, int offsetY) {
    symbolOffsetX_ = clampCoord(offsetX);
    symbolOffsetY_ = clampCoord(offsetY);
}

const char* DataSetImpl::getLegendIcon() {
    return layer_.getLegendIcon(index_);
}

void DataSetImpl::setDataLabelFormat(const char* format) {
    setLabelFormat(labelStyle_, format);
}

TextBox* DataSetImpl::setDataLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) {
    return setLabelFont(labelStyle_, {font, fontSize, fontColor, fontAngle});
}

void DataSetImpl::setUseYAxis(bool useYAxis2) {
    // False pins the chart's yAxis, which need not be the layer's; a null axis in the other
    // overload returns to the layer's.
    setUseYAxis(useYAxis2 ? layer_.chart().yAxis2() : layer_.chart().yAxis());
}

void DataSetImpl::setUseYAxis(Axis* axis) {
    yAxis_ = axis;
}

Axis* DataSetImpl::getUseYAxis() const {
    return yAxis_ ? yAxis_.get() : layer_.yAxis();
}

void DataSetImpl::writeModel(JsonWriter& writer, std::span<const int> selection) const {
    writer.beginObject();
    writer.memberString("id", name_);
    writer.memberInt("g", dataGroup_);
    writer.memberInt("color", static_cast<int>(layer_.drawArea().getARGBColor(dataColor_)));
    writer.memberInt("axis", layer_.chart().getPlotArea()->getAxisIndex(getUseYAxis()));
    writer.key("data");
    writer.beginArray();
    // The points come from value, so an accelerated series is written in its reduced form and
    // selection must index that form.
    if (selection.empty()) {
        for (int i = 0; i < count_; ++i) writer.elementDouble(value(i));
    } else {
        for (const int i : selection) writer.elementDouble(value(i));
    }
    writer.endArray();
    writer.endObject();
}

}  // namespace qlx

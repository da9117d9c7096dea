// A layer's data labels, and the fields of its templates.

#include <cmath>

#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {
namespace {

/// A share in percent; nothing when it is undefined.
using Percentage = std::optional<double>;

/// The data group that an item belongs to or stands for; negative for none.
int groupOf(const LayerData& data, const LabelItem& item) {
    const DataSetImpl* set = data.find(item.dataSet);
    // The items of a group carry `dataGroupId(group)` as their data set index; applying the
    // function again is relied on to give the group back.
    return set ? set->dataGroup() : dataGroupId(item.dataSet);
}

/// The data sets that an item's totals run over.
DataSetRange peersOf(const LayerData& data, const LabelItem& item) {
    return item.dataSet == kAllDataSets ? data.allSets() : data.groupRange(groupOf(data, item));
}

double shareOf(const LayerData& data, double value, const DataSum& total) {
    if (value == NoValue) return NoValue;
    // A percentage layer counts a value by its size: -30 of a total of 120 is 25 percent, not -25.
    return total.share(data.combineMethod() == kCombinePercentage ? std::abs(value) : value, 100);
}

/// Values that are all zero share the whole evenly.
Percentage percentOfColumn(const LayerData& data, const LabelItem& item) {
    const ColumnSum total = data.sumValues(peersOf(data, item), item.point);
    if (total.sum.value() != 0) return shareOf(data, item.value, total.sum);
    // A zero sum made of 5 and -5 has no meaningful shares and stays undefined. With four values
    // that are all zero, each data set gets 25 and an aggregate 100.
    if (item.value != 0 || !total.allZero) return std::nullopt;
    return total.count == 0 || item.dataSet < 0 ? 100 : 100.0 / total.count;
}

ColumnSum sumUpTo(const LayerData& data, const LabelItem& item) {
    // The end is exclusive, hence the + 1: in a group that starts at set 2, an item of set 4 sums
    // sets 2, 3 and 4. `item.dataSet` must be a real data set, which `fillPointField` checks
    // first.
    return data.sumValues({peersOf(data, item).first, item.dataSet + 1}, item.point);
}

Percentage accumulatedPercent(const LayerData& data, const LabelItem& item) {
    const ColumnSum total = data.sumValues(peersOf(data, item), item.point);
    const ColumnSum part = sumUpTo(data, item);
    if (total.sum.value() != 0) return total.sum.share(part.sum, 100);
    if (!total.allZero) return std::nullopt;
    // Agrees with the even split of `percentOfColumn`: the third of four zero values gives 100 * 3
    // / 4 = 75.
    return total.count == 0 ? 100 : 100.0 * part.count / total.count;
}

void setPercentage(LabelTemplate& label, const ValueFormatter& formatter, Percentage share) {
    const TextArg format = label.fieldFormat().empty() ? TextArg("2") : TextArg(label.fieldFormat());
    // An undefined share still fills the field, so its name is not tried as an extra field.
    label.setFieldValue(share ? formatValue(formatter, format, *share) : "[undef]");
}

/// The set's name; for aggregates, the first name that any set has.
const char* nameOf(const LayerData& data, int dataSet) {
    // A set that exists answers with its own name, even an empty one; the search below is for
    // indices that name no set.
    if (const DataSetImpl* set = data.find(dataSet)) return set->getDataName();
    for (const auto& set : data.sets()) {
        if (!set->name().empty()) return set->getDataName();
    }
    return "";
}

}  // namespace

TextBox* LayerImpl::setDataLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) {
    return setLabelFont(labels_.dataStyle(), {font, fontSize, fontColor, fontAngle});
}

TextBox* LayerImpl::setAggregateLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) {
    return setLabelFont(labels_.aggregateStyle(), {font, fontSize, fontColor, fontAngle});
}

TextBox* LayerImpl::addCustomDataLabel(int dataSet, int dataItem, const char* label, const char* font, double fontSize,
                                       Color fontColor, double fontAngle) {
    return labels_.addCustom(dataSet, dataItem, label, {font, fontSize, fontColor, fontAngle});
}

TextBox* LayerImpl::addCustomAggregateLabel(int dataItem, const char* label, const char* font, double fontSize,
                                            Color fontColor, double fontAngle) {
    return addCustomDataLabel(kAllDataSets, dataItem, label, font, fontSize, fontColor, fontAngle);
}

TextBox* LayerImpl::addCustomGroupLabel(int dataGroup, int dataItem, const char* label, const char* font,
                                        double fontSize, Color fontColor, double fontAngle) {
    // The label goes where data labels go, with the group encoded in the index that `groupOf`
    // later decodes.
    return addCustomDataLabel(dataGroupId(dataGroup), dataItem, label, font, fontSize, fontColor, fontAngle);
}

TextBoxImpl& LayerImpl::getLabelStyle(int dataSet, int point) {
    // The result is the stored style itself, so code that paints an item must copy it first, as
    // `paintLabel` does.
    if (dataSet < 0) return labels_.aggregateStyleOf(dataSet, point);
    TextBoxImpl* custom = labels_.findCustom(dataSet, point);
    return custom ? *custom : dataSetLabelStyle(dataSet);
}

bool LayerImpl::mayHaveLabels(int dataSet) {
    // One custom label anywhere makes this true for every data set, so true does not promise a
    // label for this one.
    return labels_.hasCustomLabels() ||
           showsLabels(dataSet < 0 ? labels_.aggregateStyle() : dataSetLabelStyle(dataSet));
}

int LayerImpl::labelAlignment(const TextBoxImpl& style) const {
    if (style.getAlignment() != kAutomaticLabelAlignment) return style.getAlignment();
    // The alignment names the part of the label that is placed: with `kBottom` its bottom edge
    // sits at the point, so the label is above it.
    return frame_.swapXY ? kLeft : kBottom;
}

const char* LayerImpl::defaultDataLabelFormat() const {
    return data_.combineMethod() == kCombinePercentage ? "{percent}%" : "{value}";
}

void LayerImpl::layoutLabel(TextBoxImpl& label, const LabelItem& item, int x, int y, int alignment) const {
    TextBoxImpl::Settings& settings = label.settings();
    // The expanded text overwrites the template, so `label` must not be a stored style: the next
    // item would show the values of this one.
    settings.text = expandLabel(settings.text.empty() ? TextArg(defaultDataLabelFormat()) : TextArg(settings.text),
                                item, kAmpersandFields);
    label.setPos(satAdd(settings.x, x), satAdd(settings.y, y));
    label.setAlignment(alignment);
    // Compared only now, since the text and the alignment must be final before two labels can be
    // judged alike.
    if (lastLabel_ && label.laysOutLike(*lastLabel_, *drawArea_)) {
        label.shareLayoutOf(*lastLabel_);
        return;
    }
    lastLabel_.reset();  // first, so that two long texts are not laid out at once
    label.layoutText(*drawArea_);
}

void LayerImpl::paintLabel(const TextBoxImpl& style, const LabelItem& item, int x, int y, int alignment) const {
    auto label = std::make_unique<TextBoxImpl>(style);
    layoutLabel(*label, item, x, y, alignment);
    label->paint(drawArea_);
    // Replaced after the layout, so that `layoutLabel` could still compare with the previous
    // label.
    lastLabel_ = std::move(label);
}

std::string LayerImpl::expandLabel(TextArg text, const LabelItem& item, int escapeFlags) const {
    return expandTemplate(text, escapeFlags, *formatter_,
                          [&](LabelTemplate& label, std::string_view field) { labelFieldValue(label, field, item); });
}

void LayerImpl::labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const {
    const auto setNumber = [&](double value) { label.setFieldNumber(*formatter_, value); };
    const int group = groupOf(data_, item);
    const bool hasGroup = group >= 0 && group < data_.groupCount();

    // An index after the name selects the value of that data set at the same point; without one it
    // is the item's own value.
    if (const int other = matchIndexedField(field, "value"); other != kFieldPrefixDiffers) {
        setNumber(other == kFieldWithoutIndex ? item.value : getValue(other, item.point));
    } else if (field == "dataSet" && data_.find(item.dataSet)) {
        // Reached for a real data set only; for an aggregate the name falls through to the extra
        // fields.
        setNumber(item.dataSet);
    } else if (field == "dataSetName") {
        label.setFieldValue(nameOf(data_, item.dataSet));
    } else if (field == "dataGroup" && hasGroup) {
        setNumber(group);
    } else if (field == "dataGroupName" && hasGroup) {
        label.setFieldValue(data_.groupName(group));
    } else if (field == "layerId") {
        setNumber(layerId_);
    } else if (item.point < 0 || !fillPointField(label, field, item)) {
        // A negative point stands for no point, so the fields that read data at a point are
        // skipped and the name is tried here directly.
        fillExtraField(label, field, item.dataSet, item.point);
    }
}

bool LayerImpl::fillPointField(LabelTemplate& label, std::string_view field, const LabelItem& item) const {
    const auto setNumber = [&](double value) { label.setFieldNumber(*formatter_, value); };
    const bool isDataSet = data_.find(item.dataSet) != nullptr;

    if (field == "x") {
        setNumber(xValueAt(item.point));
    } else if (field == "dataItem") {
        setNumber(item.point);
    } else if (field == "xLabel" || field == "x2Label") {
        const Axis* axis = field == "xLabel" ? chart_->xAxis() : chart_->xAxis2();
        // Where the axis gives no label the text is empty, and the field still counts as filled.
        label.setFieldValue(axis->formatLabel(label.fieldFormat().c_str(), xValueAt(item.point)).value_or(""));
    } else if (field == "totalValue") {
        setNumber(data_.sumValues(peersOf(data_, item), item.point).sum.value());
    } else if (field == "accValue" && isDataSet) {
        setNumber(sumUpTo(data_, item).sum.value());
    } else if (field == "percent") {
        setPercentage(label, *formatter_, percentOfColumn(data_, item));
    } else if (field == "accPercent" && isDataSet) {
        setPercentage(label, *formatter_, accumulatedPercent(data_, item));
    } else if (field == "gpercent") {
        // The total covers more than one point, so it is found on first use and kept for later
        // labels.
        if (!labelTotal_) labelTotal_ = data_.grandTotal();
        // A total of zero is undefined here, with no even split as in `percentOfColumn`.
        setPercentage(label, *formatter_,
                      labelTotal_->value() == 0 ? Percentage() : shareOf(data_, item.value, *labelTotal_));
    } else {
        return false;
    }
    return true;
}

void LayerImpl::fillExtraField(LabelTemplate& label, std::string_view field, int dataSet, int point) const {
    // A name found in the layer hides the same one in the chart. `point` may be negative here.
    if (!formatExtraField(extraFields_, label, *formatter_, dataSet, point, field)) {
        chart_->formatExtraField(label, *formatter_, dataSet, point, field);
    }
}

}  // namespace qlx

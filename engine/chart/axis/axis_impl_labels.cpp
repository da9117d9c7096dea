/*
 * Stores the labels of an axis, gives them their texts, and lists the labels and ticks to show.
 * Labels are keyed by position, and an entry may carry a value, a finished text or both. Values
 * set without a format wait until `fillLabelTexts` formats them as a group, so that precision and
 * date style suit the whole set. That step skips positions out of range and can also hide ticks or
 * make them minor, so the scale must be settled before it, and it must come before the lists are
 * read.
 */
#include <algorithm>

#include "engine/base/calendar.h"
#include "engine/chart/axis/axis_impl.h"
#include "engine/chart/axis/label_table.h"
#include "engine/chart/axis/label_text.h"
#include "engine/chart/base/base_chart.h"
#include "engine/text/format/value_formatter.h"
#include "engine/text/objects/markup_table.h"

namespace qlx {
namespace {

bool isWholeDay(double time) {
    return std::fmod(time, kSecondsPerDay) == 0;
}

}  // namespace

TextBox* AxisImpl::setLabels(DoubleArray labels, const char* formatString) {
    if (chart_) labels = chart_->trimData(labels);
    // Label i stands at position i, so five labels give the range 0 to 4. An empty array leaves
    // the range alone.
    if (!labels.empty()) setFixedRange(0, labels.len - 1);
    AxisLabelBytes made;
    for (int i = 0; i < labels.len; ++i) {
        const double value = labels[i];
        if (!isValidValue(value)) {
            // An invalid value still takes its position, with an empty text, so the labels after
            // it do not move.
            addLabel(i, nullptr);
            continue;
        }
        LabelEntry entry = LabelEntry::ofValue(value);
        // Without a format no text is made yet; `fillLabelTexts` can then choose one from all the
        // values together.
        if (!isEmptyText(formatString)) {
            entry.setText(made.count(formatAxisValue(formatter_, value, formatString, tickInc_)));
        }
        labels_.set(i, std::move(entry));
    }
    return &painter_.labelStyle;
}

TextBox* AxisImpl::setLabels(StringArray labels) {
    if (chart_) labels = chart_->trimData(labels);
    if (!labels.empty()) setFixedRange(0, labels.len - 1);
    for (int i = 0; i < labels.len; ++i) addLabel(i, labels[i]);
    return &painter_.labelStyle;
}

void AxisImpl::addLabel(double pos, const char* label) {
    labels_.set(pos, LabelEntry::ofText(orEmpty(label)));
}

void AxisImpl::setLabelStep(int majorTickStep, int minorTickStep, int majorTickOffset, int minorTickOffset) {
    // An unset minor offset takes the major one.
    labels_.thin(majorTickStep, minorTickStep, majorTickOffset,
                 minorTickOffset == kUnset ? majorTickOffset : minorTickOffset);
}

void AxisImpl::setLabelFormat(const char* formatString) {
    formats_.setFormat(orEmpty(formatString));
}

void AxisImpl::setMultiFormat(int filter, const char* format, int labelSpan, bool promoteFirst) {
    formats_.addMultiFormat(filter, orEmpty(format), labelSpan, promoteFirst);
}

void AxisImpl::setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan,
                              bool promoteFirst) {
    setMultiFormat(filter1, format1, labelSpan, promoteFirst);
    setMultiFormat(filter2, format2, labelSpan, promoteFirst);
}

void AxisImpl::setFormatCondition(const char* condition, double operand) {
    formats_.addCondition(orEmpty(condition), operand);
}

void AxisImpl::fillLabelTexts() {
    const auto needsText = [this](const auto& item) {
        const auto& [position, entry] = item;
        return !entry.flags.noLabel && !entry.flags.hasText && entry.value != NoValue && isInRange(position);
    };
    // Entries shared with another axis stay shared where all have their texts.
    if (std::ranges::none_of(labels_, needsText)) return;
    // `entries[i]` and `values[i]` belong together. The pointers lead into the map, so it must not
    // be changed until the texts are set.
    std::vector<LabelEntry*> entries;
    std::vector<double> values;
    for (auto& item : labels_.edit()) {
        if (!needsText(item)) continue;
        LabelEntry& entry = item.second;
        entries.push_back(&entry);
        values.push_back(entry.value);
    }
    if (entries.empty()) return;

    // A single value that is not a date makes the whole set format as numbers.
    const bool dates = std::ranges::all_of(values, isDateValue);
    // A local formatter on top of the shared one keeps the precision chosen for these labels from
    // affecting other users of `formatter_`.
    ValueFormatter formatter;
    formatter.setParent(&formatter_);
    if (!dates) formatter.setDefaultPrecision(labelPrecision(values, isLogScale()));
    if (formats_.empty()) {
        applyDefaultFormat(entries, values, dates, formatter);
    } else {
        applyFormats(entries, values, formatter);
    }
}

void AxisImpl::applyDefaultFormat(std::span<LabelEntry* const> entries, std::span<const double> values, bool dates,
                                  const ValueFormatter& formatter) const {
    const std::string_view format = dates ? defaultDateTemplate(values, labelsStandInARow()) : kDefaultNumberTemplate;
    AxisLabelBytes made;
    for (LabelEntry* entry : entries) {
        entry->setText(made.count(formatAxisValue(formatter, entry->value, format, tickInc_)));
    }
}

void AxisImpl::applyFormats(std::span<LabelEntry* const> entries, std::span<const double> values,
                            const ValueFormatter& formatter) const {
    // The choice is made over all values at once, since whether a label is crowded depends on its
    // neighbours.
    const std::vector<int> chosen = formats_.choose(values);
    AxisLabelBytes made;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        LabelEntry& entry = *entries[i];
        // Set even where no text follows. A crowded entry would otherwise be picked up again by
        // the next `fillLabelTexts` and judged among fewer values.
        entry.flags.hasText = true;
        if (chosen[i] == LabelFormats::kNoFormat) {
            entry.flags.noTick = entry.flags.noLabel = true;
        } else if (chosen[i] == LabelFormats::kCrowded) {
            // A crowded label loses its text but keeps its tick, as a minor one.
            entry.flags.minorTick = true;
        } else {
            entry.formatLevel = formats_.level(chosen[i]);
            entry.setText(made.count(formatAxisValue(formatter, entry.value, formats_.text(chosen[i]), tickInc_)));
        }
    }
}

QlpMLTable* AxisImpl::makeLabelTable() {
    // The indent gives each label a full unit of room and the offset puts the ticks between
    // labels. Both come first because `isInRange` depends on the indent.
    setIndent(true);
    setTickOffset(0.5);
    fillLabelTexts();

    std::vector<TableLabel> shown;
    for (const auto& [position, entry] : labels_) {
        // The label offset can push a label off the axis: with indented ends 0 and 4 and an offset
        // of 1, the label at 4 would stand at 5, beyond 4.5, and is left out.
        if (entry.showsText() && isInRange(position) && isInRange(position + getLabelOffset())) {
            shown.push_back({position, entry.text});
        }
    }
    // Table cells run from the top or the left, while values on a vertical axis grow upwards, so
    // 0, 1, 2 become 2, 1, 0. Reversing the axis swaps the rule for both orientations.
    if (isVertical() != isReversed()) std::ranges::reverse(shown);
    return labelTables_.emplace_back(createLabelTable(painter_.drawArea, shown, isVertical())).get();
}

DoubleArray AxisImpl::getTicks() {
    // The result points into `ticksOut_`, which the next call overwrites.
    ticksOut_ = labelValues(false);
    return ticksOut_;
}

std::vector<double> AxisImpl::labelValues(bool all) const {
    std::vector<double> positions;
    for (const auto& [position, entry] : labels_) {
        if (all || (entry.isVisible() && isInRange(position))) positions.push_back(position);
    }
    return positions;
}

std::vector<VisibleLabel> AxisImpl::visibleLabels() const {
    std::vector<VisibleLabel> visible;
    for (const auto& [position, entry] : labels_) {
        // The same test as in `labelValues(false)`, so both lists match index by index. The entry
        // pointers hold only while the map is unchanged.
        if (entry.isVisible() && isInRange(position)) visible.push_back({position, &entry});
    }
    return visible;
}

std::vector<TickValue> AxisImpl::tickValues() const {
    // With labels at 0, 1 and 2, an indent and an offset of 0.5, shifting gives 0.5, 1.5 and 2.5,
    // and the edge label 0 adds -0.5, so each label lies between two ticks. An offset of -0.5
    // shifts to -0.5, 0.5 and 1.5, and label 2 adds 2.5.
    const double edge = offsetEdgeValue();
    const double offset = getTickOffset();
    std::vector<TickValue> ticks;
    for (const auto& [position, entry] : labels_) {
        if (entry.flags.noTick) continue;
        if (position == edge && offset > 0) ticks.push_back({edge - offset, false});
        if (isInRange(position + offset)) ticks.push_back({position + offset, entry.flags.minorTick});
        if (position == edge && offset < 0) ticks.push_back({edge - offset, false});
    }
    return ticks;
}

std::vector<TickPosition> AxisImpl::tickPositions(bool withMinor) const {
    std::vector<TickPosition> positions;
    for (const auto [value, minor] : tickValues()) {
        // The ticks added at an edge count as major, so they are listed here even without minor
        // ticks.
        if (withMinor || !minor) positions.push_back({boundedCoor(*this, value), minor});
    }
    return positions;
}

const char* AxisImpl::getLabel(double position) const {
    const LabelEntry* entry = labels_.find(position);
    return entry ? entry->text.c_str() : nullptr;
}

const char* AxisImpl::getFormattedLabel(double value, const char* options) {
    // `value` is first taken as a position: after labels 10 and 20 are set, 1 finds the second
    // entry and formats 20. If no label stands there, the number itself is formatted.
    if (const LabelEntry* entry = labels_.find(value)) {
        if (entry->value == NoValue) return entry->text.c_str();
        value = entry->value;
    }
    labelOut_ =
        formatter_.formatValue(isEmptyText(options) ? standaloneFormat(value, isWholeDay(value)) : options, value);
    return labelOut_.c_str();
}

std::optional<std::string> AxisImpl::formatLabel(const char* format, double position) const {
    const LabelEntry* entry = labels_.find(position);
    if (!entry) return std::nullopt;
    const double value = entry->value;
    // A label made from text has no value to format, so its text is returned whatever the format.
    if (value == NoValue) return entry->text;
    if (!isEmptyText(format)) return formatter_.formatValue(format, value);
    if (!entry->text.empty()) return entry->text;
    // Rounded to the nearest second first, so that a time a fraction short of midnight still
    // counts as a whole day.
    return formatter_.formatValue(standaloneFormat(value, isWholeDay(std::floor(value + 0.5))), value);
}

}  // namespace qlx

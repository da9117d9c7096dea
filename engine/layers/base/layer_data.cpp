/*
 * Stores a layer's series and x values and works out the ranges that its axes must show. Sets are
 * appended to the last group, so a group is a run of consecutive sets, and sums and stacks walk
 * such runs. The x values take one of three forms, and each setter clears the other two, on which
 * xCount and xRange rely to tell them apart.
 */
#include "engine/layers/base/layer_data.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qlx {
namespace {

/// Widens a range by the two ends of one stack. An end counts only on a side of zero that the range has reached, so a
/// point without values brings 0 into a range that lies wholly on one side.
void addStackEnds(ValueRange& range, double positiveSum, double negativeSum) {
    if (range.empty()) return;
    if (range.min != 0) range.min = std::min(range.min, range.min > 0 ? positiveSum : negativeSum);
    if (range.max != 0) range.max = std::max(range.max, range.max > 0 ? positiveSum : negativeSum);
}

}  // namespace

DataSetImpl& LayerData::addSet(LayerImpl& layer) {
    if (groups_.empty()) addGroup("");
    // The index is taken before the set is appended, so it matches the set's slot. The returned
    // reference survives later additions, as the vector holds only pointers.
    return *sets_.emplace_back(std::make_unique<DataSetImpl>(layer, setCount(), groupCount() - 1));
}

DataSetRange LayerData::groupRange(int group) const {
    if (group < 0 || group >= groupCount()) return {};
    const auto index = static_cast<std::size_t>(group);
    // Groups that start at sets 0, 2 and 2 among five sets cover 0 to 1, nothing, and 2 to 4.
    return {groups_[index].firstSet, index + 1 < groups_.size() ? groups_[index + 1].firstSet : setCount()};
}

int LayerData::longestSetLength() const {
    int longest = 0;
    for (const auto& set : sets_) longest = std::max(longest, set->count());
    return longest;
}

ColumnSum LayerData::sumValues(DataSetRange sets, int point) const {
    ColumnSum column;
    for (int set = sets.first; set < sets.end; ++set) {
        const double present = value(set, point);
        if (present != NoValue) column.add(combineMethod_ == kCombinePercentage ? std::abs(present) : present);
    }
    return column;
}

DataSum LayerData::grandTotal() const {
    DataSum total;
    // Goes by the current lengths, because maxPointCount_ does not follow data that is replaced
    // later.
    for (int point = 0, count = longestSetLength(); point < count; ++point) total.add(sumValues(allSets(), point).sum);
    return total;
}

void LayerData::setXData(std::vector<double> values) {
    xData_ = std::move(values);
    xIndices_ = {};
    xDataRange_ = ValueRange::of(xData_);
    xStart_ = xEnd_ = NoValue;
}

void LayerData::setXIndices(IndexSpan run) {
    xData_ = {};
    xStart_ = xEnd_ = NoValue;
    xIndices_ = run.count > 0 ? run : IndexSpan{};
    xDataRange_ = {};
    if (xIndices_.count == 0) return;
    // The extremes of the run and the indices nearest zero on each side, which are all that its range keeps.
    const std::int64_t last = run.first + run.count - 1;
    // A run from -3 to 6 adds -3, 6, 1 and -1; for one from 5 to 9 both clamps give 5, a repeat
    // that changes nothing.
    for (const std::int64_t index : {run.first, last, std::clamp<std::int64_t>(1, run.first, last),
                                     std::clamp<std::int64_t>(-1, run.first, last)}) {
        xDataRange_.add(static_cast<double>(index));
    }
}

std::optional<IndexSpan> LayerData::xIndices() const {
    if (xIndices_.count == 0) return std::nullopt;
    return xIndices_;
}

void LayerData::setXData(double start, double end) {
    xData_ = {};
    xIndices_ = {};
    // NaN never compares equal to NoValue, so if kept it would pass for a real end in xInterval.
    xStart_ = std::isnan(start) ? NoValue : start;
    xEnd_ = std::isnan(end) ? NoValue : end;
}

std::optional<LayerData::Interval> LayerData::xInterval() const {
    if (xStart_ == NoValue || xEnd_ == NoValue) return std::nullopt;
    return Interval{xStart_, xEnd_};
}

ValueRange LayerData::xRange() const {
    if (xCount() > 0) return xDataRange_;
    if (xInterval()) return ValueRange::of(std::array{xStart_, xEnd_});
    return maxPointCount_ > 0 ? ValueRange::of(std::array{0.0, maxPointCount_ - 1.0}) : ValueRange();
}

ValueRange LayerData::yRange(const Axis* axis) const {
    if (combineMethod_ == kCombineStack) return stackedRange(axis);
    // When no group is on the axis this test fails, and the loop below still picks up single sets
    // that are scaled on it.
    if (isPercentage(axis)) return ValueRange::of(std::array{0.0, 100.0});
    ValueRange range;
    for (const auto& set : sets_) {
        if (set->getUseYAxis() == axis) range.add(set->range());
    }
    return range;
}

bool LayerData::isPercentage(const Axis* axis) const {
    return combineMethod_ == kCombinePercentage && !groupsOn(axis).empty();
}

std::vector<DataSetRange> LayerData::groupsOn(const Axis* axis) const {
    std::vector<DataSetRange> groups;
    for (int group = 0; group < groupCount(); ++group) {
        const DataSetRange sets = groupRange(group);
        // The first set's axis decides for the whole group. The empty test must come first,
        // because an empty last group starts one past the last set.
        if (!sets.empty() && (*this)[sets.first].getUseYAxis() == axis) groups.push_back(sets);
    }
    return groups;
}

ValueRange LayerData::stackedRange(const Axis* axis) const {
    const std::vector<DataSetRange> groups = groupsOn(axis);
    ValueRange range;
    for (int point = 0; point < maxPointCount_ && !groups.empty(); ++point) {
        for (const DataSetRange& group : groups) {
            double positiveSum = 0;
            double negativeSum = 0;
            for (int set = group.first; set < group.end; ++set) {
                const double present = (*this)[set].value(point);
                if (present == NoValue) continue;
                // Each value joins the range before the stack's ends do, because addStackEnds
                // ignores an empty range and tells from its signs which sides are in use. Values
                // 3, 4 and -2 give -2 to 4 here, and the ends then widen that to -2 to 7.
                range.add(present);
                double& sum = present < 0 ? negativeSum : positiveSum;
                sum = finiteSum(sum, present);
            }
            addStackEnds(range, positiveSum, negativeSum);
        }
    }
    return range;
}

}  // namespace qlx

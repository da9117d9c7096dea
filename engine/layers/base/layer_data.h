#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/data_sum.h"
#include "engine/chart/xy/layer.h"
#include "engine/layers/base/data_set_impl.h"
#include "engine/layers/base/value_range.h"

namespace qlx {

/// The data sets `first` to `end - 1`.
struct DataSetRange {
    int first = 0;
    int end = 0;

    int size() const { return end - first; }
    bool empty() const { return first == end; }
};

/// The values that some data sets have at one point, added up.
struct ColumnSum {
    DataSum sum;
    int count = 0;
    bool allZero = true;

    void add(double value) {
        sum.add(value);
        ++count;
        allZero = allZero && value == 0;
    }
};

/// A layer's data: its data sets in their groups, how they combine, and the x values that they share.
class LayerData {
public:
    // Data sets and groups

    int setCount() const { return countOf(sets_); }
    std::span<const std::unique_ptr<DataSetImpl>> sets() const { return sets_; }
    /// `index` must be valid.
    DataSetImpl& operator[](int index) const { return *sets_[static_cast<std::size_t>(index)]; }
    /// Null when there is no such data set.
    DataSetImpl* find(int index) const { return index >= 0 && index < setCount() ? &(*this)[index] : nullptr; }
    /// Appends a set to the last group, opening an unnamed one if there is none.
    DataSetImpl& addSet(LayerImpl& layer);

    int groupCount() const { return countOf(groups_); }
    /// The sets of a group follow each other. Empty when there is no such group.
    DataSetRange groupRange(int group) const;
    DataSetRange allSets() const { return {0, setCount()}; }
    /// `group` must be valid.
    const std::string& groupName(int group) const { return groups_[static_cast<std::size_t>(group)].name; }
    void addGroup(const char* name) { groups_.push_back({orEmpty(name), setCount()}); }

    /// A `DataCombineMethod`, unchecked.
    int combineMethod() const { return combineMethod_; }
    void setCombineMethod(int method) { combineMethod_ = method; }

    // Values

    /// The length of the longest data set as it was added. A later `DataSet::setData` does not change it.
    int maxPointCount() const { return maxPointCount_; }
    void raisePointCount(int count) { maxPointCount_ = std::max(maxPointCount_, count); }
    /// The length of the longest data set as it is now.
    int longestSetLength() const;

    /// `NoValue` when either index is out of range.
    double value(int dataSet, int point) const {
        const DataSetImpl* set = find(dataSet);
        return set ? set->value(point) : NoValue;
    }
    /// Adds the values that are present, or their magnitudes when the combine method is Percentage.
    ColumnSum sumValues(DataSetRange sets, int point) const;
    /// The same over all sets and points.
    DataSum grandTotal() const;

    // X values: an array or a run of consecutive indices, else an evenly divided interval, else the indices

    struct Interval {
        double start;
        double end;
    };

    /// Each of the three drops the others. An interval counts only when neither end is `NoValue`.
    void setXData(std::vector<double> values);
    void setXData(double start, double end);
    /// The x values `run.first`, `run.first + 1`, ..., as an array of them would give, computed where they are asked
    /// for: a grid of a billion indices takes no memory.
    void setXIndices(IndexSpan run);
    /// Empty for a run of indices.
    std::span<const double> xData() const { return xData_; }
    /// Empty unless the x values are a run of indices.
    std::optional<IndexSpan> xIndices() const;
    /// The number of x values of an array or a run; 0 for an interval or the indices.
    std::int64_t xCount() const { return xIndices_.count > 0 ? xIndices_.count : countOf(xData_); }
    std::optional<Interval> xInterval() const;
    bool hasNoXData() const { return xCount() == 0 && xStart_ == NoValue && xEnd_ == NoValue; }

    /// `NoValue` past the end of the x array.
    double xValueAt(int point) const {
        if (!xData_.empty()) return DoubleArray(xData_).valueOr(point, NoValue);
        if (xIndices_.count > 0) {
            return point >= 0 && point < xIndices_.count ? static_cast<double>(xIndices_.first + point) : NoValue;
        }
        if (xStart_ == NoValue || xEnd_ == NoValue) return point;
        if (maxPointCount_ == 1) return point == 0 ? (xStart_ + xEnd_) / 2 : NoValue;
        return xStart_ + (xEnd_ - xStart_) * point / (maxPointCount_ - 1);
    }

    // Ranges

    ValueRange xRange() const;
    /// What `axis` must show, stacks and percentages included.
    ValueRange yRange(const Axis* axis) const;
    bool isPercentage(const Axis* axis) const;

private:
    struct Group {
        std::string name;
        int firstSet;
    };

    /// The groups whose first data set is scaled on `axis`.
    std::vector<DataSetRange> groupsOn(const Axis* axis) const;
    ValueRange stackedRange(const Axis* axis) const;

    std::vector<std::unique_ptr<DataSetImpl>> sets_;
    std::vector<Group> groups_;
    int combineMethod_ = kCombineStack;
    int maxPointCount_ = 0;
    std::vector<double> xData_;
    IndexSpan xIndices_;
    ValueRange xDataRange_;
    double xStart_ = NoValue;
    double xEnd_ = NoValue;
};

}  // namespace qlx

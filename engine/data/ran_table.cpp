/*
 * Keeps equally long columns of numbers and fills them from one generator, so the order in which
 * random columns are set decides their values. A column number that does not exist leads to an
 * empty span or an early return, and then nothing is drawn. Selecting by date cuts all columns to
 * the same rows.
 */
#include "engine/data/ran_table.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/data/random_fill.h"

namespace qlx {
namespace {

/// To three or four digits, as prices are quoted.
double roundPrice(double price) {
    // Prices below 2, and NaN, pass unrounded. Above that, 25.37 becomes 25.4 and 250.4 becomes
    // 250.
    if (!(price >= 2)) return price;
    const double scale = price >= 200 ? 1 : price >= 20 ? 10 : 100;
    return std::floor(scale * price + 0.5) / scale;
}

/// The count of columns is checked first: a negative one is a length error, whatever the count of rows.
std::vector<std::vector<double>> zeros(int noOfCols, int noOfRows) {
    refuseBelow<std::length_error>({"A random table", noOfCols, "columns", 0});
    refuseBelow<std::length_error>({"A random table", noOfRows, "rows", 0});
    // The product is formed in 64 bits and checked before the columns are allocated.
    refuseMoreRandomValues("A random table", std::int64_t{noOfCols} * noOfRows);
    std::vector<std::vector<double>> columns(static_cast<std::size_t>(noOfCols));
    for (std::vector<double>& column : columns) column.resize(static_cast<std::size_t>(noOfRows));
    return columns;
}

class RanTableImpl final : public RanTable {
public:
    RanTableImpl(int seed, int noOfCols, int noOfRows) : random_(seed), columns_(zeros(noOfCols, noOfRows)) {}

    int selectDate(int colNo, double minDate, double maxDate) override {
        if (!hasColumn(colNo)) return 0;
        const std::vector<double>& dates = columns_[colNo];
        // The bounds are kept as indices because the loop below also cuts the column that dates
        // refers to. The upper search starts at first, so a reversed range keeps no rows. Dates 1,
        // 3, 5, 7 selected from 3 to 5 give first 1 and end 3.
        const auto first = std::lower_bound(dates.begin(), dates.end(), minDate) - dates.begin();
        const auto end = std::upper_bound(dates.begin() + first, dates.end(), maxDate) - dates.begin();
        for (std::vector<double>& values : columns_) {
            // The tail goes first, while end still counts from the old beginning.
            values.resize(end);
            values.erase(values.begin(), values.begin() + first);
        }
        return countOf(dates);
    }

    void setCol(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                double upperLimit) override {
        // The deltas may come in either order.
        const auto [down, up] = std::minmax(minDelta, maxDelta);
        fillWalk(column(colNo), random_, startValue, down, up, {lowerLimit, upperLimit});
    }

    void setCol(int colNo, double minValue, double maxValue) override {
        fillUniform(column(colNo), random_, std::min(minValue, maxValue), std::max(minValue, maxValue));
    }

    void setDateCol(int colNo, double startTime, double tickInc, bool weekDayOnly) override {
        fillDates(column(colNo), startTime, tickInc, weekDayOnly);
    }

    void setHLOCCols(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                     double upperLimit) override {
        // All four adjacent columns must exist, or none is written. The 64-bit sum cannot overflow
        // for a large colNo.
        if (!hasColumn(colNo) || !hasColumn(colNo + 3LL)) return;
        // Turns the deltas into fractions of the start value, with a divisor of at least 1: a
        // start of 100 with deltas -2 and 3 gives down -0.02 and up 0.03.
        const double up = std::max(minDelta, maxDelta) / std::max(startValue, 1.0);
        double down = std::min(minDelta, maxDelta) / std::max(startValue, 1.0);
        if (down > 0 && down < 1) down = 1 / (down + 1);

        const WalkLimits limits{lowerLimit, upperLimit};
        const auto price = [&](auto fromUnit) {
            return roundPrice(limits.drawWithin([&] { return fromUnit(random_.nextUnit()); }));
        };
        double nextOpen = startValue;
        for (std::size_t row = 0; row < columns_[colNo].size(); ++row) {
            const double open = nextOpen;
            // With those fractions and an open of 100, a draw of 0.5 gives 100 - 2 + 0.5 * 5 =
            // 100.5.
            const double close = price([&](double u) { return open + down * open + u * (up - down) * open; });
            // Drawn before the high and the low, and in the last row too; reordering these calls
            // would change the numbers that a seed gives.
            nextOpen = price([&](double u) { return close + down * open + u * (up - down) * open; });
            columns_[colNo][row] = price([&](double u) { return std::max(open, close) + u * up * open; });
            columns_[colNo + 1][row] = price([&](double u) { return std::min(open, close) + (1 - u) * down * open; });
            columns_[colNo + 2][row] = open;
            columns_[colNo + 3][row] = close;
        }
    }

    DoubleArray getCol(int colNo) const override { return hasColumn(colNo) ? columns_[colNo] : DoubleArray(); }

private:
    bool hasColumn(std::int64_t colNo) const { return colNo >= 0 && colNo < countOf(columns_); }
    std::span<double> column(int colNo) { return hasColumn(colNo) ? columns_[colNo] : std::span<double>(); }

    IsaacRandom random_;
    std::vector<std::vector<double>> columns_;
};

}  // namespace

std::unique_ptr<RanTable> createRanTable(int seed, int noOfCols, int noOfRows) {
    return std::make_unique<RanTableImpl>(seed, noOfCols, noOfRows);
}

}  // namespace qlx

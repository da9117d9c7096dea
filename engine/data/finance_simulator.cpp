/*
 * Builds a simulated price history in two steps: first the times of the bars, then a table of
 * random columns with one row for each time. `tradingTimes` chooses monthly, weekly or daily and
 * shorter steps by the resolution, and passes each series of times through one loop that enforces
 * the bar limit. The resulting object owns both the times and the table, and its getters hand out
 * their columns. A text seed is hashed to a number and then takes the same path.
 */
#include "engine/data/finance_simulator.h"

#include <algorithm>
#include <string_view>

#include "engine/base/calendar.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/data/ran_table.h"
#include "engine/data/random_fill.h"

namespace qlx {
namespace {

using std::int64_t;

constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr int kOpeningTime = 9 * kSecondsPerHour + 30 * kSecondsPerMinute;
constexpr int kClosingTime = 16 * kSecondsPerHour;
constexpr int kMonday = 1;

/// Whole seconds, within the range that the calendar steps through.
int64_t wholeSeconds(double time) {
    // Up to 2^53 a double holds every whole number exactly, so the times survive being stored as
    // doubles.
    constexpr int64_t kFarthest = int64_t{1} << 53;
    return std::clamp(truncToInt64(time), -kFarthest, kFarthest);
}

int64_t startOfDay(int64_t time) {
    // The floored remainder also works before the epoch: -1 gives 86399, and so the day that
    // starts at -86400.
    return time - floorMod(time, kSecondsPerDay);
}

// Returns a time within trading hours unchanged, with 09:30 and 16:00 both included. Friday 15:45
// plus 30 minutes is past closing, so it becomes Saturday 09:30 and then, by whole days, Monday
// 09:30.
int64_t nextTradingTime(int64_t time) {
    const int64_t day = startOfDay(time);
    if (time - day < kOpeningTime) time = day + kOpeningTime;
    if (time - day > kClosingTime) time = day + kSecondsPerDay + kOpeningTime;
    while (isWeekend(time)) time += kSecondsPerDay;
    return time;
}

int64_t firstOfMonthAfter(int64_t time, int months) {
    const CalendarTime date = CalendarTime::fromSeconds(time);
    // The month may run past 12 here, so this relies on `CalendarTime` carrying it into the next
    // year.
    return CalendarTime(date.getYear(), date.getMonth() + months, 1).toSeconds();
}

[[noreturn]] void refuseBars(int64_t atLeast) {
    refuse<RefusedAllocation>({"A price simulation", atLeast, "bars or more", kMaxSimulatedBars});
}

std::vector<double> tradingTimes(int64_t start, int64_t end, int resolution) {
    std::vector<double> times;
    if (resolution < 1 || end < startOfDay(start)) return times;
    // Trading takes more than an eighth of the week, so a span with more bars than the limit fails here, not later.
    const int64_t fewestBars = (end - startOfDay(start)) / resolution / 8;
    if (fewestBars > kMaxSimulatedBars) refuseBars(fewestBars);
    // Only a low estimate: a week of one-minute bars reserves 604800 / 60 / 8 = 1260 places, while
    // five days of 391 bars need 1955. The vector grows for the rest.
    times.reserve(fewestBars);

    // `next` must return a later time, or the loop would not advance. A bar exactly at `end` is
    // included.
    const auto emit = [&](int64_t time, auto next) {
        for (; time <= end; time = next(time)) {
            if (times.size() == kMaxSimulatedBars) refuseBars(int64_t{kMaxSimulatedBars} + 1);
            times.push_back(static_cast<double>(time));
        }
    };
    // Bars of a day or longer stand for whole days, so a start at 17:00 still gets the bar of that
    // day.
    if (resolution >= kSecondsPerDay) start = startOfDay(start);
    if (resolution >= kSecondsPerNominalMonth) {
        // Going back one second keeps a start at midnight on the first of a month, which would
        // otherwise skip to the next month.
        emit(firstOfMonthAfter(start - 1, 1),
             [&](int64_t time) { return firstOfMonthAfter(time, resolution / kSecondsPerNominalMonth); });
    } else if (resolution >= kSecondsPerWeek) {
        while (dayOfWeek(start) != kMonday) start += kSecondsPerDay;
        emit(start, [&](int64_t time) { return time + resolution / kSecondsPerWeek * kSecondsPerWeek; });
    } else {
        // Rounding down to whole days keeps each bar at 09:30: a resolution of 36 hours steps by
        // 24.
        const int step = resolution >= kSecondsPerDay ? resolution / kSecondsPerDay * kSecondsPerDay : resolution;
        emit(nextTradingTime(start), [&](int64_t time) { return nextTradingTime(time + step); });
    }
    return times;
}

int seedOfText(std::string_view text) {
    auto hash = static_cast<int64_t>(text.size());
    // The signed cast makes bytes above 127 count the same whether or not plain `char` is signed.
    // For "A" the hash starts at the length 1 and becomes 0 ^ 32 ^ 65 = 97.
    for (const char byte : text) hash = hash >> 27 ^ hash << 5 ^ static_cast<signed char>(byte);
    return static_cast<int>(hash);
}

class FinanceSimulatorImpl final : public FinanceSimulator {
public:
    FinanceSimulatorImpl(int seed, std::vector<double> timeStamps)
        : timeStamps_(std::move(timeStamps)), table_(createRanTable(seed, kColumnCount, countOf(timeStamps_))) {
        table_->setHLOCCols(kHigh, 1000, -20, 20, 0, 1e308);
        table_->setCol(kVolume, 500'000, 2'500'000);
    }

    DoubleArray getTimeStamps() const override { return timeStamps_; }
    DoubleArray getHighData() const override { return table_->getCol(kHigh); }
    DoubleArray getLowData() const override { return table_->getCol(kLow); }
    DoubleArray getOpenData() const override { return table_->getCol(kOpen); }
    DoubleArray getCloseData() const override { return table_->getCol(kClose); }
    DoubleArray getVolData() const override { return table_->getCol(kVolume); }

private:
    // `setHLOCCols` is given only the first price column, so the four must stay adjacent and in
    // this order. `kColumnCount` must stay last, as it sizes the table.
    enum Column { kHigh, kLow, kOpen, kClose, kVolume, kColumnCount };

    // Declared before the table because members are initialised in this order, and the table takes
    // its row count from the times already moved in here.
    std::vector<double> timeStamps_;
    std::unique_ptr<RanTable> table_;
};

}  // namespace

std::unique_ptr<FinanceSimulator> createFinanceSimulator(int seed, double startTime, double endTime, int resolution) {
    return std::make_unique<FinanceSimulatorImpl>(
        seed, tradingTimes(wholeSeconds(startTime), wholeSeconds(endTime), resolution));
}

std::unique_ptr<FinanceSimulator> createFinanceSimulatorFromText(const char* seed, double startTime, double endTime,
                                                                 int resolution) {
    return createFinanceSimulator(seedOfText(orEmpty(seed)), startTime, endTime, resolution);
}

}  // namespace qlx

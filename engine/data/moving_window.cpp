#include "engine/data/moving_window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <set>
#include <vector>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"
#include "engine/data/statistics.h"

namespace qlx {
namespace {

/// The last values taken from a series.
class Window {
public:
    /// `size` is at most the length of the series, so that the ring is never larger than the series.
    explicit Window(std::int64_t size) : slots_(static_cast<std::size_t>(size)) {}

    void take(double value) {
        slots_[next_] = value;
        if (++next_ == slots_.size()) {
            next_ = 0;
            full_ = true;
        }
    }

    bool isFull() const { return full_; }
    double oldest() const { return slots_[next_]; }
    /// Where the next value goes, and so where the oldest is once the window is full.
    std::size_t nextSlot() const { return next_; }
    /// In the order of their slots.
    std::span<const double> values() const { return slots_; }

private:
    std::vector<double> slots_;
    std::size_t next_ = 0;
    bool full_ = false;
};

/// The largest window whose extremes are found by scanning its ring, which is quicker than keeping it in order while
/// it is this short; the two give the same value to the bit.
constexpr std::int64_t kScannedWindow = 64;

/// A window longer than the series has no value anywhere.
void neverFull(std::span<double> series) {
    std::ranges::replace_if(
        series, [](double element) { return element != NoValue; }, NoValue);
}

/// The size of a window that is kept in order, once it is known to be no larger than `kMaxOrderedWindow`.
std::int64_t checkedSize(std::int64_t size) {
    refuseAbove<RefusedAllocation>({"A moving window kept in order", size, "values", kMaxOrderedWindow});
    return size;
}

/// The values of a window kept in order as it slides, so that each step costs the logarithm of its size.
///
/// The order is that of the percentile rule: by value with NaN last, and values that compare equal (0 and -0, NaNs)
/// by their slot in the ring, as a stable sort of the ring leaves them. So an order statistic is the very value that
/// the ring holds at that place, sign of zero included, and the extremes are the first of equal values in the ring.
class OrderedWindow {
public:
    /// `rank` is the place, counted from 0 in that order, that `atRank` follows.
    OrderedWindow(std::int64_t size, std::int64_t rank) : ring_(checkedSize(size)), rank_(rank) {}
    OrderedWindow(const OrderedWindow&) = delete;  // the place of the rank points into this very set
    OrderedWindow& operator=(const OrderedWindow&) = delete;

    void take(double value) {
        if (!ring_.isFull()) {
            ring_.take(value);
            if (ring_.isFull()) order();
            return;
        }
        const Entry entry{value, ring_.nextSlot()};
        replace(entries_.find({ring_.oldest(), entry.slot}), entry);
        ring_.take(value);
    }

    bool isFull() const { return ring_.isFull(); }
    /// The value at the rank, and the next; both exist once the window is full and the rank is below its size.
    double atRank() const { return at_->value; }
    double afterRank() const { return std::next(at_)->value; }

    /// The largest value that is neither NaN nor below -`NoValue`, else -`NoValue`, as `arrayMax` of the ring gives.
    double largest() const {
        const auto numbers = entries_.lower_bound({std::numeric_limits<double>::quiet_NaN(), 0});
        if (numbers == entries_.begin()) return -NoValue;
        const double value = std::prev(numbers)->value;
        return value > -NoValue ? entries_.lower_bound({value, 0})->value : -NoValue;
    }

    /// The smallest value that is below `NoValue`, else `NoValue`, as `arrayMin` of the ring gives.
    double smallest() const {
        if (entries_.empty()) return NoValue;
        const double value = entries_.begin()->value;
        return value < NoValue ? value : NoValue;
    }

private:
    struct Entry {
        double value;
        std::size_t slot;
    };

    struct InOrder {
        bool operator()(const Entry& a, const Entry& b) const {
            if (sortsBefore(a.value, b.value)) return true;
            return !sortsBefore(b.value, a.value) && a.slot < b.slot;
        }
    };

    using Entries = std::set<Entry, InOrder>;

    /// Puts the values of the ring, which has just filled, in order at once: a sort and a set built from its end are
    /// far quicker than as many inserts in their own order, which lose their way in the memory of a large window.
    void order() {
        const std::span<const double> values = ring_.values();
        std::vector<Entry> sorted;
        sorted.reserve(values.size());
        for (std::size_t slot = 0; slot < values.size(); ++slot) sorted.push_back({values[slot], slot});
        std::ranges::sort(sorted, InOrder());
        for (const Entry& entry : sorted) entries_.emplace_hint(entries_.end(), entry);
        at_ = std::next(entries_.begin(), static_cast<std::ptrdiff_t>(rank_));
    }

    /// Moves the rank's place after `added` went in.
    void place(Entries::iterator added) {
        if (at_ == entries_.end()) {
            at_ = std::prev(entries_.end());
        } else if (InOrder()(*added, *at_)) {
            --at_;
        }
    }

    /// Puts `entry` in the place of `oldest`, reusing its node.
    void replace(Entries::iterator oldest, const Entry& entry) {
        if (at_ != entries_.end() && !InOrder()(*at_, *oldest)) ++at_;
        auto node = entries_.extract(oldest);
        node.value() = entry;
        place(entries_.insert(std::move(node)).position);
    }

    Window ring_;
    Entries entries_;
    std::int64_t rank_;
    /// The entry at the rank once the window is full.
    Entries::iterator at_ = entries_.end();
};

/// Whether a window of `size` fills at all; if not, the series is left as the window rules say.
bool fills(std::span<double> series, std::int64_t size) {
    if (size < 2) return false;
    if (size > std::ssize(series)) {
        neverFull(series);
        return false;
    }
    return true;
}

/// Sets each element to `valueOf(window)` once the ordered window that ends at it is full.
template <class ValueOf>
void slideOrdered(std::span<double> series, OrderedWindow&& window, ValueOf valueOf) {
    for (double& element : series) {
        if (element == NoValue) continue;
        window.take(element);
        element = window.isFull() ? valueOf(window) : NoValue;
    }
}

/// Values no larger than this leave the plain sums of any window finite: the count times the sum of the squares of
/// up to 2^31 of them stays below the largest double.
constexpr double kPlainSumsHold = 0x1p480;

/// The moments of the values in a full window, taken afresh from its ring, oldest first.
Moments momentsOf(const Window& window) {
    const std::span<const double> values = window.values();
    const auto oldest = values.begin() + static_cast<std::ptrdiff_t>(window.nextSlot());
    Moments moments;
    for (auto value = oldest; value != values.end(); ++value) moments.add(*value);
    for (auto value = values.begin(); value != oldest; ++value) moments.add(*value);
    return moments;
}

/// Sets each element to `valueOf(element, window, moments of the window)`.
///
/// The moments run as the window slides. A running sum that passed the largest double keeps no meaning once the
/// values that carried it there have left (it stays infinite, or becomes NaN, and its scaled twin lost the small
/// values beside them), so where `holds(moments)` fails with no value above `kPlainSumsHold` left in the window, the
/// moments are taken afresh from the ring. That happens at most once each time such a value leaves, so the pass stays
/// linear; values that are not finite keep the running sums as they are.
template <class ValueOf, class Holds>
void slide(std::span<double> series, std::int64_t size, ValueOf valueOf, Holds holds) {
    if (!fills(series, size)) return;
    Window window(size);
    Moments moments;
    std::int64_t taken = 0;
    std::int64_t lastLarge = 0;  // the count of values taken when the last one above the bound came, or 0
    for (double& element : series) {
        if (element == NoValue) continue;
        window.take(element);
        moments.add(element);
        if (std::abs(element) > kPlainSumsHold) lastLarge = taken + 1;
        ++taken;
        if (window.isFull()) {
            if (lastLarge <= taken - size && !holds(moments)) moments = momentsOf(window);
            element = valueOf(element, window, moments);
            moments.remove(window.oldest());
        } else {
            element = NoValue;
        }
    }
}

template <class ValueOf>
void slide(std::span<double> series, std::int64_t size, ValueOf valueOf) {
    slide(series, size, valueOf, [](const Moments&) { return true; });
}

}  // namespace

void movingOldest(std::span<double> series, std::int64_t size) {
    slide(series, size, [](double, const Window& window, const Moments&) { return window.oldest(); });
}

void movingDifference(std::span<double> series, std::int64_t size) {
    slide(series, size, [](double newest, const Window& window, const Moments&) { return newest - window.oldest(); });
}

void movingRatio(std::span<double> series, std::int64_t size) {
    slide(series, size, [](double newest, const Window& window, const Moments&) {
        if (window.oldest() != 0) return newest / window.oldest();
        return newest == 0 ? 1.0 : NoValue;
    });
}

void movingMean(std::span<double> series, std::int64_t size) {
    slide(
        series, size, [](double, const Window&, const Moments& moments) { return moments.mean(); },
        [](const Moments& moments) { return moments.plainMeanHolds(); });
}

void movingStandardDeviation(std::span<double> series, std::int64_t size) {
    slide(
        series, size, [](double, const Window&, const Moments& moments) { return moments.standardDeviation(); },
        [](const Moments& moments) { return moments.plainDeviationHolds(); });
}

void movingMaximum(std::span<double> series, std::int64_t size) {
    if (size <= kScannedWindow) {
        return slide(series, size,
                     [](double, const Window& window, const Moments&) { return arrayMax(window.values()); });
    }
    if (!fills(series, size)) return;
    slideOrdered(series, OrderedWindow(size, 0), [](const OrderedWindow& window) { return window.largest(); });
}

void movingMinimum(std::span<double> series, std::int64_t size) {
    if (size <= kScannedWindow) {
        return slide(series, size,
                     [](double, const Window& window, const Moments&) { return arrayMin(window.values()); });
    }
    if (!fills(series, size)) return;
    slideOrdered(series, OrderedWindow(size, 0), [](const OrderedWindow& window) { return window.smallest(); });
}

void movingPercentile(std::span<double> series, std::int64_t size, double p) {
    if (!fills(series, size)) return;
    const PercentileRank at(size, p);
    slideOrdered(series, OrderedWindow(size, at.below), [at](const OrderedWindow& window) {
        return at.isExact() ? window.atRank() : at.between(window.atRank(), window.afterRank());
    });
}

void movingCorrelation(std::span<double> series, DoubleArray other, std::int64_t size) {
    if (size < 2) return std::fill(series.begin(), series.end(), 1.0);

    if (size > std::ssize(series)) {
        std::ranges::fill(series, NoValue);  // no window fills
        return;
    }
    Window windowA(size);
    Window windowB(size);
    Moments a;
    Moments b;
    double products = 0;
    for (int i = 0; i < countOf(series); ++i) {
        const double valueA = series[i];
        const double valueB = other[i];
        series[i] = NoValue;
        if (!isValidValue(valueA) || !isValidValue(valueB)) continue;
        windowA.take(valueA);
        windowB.take(valueB);
        a.add(valueA);
        b.add(valueB);
        products += valueA * valueB;
        if (!windowA.isFull()) continue;

        const double spreads = b.spread() * a.spread();
        series[i] = (a.count * products - a.sum * b.sum) / (spreads <= 0 ? 0 : std::sqrt(spreads));
        a.remove(windowA.oldest());
        b.remove(windowB.oldest());
        products -= windowA.oldest() * windowB.oldest();
    }
}

}  // namespace qlx

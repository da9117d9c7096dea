#include "engine/data/moving_window.h"

#include <algorithm>
#include <vector>

#include "engine/base/numeric.h"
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
    /// In no particular order.
    const std::vector<double>& values() const { return slots_; }

private:
    std::vector<double> slots_;
    std::size_t next_ = 0;
    bool full_ = false;
};

/// A window longer than the series has no value anywhere.
void neverFull(std::span<double> series) {
    std::ranges::replace_if(
        series, [](double element) { return element != NoValue; }, NoValue);
}

/// Sets each element to `valueOf(element, window, moments of the window)`.
template <class ValueOf>
void slide(std::span<double> series, std::int64_t size, ValueOf valueOf) {
    if (size < 2) return;
    if (size > std::ssize(series)) return neverFull(series);
    Window window(size);
    Moments moments;
    for (double& element : series) {
        if (element == NoValue) continue;
        window.take(element);
        moments.add(element);
        if (window.isFull()) {
            element = valueOf(element, window, moments);
            moments.remove(window.oldest());
        } else {
            element = NoValue;
        }
    }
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
    slide(series, size, [](double, const Window&, const Moments& moments) { return moments.mean(); });
}

void movingStandardDeviation(std::span<double> series, std::int64_t size) {
    slide(series, size, [](double, const Window&, const Moments& moments) { return moments.standardDeviation(); });
}

void movingMaximum(std::span<double> series, std::int64_t size) {
    slide(series, size, [](double, const Window& window, const Moments&) { return arrayMax(window.values()); });
}

void movingMinimum(std::span<double> series, std::int64_t size) {
    slide(series, size, [](double, const Window& window, const Moments&) { return arrayMin(window.values()); });
}

void movingPercentile(std::span<double> series, std::int64_t size, double p) {
    std::vector<double> copy;
    slide(series, size, [&](double, const Window& window, const Moments&) {
        copy = window.values();
        return selectPercentile(copy, p);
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

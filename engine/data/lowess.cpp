#include "engine/data/lowess.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/data/statistics.h"

namespace qlx {
namespace {

constexpr int kMaxIterations = 50;

/// Below this share of its reach a distance counts as 0, and above the second as the whole reach.
constexpr double kNegligible = 0.001;
constexpr double kNearlyAll = 0.999;

double square(double value) {
    return value * value;
}

double cube(double value) {
    return value * value * value;
}

/// Whether the weighing of the neighbours of `at` stops at a point at `x`: the first point to the right of `at` beyond
/// the reach stops it. It holds for every x above one that it holds for, so the first such point can be searched.
bool endsWeighing(double x, double at, double far) {
    return !(std::abs(x - at) <= far) && x > at;
}

/// The first point from a given one on whose x passes a bound, in x values of any order: a tree of the largest x of
/// each run of points, halved at each level.
class FirstPast {
public:
    explicit FirstPast(std::span<const double> x) : leaves_(std::bit_ceil(x.size())), largest_(2 * leaves_, -HUGE_VAL) {
        std::copy(x.begin(), x.end(), largest_.begin() + static_cast<std::ptrdiff_t>(leaves_));
        for (std::size_t node = leaves_; node-- > 1;)
            largest_[node] = std::max(largest_[2 * node], largest_[2 * node + 1]);
    }

    /// The first index from `from` on whose x `passes` (a test that holds for every x above one that it holds for), or
    /// `end` if there is none.
    template <class Passes>
    int find(int from, int end, Passes passes) const {
        std::size_t node = leaves_ + static_cast<std::size_t>(from);
        while (!passes(largest_[node])) {
            while (node & 1) node >>= 1;  // up past the runs that end where this one does
            if (node == 0) return end;
            ++node;
        }
        while (node < leaves_) node = passes(largest_[2 * node]) ? 2 * node : 2 * node + 1;
        return std::min(static_cast<int>(node - leaves_), end);
    }

private:
    std::size_t leaves_;
    std::vector<double> largest_;
};

class Smoother {
public:
    Smoother(std::span<const double> x, std::span<const double> y, double smoothness)
        : x_(x),
          y_(y),
          count_(countOf(x)),
          windowSize_(std::clamp(truncToInt(smoothness * count_ + 1e-7), 2, count_)),
          fitted_(x.size()),
          weights_(x.size()),
          robustness_(x.size(), 1.0) {}

    /// Finds where each fit of a pass stops weighing: that depends on the x values alone, so it is the same in every
    /// pass. Returns the points that one pass weighs.
    std::int64_t plan() {
        std::int64_t weighed = 0;
        const bool ascending = std::is_sorted(x_.begin(), x_.end());
        std::optional<FirstPast> firstPast;
        if (!ascending) firstPast.emplace(x_);
        walk([&](int index, int left) {
            const double at = x_[index];
            const double far = kNearlyAll * reachOf(index, left);
            const auto ends = [&](double x) { return endsWeighing(x, at, far); };
            const int end = ascending ? static_cast<int>(std::partition_point(x_.begin() + left, x_.end(),
                                                                              [&](double x) { return !ends(x); }) -
                                                         x_.begin())
                                      : firstPast->find(left, count_, ends);
            ends_.push_back(end);
            weighed += end - left;
            return 0.0;
        });
        return weighed;
    }

    /// One pass, in the order of the points, after `plan`.
    void fitAll() {
        auto end = ends_.begin();
        walk([&](int index, int left) { return fitAt(index, left, *end++); });
    }

    /// Gives each point the bisquare weight of its residual, against six times the median residual.
    void weighResiduals() {
        for (int i = 0; i < count_; ++i) robustness_[i] = weights_[i] = std::abs(y_[i] - fitted_[i]);
        // The two middle residuals, as they would stand in the residuals sorted.
        const int half = count_ / 2;
        const auto middle = weights_.begin() + half;
        std::nth_element(weights_.begin(), middle, weights_.end(), sortsBefore);
        const double upper = *middle;
        const double lower =
            count_ - half - 1 == half ? upper : *std::max_element(weights_.begin(), middle, sortsBefore);
        const double reach = 3 * (lower + upper);
        for (double& value : robustness_) {
            value = value <= kNegligible * reach  ? 1
                    : value <= kNearlyAll * reach ? square(1 - square(value / reach))
                                                  : 0;
        }
    }

    std::vector<double> takeFitted() { return std::move(fitted_); }

    int count() const { return count_; }

private:
    /// One pass of fits: `fit(index, left)` gives the fitted value at the point `index`, whose window starts at the
    /// point `left`. A point whose x equals that of the point fitted last takes its value; points that the scan for the
    /// next larger x passes over are interpolated (only unsorted x have such points).
    template <class Fit>
    void walk(Fit fit) {
        int left = 0;
        int last = -1;
        for (int i = 0;;) {
            while (left + windowSize_ < count_ && x_[i] - x_[left] > x_[left + windowSize_] - x_[i]) ++left;
            fitted_[i] = fit(i, left);
            if (last < i - 1) interpolate(last, i);
            last = i;
            int next = last + 1;
            for (; next < count_ && !(x_[next] > x_[last]); ++next) {
                if (x_[next] == x_[last]) fitted_[last = next] = fitted_[i];
            }
            if (last >= count_ - 1) return;
            i = std::max(last + 1, next - 1);
        }
    }

    double reachOf(int index, int left) const {
        const double at = x_[index];
        return std::max(at - x_[left], x_[left + windowSize_ - 1] - at);
    }

    /// The weighted straight line through the points `left` to `end` at the point `index`, or its value where none of
    /// them has weight. The sums are taken about the point's x and the weights are not shared out, which gives the
    /// weighted sum of the y values that the method gives, up to rounding, in two runs over the points.
    double fitAt(int index, int left, int end) {
        const double at = x_[index];
        const double reach = reachOf(index, left);
        const double near = kNegligible * reach;
        const double far = kNearlyAll * reach;
        const double inverse = 1 / reach;
        const double* x = x_.data();
        const double* robustness = robustness_.data();
        double* weights = weights_.data();

        // Each sum in two halves, of the even and of the odd points, so that the additions of neighbours overlap.
        const auto weigh = [&](int j, double& total, double& offset) {
            const double distance = x[j] - at;
            const double r = std::abs(distance);
            const double tricube = r <= near ? 1 : cube(1 - cube(r * inverse));
            const double weight = (r <= far ? tricube : 0) * robustness[j];
            weights[j] = weight;
            total += weight;
            offset += weight * distance;
        };
        double total0 = 0, total1 = 0, offset0 = 0, offset1 = 0;
        int j = left;
        for (; j + 1 < end; j += 2) {
            weigh(j, total0, offset0);
            weigh(j + 1, total1, offset1);
        }
        if (j < end) weigh(j, total0, offset0);
        const double sum = total0 + total1;
        if (!(sum > 0)) return y_[index];

        const double* y = y_.data();
        const double shift = (offset0 + offset1) / sum;  // from the point to the weighted centre
        const auto add = [&](int j, double& spread, double& level, double& tilt) {
            const double fromCentre = (x[j] - at) - shift;
            const double weighted = weights[j] * fromCentre;
            spread += weighted * fromCentre;
            level += weights[j] * y[j];
            tilt += weighted * y[j];
        };
        double spread0 = 0, spread1 = 0, level0 = 0, level1 = 0, tilt0 = 0, tilt1 = 0;
        for (j = left; j + 1 < end; j += 2) {
            add(j, spread0, level0, tilt0);
            add(j + 1, spread1, level1, tilt1);
        }
        if (j < end) add(j, spread0, level0, tilt0);
        const double mean = (level0 + level1) / sum;
        const double spreadSum = spread0 + spread1;
        const bool sloped = reach > 0 && std::sqrt(spreadSum / sum) > kNegligible * (x[end - 1] - x[left]);
        return sloped ? mean - shift * ((tilt0 + tilt1) / spreadSum) : mean;
    }

    /// The points between two fitted ones lie on the straight line through them.
    void interpolate(int from, int to) {
        for (int j = from + 1; j < to; ++j) {
            const double share = (x_[j] - x_[from]) / (x_[to] - x_[from]);
            fitted_[j] = share * fitted_[to] + (1 - share) * fitted_[from];
        }
    }

    std::span<const double> x_;
    std::span<const double> y_;
    int count_;
    int windowSize_;
    std::vector<double> fitted_;
    std::vector<double> weights_;
    std::vector<double> robustness_;
    /// Where each fit of a pass stops weighing.
    std::vector<int> ends_;
};

}  // namespace

std::vector<double> fitLowess(std::span<const double> x, std::span<const double> y, double smoothness, int iterations) {
    if (y.size() < 2) return {y.begin(), y.end()};
    const int passes = std::clamp(iterations, 0, kMaxIterations) + 1;
    // Each pass weighs every point at least once, so that this bound is met before the working arrays are taken.
    const std::int64_t least = static_cast<std::int64_t>(y.size()) * passes;
    if (least > kMaxLowessSteps) refuse<std::length_error>({"A LOWESS fit", least, "weighed points", kMaxLowessSteps});
    Smoother smoother(x, y, smoothness);
    refuseAbove<std::length_error>({"A LOWESS fit", smoother.plan() * passes, "weighed points", kMaxLowessSteps});
    smoother.fitAll();
    for (int pass = 1; pass < passes; ++pass) {
        smoother.weighResiduals();
        smoother.fitAll();
    }
    return smoother.takeFitted();
}

}  // namespace qlx

#include "engine/data/lowess.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/data/statistics.h"

namespace qlx {
namespace {

constexpr int kMaxIterations = 50;

/// What a fit costs beyond the points that it weighs, as steps of weighing one point: its divisions and square root.
constexpr int kStepsOfAFit = 16;

/// Below this share of its reach a distance counts as 0, and above the second as the whole reach.
constexpr double kNegligible = 0.001;
constexpr double kNearlyAll = 0.999;

double square(double value) {
    return value * value;
}

/// Two doubles that add, multiply and compare lane by lane, each as a double alone would: so the even and the odd
/// points of a run are weighed side by side, with the same sums as one at a time in two halves.
using Pair = double __attribute__((vector_size(16)));

Pair load(const double* values) {
    Pair pair;
    std::memcpy(&pair, values, sizeof pair);
    return pair;
}

void store(double* values, Pair pair) {
    std::memcpy(values, &pair, sizeof pair);
}

/// `whenTrue` in the lanes where `mask`, the result of a comparison, holds, else `whenFalse`.
template <class Mask>
Pair select(Mask mask, Pair whenTrue, Pair whenFalse) {
    return std::bit_cast<Pair>((std::bit_cast<Mask>(whenTrue) & mask) | (std::bit_cast<Mask>(whenFalse) & ~mask));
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
          windowSize_(std::clamp(truncToInt(smoothness * count_ + 1e-7), 2, count_)) {}

    /// Finds where each fit of a pass stops weighing: that depends on the x values alone, so it is the same in every
    /// pass. Returns the steps of one pass: the points that it weighs and `kStepsOfAFit` for each fit. It takes an int
    /// a point, and the working arrays of the passes are taken after it, by `prepare`.
    std::int64_t plan() {
        std::int64_t steps = 0;
        ends_.reserve(x_.size());
        const bool ascending = std::is_sorted(x_.begin(), x_.end());
        std::optional<FirstPast> firstPast;
        if (!ascending) firstPast.emplace(x_);
        walk<false>([&](int index, int left) {
            const double at = x_[index];
            const double far = kNearlyAll * reachOf(index, left);
            const auto ends = [&](double x) { return endsWeighing(x, at, far); };
            const int end = ascending ? static_cast<int>(std::partition_point(x_.begin() + left, x_.end(),
                                                                              [&](double x) { return !ends(x); }) -
                                                         x_.begin())
                                      : firstPast->find(left, count_, ends);
            ends_.push_back(end);
            steps += end - left + kStepsOfAFit;
            return 0.0;
        });
        return steps;
    }

    /// Takes the working arrays of the passes, once `plan` has counted their steps.
    void prepare() {
        fitted_.resize(x_.size());
        weights_.resize(x_.size());
        robustness_.assign(x_.size(), 1.0);
    }

    /// One pass, in the order of the points, after `prepare`.
    void fitAll() {
        auto end = ends_.begin();
        walk<true>([&](int index, int left) { return fitAt(index, left, *end++); });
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
    /// next larger x passes over are interpolated (only unsorted x have such points). Only where `kFitting` are the
    /// values kept.
    template <bool kFitting, class Fit>
    void walk(Fit fit) {
        int left = 0;
        int last = -1;
        for (int i = 0;;) {
            while (left + windowSize_ < count_ && x_[i] - x_[left] > x_[left + windowSize_] - x_[i]) ++left;
            const double value = fit(i, left);
            if constexpr (kFitting) {
                fitted_[i] = value;
                if (last < i - 1) interpolate(last, i);
            }
            last = i;
            int next = last + 1;
            for (; next < count_ && !(x_[next] > x_[last]); ++next) {
                if (x_[next] != x_[last]) continue;
                last = next;
                if constexpr (kFitting) fitted_[last] = value;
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
    /// weighted sum of the y values that the method gives, up to rounding, in two runs over the points. Each sum is
    /// taken in two halves, of the even and of the odd points, side by side.
    double fitAt(int index, int left, int end) {
        const double at = x_[index];
        const double reach = reachOf(index, left);
        const Weighing weighing{at, kNegligible * reach, kNearlyAll * reach, reach, 1 / reach};
        const auto [total, offset] =
            std::isfinite(weighing.inverse) ? weigh<true>(weighing, left, end) : weigh<false>(weighing, left, end);
        const double sum = total[0] + total[1];
        if (sum <= 0) return y_[index];

        const double shift = (offset[0] + offset[1]) / sum;  // from the point to the weighted centre
        const Pair atPair = {at, at};
        const Pair shiftPair = {shift, shift};
        Pair spread = {0, 0};
        Pair level = {0, 0};
        Pair tilt = {0, 0};
        const auto add = [&](Pair x, Pair weights, Pair y) {
            const Pair fromCentre = (x - atPair) - shiftPair;
            const Pair weighted = weights * fromCentre;
            spread += weighted * fromCentre;
            level += weights * y;
            tilt += weighted * y;
        };
        int j = left;
        for (; j + 1 < end; j += 2) add(load(&x_[j]), load(&weights_[j]), load(&y_[j]));
        if (j < end) add(Pair{x_[j], at}, Pair{weights_[j], 0}, Pair{y_[j], 0});  // the second half gains 0
        const double mean = (level[0] + level[1]) / sum;
        const double spreadSum = spread[0] + spread[1];
        const bool sloped = reach > 0 && std::sqrt(spreadSum / sum) > kNegligible * (x_[end - 1] - x_[left]);
        return sloped ? mean - shift * ((tilt[0] + tilt[1]) / spreadSum) : mean;
    }

    struct Weighing {
        double at;
        double near;
        double far;
        double reach;
        double inverse;  // of the reach, unless it overflows
    };

    /// Gives the points `left` to `end` their tricube weights about `at`, times their robustness weights, and returns
    /// the halves of the sums of the weights and of the weights times the distances.
    template <bool kByInverse>
    std::pair<Pair, Pair> weigh(const Weighing& weighing, int left, int end) {
        const Pair at = {weighing.at, weighing.at};
        const Pair near = {weighing.near, weighing.near};
        const Pair far = {weighing.far, weighing.far};
        const Pair reach = {weighing.reach, weighing.reach};
        const Pair inverse = {weighing.inverse, weighing.inverse};
        const Pair one = {1, 1};
        const Pair zero = {0, 0};
        Pair total = zero;
        Pair offset = zero;
        const auto add = [&](Pair x, Pair robustness) {
            const Pair distance = x - at;
            const Pair r = select(distance < zero, -distance, distance);
            const Pair share = kByInverse ? r * inverse : r / reach;
            const Pair remainder = one - share * share * share;
            const Pair tricube = select(r <= near, one, remainder * remainder * remainder);
            const Pair weight = select(r <= far, tricube, zero) * robustness;
            total += weight;
            offset += weight * distance;
            return weight;
        };
        int j = left;
        for (; j + 1 < end; j += 2) store(&weights_[j], add(load(&x_[j]), load(&robustness_[j])));
        if (j < end) weights_[j] = add(Pair{x_[j], weighing.at}, Pair{robustness_[j], 0})[0];  // the second gains 0
        return {total, offset};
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
    // Each pass weighs every point at least once, so that this bound is met before anything is taken for the fit.
    const std::int64_t least = static_cast<std::int64_t>(y.size()) * passes;
    if (least > kMaxLowessSteps) refuse<std::length_error>({"A LOWESS fit", least, "steps or more", kMaxLowessSteps});
    Smoother smoother(x, y, smoothness);
    refuseAbove<std::length_error>({"A LOWESS fit", smoother.plan() * passes, "steps", kMaxLowessSteps});
    smoother.prepare();
    smoother.fitAll();
    for (int pass = 1; pass < passes; ++pass) {
        smoother.weighResiduals();
        smoother.fitAll();
    }
    return smoother.takeFitted();
}

}  // namespace qlx

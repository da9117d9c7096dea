#include "engine/data/lowess.h"

#include <algorithm>
#include <stdexcept>
#include <string>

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

    /// One pass, in the order of the points. A point whose x equals that of the point fitted last takes its value;
    /// points that the scan for the next larger x passes over are interpolated (only unsorted x have such points).
    void fitAll() {
        int left = 0;
        int last = -1;
        for (int i = 0;;) {
            while (left + windowSize_ < count_ && x_[i] - x_[left] > x_[left + windowSize_] - x_[i]) ++left;
            fitted_[i] = fitAt(i, left);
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

    /// Gives each point the bisquare weight of its residual, against six times the median residual.
    void weighResiduals() {
        for (int i = 0; i < count_; ++i) robustness_[i] = weights_[i] = std::abs(y_[i] - fitted_[i]);
        const int half = count_ / 2;
        std::partial_sort(weights_.begin(), weights_.begin() + half + 1, weights_.end(), sortsBefore);
        const double reach = 3 * (weights_[count_ - half - 1] + weights_[half]);
        for (double& value : robustness_) {
            value = value <= kNegligible * reach  ? 1
                    : value <= kNearlyAll * reach ? square(1 - square(value / reach))
                                                  : 0;
        }
    }

    std::vector<double> takeFitted() { return std::move(fitted_); }

    int count() const { return count_; }
    int windowSize() const { return windowSize_; }

private:
    /// The weighted straight line through the window at the point `index`, or its value where no neighbour has weight.
    /// The weights are shared out first; where the points are spread enough to give a slope they are then turned into
    /// those of a line, so the fit stays a weighted sum of the y values.
    double fitAt(int index, int left) {
        const double at = x_[index];
        const double reach = std::max(at - x_[left], x_[left + windowSize_ - 1] - at);
        const auto [end, total] = weighNeighbours(at, left, reach);
        if (total <= 0) return y_[index];

        double centre = 0;
        for (int j = left; j < end; ++j) {
            weights_[j] /= total;
            centre += weights_[j] * x_[j];
        }
        double spread = 0;
        for (int j = left; j < end; ++j) spread += weights_[j] * square(x_[j] - centre);
        const bool sloped = reach > 0 && std::sqrt(spread) > kNegligible * (x_[end - 1] - x_[left]);
        const double tilt = sloped ? (at - centre) / spread : 0;

        double value = 0;
        for (int j = left; j < end; ++j) {
            if (sloped) weights_[j] *= tilt * (x_[j] - centre) + 1;
            value += weights_[j] * y_[j];
        }
        return value;
    }

    /// The points between two fitted ones lie on the straight line through them.
    void interpolate(int from, int to) {
        for (int j = from + 1; j < to; ++j) {
            const double share = (x_[j] - x_[from]) / (x_[to] - x_[from]);
            fitted_[j] = share * fitted_[to] + (1 - share) * fitted_[from];
        }
    }

    /// Where the weighted points end, and the sum of their weights.
    struct Neighbours {
        int end;
        double total;
    };

    /// Gives tricube weights to the points from `left` on, up to the first beyond the reach to the right. Ties may pass
    /// the window's end.
    Neighbours weighNeighbours(double at, int left, double reach) {
        const double near = kNegligible * reach;
        const double far = kNearlyAll * reach;
        double total = 0;
        for (int j = left; j < count_; ++j) {
            const double distance = std::abs(x_[j] - at);
            weights_[j] = 0;
            if (distance <= far) {
                weights_[j] = (distance <= near ? 1 : cube(1 - cube(distance / reach))) * robustness_[j];
                total += weights_[j];
            } else if (x_[j] > at) {
                return {j, total};
            }
        }
        return {count_, total};
    }

    std::span<const double> x_;
    std::span<const double> y_;
    int count_;
    int windowSize_;
    std::vector<double> fitted_;
    std::vector<double> weights_;
    std::vector<double> robustness_;
};

/// Each pass weighs the window of every point. Work beyond `kMaxLowessSteps` is refused before it starts.
void refuseHostileWork(int count, int windowSize, int passes) {
    const long long stepsOfPass = static_cast<long long>(count) * windowSize;
    if (stepsOfPass <= kMaxLowessSteps / passes) return;
    // The product may pass 64 bits only where a pass alone is beyond the bound.
    const std::int64_t steps = stepsOfPass > kMaxLowessSteps ? stepsOfPass : stepsOfPass * passes;
    refuse<std::length_error>({"A LOWESS fit", steps, "weighed points", kMaxLowessSteps});
}

}  // namespace

std::vector<double> fitLowess(std::span<const double> x, std::span<const double> y, double smoothness, int iterations) {
    if (y.size() < 2) return {y.begin(), y.end()};
    Smoother smoother(x, y, smoothness);
    const int passes = std::clamp(iterations, 0, kMaxIterations);
    refuseHostileWork(smoother.count(), smoother.windowSize(), passes + 1);
    smoother.fitAll();
    for (int pass = 0; pass < passes; ++pass) {
        smoother.weighResiduals();
        smoother.fitAll();
    }
    return smoother.takeFitted();
}

}  // namespace qlx

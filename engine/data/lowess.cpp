#include "engine/data/lowess.h"

#include <algorithm>
#include <new>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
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

    /// The points that one pass weighs, each point's window in turn.
    long long stepsOfPass() const { return static_cast<long long>(count_) * windowSize_; }

private:
    double fitAt(int index, int left) {
        const double at = x_[index];
        const double reach = std::max(at - x_[left], x_[left + windowSize_ - 1] - at);
        const int end = weighNeighbours(at, left, reach);

        double total = 0;
        for (int j = left; j < end; ++j) total += weights_[j];
        if (total <= 0) return y_[index];
        for (int j = left; j < end; ++j) weights_[j] /= total;
        if (reach > 0) tiltWeights(at, left, end);

        double value = 0;
        for (int j = left; j < end; ++j) value += weights_[j] * y_[j];
        return value;
    }

    /// The points between two fitted ones lie on the straight line through them.
    void interpolate(int from, int to) {
        for (int j = from + 1; j < to; ++j) {
            const double share = (x_[j] - x_[from]) / (x_[to] - x_[from]);
            fitted_[j] = share * fitted_[to] + (1 - share) * fitted_[from];
        }
    }

    /// Gives tricube weights to the points from `left` on, and returns where they end. Ties may pass the window's end.
    int weighNeighbours(double at, int left, double reach) {
        for (int j = left; j < count_; ++j) {
            const double distance = std::abs(x_[j] - at);
            weights_[j] = 0;
            if (distance <= kNearlyAll * reach) {
                weights_[j] = (distance <= kNegligible * reach ? 1 : cube(1 - cube(distance / reach))) * robustness_[j];
            } else if (x_[j] > at) {
                return j;
            }
        }
        return count_;
    }

    /// Turns the weights of a mean into those of a straight line, where the points are spread enough to give a slope.
    void tiltWeights(double at, int left, int end) {
        double centre = 0;
        for (int j = left; j < end; ++j) centre += weights_[j] * x_[j];
        double spread = 0;
        for (int j = left; j < end; ++j) spread += weights_[j] * square(x_[j] - centre);
        if (!(std::sqrt(spread) > kNegligible * (x_[end - 1] - x_[left]))) return;
        const double slope = (at - centre) / spread;
        for (int j = left; j < end; ++j) weights_[j] *= slope * (x_[j] - centre) + 1;
    }

    std::span<const double> x_;
    std::span<const double> y_;
    int count_;
    int windowSize_;
    std::vector<double> fitted_;
    std::vector<double> weights_;
    std::vector<double> robustness_;
};

}  // namespace

std::vector<double> fitLowess(std::span<const double> x, std::span<const double> y, double smoothness, int iterations) {
    if (y.size() < 2) return {y.begin(), y.end()};
    Smoother smoother(x, y, smoothness);
    const int passes = std::clamp(iterations, 0, kMaxIterations);
    if (smoother.stepsOfPass() * (passes + 1) > kMaxLowessSteps) throw std::bad_alloc();
    smoother.fitAll();
    for (int pass = 0; pass < passes; ++pass) {
        smoother.weighResiduals();
        smoother.fitAll();
    }
    return smoother.takeFitted();
}

}  // namespace qlx

// The regression types, and the quantiles of the normal and Student-t distributions: both found by inverting
// their distribution functions, the normal one through erfc and the t one through the incomplete beta function.

#include <cmath>
#include <numbers>

#include "engine/layers/trend/linear_regression.h"
#include "engine/layers/trend/polynomial_regression.h"
#include "engine/layers/trend/regression.h"

namespace qlx {
namespace {

// A cap on the halvings. A root above 0 normally ends the search sooner, at neighbouring doubles,
// but the root 0 of tQuantile(0.5, 3) would go on halving towards the smallest double.
constexpr int kBisectionSteps = 200;

/// The continued fraction of the incomplete beta function, by the modified Lentz method.
double betaFraction(double a, double b, double x) {
    constexpr int kMaxTerms = 1000;
    constexpr double kTiny = 1e-300;
    constexpr double kEpsilon = 1e-16;
    double c = 1;
    double d = 1 - (a + b) * x / (a + 1);
    if (std::abs(d) < kTiny) d = kTiny;
    d = 1 / d;
    double result = d;
    for (int m = 1; m <= kMaxTerms; ++m) {
        const double even = m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m));
        d = 1 + even * d;
        d = std::abs(d) < kTiny ? 1 / kTiny : 1 / d;
        c = 1 + even / c;
        if (std::abs(c) < kTiny) c = kTiny;
        result *= d * c;
        const double odd = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1));
        d = 1 + odd * d;
        d = std::abs(d) < kTiny ? 1 / kTiny : 1 / d;
        c = 1 + odd / c;
        if (std::abs(c) < kTiny) c = kTiny;
        const double step = d * c;
        result *= step;
        // The doubles next to 1 lie more than 1e-16 from it, so the loop ends when a factor is
        // exactly 1 or the terms run out.
        if (std::abs(step - 1) < kEpsilon) break;
    }
    return result;
}

/// I_x(a, b).
double incompleteBeta(double a, double b, double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    // Summed as logarithms because the gamma function overflows for large arguments. The two
    // returns above keep both logarithms finite.
    const double logFront = std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x);
    const double front = std::exp(logFront);
    // The fraction converges fast below this point. Above it the symmetry I_x(a, b) = 1 -
    // I_(1-x)(b, a) swaps the arguments, and `front` serves both sides.
    if (x < (a + 1) / (a + b + 2)) return front * betaFraction(a, b, x) / a;
    return 1 - front * betaFraction(b, a, 1 - x) / b;
}

/// P(T > t) for t >= 0.
double tUpperTail(double t, int n) {
    const double df = n;
    return 0.5 * incompleteBeta(df / 2, 0.5, df / (df + t * t));
}

}  // namespace

std::unique_ptr<Regression> createRegression(int type) {
    switch (type) {
        case kLogarithmicRegression: return std::make_unique<LogRegression>();
        case kExponentialRegression: return std::make_unique<ExpRegression>();
        case kConstrainedLinearRegression: return std::make_unique<ConstrainedLinearRegression>();
        default:
            // Degrees above 59 are accepted here; the polynomial throws later, at a fit with
            // enough points to reach such a degree.
            if (type >= 2 && type <= kMaxPolynomialDegree) return std::make_unique<PolynomialRegression>(type);
            return std::make_unique<LinearRegression>();
    }
}

double normalQuantile(double p) {
    // Written as a negation so that NaN is refused too.
    if (!(p >= 0 && p <= 1)) return 0;
    if (p < 0.5) return -normalQuantile(1 - p);
    if (p == 0.5) return 0;
    if (p == 1) return INFINITY;
    // Upper tail q = 1 - p = erfc(z / sqrt 2) / 2, which falls as z grows.
    const double q = 1 - p;
    double lo = 0;
    // The smallest nonzero q is 2^-53, whose z is below 9, so 40 lies beyond every root.
    double hi = 40;
    for (int step = 0; step < kBisectionSteps && hi - lo > 0; ++step) {
        const double mid = (lo + hi) / 2;
        if (mid == lo || mid == hi) break;
        (0.5 * std::erfc(mid / std::numbers::sqrt2) > q ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double tQuantile(double p, int n) {
    if (!(p > 0 && p < 1) || n < 1) return -1;
    if (p < 0.5) return -tQuantile(1 - p, n);
    const double twoSided = 2 * (1 - p);
    // Closed forms for one and two degrees of freedom: p = 0.975 gives twoSided = 0.05, so t =
    // 12.706 here and 4.303 for n = 2.
    if (n == 1) return 1 / std::tan(twoSided * std::numbers::pi / 2);
    if (n == 2) return std::sqrt(2 / (twoSided * (2 - twoSided)) - 2);
    const double q = 1 - p;
    double lo = 0;
    // A small n has too heavy a tail for a fixed bound, so hi doubles until the tail beyond it is
    // at most q.
    double hi = 1;
    while (tUpperTail(hi, n) > q && hi < 1e300) hi *= 2;
    for (int step = 0; step < kBisectionSteps; ++step) {
        const double mid = (lo + hi) / 2;
        if (mid == lo || mid == hi) break;
        (tUpperTail(mid, n) > q ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace qlx

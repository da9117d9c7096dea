/*
 * Fits straight, exponential and logarithmic trend lines by least squares. Points are folded into
 * running sums as they arrive, and results are computed from the sums on request. The sums hold
 * differences from a reference point, which is the first point or a given origin. The exponential
 * and logarithmic fits take the logarithm of one coordinate, reuse the straight fit and convert
 * back where needed. `NoValue` marks a result that does not exist.
 */
#include "engine/layers/trend/linear_regression.h"

#include <cmath>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

bool isFinitePoint(double x, double y) {
    return std::isfinite(x) && std::isfinite(y);
}

}  // namespace

void LineSums::add(double dx, double dy) {
    ++n;
    x += dx;
    y += dy;
    xx += dx * dx;
    yy += dy * dy;
    xy += dx * dy;
}

// ---- Straight line

void LinearRegression::addPoint(double x, double y) {
    if (!isFinitePoint(x, y)) return;
    if (sums_.n == 0) {
        // Measuring from the first point keeps the sums small when the coordinates are large but
        // close together, so less precision is lost in the subtractions later.
        x0_ = x;
        y0_ = y;
    }
    sums_.add(x - x0_, y - y0_);
}

double LinearRegression::product() const {
    return sums_.n * sums_.xy - sums_.x * sums_.y;
}

double LinearRegression::slope() const {
    const double d = sums_.spreadX();
    return d == 0 ? NoValue : product() / d;
}

double LinearRegression::intercept() const {
    if (sums_.n == 0) return NoValue;
    // All points share one x, so the line is vertical and its x takes the place of the intercept.
    if (sums_.spreadX() == 0) return sums_.x / sums_.n + x0_;
    return sums_.fitAtOrigin() + y0_ - slope() * x0_;
}

double LinearRegression::evaluate(double x) {
    if (sums_.spreadX() == 0) {
        const double at = intercept();
        return at != NoValue && x == at ? at : NoValue;
    }
    // About the first point, where the sums are exact enough.
    return slope() * (x - x0_) + sums_.fitAtOrigin() + y0_;
}

double LinearRegression::coefficient(int i) {
    if (i == 0) return intercept();
    if (i == 1) return slope();
    return NoValue;
}

double LinearRegression::correlation() {
    const double q = sums_.spreadX() * sums_.spreadY();
    // Without spread in x or y the fit counts as perfect. Otherwise the sign of `product()`
    // carries over, and a falling line gives a negative result.
    if (q <= 0 || std::sqrt(q) == 0) return 1.0;
    return product() / std::sqrt(q);
}

double LinearRegression::stdError() {
    const double q = sums_.spreadX() * sums_.spreadY();
    if (q == 0 || sums_.n == 0) return 0;
    double v = sums_.yy - sums_.y * sums_.y / sums_.n;
    v /= sums_.n > 2 ? sums_.n - 2 : sums_.n;
    // This is the variance of y times 1 - r². For (0, 0), (1, 2) and (2, 1), r is 0.5 and `v` is
    // 2, which gives 1.5. Rounding can push an exact fit just below zero, hence the test that
    // follows.
    const double e = (q - product() * product()) * v / q;
    return e <= 0 ? 0 : std::sqrt(e);
}

double LinearRegression::halfWidth(double x, double extra) {
    if (sums_.n <= 0) return NoValue;
    const double s = sums_.xx - sums_.x * sums_.x / sums_.n;
    if (s == 0) return NoValue;
    const double distance = x - x0_ - sums_.x / sums_.n;
    // The band is narrowest at the mean x, where the first term is zero. With three points it is
    // then 1/3 for the line itself, and 4/3 for a single new value, whose own scatter is the
    // `extra` of 1.
    const double q = distance * distance / s + 1.0 / sums_.n + extra;
    return q <= 0 ? 0 : stdError() * std::sqrt(q);
}

double LinearRegression::confidenceHalfWidth(double x) {
    return halfWidth(x, 0);
}

double LinearRegression::predictionHalfWidth(double x) {
    return halfWidth(x, 1);
}

// ---- Line through an origin

void ConstrainedLinearRegression::setOrigin(double originX, double originY) {
    // The sums hold differences from the origin, so it must be set before the first point is
    // added.
    x0_ = originX;
    y0_ = originY;
}

void ConstrainedLinearRegression::addPoint(double x, double y) {
    if (isFinitePoint(x, y)) sums_.add(x - x0_, y - y0_);
}

double ConstrainedLinearRegression::evaluate(double x) {
    if (sums_.xx == 0) return sums_.n > 0 && x == x0_ ? y0_ : NoValue;
    return y0_ + (x - x0_) * sums_.xy / sums_.xx;
}

double ConstrainedLinearRegression::coefficient(int i) {
    if (sums_.n == 0 && (i == 0 || i == 1)) return NoValue;
    if (i == 0) return sums_.xx == 0 ? x0_ : y0_ - x0_ * sums_.xy / sums_.xx;
    if (i == 1) return sums_.xx == 0 ? NoValue : sums_.xy / sums_.xx;
    return NoValue;
}

double ConstrainedLinearRegression::correlation() {
    const double q = sums_.spreadY() * sums_.xx;
    if (q == 0) return 1.0;
    // The share of the spread in y that the line explains. A line forced through an origin can fit
    // worse than the plain mean; the share is then negative and 0 is returned. The result carries
    // no sign for a falling line.
    const double r2 = (sums_.n * sums_.xy * sums_.xy - sums_.xx * sums_.y * sums_.y) / q;
    return r2 > 0 ? std::sqrt(r2) : 0;
}

double ConstrainedLinearRegression::variance() const {
    const double m = sums_.xx * degreesOfFreedom();
    if (m == 0) return NoValue;
    return (sums_.xx * sums_.yy - sums_.xy * sums_.xy) / m;
}

double ConstrainedLinearRegression::stdError() {
    const double v = variance();
    if (v == NoValue) return NoValue;
    return v <= 0 ? 0 : std::sqrt(v);
}

double ConstrainedLinearRegression::confidenceHalfWidth(double x) {
    const double v = variance();
    if (v == NoValue) return NoValue;
    const double share = v / sums_.xx;
    // The line is pinned at the origin, so the band has no width there and grows in proportion to
    // the distance.
    return share <= 0 ? 0 : std::abs(x - x0_) * std::sqrt(share);
}

double ConstrainedLinearRegression::predictionHalfWidth(double x) {
    const double v = variance();
    if (v == NoValue) return NoValue;
    const double dx = x - x0_;
    const double q = (dx * dx / sums_.xx + 1) * v;
    return q <= 0 ? 0 : std::sqrt(q);
}

// ---- Exponential

void ExpRegression::setOrigin(double /*originX*/, double originY) {
    offset_ = originY;
}

void ExpRegression::addPoint(double x, double y) {
    if (!isFinitePoint(x, y) || y == offset_) return;
    const double d = y - offset_;
    // The first accepted point decides on which side of the offset the curve lies; `evaluate`
    // needs this because the logarithm drops the sign.
    if (sign_ == 0) sign_ = signOf(d);
    LinearRegression::addPoint(x, std::log(std::abs(d)));
}

double ExpRegression::evaluate(double x) {
    const double v = LinearRegression::evaluate(x);
    if (slope() == NoValue || v == NoValue) return v;
    return sign_ * std::exp(v) + offset_;
}

// ---- Logarithmic

void LogRegression::setOrigin(double originX, double /*originY*/) {
    offset_ = originX;
}

void LogRegression::addPoint(double x, double y) {
    if (!isFinitePoint(x, y) || x == offset_) return;
    const double d = x - offset_;
    if (sign_ == 0) sign_ = signOf(d);
    LinearRegression::addPoint(std::log(std::abs(d)), y);
}

double LogRegression::transformed(double x) const {
    // There is no curve at the offset or beyond it. Before the first point `sign_` is zero, so
    // that case ends here as well.
    if (sign_ * (x - offset_) <= 0) return NoValue;
    return std::log(std::abs(x - offset_));
}

double LogRegression::evaluate(double x) {
    const double u = transformed(x);
    return u == NoValue ? NoValue : LinearRegression::evaluate(u);
}

double LogRegression::coefficient(int i) {
    if (i != 0 || slope() != NoValue) return LinearRegression::coefficient(i);
    const double at = intercept();
    // The points share one x, and `at` is the logarithm of its distance from the offset. With the
    // points at x = 5 and an offset of 2, `at` is ln 3 and the result is 5.
    return at == NoValue ? NoValue : sign_ * std::exp(at) + offset_;
}

double LogRegression::confidenceHalfWidth(double x) {
    const double u = transformed(x);
    // Only x was transformed, so the width is already in units of y and needs no conversion back.
    return u == NoValue ? NoValue : LinearRegression::confidenceHalfWidth(u);
}

double LogRegression::predictionHalfWidth(double x) {
    const double u = transformed(x);
    return u == NoValue ? NoValue : LinearRegression::predictionHalfWidth(u);
}

}  // namespace qlx

#include "engine/layers/trend/linear_regression.h"

#include <cmath>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

bool isFinitePoint(double x, double y) {
    return std::isfinite(x) && std::isfinite(y);
}

}  // namespace

// ---- Straight line

void LinearRegression::addPoint(double x, double y) {
    if (!isFinitePoint(x, y)) return;
    if (n_ == 0) {
        x0_ = x;
        y0_ = y;
    }
    const double u = x - x0_;
    const double v = y - y0_;
    ++n_;
    sumX_ += u;
    sumY_ += v;
    sumXX_ += u * u;
    sumYY_ += v * v;
    sumXY_ += u * v;
}

double LinearRegression::product() const {
    return n_ * sumXY_ - sumX_ * sumY_;
}

double LinearRegression::slope() const {
    const double d = determinant();
    return d == 0 ? NoValue : product() / d;
}

double LinearRegression::intercept() const {
    if (n_ == 0) return NoValue;
    const double d = determinant();
    if (d == 0) return sumX_ / n_ + x0_;
    return (sumXX_ * sumY_ - sumX_ * sumXY_) / d + y0_ - slope() * x0_;
}

double LinearRegression::evaluate(double x) {
    const double d = determinant();
    if (d == 0) {
        const double at = intercept();
        return at != NoValue && x == at ? at : NoValue;
    }
    // About the first point, where the sums are exact enough.
    return slope() * (x - x0_) + (sumXX_ * sumY_ - sumX_ * sumXY_) / d + y0_;
}

double LinearRegression::coefficient(int i) {
    if (i == 0) return intercept();
    if (i == 1) return slope();
    return NoValue;
}

double LinearRegression::correlation() {
    const double q = determinant() * (n_ * sumYY_ - sumY_ * sumY_);
    if (q <= 0 || std::sqrt(q) == 0) return 1.0;
    return product() / std::sqrt(q);
}

double LinearRegression::stdError() {
    const double q = determinant() * (n_ * sumYY_ - sumY_ * sumY_);
    if (q == 0 || n_ == 0) return 0;
    double v = sumYY_ - sumY_ * sumY_ / n_;
    v /= n_ > 2 ? n_ - 2 : n_;
    const double e = (q - product() * product()) * v / q;
    return e <= 0 ? 0 : std::sqrt(e);
}

double LinearRegression::halfWidth(double x, double extra) {
    if (n_ <= 0) return NoValue;
    const double s = sumXX_ - sumX_ * sumX_ / n_;
    if (s == 0) return NoValue;
    const double distance = x - x0_ - sumX_ / n_;
    const double q = distance * distance / s + 1.0 / n_ + extra;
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
    x0_ = originX;
    y0_ = originY;
}

void ConstrainedLinearRegression::addPoint(double x, double y) {
    if (!isFinitePoint(x, y)) return;
    const double dx = x - x0_;
    const double dy = y - y0_;
    ++n_;
    sumX_ += dx;
    sumY_ += dy;
    sumXX_ += dx * dx;
    sumYY_ += dy * dy;
    sumXY_ += dx * dy;
}

double ConstrainedLinearRegression::evaluate(double x) {
    if (sumXX_ == 0) return n_ > 0 && x == x0_ ? y0_ : NoValue;
    return y0_ + (x - x0_) * sumXY_ / sumXX_;
}

double ConstrainedLinearRegression::coefficient(int i) {
    if (n_ == 0 && (i == 0 || i == 1)) return NoValue;
    if (i == 0) return sumXX_ == 0 ? x0_ : y0_ - x0_ * sumXY_ / sumXX_;
    if (i == 1) return sumXX_ == 0 ? NoValue : sumXY_ / sumXX_;
    return NoValue;
}

double ConstrainedLinearRegression::correlation() {
    const double q = (n_ * sumYY_ - sumY_ * sumY_) * sumXX_;
    if (q == 0) return 1.0;
    const double r2 = (n_ * sumXY_ * sumXY_ - sumXX_ * sumY_ * sumY_) / q;
    return r2 > 0 ? std::sqrt(r2) : 0;
}

double ConstrainedLinearRegression::variance() const {
    const double m = sumXX_ * degreesOfFreedom();
    if (m == 0) return NoValue;
    return (sumXX_ * sumYY_ - sumXY_ * sumXY_) / m;
}

double ConstrainedLinearRegression::stdError() {
    const double v = variance();
    if (v == NoValue) return NoValue;
    return v <= 0 ? 0 : std::sqrt(v);
}

double ConstrainedLinearRegression::confidenceHalfWidth(double x) {
    const double v = variance();
    if (v == NoValue) return NoValue;
    const double share = v / sumXX_;
    return share <= 0 ? 0 : std::abs(x - x0_) * std::sqrt(share);
}

double ConstrainedLinearRegression::predictionHalfWidth(double x) {
    const double v = variance();
    if (v == NoValue) return NoValue;
    const double dx = x - x0_;
    const double q = (dx * dx / sumXX_ + 1) * v;
    return q <= 0 ? 0 : std::sqrt(q);
}

// ---- Exponential

void ExpRegression::setOrigin(double /*originX*/, double originY) {
    offset_ = originY;
}

void ExpRegression::addPoint(double x, double y) {
    if (!isFinitePoint(x, y) || y == offset_) return;
    const double d = y - offset_;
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
    return at == NoValue ? NoValue : sign_ * std::exp(at) + offset_;
}

double LogRegression::confidenceHalfWidth(double x) {
    const double u = transformed(x);
    return u == NoValue ? NoValue : LinearRegression::confidenceHalfWidth(u);
}

double LogRegression::predictionHalfWidth(double x) {
    const double u = transformed(x);
    return u == NoValue ? NoValue : LinearRegression::predictionHalfWidth(u);
}

}  // namespace qlx

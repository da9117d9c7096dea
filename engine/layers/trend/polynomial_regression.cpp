#include "engine/layers/trend/polynomial_regression.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/numeric.h"
#include "engine/base/refusal.h"

namespace qlx {
namespace {

/// A diagonal entry of R this much smaller than its column's norm makes the fit singular.
constexpr double kSingularRatio = 1e-13;

/// The highest degree that any points can be fitted to. The x values map onto [-1, 1], with the outermost two at the
/// ends, so that the column of u^k has a norm of at least sqrt(2); what lower powers leave of it is at most what they
/// leave of the Chebyshev polynomial of degree k divided by 2^(k - 1), which stays within 2^(1 - k) at every point:
/// a norm of at most sqrt(n) 2^(1 - k). Of fewer than 2^31 points the diagonal entry of R is so at most 2^(16.5 - k)
/// times its column's norm, below `kSingularRatio` (about 2^-43.2) from degree 60 on: such a fit could pass that test
/// by rounding alone, and is refused.
constexpr int kMaxDegree = 59;

/// The norm of `count` values `stride` apart, without overflow.
double scaledNorm(const double* first, std::size_t count, std::size_t stride) {
    double largest = 0;
    for (std::size_t i = 0; i < count; ++i) largest = std::max(largest, std::abs(first[i * stride]));
    if (largest == 0) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double scaled = first[i * stride] / largest;
        sum += scaled * scaled;
    }
    return largest * std::sqrt(sum);
}

/// The coefficients, for powers of x, of the polynomial with `unitCoefficients` for powers of (x - centre) / scale:
/// Horner's scheme on polynomials in x.
std::vector<double> powersOfX(const std::vector<double>& unitCoefficients, double centre, double scale) {
    std::vector<double> result;
    for (auto a = unitCoefficients.rbegin(); a != unitCoefficients.rend(); ++a) {
        // result := result * (x - centre) / scale + a
        result.push_back(0);
        for (std::size_t i = result.size() - 1; i > 0; --i) result[i] = (result[i - 1] - result[i] * centre) / scale;
        result[0] = -result[0] * centre / scale + *a;
    }
    return result;
}

}  // namespace

void PolynomialRegression::addPoint(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    xs_.push_back(x);
    ys_.push_back(y);
    fitted_ = false;
    coefficients_.clear();
    xCoefficients_.clear();
}

bool PolynomialRegression::fit() {
    if (fitted_) return !coefficients_.empty();
    fitted_ = true;
    residualSum_ = NoValue;
    rInverse_.clear();
    const int k = std::min(degree_, pointCount() - 1);
    if (k <= 0) return false;

    const auto [lowest, highest] = std::ranges::minmax(xs_);
    centre_ = lowest / 2 + highest / 2;
    scale_ = highest / 2 - lowest / 2;
    if (!(scale_ > 0) || !std::isfinite(scale_)) scale_ = 1;

    // The terms that a fit to that degree takes: no points give more (the arithmetic, not the data, refuses them).
    refuseAbove<std::length_error>({"A polynomial trend", k, "degrees", kMaxDegree});

    // By columns, so that each reflection runs over consecutive values.
    const auto rows = xs_.size();
    const auto cols = static_cast<std::size_t>(k + 1);
    columns_ = k + 1;
    std::vector<double> qr(rows * cols);
    const auto at = [&](std::size_t row, std::size_t column) -> double& { return qr[column * rows + row]; };
    for (std::size_t i = 0; i < rows; ++i) {
        const double u = toUnit(xs_[i]);
        double power = 1;
        for (std::size_t j = 0; j < cols; ++j, power *= u) at(i, j) = power;
    }
    std::vector<double> columnNorms(cols);
    for (std::size_t j = 0; j < cols; ++j) columnNorms[j] = scaledNorm(&at(0, j), rows, 1);

    rDiagonal_.assign(cols, 0);
    std::vector<double> rhs = ys_;
    for (std::size_t c = 0; c < cols; ++c) {
        double norm = scaledNorm(&at(c, c), rows - c, 1);
        // A singular column ends the fit before it changes the columns after it.
        if (!(std::abs(norm) > kSingularRatio * columnNorms[c])) return false;
        if (qr[c * rows + c] < 0) norm = -norm;
        double* const column = &at(0, c);
        for (std::size_t i = c; i < rows; ++i) column[i] /= norm;
        column[c] += 1;
        const auto reflect = [&](double* values) {
            double s = 0;
            for (std::size_t i = c; i < rows; ++i) s += column[i] * values[i];
            s = -s / column[c];
            for (std::size_t i = c; i < rows; ++i) values[i] += s * column[i];
        };
        for (std::size_t j = c + 1; j < cols; ++j) reflect(&at(0, j));
        reflect(rhs.data());
        rDiagonal_[c] = -norm;
    }
    // Of the factorisation only R is kept, by rows.
    r_.assign(cols * cols, 0);
    for (std::size_t i = 0; i < cols; ++i) {
        for (std::size_t j = i + 1; j < cols; ++j) r_[i * cols + j] = at(i, j);
    }
    qr = {};

    std::vector<double> solved(cols);
    for (std::size_t c = cols; c-- > 0;) {
        double sum = rhs[c];
        for (std::size_t j = c + 1; j < cols; ++j) sum -= r_[c * cols + j] * solved[j];
        solved[c] = sum / rDiagonal_[c];
        if (!std::isfinite(solved[c])) return false;
    }
    coefficients_ = std::move(solved);
    xCoefficients_ = powersOfX(coefficients_, centre_, scale_);
    const auto count = static_cast<std::size_t>(std::max(degree_, 0) + 1);
    coefficients_.resize(count, 0);
    xCoefficients_.resize(count, 0);
    return true;
}

double PolynomialRegression::evaluate(double x) {
    if (!fit()) return NoValue;
    double sum = 0;
    const double u = toUnit(x);
    for (auto c = coefficients_.rbegin(); c != coefficients_.rend(); ++c) sum = sum * u + *c;
    return std::isfinite(sum) ? sum : NoValue;
}

double PolynomialRegression::coefficient(int i) {
    if (!fit() || i < 0 || i >= countOf(xCoefficients_)) return NoValue;
    const double c = xCoefficients_[static_cast<std::size_t>(i)];
    return std::isfinite(c) ? c : NoValue;
}

double PolynomialRegression::residualSum() {
    if (residualSum_ != NoValue) return residualSum_;
    double sum = 0;
    for (std::size_t j = 0; j < xs_.size(); ++j) {
        const double fitted = evaluate(xs_[j]);
        if (fitted == NoValue) return NoValue;
        sum += (fitted - ys_[j]) * (fitted - ys_[j]);
    }
    return residualSum_ = sum;
}

double PolynomialRegression::correlation() {
    if (ys_.empty()) return 1.0;
    double mean = 0;
    for (const double y : ys_) mean += y;
    mean /= static_cast<double>(ys_.size());
    double total = 0;
    for (const double y : ys_) total += (y - mean) * (y - mean);
    if (total == 0) return 1.0;
    if (!fit()) return NoValue;
    const double r2 = (total - residualSum()) / total;
    return r2 > 0 ? std::sqrt(r2) : 0;
}

double PolynomialRegression::stdError() {
    if (degreesOfFreedom() <= 0) return 0;
    if (!fit()) return NoValue;
    const double v = residualSum() / degreesOfFreedom();
    return v <= 0 ? 0 : std::sqrt(v);
}

double PolynomialRegression::leverage(double x) {
    const auto cols = static_cast<std::size_t>(columns_);
    if (rInverse_.empty()) {
        rInverse_.assign(cols * cols, 0);
        for (std::size_t j = 0; j < cols; ++j) {
            rInverse_[j * cols + j] = 1 / rDiagonal_[j];
            for (std::size_t i = j; i-- > 0;) {
                double sum = 0;
                for (std::size_t m = i + 1; m <= j; ++m) sum += r_[i * cols + m] * rInverse_[m * cols + j];
                rInverse_[i * cols + j] = -sum / rDiagonal_[i];
            }
        }
    }
    const double u = toUnit(x);
    double total = 0;
    for (std::size_t j = 0; j < cols; ++j) {
        double sum = 0;
        double power = 1;
        for (std::size_t i = 0; i <= j; ++i, power *= u) sum += rInverse_[i * cols + j] * power;
        total += sum * sum;
    }
    return total;
}

double PolynomialRegression::confidenceHalfWidth(double x) {
    if (!fit()) return NoValue;
    const double width = stdError() * std::sqrt(leverage(x));
    return std::isfinite(width) ? width : NoValue;
}

double PolynomialRegression::predictionHalfWidth(double x) {
    if (!fit()) return NoValue;
    const double width = stdError() * std::sqrt(leverage(x) + 1);
    return std::isfinite(width) ? width : NoValue;
}

}  // namespace qlx

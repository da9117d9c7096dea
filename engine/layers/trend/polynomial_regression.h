#pragma once

#include <vector>

#include "engine/base/numeric.h"
#include "engine/layers/trend/regression.h"

namespace qlx {

/// A polynomial of a fixed degree, fitted by a Householder QR factorisation. With n points it fits at most degree
/// n - 1 and pads the coefficients with zeros. A singular fit (coincident x values, or too few distinct ones for the
/// degree to be told apart in double precision) has no coefficients. A fit to a degree above 59, which no points can
/// give in double precision, throws `std::length_error`, naming the degree, before any work.
///
/// The fit runs on u = (x - centre) / scale, which maps the x values onto [-1, 1]: powers of x values as large as
/// chart times (about 6e10) would make every fit singular. The coefficients are reported for powers of x.
class PolynomialRegression final : public Regression {
public:
    explicit PolynomialRegression(int degree) : degree_(degree) {}

    void setOrigin(double /*originX*/, double /*originY*/) override {}
    void addPoint(double x, double y) override;
    int pointCount() const override { return static_cast<int>(xs_.size()); }
    double evaluate(double x) override;
    int degreesOfFreedom() const override { return pointCount() - degree_ - 1; }
    double coefficient(int i) override;
    double correlation() override;
    double stdError() override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

private:
    /// Fits once after the last point was added; false when there are no coefficients.
    bool fit();
    double residualSum();
    /// The squared length of R^-T (1, u, ..., u^k).
    double leverage(double x);
    double toUnit(double x) const { return (x - centre_) / scale_; }

    int degree_;
    std::vector<double> xs_;
    std::vector<double> ys_;
    bool fitted_ = false;
    double centre_ = 0;
    double scale_ = 1;
    /// For powers of u, and for powers of x.
    std::vector<double> coefficients_;
    std::vector<double> xCoefficients_;
    /// R of the factorisation, k + 1 rows of k + 1 columns above the diagonal, which stands apart.
    std::vector<double> r_;
    int columns_ = 0;
    std::vector<double> rDiagonal_;
    std::vector<double> rInverse_;
    double residualSum_ = NoValue;
};

}  // namespace qlx

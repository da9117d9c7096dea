#pragma once

#include <vector>

#include "engine/base/numeric.h"
#include "engine/layers/trend/regression.h"

namespace qlx {

/// A polynomial of a fixed degree, fitted by a Householder QR factorisation. With n points it fits at most degree
/// n - 1 and pads the coefficients with zeros. A singular fit (coincident x values) has no coefficients.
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
    /// The squared length of R^-T (1, x, ..., x^k).
    double leverage(double x);

    int degree_;
    std::vector<double> xs_;
    std::vector<double> ys_;
    bool fitted_ = false;
    std::vector<double> coefficients_;
    /// The factorisation: n rows of k + 1 columns, the diagonal of R apart.
    std::vector<double> qr_;
    int columns_ = 0;
    std::vector<double> rDiagonal_;
    std::vector<double> rInverse_;
    double residualSum_ = NoValue;
};

}  // namespace qlx

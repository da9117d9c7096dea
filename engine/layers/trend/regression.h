#pragma once

#include <memory>
#include <vector>

namespace qlx {

/// The regression types of a trend layer. 2 to 255 fit a polynomial of that degree; any other value a straight line.
enum RegressionType : int {
    kLogarithmicRegression = -2,
    kExponentialRegression = -1,
    kConstrainedLinearRegression = 0,
    kLinearRegression = 1,
    kMaxPolynomialDegree = 255,
};

/// A least-squares model that takes points one at a time. Points with a coordinate that is not finite are ignored.
/// Every undefined result (too few points, a vertical fit, a value outside the model's domain) is `NoValue`.
class Regression {
public:
    virtual ~Regression() = default;

    /// The point that a line through an origin passes through, or the offsets of the exponential (y) and
    /// logarithmic (x) models. The other models ignore it.
    virtual void setOrigin(double originX, double originY) = 0;
    virtual void addPoint(double x, double y) = 0;
    /// The number of points taken.
    virtual int pointCount() const = 0;
    virtual double evaluate(double x) = 0;
    virtual int degreesOfFreedom() const = 0;
    /// 0 the intercept (of a vertical fit: its x), 1 the slope, and the higher terms of a polynomial.
    virtual double coefficient(int i) = 0;
    virtual double correlation() = 0;
    /// The standard error of the estimate.
    virtual double stdError() = 0;
    /// Half-widths of the confidence interval of the mean and of the prediction interval at x, before the Student-t
    /// factor is applied.
    virtual double confidenceHalfWidth(double x) = 0;
    virtual double predictionHalfWidth(double x) = 0;
};

/// The model of a regression type (RegressionType or a polynomial degree).
std::unique_ptr<Regression> createRegression(int type);

/// z with P(Z <= z) = p for the standard normal distribution; 0 for p outside [0, 1].
double normalQuantile(double p);
/// t with P(T <= t) = p for Student's t with n degrees of freedom; -1 for p outside (0, 1) or n < 1.
double tQuantile(double p, int n);

}  // namespace qlx

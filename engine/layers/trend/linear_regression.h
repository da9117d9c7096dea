#pragma once

#include "engine/layers/trend/regression.h"

namespace qlx {

/// The running sums of a straight-line fit, over the offsets of the points from an origin.
struct LineSums {
    void add(double dx, double dy);

    /// n² times the variance of the x offsets: 0 when the points have one x.
    double spreadX() const { return n * xx - x * x; }
    /// n² times the variance of the y offsets.
    double spreadY() const { return n * yy - y * y; }
    /// The y offset of the fitted line at x offset 0; `spreadX` must not be 0.
    double fitAtOrigin() const { return (xx * y - x * xy) / spreadX(); }

    int n = 0;
    double x = 0;
    double y = 0;
    double xx = 0;
    double yy = 0;
    double xy = 0;
};

/// A straight line. The sums are taken about the first point, so that x values as large as chart times (about 6e10)
/// keep their precision.
class LinearRegression : public Regression {
public:
    void setOrigin(double /*originX*/, double /*originY*/) override {}
    void addPoint(double x, double y) override;
    int pointCount() const override { return sums_.n; }
    double evaluate(double x) override;
    int degreesOfFreedom() const override { return sums_.n - 2; }
    double coefficient(int i) override;
    double correlation() override;
    double stdError() override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

    double slope() const;
    /// Of a vertical fit: its x.
    double intercept() const;

private:
    double product() const;
    double halfWidth(double x, double extra);

    double x0_ = 0;
    double y0_ = 0;
    LineSums sums_;
};

/// A straight line through the origin point.
class ConstrainedLinearRegression final : public Regression {
public:
    void setOrigin(double originX, double originY) override;
    void addPoint(double x, double y) override;
    int pointCount() const override { return sums_.n; }
    double evaluate(double x) override;
    int degreesOfFreedom() const override { return sums_.n - 1; }
    double coefficient(int i) override;
    double correlation() override;
    double stdError() override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

private:
    /// The residual variance; `NoValue` without degrees of freedom.
    double variance() const;

    double x0_ = 0;
    double y0_ = 0;
    LineSums sums_;
};

/// y = sign * e^(a + b x) + offset: a straight line through ln |y - offset|. The first point decides the sign.
class ExpRegression final : public LinearRegression {
public:
    void setOrigin(double originX, double originY) override;
    void addPoint(double x, double y) override;
    double evaluate(double x) override;

private:
    double offset_ = 0;
    int sign_ = 0;
};

/// y = a + b ln |x - offset|, on the side of the offset of the first point.
class LogRegression final : public LinearRegression {
public:
    void setOrigin(double originX, double originY) override;
    void addPoint(double x, double y) override;
    double evaluate(double x) override;
    double coefficient(int i) override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

private:
    /// ln |x - offset|, or `NoValue` on the far side of the offset.
    double transformed(double x) const;

    double offset_ = 0;
    int sign_ = 0;
};

}  // namespace qlx

#pragma once

#include "engine/layers/trend/regression.h"

namespace qlx {

/// A straight line. The sums are taken about the first point, so that x values as large as chart times (about 6e10)
/// keep their precision.
class LinearRegression : public Regression {
public:
    void setOrigin(double /*originX*/, double /*originY*/) override {}
    void addPoint(double x, double y) override;
    int pointCount() const override { return n_; }
    double evaluate(double x) override;
    int degreesOfFreedom() const override { return n_ - 2; }
    double coefficient(int i) override;
    double correlation() override;
    double stdError() override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

    double slope() const;
    /// Of a vertical fit: its x.
    double intercept() const;

private:
    double determinant() const { return n_ * sumXX_ - sumX_ * sumX_; }
    double product() const;
    double halfWidth(double x, double extra);

    double x0_ = 0;
    double y0_ = 0;
    double sumX_ = 0;
    double sumY_ = 0;
    double sumXX_ = 0;
    double sumYY_ = 0;
    double sumXY_ = 0;
    int n_ = 0;
};

/// A straight line through the origin point.
class ConstrainedLinearRegression final : public Regression {
public:
    void setOrigin(double originX, double originY) override;
    void addPoint(double x, double y) override;
    int pointCount() const override { return n_; }
    double evaluate(double x) override;
    int degreesOfFreedom() const override { return n_ - 1; }
    double coefficient(int i) override;
    double correlation() override;
    double stdError() override;
    double confidenceHalfWidth(double x) override;
    double predictionHalfWidth(double x) override;

private:
    /// The residual variance; `NoValue` without degrees of freedom.
    double variance() const;

    double sumX_ = 0;
    double sumY_ = 0;
    double sumXX_ = 0;
    double sumYY_ = 0;
    double sumXY_ = 0;
    int n_ = 0;
    double x0_ = 0;
    double y0_ = 0;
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

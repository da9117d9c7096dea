// Expected values from SciPy 1.10 (stats.linregress, stats.t.ppf, stats.norm.ppf) and NumPy 1.24 (polyfit).
#include "engine/layers/trend/regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

using Values = std::vector<double>;

// The gap between 5 and 7 keeps the spacing uneven. The sums that give the expected values are
// short enough to check by hand: x adds up to 22, y to 44.3, x squared to 104 and x times y to
// 209.6.
const Values kX{1, 2, 3, 4, 5, 7};
const Values kY{2.1, 3.9, 6.2, 7.8, 10.1, 14.2};

// The type is either a named constant or a plain number, which is the degree of a polynomial: 2
// asks for a quadratic. Points are only added here, so the fit is first needed when a test asks
// for a result. ys must be at least as long as xs, since the loop counts xs alone.
std::unique_ptr<Regression> fitted(int type, const Values& xs, const Values& ys) {
    auto model = createRegression(type);
    for (std::size_t i = 0; i < xs.size(); ++i) model->addPoint(xs[i], ys[i]);
    return model;
}

// The tolerance scales with the expected value, so an expected 0 would demand an exact match.
// Values that come out near 0 by cancellation are compared with EXPECT_NEAR and an absolute
// tolerance instead.
void expectRelative(double actual, double expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance) << expected;
}

TEST(Regression, StraightLinesAgreeWithSciPy) {
    const auto line = fitted(kLinearRegression, kX, kY);
    // (209.6 - 22 * 44.3 / 6) / (104 - 22 * 22 / 6) = 47.1667 / 23.3333 = 2.0214.
    expectRelative(line->coefficient(1), 2.021428571428571);
    // The intercept is the small difference of two numbers near 7.4, the mean of y and the slope
    // times the mean of x, so its rounding error is large relative to itself.
    EXPECT_NEAR(line->coefficient(0), -0.028571428571426694, 1e-13);
    expectRelative(line->correlation(), 0.9993488616239444);
    expectRelative(line->stdError(), 0.17627089541790084);
    // The half widths are plain standard errors, not yet multiplied by a t quantile: at x = 10
    // this is 0.17627 * sqrt(1/6 + 6.3333^2 / 23.3333) = 0.24206.
    expectRelative(line->confidenceHalfWidth(4), 0.07298308442539882);
    expectRelative(line->confidenceHalfWidth(10), 0.24205750708187881);
    // The prediction adds the scatter of a single point to the confidence half width:
    // sqrt(0.24206^2 + 0.17627^2) = 0.29944.
    expectRelative(line->predictionHalfWidth(10), 0.29943824957096304);
    // Six points less the two fitted coefficients.
    EXPECT_EQ(line->degreesOfFreedom(), 4);

    const auto origin = fitted(kConstrainedLinearRegression, kX, kY);
    // Through the origin the slope needs no means: 209.6 / 104 = 2.01538.
    expectRelative(origin->coefficient(1), 2.0153846153846153);
    expectRelative(origin->stdError(), 0.15835694830643365);
    EXPECT_EQ(origin->coefficient(0), 0);

    const auto exponential = fitted(kExponentialRegression, kX, kY);
    // Coefficient 0 is the logarithm of the curve's factor, not the factor itself: at x = 6 the
    // value is e^(0.70114 + 0.30639 * 6) = 12.673.
    expectRelative(exponential->coefficient(0), 0.7011356965683533);
    expectRelative(exponential->coefficient(1), 0.30638864239344904);
    expectRelative(exponential->evaluate(6), 12.672921488842636);

    const auto logarithmic = fitted(kLogarithmicRegression, kX, kY);
    expectRelative(logarithmic->coefficient(0), 0.6858026835753934);
    expectRelative(logarithmic->coefficient(1), 5.9680358523174695);
    expectRelative(logarithmic->evaluate(6), 11.379087434657745);
    EXPECT_EQ(logarithmic->evaluate(-1), NoValue);
}

// The line through an origin has n - 1 degrees of freedom; the logarithmic model's bands are the straight line's on ln
// x.
TEST(Regression, TheBandsOfTheOriginAndLogarithmicModelsAgreeWithNumPy) {
    const auto origin = fitted(kConstrainedLinearRegression, kX, kY);
    expectRelative(origin->evaluate(4), 8.061538461538461);
    // With the origin fixed, the half width grows in proportion to the distance from it: 0.158357
    // * 4 / sqrt(104) = 0.06211, and 2.5 times that at x = 10.
    expectRelative(origin->confidenceHalfWidth(4), 0.062112705348265705);
    expectRelative(origin->confidenceHalfWidth(10), 0.15528176337066427);
    expectRelative(origin->predictionHalfWidth(10), 0.22178671987390514);

    auto shifted = createRegression(kConstrainedLinearRegression);
    // The origin goes in before the first point, an order that fitted() does not offer, hence the
    // loop below.
    shifted->setOrigin(1, 1);
    for (std::size_t i = 0; i < kX.size(); ++i) shifted->addPoint(kX[i], kY[i]);
    expectRelative(shifted->confidenceHalfWidth(4), 0.2457994210162035);
    expectRelative(shifted->predictionHalfWidth(4), 0.7095618094517961);
    // Every line this model can give passes through (1, 1), so there is no uncertainty at x = 1.
    EXPECT_EQ(shifted->confidenceHalfWidth(1), 0);

    const auto logarithmic = fitted(kLogarithmicRegression, kX, kY);
    expectRelative(logarithmic->confidenceHalfWidth(6), 0.885497505931536);
    expectRelative(logarithmic->predictionHalfWidth(6), 1.7369415044408527);
    // Distance from the centre counts in ln x, whose mean is 1.122: ln 0.5 lies 1.82 away and ln 6
    // only 0.67, so the band is wider here.
    expectRelative(logarithmic->confidenceHalfWidth(0.5), 1.844141836206273);
    expectRelative(logarithmic->predictionHalfWidth(0.5), 2.373545674488807);
    EXPECT_EQ(logarithmic->confidenceHalfWidth(-1), NoValue);
    EXPECT_EQ(logarithmic->predictionHalfWidth(0), NoValue);

    // One x for all points: the vertical fit stands at that x, e to the mean of the logarithms.
    expectRelative(fitted(kLogarithmicRegression, {3, 3, 3}, {1, 2, 4})->coefficient(0), 3);
}

TEST(Regression, APolynomialAgreesWithNumPy) {
    const auto quadratic = fitted(2, kX, kY);
    expectRelative(quadratic->coefficient(0), 0.17142857142856885, 1e-10);
    expectRelative(quadratic->coefficient(1), 1.8880952380952378, 1e-12);
    expectRelative(quadratic->coefficient(2), 0.01666666666666667, 1e-10);
    expectRelative(quadratic->stdError(), 0.1834415265167449, 1e-10);
    expectRelative(quadratic->correlation(), 0.9994711383376588, 1e-12);
    expectRelative(quadratic->confidenceHalfWidth(4.5), 0.11065026310688825, 1e-10);
    expectRelative(quadratic->predictionHalfWidth(4.5), 0.2142294899784276, 1e-10);

    // Three points fit degree 3 as a quadratic; one point fits nothing.
    const auto cubic = fitted(3, {0, 1, 2}, {1, 2, 5});
    // The points (0, 1), (1, 2) and (2, 5) lie exactly on 1 + x^2, and the power they cannot
    // determine gets a coefficient of 0.
    EXPECT_NEAR(cubic->coefficient(2), 1, 1e-12);
    EXPECT_EQ(cubic->coefficient(3), 0);
    EXPECT_EQ(fitted(3, {1}, {1})->evaluate(1), NoValue);
}

// What lower powers leave of u^60 is below 2^-43 of its norm for any fewer than 2^31 points, so that only rounding
// could pass the test of a singular fit: refused, with the degree, before the factorisation. Degree 59 is the most.
TEST(Regression, APolynomialOfADegreeThatNoPointsGiveIsRefused) {
    Values xs, ys;
    // With 200 points for 61 coefficients, a shortage of points cannot be what causes the refusal.
    for (int i = 0; i < 200; ++i) xs.push_back(i), ys.push_back(i % 5);
    const auto high = fitted(60, xs, ys);
    try {
        // The fit runs on this call. Building the model and adding its points stay outside the try
        // block, so they must not throw.
        high->evaluate(3);
        ADD_FAILURE() << "no refusal";
    } catch (const std::length_error& refusal) {
        EXPECT_STREQ(refusal.what(), "A polynomial trend of 60 degrees is refused: the most is 59.");
    }
    EXPECT_NO_THROW(fitted(59, xs, ys)->evaluate(3));
}

// Chart times lie near 6.4e10: raw sums of x squared cancel.
TEST(Regression, DatesAsXValuesKeepTheirPrecision) {
    constexpr double kStart = 63900000000.0;
    const Values noise{0.1, -0.2, 0.05, 0.3, -0.1, 0, 0.2, -0.3, 0.1, 0.04};
    Values minutes, hours, ys;
    for (int i = 0; i < 10; ++i) {
        minutes.push_back(kStart + 60 * i);
        hours.push_back(kStart + 3600 * i);
        ys.push_back(3 + 0.5 * i + noise[static_cast<std::size_t>(i)]);
    }
    const auto line = fitted(kLinearRegression, minutes, ys);
    // The data rise by about 0.5 per step of 60, which is 0.0083 per unit of x.
    expectRelative(line->coefficient(1), 0.008293939393939395, 1e-9);
    // The intercept lies 6.39e10 to the left of the data, so a relative 1e-9 allows an error of
    // about 0.5.
    expectRelative(line->coefficient(0), -529982724.243091, 1e-9);
    expectRelative(line->correlation(), 0.9929767308540545, 1e-9);
    expectRelative(line->stdError(), 0.19040387696587568, 1e-9);
    // The y values are the same with steps 60 times as long, so the slope is a sixtieth of the one
    // above.
    expectRelative(fitted(kLinearRegression, hours, ys)->coefficient(1), 0.00013823232323232325, 1e-9);
}

// A quadratic on chart times: powers of the raw x values make the fit singular. Expected values from the exact
// least-squares solution in rational arithmetic (Python's fractions).
TEST(Regression, APolynomialOnDatesIsFitted) {
    constexpr double kStart = 63900000000.0;
    const Values noise{0.1, -0.2, 0.05, 0.3, -0.1, 0, 0.2, -0.3, 0.1, 0.04};
    struct Case {
        double step;
        double c0;
        double c1;
        double c2;
    };
    // A step 60 times as long divides c2 by 60^2 = 3600: 2.5568e-06 / 3600 = 7.1023e-10.
    for (const Case& c : {Case{60, 1.0440025030574634e+16, -326761.3552231052, 2.556818181818175e-06},
                          Case{3600, 2899998142156.4214, -90.76690523358562, 7.102272727272708e-10}}) {
        Values xs, ys;
        for (int i = 0; i < 10; ++i) {
            xs.push_back(kStart + c.step * i);
            ys.push_back(3 + 0.5 * i + 0.01 * i * i + noise[static_cast<std::size_t>(i)]);
        }
        const auto quadratic = fitted(2, xs, ys);
        expectRelative(quadratic->coefficient(0), c.c0, 1e-9);
        expectRelative(quadratic->coefficient(1), c.c1, 1e-9);
        expectRelative(quadratic->coefficient(2), c.c2, 1e-9);
        expectRelative(quadratic->stdError(), 0.2034330356653018, 1e-9);
        expectRelative(quadratic->correlation(), 0.9949619020264776, 1e-12);
        // Near c0 = 1.04e16 neighbouring doubles are 2 apart, so adding up the raw coefficients
        // could not give 5.19 to this precision. The value has to be computed from x values that
        // are shifted towards the data.
        expectRelative(quadratic->evaluate(xs[4]), 5.186545454545454, 1e-12);  // the same for both spacings
    }
}

TEST(Regression, BadPointsGiveNoValueAnswers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const int type : std::initializer_list<int>{kLogarithmicRegression, kExponentialRegression,
                                                     kConstrainedLinearRegression, kLinearRegression, 2, 4}) {
        // Non-finite points are ignored by every model.
        const auto model = fitted(type, {1, nan, 2, 3, inf, 4, 5}, {2, 1, 4, 6, 1, 8, 10.5});
        EXPECT_TRUE(std::isfinite(model->coefficient(1))) << type;
        // Seven pairs go in, and the two whose x is not finite do not count.
        EXPECT_EQ(model->pointCount(), 5) << type;

        const auto empty = createRegression(type);
        EXPECT_EQ(empty->coefficient(1), NoValue) << type;
        EXPECT_EQ(empty->evaluate(1), NoValue) << type;
    }
    // One x for all points: a vertical line, and a singular polynomial with no coefficients.
    const auto vertical = fitted(kLinearRegression, {3, 3, 3}, {1, 2, 4});
    // A slope of NoValue marks the vertical line, and coefficient 0 then holds its x instead of an
    // intercept. evaluate() answers at that x alone.
    EXPECT_EQ(vertical->coefficient(1), NoValue);
    EXPECT_EQ(vertical->coefficient(0), 3);
    EXPECT_EQ(vertical->evaluate(3), 3);
    EXPECT_EQ(vertical->evaluate(4), NoValue);
    const auto singular = fitted(2, {3, 3, 3, 3}, {1, 2, 4, 5});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(singular->coefficient(i), NoValue);
    EXPECT_EQ(singular->evaluate(3), NoValue);
    EXPECT_EQ(singular->confidenceHalfWidth(3), NoValue);
}

TEST(Quantiles, AgreeWithSciPy) {
    struct Case {
        double p;
        int n;
        double t;
    };
    for (const Case& c :
         {Case{0.975, 1, 12.706204736432095}, Case{0.975, 2, 4.302652729911275}, Case{0.975, 3, 3.182446305284263},
          Case{0.975, 5, 2.5705818366147395}, Case{0.975, 10, 2.2281388519649385}, Case{0.975, 30, 2.0422724563012373},
          Case{0.975, 100, 1.9839715184496334}, Case{0.995, 7, 3.4994832973505026}, Case{0.9, 4, 1.533206273713144},
          Case{0.6, 12, 0.25903274567688694}}) {
        EXPECT_NEAR(tQuantile(c.p, c.n), c.t, 1e-9 * c.t) << c.p << " " << c.n;
        // The distribution is symmetric, so the lower tail gives the same quantile with a minus
        // sign.
        EXPECT_NEAR(tQuantile(1 - c.p, c.n), -c.t, 1e-8 * c.t) << c.p << " " << c.n;
    }
    // A probability outside 0 to 1, or no degrees of freedom, gives -1. That is also a genuine
    // quantile, for p = 0.25 with one degree of freedom, so the result alone does not tell the
    // cases apart.
    EXPECT_EQ(tQuantile(1.5, 4), -1);
    EXPECT_EQ(tQuantile(0.975, 0), -1);
    EXPECT_NEAR(normalQuantile(0.975), 1.959963984540054, 1e-12);
    EXPECT_NEAR(normalQuantile(0.999), 3.090232306167813, 1e-12);
    EXPECT_NEAR(normalQuantile(0.4), -0.2533471031357997, 1e-12);
    EXPECT_EQ(normalQuantile(0.5), 0);
    // An impossible probability gives 0, the same answer as the median above.
    EXPECT_EQ(normalQuantile(1.2), 0);
}

}  // namespace
}  // namespace qlx

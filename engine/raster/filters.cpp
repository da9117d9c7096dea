/*
 * Holds the filter kernels, which give a weight for a distance from the sample, and the support
 * that bounds each. Some fall to zero by themselves; the cosine ones would rise again and rely on
 * the support to end them. The weights need not add up to 1, since `colorOfSums` divides by their
 * total.
 */
#include "engine/raster/filters.h"

#include <array>
#include <cmath>

#include "engine/base/degrees.h"
#include "engine/base/draw_types.h"

namespace qlx::raster {
namespace {

// Half open, so that a sample at 2.5 takes one pixel: 3, at -0.5, and not 2, at 0.5.
double box(double x) {
    return x >= -0.5 && x < 0.5 ? 1 : 0;
}

double quadratic(double x) {
    x = std::abs(x);
    if (x < 0.5) return 0.75 - x * x;
    return x < 1.5 ? 0.5 * (x - 1.5) * (x - 1.5) : 0;
}

double bSpline(double x) {
    x = std::abs(x);
    if (x < 1) return (x / 2 - 1) * x * x + 2.0 / 3;
    return x < 2 ? (2 - x) * (2 - x) * (2 - x) / 6 : 0;
}

double hermite(double x) {
    x = std::abs(x);
    return x < 1 ? (2 * x - 3) * x * x + 1 : 0;
}

// It is 1 at 0 and 0 at 1, so an unwidened sample on a pixel keeps its colour. Beyond 1 it turns
// negative, -0.0625 at 1.5, so sums can leave the byte range.
double catrom(double x) {
    x = std::abs(x);
    if (x < 1) return (x * x * (3 * x - 5) + 2) / 2;
    return x < 2 ? (((5 - x) * x - 8) * x + 4) / 2 : 0;
}

double mitchell(double x) {
    x = std::abs(x);
    if (x < 1) return (7.0 / 6 * x - 2) * x * x + 8.0 / 9;
    return x < 2 ? ((-7.0 / 18 * x + 2) * x - 10.0 / 3) * x + 16.0 / 9 : 0;
}

double sinc(double x) {
    return x == 0 ? 1 : std::sin(kDrawPi * x) / (kDrawPi * x);
}

double lanczos(double x) {
    return std::abs(x) < 3 ? sinc(x) * sinc(x / 3) : 0;
}

double gaussian(double x) {
    return std::exp(-2 * x * x) * std::sqrt(2 / kDrawPi);
}

double hanning(double x) {
    return 0.5 + 0.5 * std::cos(kDrawPi * x);
}

double hamming(double x) {
    return 0.54 + 0.46 * std::cos(kDrawPi * x);
}

double blackman(double x) {
    return 0.42 + 0.5 * std::cos(kDrawPi * x) + 0.08 * std::cos(2 * kDrawPi * x);
}

/// J1(pi x) / 2x by its power series, which within the filter's support is good to twelve places.
double bessel(double x) {
    constexpr int kTerms = 28;
    const double ratio = -(kDrawPi * x) * (kDrawPi * x) / 4;
    double term = kDrawPi / 4;
    double sum = term;
    for (int k = 1; k < kTerms; ++k) {
        term *= ratio / (k * (k + 1));
        sum += term;
    }
    return sum;
}

constexpr std::array<Filter, kBesselFilter + 1> kFilters{{
    {box, 0.5},
    {linearWeight, kLinearSupport},
    {quadratic, 1.5},
    {bSpline, 2},
    {hermite, 1},
    {catrom, 2},
    {mitchell, 2},
    {sinc, 4},
    {lanczos, 3},
    {gaussian, 1.25},
    {hanning, 1},
    {hamming, 1},
    {blackman, 1},
    {bessel, 3.2383},
}};

}  // namespace

// The table outlives its users, so a sampler can hold the reference.
const Filter& filterOf(int code) {
    return kFilters[code >= kBoxFilter && code <= kBesselFilter ? code : kDefaultFilter];
}

}  // namespace qlx::raster

#pragma once

#include <cmath>

namespace qlx::raster {

enum FilterCode : int {
    kBoxFilter,
    kLinearFilter,
    kQuadraticFilter,
    kBSplineFilter,
    kHermiteFilter,
    kCatromFilter,
    kMitchellFilter,
    kSincFilter,
    kLanczosFilter,
    kGaussianFilter,
    kHanningFilter,
    kHammingFilter,
    kBlackmanFilter,
    kBesselFilter,
};

/// A reconstruction filter: the weight of a pixel by its distance, which counts up to `support`.
struct Filter {
    double (*kernel)(double distance);
    double support;
};

/// The linear filter's kernel and support, for the samplers that are made for it alone.
inline constexpr double kLinearSupport = 1;
inline double linearWeight(double distance) {
    distance = std::abs(distance);
    return distance < 1 ? 1 - distance : 0;
}

/// An unknown code gives the default filter.
const Filter& filterOf(int code);

}  // namespace qlx::raster

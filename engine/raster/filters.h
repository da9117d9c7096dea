#pragma once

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

/// An unknown code gives the default filter.
const Filter& filterOf(int code);

}  // namespace qlx::raster

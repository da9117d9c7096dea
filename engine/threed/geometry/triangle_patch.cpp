#include "engine/threed/geometry/triangle_patch.h"

#include <algorithm>
#include <utility>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// A point is inside as long as no weight is smaller.
constexpr double kLeastWeight = -1e-6;

/// Rounds to a multiple of 2^-50, so that weights add up without noise.
double snap(double value) {
    constexpr double kScale = 0x1p50;
    constexpr double kAlreadyWhole = 0x1p52;
    const double scaled = value * kScale + 0.5;
    if (!(std::abs(scaled) < kAlreadyWhole)) return value;
    const auto whole = static_cast<double>(truncToInt64(scaled));
    return (whole > scaled ? whole - 1 : whole) / kScale;
}

/// One number for each corner, or for the side opposite to it.
struct Triple {
    double u;
    double v;
    double w;
};

/// Grid lines from `first` to `last`.
struct LineRange {
    std::int64_t first;
    std::int64_t last;
};

LineRange linesBetween(std::initializer_list<int> positions, int step, std::int64_t count) {
    return {std::max<std::int64_t>(0, -floorDiv(-std::int64_t{std::min(positions)}, step)),
            std::min(floorDiv(std::max(positions), step), count - 1)};
}

class TrianglePatch {
public:
    TrianglePatch(const PatchCorner& u, const PatchCorner& v, const PatchCorner& w)
        : u_(u),
          v_(v),
          w_(w),
          dx_{double(w.x) - v.x, double(u.x) - w.x, double(v.x) - u.x},
          dy_{double(w.y) - v.y, double(u.y) - w.y, double(v.y) - u.y},
          det_(dy_.v * dx_.u - dy_.u * dx_.v),
          flat_(u.z == v.z && v.z == w.z) {
        const Triple length{dx_.u * dx_.u + dy_.u * dy_.u, dx_.v * dx_.v + dy_.v * dy_.v,
                            dx_.w * dx_.w + dy_.w * dy_.w};
        skew_ = {3 * (length.v - length.w) / length.u, 3 * (length.w - length.u) / length.v,
                 3 * (length.u - length.v) / length.w};
    }

    bool hasArea() const { return det_ != 0; }

    /// The barycentric weights of a point.
    Triple weightsAt(double x, double y) const {
        const double dx = x - u_.x;
        const double dy = y - u_.y;
        const double v = snap(dy * dx_.v / det_ - dx * dy_.v / det_);
        const double w = snap(dy * dx_.w / det_ - dx * dy_.w / det_);
        return {1 - v - w, v, w};
    }

    /// Narrows the columns to little more than what the triangle covers at `y`, so that a slanted sliver does not
    /// cost its whole bounding box.
    LineRange columnsAt(double y, LineRange columns, int step) const {
        const Triple atZero = weightsAt(0, y);
        for (const auto& [weight, rise] : {std::pair(atZero.u, dy_.u), {atZero.v, dy_.v}, {atZero.w, dy_.w}}) {
            if (rise == 0) continue;
            const double slope = -rise * step / det_;
            const double edge = (kLeastWeight - weight) / slope;
            if (slope > 0) {
                columns.first = std::max<std::int64_t>(columns.first, floorToInt(edge));
            } else {
                columns.last = std::min<std::int64_t>(columns.last, ceilToInt(edge));
            }
        }
        return columns;
    }

    double linear(const Triple& b) const { return flat_ ? u_.z : b.u * u_.z + b.v * v_.z + b.w * w_.z; }

    double cubic(const Triple& b) const {
        const Triple s = corrections(b);
        const Triple e{snap((b.v - b.w) * b.v * b.w + s.u * skew_.u - s.v + s.w),
                       snap((b.w - b.u) * b.u * b.w + s.v * skew_.v - s.w + s.u),
                       snap((b.u - b.v) * b.u * b.v + s.w * skew_.w - s.u + s.v)};
        const double fromValues = (e.w + b.u - e.v) * u_.z + (e.u + b.v - e.w) * v_.z + (e.v + b.w - e.u) * w_.z;

        // Each corner's slope along its two sides.
        const auto along = [](const PatchCorner& corner, double dx, double dy) {
            return dx * corner.gx + dy * corner.gy;
        };
        const double fromGradients =
            0.5 * (along(u_, dx_.v, dy_.v) * (e.v - b.u * b.w) + along(u_, dx_.w, dy_.w) * (e.w + b.u * b.v) +
                   along(v_, dx_.u, dy_.u) * (e.u + b.v * b.w) + along(v_, dx_.w, dy_.w) * (e.w - b.u * b.v) +
                   along(w_, dx_.u, dy_.u) * (e.u - b.v * b.w) + along(w_, dx_.v, dy_.v) * (e.v + b.u * b.w));
        return flat_ && fromGradients == 0 ? u_.z : fromValues + fromGradients;
    }

private:
    /// The terms that differ between the three sub-triangles around the centroid. A point lies in the one opposite to
    /// the corner of least weight.
    static Triple corrections(const Triple& b) {
        const double least = std::min({b.u, b.v, b.w});
        const double q = least * least / 2;
        const auto opposite = [=](double p, double r) { return (q * 5 / 3 + p * r) * least - q; };
        const auto adjacent = [=](double third) { return (third - least / 3) * q; };
        if (least == b.u) return {opposite(b.v, b.w), adjacent(b.w), adjacent(b.v)};
        if (least == b.v) return {adjacent(b.w), opposite(b.u, b.w), adjacent(b.u)};
        return {adjacent(b.v), adjacent(b.u), opposite(b.u, b.v)};
    }

    const PatchCorner& u_;
    const PatchCorner& v_;
    const PatchCorner& w_;
    Triple dx_;  // the sides, taken around the triangle
    Triple dy_;
    double det_;
    bool flat_;
    Triple skew_{};
};

}  // namespace

void fillTriangle(const PatchCorner& u, const PatchCorner& v, const PatchCorner& w, const OutputGrid& out,
                  bool smooth) {
    const LineRange rows = linesBetween({u.y, v.y, w.y}, out.step, out.rowCount());
    const LineRange columns = linesBetween({u.x, v.x, w.x}, out.step, out.xCount);
    if (rows.first > rows.last || columns.first > columns.last) return;
    const TrianglePatch patch(u, v, w);
    if (!patch.hasArea()) return;

    for (std::int64_t r = rows.first; r <= rows.last; ++r) {
        const auto y = static_cast<double>(r * out.step);
        const LineRange run = patch.columnsAt(y, columns, out.step);
        double* target = out.row(r);
        for (std::int64_t c = run.first; c <= run.last; ++c) {
            const Triple b = patch.weightsAt(static_cast<double>(c * out.step), y);
            if (b.u < kLeastWeight || b.v < kLeastWeight || b.w < kLeastWeight) continue;
            target[c] = smooth ? patch.cubic(b) : patch.linear(b);
        }
    }
}

}  // namespace qlx

#include "engine/threed/geometry/grid_resampling.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

using Index = std::int64_t;

Index ceilDiv(Index value, Index divisor) {
    return -floorDiv(-value, divisor);
}

/// The positions of the input's columns or rows, in the order in which they are worked through.
class Positions {
public:
    Positions(IntArray positions, bool reversed) : positions_(positions), reversed_(reversed) {}

    int size() const { return positions_.len; }
    /// Where entry `i` stands in the input.
    int source(int i) const { return reversed_ ? size() - 1 - i : i; }
    Index operator[](int i) const { return positions_[source(i)]; }
    Index last() const { return (*this)[size() - 1]; }

private:
    IntArray positions_;
    bool reversed_;
};

/// f + c t + b t^2 + a t^3
struct Cubic {
    double f;
    double c;
    double b;
    double a;

    double operator()(double t) const { return f + t * (c + t * (b + t * a)); }
};

/// The stretch from entry `i` to the next, which differ in position. Its tangents blend its own slope with those of
/// its neighbours; an end without a neighbour has no curvature.
class Segment {
public:
    /// The entries before `first` do not count as neighbours.
    Segment(const Positions& positions, int i, int first)
        : start_(positions[i]), length_(static_cast<double>(positions[i + 1] - start_)) {
        if (i > first) before_ = neighbour(start_ - positions[i - 1]);
        if (i + 2 < positions.size()) after_ = neighbour(positions[i + 2] - positions[i + 1]);
    }

    double linear(Index position, double f1, double f2) const {
        return static_cast<double>(position - start_) * (f2 - f1) / length_ + f1;
    }
    double fraction(Index position) const { return static_cast<double>(position - start_) / length_; }

    /// `f1` and `f2` are the values at its ends. The outer two are ignored where there is no neighbour.
    Cubic cubic(double f0, double f1, double f2, double f3) const {
        const double rise = f2 - f1;
        const double d1 = before_.scale * (f1 - f0) + before_.ownShare * rise;
        const double d2 = after_.scale * (f3 - f2) + after_.ownShare * rise;
        if (before_.exists && after_.exists) return {f1, d1, 3 * rise - 2 * d1 - d2, d1 + d2 - 2 * rise};
        if (before_.exists) return {f1, d1, -3 * (d1 - rise) / 2, (d1 - rise) / 2};
        if (after_.exists) return {f1, 1.5 * rise - 0.5 * d2, 0, (d2 - rise) / 2};
        return {f1, rise, 0, 0};
    }

private:
    struct Neighbour {
        bool exists = false;
        double scale = 0;
        double ownShare = 0;
    };

    Neighbour neighbour(Index distance) const {
        if (distance == 0) return {};
        const auto length = static_cast<double>(distance);
        const double weight = std::abs(length_) / (std::abs(length) + std::abs(length_));
        return {true, weight * length_ / length, 1 - weight};
    }

    Index start_;
    double length_;
    Neighbour before_;
    Neighbour after_;
};

/// Resamples each input row along x, then interpolates between those rows, from the highest position down.
class GridResampler {
public:
    GridResampler(IntArray xPos, IntArray yPos, DoubleArray values, const OutputGrid& out, bool smooth)
        : x_(xPos, xPos[xPos.len - 1] < xPos[0]),
          y_(yPos, yPos[yPos.len - 1] > yPos[0]),
          values_(values),
          out_(out),
          smooth_(smooth),
          step_(out.step),
          maxX_((out.xCount - 1) * step_),
          maxY_((out.rowCount() - 1) * step_) {}

    void run() {
        if (y_[0] < 0 || y_.last() > maxY_ || x_[0] > maxX_ || x_.last() < 0) return;
        findColumns();
        if (firstColumn_ >= endColumn_) return;
        while (firstRow_ + 1 < y_.size() && y_[firstRow_] > maxY_ && y_[firstRow_ + 1] >= maxY_) ++firstRow_;
        for (std::vector<double>& row : rows_) row.resize(static_cast<std::size_t>(endColumn_));

        // Of a row that stands where the next one stands too, the next one's copy is what stays.
        int j = firstRow_;
        for (; j + 1 < y_.size() && y_[j] >= 0; ++j) {
            fillBetweenRows(j);
            if (y_[j] % step_ == 0 && y_[j + 1] != y_[j]) copyRow(j);
        }
        if (y_.size() == 1 || y_[j] % step_ == 0) copyRow(j);
    }

private:
    Index nearestLine(Index position) const { return floorDiv(position + step_ / 2, step_); }

    /// The resampled input row `j`. A row is resampled only once some output row needs it, so that rows which stand
    /// closer together than the output's cost no more than their positions; the last four are kept.
    const double* row(int j) {
        const std::size_t slot = static_cast<std::size_t>(j) % rows_.size();
        if (rowIn_[slot] != j) {
            resampleRow(j, rows_[slot].data());
            rowIn_[slot] = j;
        }
        return rows_[slot].data();
    }

    void findColumns() {
        const bool single = x_.size() == 1 && !smooth_;
        firstColumn_ = single ? nearestLine(x_[0]) : std::max<Index>(0, ceilDiv(x_[0], step_));
        endColumn_ = single ? firstColumn_ + 1 : std::min<Index>(x_.last() / step_ + 1, out_.xCount);
    }

    void resampleRow(int j, double* target) const {
        const double* input = &values_[Index{y_.source(j)} * x_.size()];
        const auto f = [&](int i) { return input[x_.source(std::clamp(i, 0, x_.size() - 1))]; };

        int i = 0;
        for (; i + 1 < x_.size() && x_[i] <= maxX_; ++i) {
            const Index begin = std::max<Index>(0, ceilDiv(x_[i], step_));
            const Index end = std::min(ceilDiv(x_[i + 1], step_), endColumn_);
            if (begin >= end) continue;
            const Segment segment(x_, i, 0);
            if (smooth_) {
                const Cubic cubic = segment.cubic(f(i - 1), f(i), f(i + 1), f(i + 2));
                for (Index c = begin; c < end; ++c) target[c] = cubic(segment.fraction(c * step_));
            } else {
                for (Index c = begin; c < end; ++c) target[c] = segment.linear(c * step_, f(i), f(i + 1));
            }
        }
        const Index column = nearestLine(x_[i]);
        if ((x_.size() == 1 || x_[i] % step_ == 0) && column >= 0 && column < endColumn_) target[column] = f(i);
    }

    /// Fills the output rows from input row j + 1 up to, but without, row j.
    void fillBetweenRows(int j) {
        const Index begin = std::max<Index>(0, ceilDiv(y_[j + 1], step_));
        const Index end = std::min(ceilDiv(y_[j], step_), out_.rowCount());
        if (begin >= end) return;
        const Segment segment(y_, j, firstRow_);
        const double* f1 = row(j);
        const double* f2 = row(j + 1);

        if (smooth_) {
            const double* f0 = row(std::max(j - 1, firstRow_));
            const double* f3 = row(std::min(j + 2, y_.size() - 1));
            cubics_.resize(static_cast<std::size_t>(endColumn_));
            for (Index c = firstColumn_; c < endColumn_; ++c)
                cubics_.data()[c] = segment.cubic(f0[c], f1[c], f2[c], f3[c]);
        }
        for (Index r = begin; r < end; ++r) {
            double* target = out_.row(r);
            if (smooth_) {
                const double t = segment.fraction(r * step_);
                for (Index c = firstColumn_; c < endColumn_; ++c) target[c] = cubics_.data()[c](t);
            } else {
                for (Index c = firstColumn_; c < endColumn_; ++c) target[c] = segment.linear(r * step_, f1[c], f2[c]);
            }
        }
    }

    void copyRow(int j) {
        const Index r = nearestLine(y_[j]);
        if (r < 0 || r >= out_.rowCount()) return;
        const double* source = row(j);
        std::copy(source + firstColumn_, source + endColumn_, out_.row(r) + firstColumn_);
    }

    Positions x_;  // ascending
    Positions y_;  // descending
    DoubleArray values_;
    const OutputGrid& out_;
    bool smooth_;
    Index step_;
    Index maxX_;
    Index maxY_;

    Index firstColumn_ = 0;
    Index endColumn_ = 0;
    int firstRow_ = 0;
    std::array<std::vector<double>, 4> rows_;
    std::array<int, 4> rowIn_{-1, -1, -1, -1};
    std::vector<Cubic> cubics_;
};

}  // namespace

void interpolateGrid(IntArray xPos, IntArray yPos, DoubleArray values, const OutputGrid& out, bool smooth) {
    if (xPos.empty() || yPos.empty() || values.len < Index{xPos.len} * yPos.len || !out.isValid()) return;
    GridResampler(xPos, yPos, values, out, smooth).run();
}

}  // namespace qlx

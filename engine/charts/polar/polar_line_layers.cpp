/*
 * Draws the line and area shapes from the pixel points that `layout` left in `plotted_`. Line
 * layers compare neighbouring item numbers to find missing items and draw those bridges in the gap
 * style, whereas area layers join all points into one filled polygon. Both spline layers get their
 * curve from `polarSpline`, whose points carry the gap flag of the segment that starts at them.
 */
#include "engine/charts/polar/polar_line_layers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/draw_area.h"

namespace qlx {
namespace {

using Basis = std::array<std::array<double, 4>, 4>;

// Rows hold the coefficients of u³, u², u and 1, columns the weights of four consecutive points.
// At u = 0 only the second point remains and at u = 1 only the third, so the curve passes through
// the data. Tension 0 gives s = 0.5; tension 1 gives s = 0, which removes the outer points'
// influence.
Basis cardinalBasis(double tension) {
    const double s = (1 - tension) * 0.5;
    return {{{-s, 2 - s, s - 2, s}, {2 * s, s - 3, 3 - 2 * s, -s}, {-s, 0, s, 0}, {0, 1, 0, 0}}};
}

// Collects the curve in `out_`, one piece per pair of neighbours. It only views the points, which
// must outlive it, and `take` empties it. A tension that is not finite counts as 0.
class SplineBuilder {
public:
    SplineBuilder(std::span<const PolarVertex> points, double tension)
        : p_(points), basis_(cardinalBasis(std::isfinite(tension) ? tension : 0)) {}

    /// The pieces from the first point to the last.
    void appendRun() {
        const int m = countOf(p_);
        // The end pieces borrow their outer control point from the other end of the list. Five
        // points give (4,0,1,2), (0,1,2,3), (1,2,3,4), (2,3,4,0); fewer than three would index
        // past the end.
        appendPiece(m - 1, 0, 1, 2);
        int k = 1;
        for (; k < m - 2; ++k) appendPiece(k - 1, k, k + 1, k + 2);
        appendPiece(k - 1, k, k + 1, 0);
    }

    void appendClosing(bool gap) {
        const int m = countOf(p_);
        // The gap comes from the caller, because `isGap` would see the step from the last item
        // back to the first as a gap even in complete data.
        appendPiece(m - 2, m - 1, 0, 1, gap);
    }

    // Pieces emit their start but not their end, so the curve's final point has to be added
    // separately.
    void appendPoint(int k, bool gap) { out_.push_back({p_[k].x, p_[k].y, gap}); }

    std::vector<SplinePoint> take() { return std::move(out_); }

private:
    bool isGap(int from, int to) const { return p_[to].item != p_[from].item + 1; }

    void appendPiece(int q0, int q1, int q2, int q3) { appendPiece(q0, q1, q2, q3, isGap(q1, q2)); }

    void appendPiece(int q0, int q1, int q2, int q3, bool gap) {
        const PolarVertex& a = p_[q0];
        const PolarVertex& b = p_[q1];
        const PolarVertex& c = p_[q2];
        const PolarVertex& d = p_[q3];
        out_.push_back({b.x, b.y, gap});
        const double span = std::max(std::abs(b.x - c.x), std::abs(b.y - c.y));
        // One point every 2 pixels, but no more than the limit: a point far off the scale must not exhaust memory.
        const int n = std::min(ceilToInt(span * 0.5), kMaxSplinePointsPerPiece);
        // Neighbours at most 2 pixels apart are joined directly by their own points.
        if (n <= 1) return;
        std::array<double, 4> cx{};
        std::array<double, 4> cy{};
        for (int j = 0; j < 4; ++j) {
            // The coefficients depend only on the four points, so they are computed once and the
            // loop below just evaluates the cubic.
            cx[j] = basis_[j][0] * a.x + basis_[j][1] * b.x + basis_[j][2] * c.x + basis_[j][3] * d.x;
            cy[j] = basis_[j][0] * a.y + basis_[j][1] * b.y + basis_[j][2] * c.y + basis_[j][3] * d.y;
        }
        // Starts at 1 because the point for u = 0 is already in the list; the one for u = 1 is the
        // start of the next piece or the added end point.
        for (int i = 1; i < n; ++i) {
            const double u = static_cast<double>(i) / n;
            out_.push_back(
                {((cx[0] * u + cx[1]) * u + cx[2]) * u + cx[3], ((cy[0] * u + cy[1]) * u + cy[2]) * u + cy[3], gap});
        }
    }

    std::span<const PolarVertex> p_;
    Basis basis_;
    std::vector<SplinePoint> out_;
};

void fillPolygon(DrawArea& area, std::span<const double> xs, std::span<const double> ys, Color edge, Color fill) {
    area.polygon(DoubleArray(xs.data(), countOf(xs)), DoubleArray(ys.data(), countOf(ys)), edge, fill);
}

}  // namespace

std::vector<SplinePoint> polarSpline(std::span<const PolarVertex> points, double tension, bool closing,
                                     bool closingGap) {
    if (points.size() < 3) return {};
    SplineBuilder builder(points, tension);
    builder.appendRun();
    if (closing) {
        builder.appendClosing(closingGap);
        builder.appendPoint(0, closingGap);
    } else {
        // No segment starts at the last point of an open curve, so its flag has no effect.
        builder.appendPoint(countOf(points) - 1, true);
    }
    return builder.take();
}

void PolarLineLayerImpl::setGapColor(Color lineColor, int lineWidth) {
    gapColor_ = lineColor;
    gapWidth_ = lineWidth;
}

std::vector<PolarVertex> PolarLineLayerImpl::vertices() const {
    std::vector<PolarVertex> points;
    points.reserve(plotted_.size());
    for (const Plotted& p : plotted_) points.push_back({p.x, p.y, p.item});
    return points;
}

bool PolarLineLayerImpl::closingIsGap() const {
    // The closing segment is complete only if both the first and the last item are plotted. With
    // 12 values and item 11 missing, it would run from item 10 to item 0 and is a gap.
    return plotted_.empty() || plotted_.front().item != 0 || plotted_.back().item != countOf(data_) - 1;
}

void PolarLineLayerImpl::paintShape() {
    DrawArea& area = *area_;
    // Flushing before and after keeps these segments apart from whatever path is drawn around
    // them.
    area.flushPath();
    const int m = countOf(plotted_);
    const auto segment = [&](const Plotted& a, const Plotted& b, bool gap) {
        area.lineTo(a.x, a.y, b.x, b.y, gap ? gapColor_ : color_, gap ? gapWidth_ : lineWidth_);
    };
    for (int k = 0; k + 1 < m; ++k) segment(plotted_[k], plotted_[k + 1], plotted_[k + 1].item != plotted_[k].item + 1);
    if (m > 1 && closeLoop_) segment(plotted_[m - 1], plotted_[0], closingIsGap());
    area.flushPath();
}

void PolarSplineLineLayerImpl::paintShape() {
    // Too few points for a spline draw no line at all, but `paint` still adds symbols and labels.
    if (plotted_.size() < 3) return;
    const std::vector<SplinePoint> points = polarSpline(vertices(), tension_, closeLoop_, closingIsGap());
    DrawArea& area = *area_;
    area.flushPath();
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const SplinePoint& a = points[k];
        const SplinePoint& b = points[k + 1];
        // The flag of the start point alone decides the style, so every small segment of a bridged
        // piece looks the same.
        area.lineTo(a.x, a.y, b.x, b.y, a.gap ? gapColor_ : color_, a.gap ? gapWidth_ : lineWidth_);
    }
    area.flushPath();
}

void PolarAreaLayerImpl::paintShape() {
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(plotted_.size());
    ys.reserve(plotted_.size());
    // Missing items are simply absent here, so a straight edge joins their neighbours.
    for (const Plotted& p : plotted_) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    fillPolygon(*area_, xs, ys, borderColor_, color_);
}

void PolarSplineAreaLayerImpl::paintShape() {
    if (plotted_.size() < 3) return;
    std::vector<PolarVertex> points;
    for (const Plotted& p : plotted_) points.push_back({p.x, p.y, p.item});
    // An area is always closed, and a polygon has one style throughout, so the gap flags are not
    // read.
    const std::vector<SplinePoint> outline = polarSpline(points, tension_, true, false);
    std::vector<double> xs;
    std::vector<double> ys;
    // The closing piece ends with the first point again, which the polygon does not need.
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
        xs.push_back(outline[k].x);
        ys.push_back(outline[k].y);
    }
    fillPolygon(*area_, xs, ys, borderColor_, color_);
}

}  // namespace qlx

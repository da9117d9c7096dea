/*
 * Turns the points of an area, handed over one at a time, into polygons, faces and edge lines. For
 * each point the caller asks for the faces and adds the point while last_ still holds the previous
 * one, and then calls advance. Faces are drawn at once, but band points wait in band_ until the
 * colour changes or the run is closed. closeDepth has to come before close or reset, since both
 * set count_ to 0 and with it forget the last point.
 */
#include "engine/layers/area/area_run.h"

#include <algorithm>
#include <cmath>

#include "engine/base/simplify_polyline.h"
#include "engine/layers/base/swap_xy_drawer.h"

namespace qlx {
namespace {

// Most series fit without the list growing.
constexpr std::size_t kBandCapacity = 2000 / 3;
// Dropped points lie no farther than this from the outline that is drawn.
constexpr double kOutlineTolerance = 0.25;

}  // namespace

// The drawer is kept by reference and has to outlive the run.
AreaRun::AreaRun(const SwapXYDrawer& drawer, int base, int depthX, int depthY)
    : drawer_(drawer), base_(base), depthX_(depthX), depthY_(depthY) {
    band_.reserve(kBandCapacity);
}

void AreaRun::advance(BandPoint point) {
    if (++count_ == 1) firstX_ = point.x;
    last_ = point;
}

std::optional<BandSegment> AreaRun::addPoint(BandPoint point, Color color, Color edgeColor) {
    if (count_ == 0) return std::nullopt;
    // The left edge is due once a run, at its second point. The first flush draws it and clears
    // the colour, so a later change of fill colour leaves no vertical line inside the band.
    if (count_ == 1) pendingEdgeColor_ = edgeColor;
    // The flush has to happen before fillColor_ changes, because the pending points belong to the
    // old colour. The next polygon starts again from last_, so the two meet without a hole.
    if (drawer_.colorsDiffer(fillColor_, color)) flush();  // a polygon has one colour
    fillColor_ = color;

    // Of several points at one x, the band keeps the first and the last. For x 10, 20, 20, 30 the
    // second 20 is added only when 30 arrives, which gives a vertical step.
    if (point.x != last_.x) {
        if (!band_.empty() && band_.back().x != last_.x) flush();
        if (band_.empty() || band_.back() != last_) band_.push_back(last_);
        band_.push_back(point);
    }
    return BandSegment{last_, point};
}

void AreaRun::flush() {
    if (band_.empty()) return;
    if (fillColor_ != kTransparent) {
        const std::size_t n = band_.size();
        std::vector<double> xs(2 * n);
        std::vector<double> ys(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            const BandPoint& upper = band_[i];
            // The tops run forwards and the bottoms backwards, so the outline closes on itself.
            // With 3 points, places 0 to 2 hold the tops and place 3 the bottom of the last point.
            const BandPoint& lower = band_[n - 1 - i];
            xs[i] = upper.x;
            ys[i] = upper.top;
            xs[n + i] = lower.x;
            ys[n + i] = lower.bottom;
        }
        const std::span<double> x(xs);
        const std::span<double> y(ys);
        const auto kept = static_cast<std::size_t>(simplifyPolyline(x.first(n), y.first(n), kOutlineTolerance));
        const auto keptLower =
            static_cast<std::size_t>(simplifyPolyline(x.subspan(n), y.subspan(n), kOutlineTolerance));
        // Join the two halves.
        std::copy_n(xs.begin() + static_cast<std::ptrdiff_t>(n), keptLower,
                    xs.begin() + static_cast<std::ptrdiff_t>(kept));
        std::copy_n(ys.begin() + static_cast<std::ptrdiff_t>(n), keptLower,
                    ys.begin() + static_cast<std::ptrdiff_t>(kept));
        // The lower half has moved down to follow the tops that were kept. With 5 points, of which
        // 3 tops and 2 bottoms remain, it goes from place 5 to place 3 and the outline has 5
        // corners.
        const std::size_t total = kept + keptLower;
        drawer_.polygon(DoubleArray(xs.data(), saturate(total)), DoubleArray(ys.data(), saturate(total)), kTransparent,
                        fillColor_);
    }
    if (pendingEdgeColor_ != kTransparent) {
        const BandPoint& first = band_.front();
        edge(first.x, first.top, first.x, first.bottom, pendingEdgeColor_);
        pendingEdgeColor_ = kTransparent;
    }
    band_.clear();
}

void AreaRun::topFace(int x, int y, Color color, Color edgeColor) {
    if (count_ == 0 || !hasDepth()) return;
    drawer_.surface(last_.x, last_.top, x, y, kTransparent, color);
    edge(last_.x + depthX_, last_.top + depthY_, x + depthX_, y + depthY_, edgeColor);
    // Only the cross edge at the previous point is drawn; the one at the new point comes with the
    // next top face or with closeDepth.
    edge(last_.x, last_.top, last_.x + depthX_, last_.top + depthY_, edgeColor);
}

void AreaRun::floorFace(int x, int y, Color color, Color edgeColor) {
    if (!hasFloor()) return;
    if (count_ == 0) {
        if (beyondFloor(y)) floorStart_ = floorDrawnTo_ = x;
        floorColor_ = color;
        return;
    }
    const bool isBeyond = beyondFloor(y);
    const bool wasBeyond = beyondFloor(last_.top);
    const auto crossing = [&] {
        // The tops lie on different sides of the base here, so the divisor is not 0. From (10,
        // 120) to (60, 70) with the base at 100, the share is 20 * 50 / 50 = 20 and the crossing
        // lies at x 30.
        const double share = (1.0 * last_.top - base_) * (1.0 * x - last_.x) / (1.0 * last_.top - y);
        return satAdd(last_.x, roundToInt(share));
    };
    if (isBeyond && !wasBeyond) {
        floorStart_ = floorDrawnTo_ = crossing();
    } else if (!isBeyond && wasBeyond && floorStart_ != kNoFloor) {
        const int xc = crossing();
        const int backY = base_ + depthY_;
        if (floorStart_ != xc) {
            // The part up to the previous point may still be due in the earlier colour; what
            // remains up to the crossing belongs to this segment.
            drawFloorTo(last_.x, color);
            drawer_.surface(floorDrawnTo_, base_, xc, base_, kTransparent, color);
            edge(floorStart_, base_, floorStart_ + depthX_, backY, edgeColor);
            edge(xc, base_, xc + depthX_, backY, edgeColor);
            edge(floorStart_ + depthX_, backY, xc + depthX_, backY, edgeColor);
        } else {
            edge(floorStart_, base_, floorStart_ + depthX_, backY, edgeColor);
        }
        floorStart_ = kNoFloor;
    } else if (depthY_ != 0 && floorStart_ != kNoFloor) {
        drawFloorTo(last_.x, color);
    }
    floorColor_ = color;
}

// The open floor face is drawn in its own colour up to where the colour changes.
void AreaRun::drawFloorTo(int x, Color color) {
    // While the colour stays the same nothing is drawn, and the stretch goes out later as one
    // surface.
    if (floorDrawnTo_ == x || !drawer_.colorsDiffer(floorColor_, color)) return;
    drawer_.surface(floorDrawnTo_, base_, x, base_, kTransparent, floorColor_);
    floorDrawnTo_ = x;
}

void AreaRun::closeDepth(int bottom, Color color, Color edgeColor) {
    if (count_ == 0) return;
    // A top face that goes straight down at the last x is the end wall. The floorFace call below
    // then goes to the base itself, which does not count as beyond it, and so ends an open floor
    // stretch at last_.x.
    topFace(last_.x, bottom, color, edgeColor);
    if (hasDepth()) edge(last_.x, bottom, last_.x + depthX_, bottom + depthY_, edgeColor);
    floorFace(last_.x, base_, color, edgeColor);
}

void AreaRun::close(Color edgeColor) {
    if (count_ > 0) {
        flush();
        // A run of one point has no band, so this line is the only upright one it gets.
        edge(last_.x, last_.bottom, last_.x, last_.top, edgeColor);
        if (hasFloor()) edge(firstX_, base_, last_.x, base_, edgeColor);
    }
    reset();
}

void AreaRun::reset() {
    band_.clear();
    count_ = 0;
    floorStart_ = kNoFloor;
}

void AreaRun::edge(double x1, double y1, double x2, double y2, Color color) const {
    drawer_.line(x1, y1, x2, y2, color, 1);
}

}  // namespace qlx

/*
 * Turns a shape, a bar's extent and the layer's depth into faces and rims for painting and into
 * hot spot outlines. Everything is computed as if the bar stood upright; the outlines are
 * converted to the screen in `append`, while the other results stay in the solid's frame. Prisms
 * rest on `cornerAt`, which shears the shape by the depth, and cylinders on `rimAngle`, which
 * starts at the rightmost point.
 */
#include "engine/layers/bar/bar_solid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace qlx {
namespace {

/// The chords of half a painted rim.
int rimSteps(int radius) {
    // A radius of 3 gives 4 steps, 8 gives 8, 30 gives 10 and 100 gives 25.
    constexpr int kFewest = 4;
    constexpr int kUsual = 10;
    constexpr int kMost = 1024;
    constexpr int kRadiusPerStep = 4;
    return radius < kUsual ? std::max(radius, kFewest) : std::clamp(radius / kRadiusPerStep, kUsual, kMost);
}

}  // namespace

// Negating the extent reverses its order, so the ends are swapped to keep left below right: 20 to
// 50 becomes -50 to -20.
BarSolid::BarSolid(const LayerFrame& frame, BarExtent extent, const BarShape& shape)
    : shape_(shape),
      horizontal_(frame.swapXY),
      left_(horizontal_ ? -extent.right : extent.left),
      right_(horizontal_ ? -extent.left : extent.right),
      depthX_(frame.depthX),
      depthY_(frame.depthY) {}

// The rows are compared after `rowOf`, because its negation would reverse an order found on the
// pixels.
BarSpan BarSolid::spanOf(int pixel1, int pixel2) const {
    return {std::min(rowOf(pixel1), rowOf(pixel2)), std::max(rowOf(pixel1), rowOf(pixel2))};
}

BarSolid::Corner BarSolid::cornerAt(int vertex) const {
    constexpr std::int64_t kExtent = BarShape::kExtent;
    constexpr std::int64_t kHalf = kExtent / 2;
    const BarShape::Vertex at = shape_.vertex(vertex);
    // Scales x from -500..500 to the width, then shifts it by the depth in proportion to y. With
    // left 10, right 50 and depth 8, the vertex (500, 1000) gives 48000, hence 48 and column 58.
    // The products need 64 bits, and adding `kHalf` before the division rounds.
    const std::int64_t across = (at.x + kHalf) * (right_ - left_) + std::int64_t{depthX_} * at.y;
    return {clampCoord((across + kHalf) / kExtent + left_),
            clampCoord((std::int64_t{depthY_} * at.y + kHalf) / kExtent)};
}

// Relative to a face that looks straight ahead.
double BarSolid::brightnessOf(BarShape::Vertex from, BarShape::Vertex to) const {
    constexpr double kAmbient = 0.75;
    constexpr double kDiffuse = std::numbers::sqrt2 / 4;
    // The light depends on the angle between the edge and the depth direction. With equal depths
    // in x and y, a front edge gets 0.75 + 0.25 = 1 and a right side 0.75 - 0.25 = 0.5. An edge
    // without length would divide by zero; `visibleFaces` drops those first.
    const auto lightOn = [&](double dx, double dy) {
        return kAmbient +
               kDiffuse * (depthY_ * dx - depthX_ * dy) / (std::hypot(dx, dy) * std::hypot(depthX_, depthY_));
    };
    const double turn = shape_.isClockwise() ? -1 : 1;
    return lightOn(turn * (to.x - from.x), turn * (to.y - from.y)) / lightOn(1, 0);
}

std::vector<BarSolid::Face> BarSolid::visibleFaces() const {
    std::vector<int> order(static_cast<std::size_t>(shape_.vertexCount()));
    std::iota(order.begin(), order.end(), 0);
    const int depthDirection = signOf(depthX_);
    // The farthest edges come first, and ties go by x along the depth direction. For the rectangle
    // with its depth to the right that is back, left, right, front, of which the right side and
    // the front survive the test below.
    std::ranges::stable_sort(order, {}, [&](int end) {
        const BarShape::Vertex from = shape_.vertex(end - 1);
        const BarShape::Vertex to = shape_.vertex(end);
        return std::pair(-(from.y + to.y) / 2, (from.x + to.x) / 2 * depthDirection);
    });

    std::vector<Face> faces;
    for (const int end : order) {
        const Corner first = cornerAt(end - 1);
        const Corner second = cornerAt(end);
        // Going counterclockwise, an edge that can be seen runs rightward on the screen; going
        // clockwise, it runs leftward. An edge with both ends in one column has no width to paint.
        if (first.x == second.x || (first.x < second.x) == shape_.isClockwise()) continue;
        const BarShape::Vertex from = shape_.vertex(end - 1);
        const BarShape::Vertex to = shape_.vertex(end);
        faces.push_back({first, second, brightnessOf(from, to), from.y == to.y});
    }
    return faces;
}

double BarSolid::rimAngle(int step, int stepsPerHalf) const {
    // The skewed rim has its largest x where the tangent of the angle is depth over width, so step
    // 0 is the rightmost point. Half a turn later, at `stepsPerHalf`, comes the leftmost, and the
    // way between them passes the front.
    return std::atan2(halfDepth(), halfWidth()) - step * std::numbers::pi / stepsPerHalf;
}

std::vector<BarSolid::Point> BarSolid::rim(int row, bool whole) const {
    const int steps = rimSteps(std::max(halfWidth(), halfDepth()));
    const int centerX = left_ + halfWidth() + halfDepth();
    std::vector<Point> points;
    // Half a rim needs both its ends, while a whole one leaves out the repeated first point: 10
    // steps give 11 or 20 points.
    for (int step = 0; step < (whole ? 2 * steps : steps + 1); ++step) {
        const double angle = rimAngle(step, steps);
        const double back = halfDepth() * std::sin(angle);
        points.push_back({centerX + halfWidth() * std::cos(angle) + back, row - halfDepth() - back});
    }
    return points;
}

std::vector<BarSolid::Point> BarSolid::frontRim(int row) const {
    return rim(row, false);
}

std::vector<BarSolid::Point> BarSolid::crossSection(int row) const {
    if (shape_.isCylinder()) return rim(row, true);
    std::vector<Point> points;
    for (int vertex = 0; vertex < shape_.vertexCount(); ++vertex) {
        const Corner corner = cornerAt(vertex);
        points.push_back({static_cast<double>(corner.x), static_cast<double>(row - corner.lift)});
    }
    return points;
}

HotSpot BarSolid::outline(BarSpan span, bool withTopFace) const {
    return shape_.isCylinder() ? cylinderOutline(span, withTopFace) : prismOutline(span, withTopFace);
}

void BarSolid::append(HotSpot& outline, int x, int y) const {
    const auto [screenX, screenY] = toScreen(x, y);
    outline.insert(outline.end(), {screenX, screenY});
}

HotSpot BarSolid::prismOutline(BarSpan span, bool withTopFace) const {
    const int count = shape_.vertexCount();
    int leftmost = 0;
    int rightmost = 0;
    for (int vertex = 1; vertex < count; ++vertex) {
        if (cornerAt(vertex).x < cornerAt(leftmost).x) leftmost = vertex;
        if (cornerAt(vertex).x > cornerAt(rightmost).x) rightmost = vertex;
    }
    // The vertices `first` to `last` are the front; the rest of the way round is the back.
    const int first = shape_.isClockwise() ? rightmost : leftmost;
    int last = shape_.isClockwise() ? leftmost : rightmost;
    // Lets the front run past the last vertex; `cornerAt` wraps such an index around.
    if (last < first) last += count;

    HotSpot outline;
    const auto walk = [&](int from, int to, int row) {
        for (int vertex = from;; vertex += from < to ? 1 : -1) {
            const Corner corner = cornerAt(vertex);
            append(outline, corner.x, row - corner.lift);
            if (vertex == to) break;
        }
    };
    // With the top face, the outline follows the front along the bottom and returns round the back
    // along the top. The rectangle with its depth to the right gives vertices 0, 1, 2 below and 2,
    // 3, 0 above. Without it, the front is walked along the top and then backwards along the
    // bottom.
    walk(first, last, withTopFace ? span.bottom : span.top);
    walk(last, withTopFace ? first + count : first, withTopFace ? span.top : span.bottom);
    return outline;
}

HotSpot BarSolid::cylinderOutline(BarSpan span, bool withTopFace) const {
    constexpr int kMostSteps = 12;
    const int steps = std::clamp(std::max(halfWidth(), halfDepth()) / 2, 1, kMostSteps);
    const auto back = [&](int step) { return roundToInt(halfDepth() * std::sin(rimAngle(step, steps))); };
    const auto column = [&](int step) {
        return left_ + halfWidth() + halfDepth() + roundToInt(halfWidth() * std::cos(rimAngle(step, steps))) +
               back(step);
    };

    HotSpot outline;
    for (int step = 0; step <= steps; ++step) {
        // The far and the near rim meet the same columns at equal steps from the rightmost point,
        // so `column` serves both. `back(steps - step)` gives the far rim's row, which takes in
        // the top face, and `-back(step)` the near rim's.
        append(outline, column(step), span.top - halfDepth() + (withTopFace ? back(steps - step) : -back(step)));
    }
    for (int step = steps; step >= 0; --step) append(outline, column(step), span.bottom - halfDepth() - back(step));
    return outline;
}

}  // namespace qlx

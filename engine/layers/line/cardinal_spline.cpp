/*
 * Turns the collected points of a line into a smooth curve made of short straight pieces. While
 * points arrive, their data indices are recorded; finishing the line then replaces the points with
 * subdivided cubic segments and notes where each value landed on the curve. Those positions later
 * let the stretch of curve around one value be cut out, halfway by length to its neighbours, so
 * that lookup depends on the line having been finished.
 */
#include "engine/layers/line/cardinal_spline.h"

#include <utility>

#include "engine/base/arrays.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr int kNotOnCurve = -1;
/// A segment between two values has at most 2 to this power pieces.
constexpr int kMaxSplits = 10;

/// The share of the outgoing step in a tangent that keeps the curve monotone.
double monotoneWeight(double incoming, double outgoing) {
    // The sum is not zero: one of the steps is the chord of the segment being added, and
    // `addSegment` draws a chord without extent in a monotone direction as a straight piece. Steps
    // 1 and 3 give 0.25, hence a tangent of 1 * 0.75 + 3 * 0.25 = 1.5; steps of opposite sign
    // cancel to 0, so the curve turns at the value.
    return std::abs(incoming) / (std::abs(incoming) + std::abs(outgoing));
}

/// The tangent that leaves one end of a cubic without curvature.
LinePos naturalTangent(LinePos chord, LinePos otherTangent) {
    return chord * 1.5 - otherTangent * 0.5;
}

double squaredDeviation(double chord, double startTangent, double endTangent) {
    const double deviation = std::max(std::abs(chord - startTangent), std::abs(chord - endTangent));
    return deviation * deviation;
}

/// Whether the control points of a cubic all lie beyond the same end of 0 to `extent`.
bool isOutOfSight(double start, double end, double startTangent, double endTangent, double extent) {
    // A cubic stays within the hull of its control points, so one rejected here cannot reach the
    // visible range.
    constexpr double kMargin = 20;
    const auto [low, high] = std::minmax({start, end, start + startTangent / 3, end - endTangent / 3});
    return high < -kMargin || low > extent + kMargin;
}

}  // namespace

void CardinalSpline::addPoint(LinePos at, int dataIndex) {
    MultiLine::addPoint(at, dataIndex);
    dataIndices_.push_back(dataIndex);
}

void CardinalSpline::finish(LinePos origin) {
    MultiLine::finish(origin);
    const std::vector<int> indices = std::exchange(dataIndices_, {});
    // Fewer than three values keep the points as the base left them.
    if (indices.size() < 3) return;

    const std::vector<LinePoint> data = std::exchange(points_, {});
    curveIndexOf_.assign(static_cast<std::size_t>(std::ranges::max(indices)) + 1, kNotOnCurve);
    points_.push_back(data.front());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) addSegment(data, i - 1);
        // The last point added is the value itself, since a segment ends exactly on its second
        // value.
        curveIndexOf_[static_cast<std::size_t>(indices[i])] = countOf(points_) - 1;
    }
}

void CardinalSpline::addSegment(std::span<const LinePoint> data, std::size_t first) {
    const LinePoint& from = data[first];
    const LinePoint& to = data[first + 1];
    const LinePos chord = to.at - from.at;
    if ((settings_.monotonicX && chord.x == 0) || (settings_.monotonicY && chord.y == 0)) {
        points_.push_back(to);
        return;
    }

    const bool isFirst = first == 0;
    const bool isLast = first + 2 == data.size();
    Hermite curve{from.at, to.at, {}, {}};
    if (!isFirst) curve.startTangent = tangentAt(data[first - 1].at, from.at, to.at);
    if (!isLast) curve.endTangent = tangentAt(from.at, to.at, data[first + 2].at);
    // The end tangents come last because each is derived from the inner tangent at the other end.
    // With at least three values, no segment is both first and last.
    if (isFirst) curve.startTangent = naturalTangent(chord, curve.endTangent);
    if (isLast) curve.endTangent = naturalTangent(chord, curve.startTangent);

    subdivide(curve, from.gap, kMaxSplits);
    // The pieces inside the segment carry the gap flag of its first value; the closing point needs
    // that of its own value.
    points_.back().gap = to.gap;
}

LinePos CardinalSpline::tangentAt(LinePos before, LinePos at, LinePos after) const {
    const LinePos in = at - before;
    const LinePos out = after - at;
    LinePos weight{0.5, 0.5};
    // With one monotone direction, both coordinates share its weight; with two, each has its own.
    if (settings_.monotonicX) weight.x = weight.y = monotoneWeight(in.x, out.x);
    if (settings_.monotonicY) weight.y = monotoneWeight(in.y, out.y);
    if (settings_.monotonicY && !settings_.monotonicX) weight.x = weight.y;

    // A tension of NaN counts as 0, and a tension of 1 shrinks the inner tangents to nothing.
    const double slack = std::isnan(settings_.tension) ? 1 : bounded(1 - settings_.tension);
    return {bounded(slack * (in.x * (1 - weight.x) + out.x * weight.x)),
            bounded(slack * (in.y * (1 - weight.y) + out.y * weight.y))};
}

bool CardinalSpline::needsSplitting(const Hermite& curve) const {
    constexpr double kFlatEnough = 4;
    const auto& [start, end, startTangent, endTangent] = curve;
    // Tangents equal to the chord mean an even, straight run. The curve strays from the chord by
    // at most a quarter of this deviation, so the limit of 4, a deviation of 2, allows half a
    // unit.
    const double deviation = squaredDeviation(end.x - start.x, startTangent.x, endTangent.x) +
                             squaredDeviation(end.y - start.y, startTangent.y, endTangent.y);
    return deviation > kFlatEnough &&
           !isOutOfSight(start.x, end.x, startTangent.x, endTangent.x, settings_.visibleCorner.x) &&
           !isOutOfSight(start.y, end.y, startTangent.y, endTangent.y, settings_.visibleCorner.y);
}

void CardinalSpline::subdivide(Hermite curve, bool gap, int depth) {
    // The start is expected to be in `points_` already, as only ends are appended. The first half
    // recurses and the second continues the loop, which keeps the points in curve order.
    while (depth > 0 && needsSplitting(curve)) {
        --depth;
        const auto [start, end, startTangent, endTangent] = curve;
        const LinePos middle = ((start + end) * 4 + (startTangent - endTangent)) * 0.125;
        // This is the derivative at the middle, halved like the outer tangents because each half
        // covers half the parameter range.
        const LinePos middleTangent = ((end - start) * 6 - (startTangent + endTangent)) * 0.125;
        subdivide({start, middle, startTangent * 0.5, middleTangent}, gap, depth);
        curve = {middle, end, middleTangent, endTangent * 0.5};
    }
    points_.push_back({curve.end, gap});
}

// ---- The piece around a value

std::vector<LinePos> CardinalSpline::pieceAround(int dataIndex, bool acrossGaps) const {
    const int own = curveIndexAt(dataIndex);
    if (own == kNotOnCurve) return {};
    const double towardEarlier = arcMidIndex(own, neighborCurveIndex(dataIndex, -1, acrossGaps));
    const double towardLater = arcMidIndex(own, neighborCurveIndex(dataIndex, 1, acrossGaps));
    // Data indices may run against the order of the curve, so the two ends are sorted.
    const auto [start, end] = std::minmax(towardEarlier, towardLater);

    std::vector<LinePos> piece{positionAt(start)};
    // Only whole indices strictly between the ends are added: from 2.5 to 5 these are 3 and 4.
    for (int i = floorToInt(start) + 1; i < end; ++i) piece.push_back(positionAt(i));
    piece.push_back(positionAt(end));
    return piece;
}

int CardinalSpline::curveIndexAt(int dataIndex) const {
    return IntArray(curveIndexOf_).valueOr(dataIndex, kNotOnCurve);
}

/// Where there is no neighbour, the value's own place.
int CardinalSpline::neighborCurveIndex(int dataIndex, int step, bool acrossGaps) const {
    for (int i = dataIndex + step; i >= 0 && i < countOf(curveIndexOf_); i += step) {
        if (curveIndexAt(i) != kNotOnCurve) return curveIndexAt(i);
        if (!acrossGaps) break;
    }
    // The midpoint of a place with itself is that place, so the piece then ends at the value.
    return curveIndexAt(dataIndex);
}

/// The fractional index that lies halfway, by length, between two points of the curve.
double CardinalSpline::arcMidIndex(int a, int b) const {
    const auto [first, last] = std::minmax(a, b);
    if (last - first <= 1) return first + (last - first) / 2.0;

    const auto lengthFrom = [&](int i) { return (positionAt(i + 1) - positionAt(i)).length(); };
    double remaining = 0;
    for (int i = first; i < last; ++i) remaining += lengthFrom(i) / 2;
    // Without this, coinciding points would lead to 0 / 0 below.
    if (remaining == 0) return first;
    for (int i = first; i < last; ++i) {
        const double length = lengthFrom(i);
        // With piece lengths 1 and 5, half the total is 3: the first piece leaves 2, and 2 / 5
        // gives `first` + 1.4.
        if (remaining <= length) return i + remaining / length;
        remaining -= length;
    }
    // Reached only if rounding leaves a remainder after the last piece.
    return last;
}

LinePos CardinalSpline::positionAt(double curveIndex) const {
    const int whole = floorToInt(curveIndex);
    const auto index = static_cast<std::size_t>(whole);
    const LinePos at = points_[index].at;
    // A whole index returns early, so the last point does not read past the end.
    return curveIndex == whole ? at : at + (points_[index + 1].at - at) * (curveIndex - whole);
}

}  // namespace qlx

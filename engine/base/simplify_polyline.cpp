/*
 * Thins a polyline in two passes: the first marks each dropped point by setting its y to NoValue,
 * the second moves the remaining points to the front in place. Ranges still to be checked wait on
 * an explicit stack, so the depth of splitting does not use up the call stack.
 */
#include "engine/base/simplify_polyline.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

struct Range {
    std::size_t first;
    std::size_t last;
};

/// The first point with the largest measure.
struct Farthest {
    double measure = 0;
    std::size_t index = 0;

    // The strict comparison keeps the earliest of equal points, and a measure of zero is not taken
    // up.
    void offer(double candidate, std::size_t at) {
        if (candidate > measure) *this = {candidate, at};
    }
};

double squaredLength(double x, double y) {
    return x * x + y * y;
}

/// The inner point at which the range must be split, if one is too far from the chord.
std::optional<std::size_t> findSplit(const double* xs, const double* ys, Range range, double squaredTolerance) {
    const double chordX = xs[range.last] - xs[range.first];
    const double chordY = ys[range.last] - ys[range.first];
    const double squaredChord = squaredLength(chordX, chordY);

    // The two measures have different units and are compared after scaling by the squared chord,
    // which avoids a division and so also works when both ends coincide. For a chord from (0, 0)
    // to (10, 0) and the point (5, 2), beside is 20; with a tolerance of 1, 400 exceeds 1 * 100,
    // so the range is split there.
    Farthest beside;  // distance from the chord, times the chord's length
    Farthest beyond;  // squared distance from the nearer end
    for (std::size_t i = range.first + 1; i < range.last; ++i) {
        if (ys[i] == NoValue) continue;
        const double x = xs[i] - xs[range.first];
        const double y = ys[i] - ys[range.first];
        const double along = x * chordX + y * chordY;
        if (along > squaredChord) {
            beyond.offer(squaredLength(xs[i] - xs[range.last], ys[i] - ys[range.last]), i);
        } else if (along > 0) {
            beside.offer(std::abs(x * chordY - y * chordX), i);
        } else {
            beyond.offer(squaredLength(x, y), i);
        }
    }

    const double squaredBeside = beside.measure * beside.measure;
    if (beyond.measure * squaredChord < squaredBeside) {
        if (squaredBeside > squaredTolerance * squaredChord) return beside.index;
    } else if (beyond.measure > squaredTolerance) {
        return beyond.index;
    }
    return std::nullopt;
}

void markDroppedPoints(const double* xs, double* ys, Range whole, double tolerance) {
    std::vector<Range> pending{whole};
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        if (range.last < range.first + 2) continue;
        if (const auto split = findSplit(xs, ys, range, tolerance * tolerance)) {
            pending.push_back({*split, range.last});
            // The split point ends one half and starts the other. Only inner points are ever
            // filled, so it is kept.
            pending.push_back({range.first, *split});
        } else {
            std::fill(ys + range.first + 1, ys + range.last, NoValue);
        }
    }
}

}  // namespace

int simplifyPolyline(std::span<double> xs, std::span<double> ys, double tolerance) {
    const std::size_t count = std::min(xs.size(), ys.size());
    if (count > 2 && tolerance > 0) markDroppedPoints(xs.data(), ys.data(), {0, count - 1}, tolerance);

    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (ys[i] == NoValue) continue;
        // The write position never passes the read position, so no unread point is overwritten.
        xs[kept] = xs[i];
        ys[kept++] = ys[i];
    }
    return static_cast<int>(kept);
}

}  // namespace qlx

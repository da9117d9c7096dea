/*
 * Turns the points of a line into a staircase when the line is finished. The points are rounded to
 * whole pixels first, then corners are inserted between neighbours as the alignment demands.
 */
#include "engine/layers/line/step_line.h"

#include <utility>

#include "engine/base/alignment.h"

namespace qlx {
namespace {

/// Whether moving the last point to `x` only lengthens a level run, of the same kind as `step`, that ends there.
bool extendsLevelRun(std::span<const LinePoint> points, const LinePoint& step, double x) {
    if (points.size() < 2) return false;
    const LinePoint& start = points[points.size() - 2];
    const LinePos end = points.back().at;
    return start.at.y == end.y && end.y == step.at.y && start.gap == step.gap && end.x >= std::min(start.at.x, x) &&
           end.x <= std::max(start.at.x, x);
}

}  // namespace

void StepLine::finish(LinePos origin) {
    MultiLine::finish(origin);
    if (points_.empty()) return;

    std::vector<LinePoint> data = std::exchange(points_, {});
    // Halves are rounded up for negative values too: -2.5 becomes -2, where `std::round` would
    // give -3.
    for (LinePoint& point : data) point.at = {std::floor(point.at.x + 0.5), std::floor(point.at.y + 0.5)};

    points_.push_back(data.front());
    for (std::size_t i = 1; i < data.size(); ++i) {
        const LinePoint& from = data[i - 1];
        const LinePoint& to = data[i];
        if (isLeftAlignment(alignment_)) {
            // The level part comes first here and the rise second; the last branch below does the
            // reverse.
            points_.push_back({{to.at.x, from.at.y}, from.gap});
        } else if (isCenterAlignment(alignment_)) {
            addCenteredStep(from, to);
        } else {
            points_.push_back({{from.at.x, to.at.y}, from.gap});
        }
        points_.push_back(to);
    }
}

void StepLine::addCenteredStep(const LinePoint& from, const LinePoint& to) {
    const double middle = std::trunc((from.at.x + to.at.x) / 2);
    if (extendsLevelRun(points_, from, middle)) {
        // Stretches the run instead of adding a vertex inside it. Centred steps through (0, 0),
        // (10, 5) and (20, 9) move the vertex (10, 5) to (15, 5).
        points_.back().at.x = middle;
    } else {
        points_.push_back({{middle, from.at.y}, from.gap});
    }
    points_.push_back({{middle, to.at.y}, from.gap});
}

}  // namespace qlx

/*
 * Collects the points of a line and reads its height at a given x.
 */
#include "engine/layers/line/multi_line.h"

#include "engine/base/numeric.h"

namespace qlx {

void MultiLine::addPoint(LinePos at, int /*dataIndex*/) {
    points_.push_back({{bounded(at.x), bounded(at.y)}});
}

void MultiLine::addGap() {
    if (!points_.empty()) points_.back().gap = true;
}

double MultiLine::getY(double x) {
    setLastGap(false);
    if (points_.empty()) return NoValue;

    x += origin_.x;
    const bool ascending = points_.back().at.x >= points_.front().at.x;
    // The search needs x values that run one way throughout; the end points tell which way.
    const auto after = std::ranges::partition_point(
        points_, [&](const LinePoint& point) { return ascending ? point.at.x < x : point.at.x > x; });
    if (after == points_.end()) return NoValue;
    if (after->at.x == x) {
        setLastGap(after->gap);
        return after->at.y - origin_.y;
    }
    if (after == points_.begin()) return NoValue;

    const LinePoint& before = after[-1];
    // The weight of the earlier point: between (0, 10) and (10, 30), x = 4 gives 0.6 and a height
    // of 18.
    const double t = (after->at.x - x) / (after->at.x - before.at.x);
    setLastGap(before.gap);
    return (1 - t) * after->at.y + t * before.at.y - origin_.y;
}

}  // namespace qlx

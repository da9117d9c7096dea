/*
 * Joins segments into paths by looking up their rounded ends in a table of open path ends.
 * addSegment() takes both ends out of the table, then starts, extends, closes or bridges paths,
 * and the helpers put back the ends that are still open. Path indices are what the table stores,
 * so entries of paths_ keep their place until clearPaths(). For output, polylines() turns keys
 * back into coordinates and applies the style.
 */
#include "engine/threed/geometry/segment_joiner.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/base/simplify_polyline.h"

namespace qlx {
namespace {

constexpr double kStepsPerUnit = 16;

std::uint64_t keyOf(double x, double y) {
    // Going through 32 bits keeps the sign of a negative y out of the half that holds x. For
    // example, 1.5 becomes 24 and -0.5 becomes -8.
    const auto half = [](double value) { return static_cast<std::uint32_t>(roundToInt(value * kStepsPerUnit)); };
    return std::uint64_t{half(x)} << 32 | half(y);
}

double coordinateOf(std::uint64_t half) {
    // The cast keeps the low 32 bits with their sign, so x has to be shifted down first, while y
    // can be passed as the whole key.
    return static_cast<std::int32_t>(half) / kStepsPerUnit;
}

void arrange(Polyline& line, const PathStyle& style) {
    if (style.swapXY) line.x.swap(line.y);
    if (style.reverse) {
        std::ranges::reverse(line.x);
        std::ranges::reverse(line.y);
    }
    if (style.tolerance > 0) {
        const auto kept = static_cast<std::size_t>(simplifyPolyline(line.x, line.y, style.tolerance));
        line.x.resize(kept);
        line.y.resize(kept);
    }
}

void drawPolyline(DrawArea& area, const Polyline& line, const PathStyle& style) {
    const DoubleArray x = line.x;
    const DoubleArray y = line.y;
    if (x.len >= 3 && line.endsMeet()) {
        // A closed loop hands over its last segment first, so that the corner where it closes can
        // be joined like the others.
        area.moveTo(x[x.len - 2], y[x.len - 2], x[0], y[0], style.width);
    } else {
        area.flushPath();
    }
    for (int i = 1; i < x.len; ++i) area.lineTo(x[i - 1], y[i - 1], x[i], y[i], style.color, style.width);
}

}  // namespace

void SegmentJoiner::addSegment(double x1, double y1, double x2, double y2) {
    Key end = keyOf(x1, y1);
    Key otherEnd = keyOf(x2, y2);
    if (end == otherEnd) {
        // A segment without length becomes a path of one point, unless a path already ends there.
        if (!openEnds_.contains(end)) startPath(end, end);
        return;
    }

    // The shorter path moves into the longer one, so that no point moves more than log n times.
    int path = takeOpenEnd(end);
    int other = takeOpenEnd(otherEnd);
    // No path counts as 0, so after the swap a missing path is in `other`, and `path` is missing
    // only if both are.
    const auto lengthOf = [this](int index) { return index == kNoPath ? 0 : pathAt(index).size(); };
    if (lengthOf(other) > lengthOf(path)) {
        std::swap(path, other);
        std::swap(end, otherEnd);
    }

    if (path == kNoPath) {
        startPath(end, otherEnd);
    } else if (other == kNoPath) {
        extend(path, end, otherEnd);
    } else if (other == path) {
        // Both ends belong to one path, so the segment closes it: A-B-C with the segment C-A
        // becomes A-B-C-A. Neither end goes back into the table, so the loop grows no further.
        pathAt(path).add(otherEnd, pathAt(path)[0] == end);
    } else {
        bridge(path, end, other, otherEnd);
    }
}

int SegmentJoiner::takeOpenEnd(Key point) {
    return openEnds_.take(point);
}

void SegmentJoiner::startPath(Key first, Key second) {
    openEnds_.set(first, countOf(paths_));
    openEnds_.set(second, countOf(paths_));
    ContourPath& path = paths_.emplace_back();
    path.add(first, false);
    if (second != first) path.add(second, false);
}

void SegmentJoiner::extend(int path, Key end, Key point) {
    ContourPath& target = pathAt(path);
    if (target.size() == 1) openEnds_.set(end, path);  // a single point is both ends
    target.add(point, target[0] == end);
    openEnds_.set(point, path);
}

void SegmentJoiner::bridge(int path, Key end, int other, Key otherEnd) {
    ContourPath& target = pathAt(path);
    const ContourPath source = std::exchange(pathAt(other), {});
    if (target.size() == 1) openEnds_.set(end, path);

    const bool atFront = target[0] == end;
    const bool forward = source[0] == otherEnd;
    const std::size_t last = source.size() - 1;
    // The source is walked from the joined end outwards. Bridging C-D-E and A-B with the segment
    // B-C adds B, then A, at the front and gives A-B-C-D-E.
    for (std::size_t i = 0; i <= last; ++i) target.add(source[forward ? i : last - i], atFront);
    openEnds_.set(source[forward ? last : 0], path);
}

void SegmentJoiner::clearPaths() {
    // Every open end is an end of a path, so that taking the paths' ends empties the table.
    for (const ContourPath& path : paths_) {
        if (path.size() > 0) openEnds_.takeAll(std::array{path[0], path[path.size() - 1]});
    }
    paths_.clear();
}

std::vector<Polyline> SegmentJoiner::polylines(const PathStyle& style) const {
    std::vector<Polyline> lines;
    for (const ContourPath& path : paths_) {
        if (path.size() < 2) continue;
        Polyline line{std::vector<double>(path.size()), std::vector<double>(path.size())};
        for (std::size_t i = 0; i < path.size(); ++i) {
            line.x[i] = coordinateOf(path[i] >> 32) + style.offsetX;
            line.y[i] = coordinateOf(path[i]) + style.offsetY;
        }
        arrange(line, style);
        if (line.size() >= 2) lines.push_back(std::move(line));
    }
    return lines;
}

void SegmentJoiner::drawPaths(DrawArea& area, const PathStyle& style) const {
    for (const Polyline& line : polylines(style)) drawPolyline(area, line, style);
}

}  // namespace qlx

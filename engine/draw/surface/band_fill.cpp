/*
 * Samples both lines once per column, splits the columns into runs of one colour where both lines
 * have a value, and records each run as one closed polygon. `BandPainter` works on the finished
 * samples alone: `paintRuns` finds the runs, `capOf` decides where each one starts and ends, and
 * `simplifiedSide` clamps and thins its two sides. Neighbouring runs work out their common end
 * separately from the same pair of columns, and so meet at a crossing or halfway.
 */
#include "engine/draw/surface/band_fill.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/line_obj.h"
#include "engine/base/numeric.h"
#include "engine/base/simplify_polyline.h"
#include "engine/draw/list/meta_draw.h"

namespace qlx {
namespace {

constexpr double kSimplifyTolerance = 0.3;
constexpr double kFlatTolerance = 1e-6;
/// Columns farther than this outside the surface are not sampled.
constexpr int kOffSurfaceColumns = 4096;

/// Both lines at one place. A value that is not finite is stored as `NoValue`.
struct Column {
    double x = 0;
    double y1 = NoValue;
    double y2 = NoValue;
    Color color = kTransparent;

    bool hasBoth() const { return y1 != NoValue && y2 != NoValue; }
};

double finiteOrNoValue(double value) {
    return std::isfinite(value) ? value : NoValue;
}

std::vector<Column> sampleColumns(LineObj& line1, LineObj& line2, const BandColors& colors, int first, int end) {
    std::vector<Column> columns;
    for (int i = first; i < end; ++i) {
        // Braced initialisers run from left to right, and both `getY` calls come before `lastGap`,
        // which takes no column and so can only tell of the one just sampled.
        Column column{static_cast<double>(i), finiteOrNoValue(line1.getY(i)), finiteOrNoValue(line2.getY(i))};
        // Lines that touch count as in order. The result has no effect on a column without both
        // values, since no run includes it.
        const bool inOrder = column.y2 >= column.y1;
        if (line1.lastGap() || line2.lastGap()) {
            column.color = inOrder ? colors.gapColor12 : colors.gapColor21;
        } else {
            column.color = inOrder ? colors.color12 : colors.color21;
        }
        columns.push_back(column);
    }
    return columns;
}

/// How far on the way from `inner` to `outer` the lines meet, if they do.
std::optional<double> crossingFraction(const Column& inner, const Column& outer) {
    // Tested before the outer column is looked at, so a band that closes at its edge column ends
    // there even when nothing follows.
    if (inner.y1 == inner.y2) return 0;
    if (!outer.hasBoth()) return std::nullopt;
    if (outer.y1 == outer.y2) return 1;
    if ((inner.y1 < inner.y2) == (outer.y1 < outer.y2)) return std::nullopt;
    // The distance between the lines is taken to change evenly. With y1 and y2 at 10 and 16 inside
    // and at 20 and 18 outside, this is -6 / (-2 - 6) = 0.75, where both lines are at 17.5.
    return (inner.y1 - inner.y2) / ((outer.y2 - outer.y1) + inner.y1 - inner.y2);
}

bool isFlat(const Column& a, const Column& b) {
    return a.hasBoth() && b.hasBoth() && std::abs(a.y1 - b.y1) <= kFlatTolerance &&
           std::abs(a.y2 - b.y2) <= kFlatTolerance;
}

/// A line's value half a column past its edge sample, along its slope to the outer neighbour or else from the inner
/// one.
double halfStepOutward(double inner, double edge, double outer) {
    if (outer != NoValue) return edge + 0.5 * (outer - edge);
    // Samples of 10 and then 14 at the edge end at 16; a lone sample is carried on level.
    return inner != NoValue ? edge + 0.5 * (edge - inner) : edge;
}

class BandPainter {
public:
    BandPainter(MetaDraw& list, std::vector<Column> columns, const BandBox& box)
        : list_(list), columns_(std::move(columns)), box_(box) {}

    void paintRuns() const {
        for (int start = 0, end = 0; start < countOf(columns_); start = end) {
            end = start + 1;
            if (!at(start).hasBoth()) continue;
            while (at(end).hasBoth() && at(end).color == at(start).color) ++end;
            paintRun(start, end);
        }
    }

private:
    struct Side {
        std::vector<double> xs;
        std::vector<double> ys;
    };

    // An index outside the samples gives a column without values, so callers may look past either
    // end, and the search for the end of a run stops there.
    Column at(int index) const {
        return index >= 0 && index < countOf(columns_) ? columns_[static_cast<size_t>(index)] : Column{};
    }

    /// Where a run ends beyond its column `index`; `outward` is -1 at its start and 1 at its end.
    Column capOf(int index, int outward) const {
        const Column inner = at(index - outward);
        const Column edge = at(index);
        const Column outer = at(index + outward);
        const double halfwayX = edge.x + 0.5 * outward;
        const std::optional<double> crossing = crossingFraction(edge, outer);
        if (!crossing) {
            return {halfwayX, halfStepOutward(inner.y1, edge.y1, outer.y1),
                    halfStepOutward(inner.y2, edge.y2, outer.y2)};
        }
        // Two step lines that change places meet in an upright edge, not in a point.
        if (isFlat(inner, edge) && isFlat(outer, at(index + 2 * outward))) return {halfwayX, edge.y1, edge.y2};
        // At 0 the outer column may lack values, so the formula below must not read it.
        if (*crossing == 0) return edge;
        const double y = edge.y2 + *crossing * (outer.y2 - edge.y2);
        return {edge.x + *crossing * outward, y, y};
    }

    Side simplifiedSide(const std::vector<Column>& run, double Column::*line) const {
        Side side;
        for (const Column& column : run) {
            side.xs.push_back(column.x + box_.left);
            // The clamp comes before the offset of the box and keeps the outline half a pixel
            // inside its top and bottom. In a box of height 0 the lower bound of 0.5 wins.
            side.ys.push_back(std::max(0.5, std::min(column.*line, box_.height - 0.5)) + box_.top);
        }
        // The points that are kept stand at the front of both arrays, which are then cut to the
        // count returned.
        const auto kept = static_cast<size_t>(simplifyPolyline(side.xs, side.ys, kSimplifyTolerance));
        side.xs.resize(kept);
        side.ys.resize(kept);
        return side;
    }

    void paintRun(int start, int end) const {
        std::vector<Column> run{capOf(start, -1)};
        run.insert(run.end(), columns_.begin() + start, columns_.begin() + end);
        run.push_back(capOf(end - 1, 1));

        Side outline = simplifiedSide(run, &Column::y1);
        const Side back = simplifiedSide(run, &Column::y2);
        outline.xs.insert(outline.xs.end(), back.xs.rbegin(), back.xs.rend());
        outline.ys.insert(outline.ys.end(), back.ys.rbegin(), back.ys.rend());
        if (box_.swapXY) std::swap(outline.xs, outline.ys);
        list_.polygon(outline.xs, outline.ys, kTransparent, at(start).color);
    }

    MetaDraw& list_;
    std::vector<Column> columns_;
    BandBox box_;
};

}  // namespace

void fillBetweenLines(MetaDraw& list, LineObj& line1, LineObj& line2, const BandColors& colors, const BandBox& box) {
    // With x and y exchanged the columns run down the surface, so its height is the limit.
    const int surfaceColumns = box.swapXY ? list.owner().getHeight() : list.owner().getWidth();
    // With `box.left` at -10000, sampling starts at column 5904, which is 4096 to the left of the
    // surface. `satSub` keeps extreme offsets from overflowing.
    const int first = std::max(0, satSub(-kOffSurfaceColumns, box.left));
    const int end = std::min(box.width, satSub(surfaceColumns + kOffSurfaceColumns, box.left));
    BandPainter(list, sampleColumns(line1, line2, colors, first, end), box).paintRuns();
}

}  // namespace qlx

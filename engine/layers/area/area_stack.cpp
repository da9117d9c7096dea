// Painting areas that stack: each set's band lies on the one below it.

#include <cmath>

#include "engine/base/data_sum.h"
#include "engine/layers/area/area_layer_impl.h"
#include "engine/layers/base/main_value_axis.h"
#include "engine/layers/base/swap_xy_drawer.h"

namespace qlx {
namespace {

/// What the percentages of a point are taken of: the magnitudes of its values, or, where those are all 0, the number
/// of zeros.
struct PointTotal {
    DataSum magnitudes;
    int zeros = 0;
};

std::vector<PointTotal> percentageTotals(const LayerData& data) {
    std::vector<PointTotal> totals(static_cast<std::size_t>(data.maxPointCount()));
    for (std::size_t j = 0; j < totals.size(); ++j) {
        for (const auto& set : data.sets()) {
            const double value = set->value(static_cast<int>(j));
            // A missing value counts neither as a magnitude nor as a zero, so it takes no part in
            // the percentages.
            if (value == NoValue) continue;
            totals[j].magnitudes.add(std::abs(value));
            totals[j].zeros += value == 0 ? 1 : 0;
        }
    }
    return totals;
}

/// Whether any data set has a value at each point.
std::vector<char> pointsWithValues(const LayerData& data) {
    // This tells a hole in one set, which the stack passes through, from a point that is missing
    // in all of them, which is a gap.
    std::vector<char> present(static_cast<std::size_t>(data.maxPointCount()));
    for (std::size_t j = 0; j < present.size(); ++j) {
        for (const auto& set : data.sets()) {
            if (set->value(static_cast<int>(j)) != NoValue) {
                present[j] = 1;
                break;
            }
        }
    }
    return present;
}

}  // namespace

void AreaLayerImpl::paintStacked() {
    const std::vector<int> order = pointOrder();
    std::vector<double> sums;
    // After this call sums holds each point's total over all sets, which the last labels below
    // need. For percentages these are sums of magnitudes, not 100.
    const std::vector<AreaEntries> tops = stackTops(order, sums);
    // The order decides what stays visible: the fills go over the faces, the lines over all the
    // fills, and the labels come last.
    if (frame().is3D()) paintStackFaces(tops);
    paintStackFills(tops);

    const SwapXYDrawer drawer(drawArea(), frame().swapXY, frame().depthX, frame().depthY);
    for (const auto& set : data().sets()) {
        setCurrentDataColor(set->getDataColor());
        paintEdge(drawer, *set, tops[static_cast<std::size_t>(set->index())]);
    }
    for (const auto& set : data().sets()) {
        const std::size_t k = static_cast<std::size_t>(set->index());
        setCurrentDataColor(set->getDataColor());
        // The entries of the set below serve as the floor by position, which works because
        // stackTops gives all sets the same points.
        paintLabels({set->index(), tops[k],
                     k > 0 ? std::span<const AreaEntry>(tops[k - 1]) : std::span<const AreaEntry>(),
                     [&set](int point) { return set->value(point); }, baseline_, true});
    }
    // The totals, as the last set's labels of all sets.
    setCurrentDataColor(data().sets().back()->getDataColor());
    const auto total = [&sums](int point) { return DoubleArray(sums).valueOr(point, NoValue); };
    // The totals are passed as unstacked, so they are placed from the base line and, with a depth,
    // move onto the top face.
    paintLabels({kAllDataSets, tops.back(), {}, total, baseline_, false, frame().depthX, frame().depthY});
}

std::vector<AreaEntries> AreaLayerImpl::stackTops(std::span<const int> order, std::vector<double>& sums) const {
    const bool percentage = data().combineMethod() == kCombinePercentage;
    const std::vector<PointTotal> totals = percentage ? percentageTotals(data()) : std::vector<PointTotal>();
    const std::vector<char> present = pointsWithValues(data());
    const PixelMapper xs = xMapper();
    const PixelMapper ys = yMapper(mainValueAxis(*this));

    // NoValue marks a point where no set has had a value yet, as opposed to a sum that really is
    // 0.
    sums.assign(present.size(), NoValue);
    std::vector<DataSum> shares(percentage ? present.size() : 0);
    std::vector<int> zeros(present.size());
    std::vector<AreaEntries> tops(static_cast<std::size_t>(data().setCount()));
    // sums, shares and zeros carry the height of the stack from one set to the next, so the sets
    // have to come from the bottom up.
    for (const auto& set : data().sets()) {
        AreaEntries& entries = tops[static_cast<std::size_t>(set->index())];
        entries.reserve(order.size());
        for (const int point : order) {
            const auto j = static_cast<std::size_t>(point);
            double value = set->value(point);
            const double xValue = xValueAt(point);
            // Whether a point is skipped does not depend on the set: present covers them all, and
            // the x value is shared. Each list therefore has the same length, points and gap
            // marks, and the painting code can use one position in two neighbouring lists.
            if ((value == NoValue && !present[j]) || xValue == NoValue) {
                if (!entries.empty()) entries.back().gapFollows = true;
                continue;
            }
            if (value != NoValue) {
                // Percentages stack magnitudes. Values of 30 and -10 have the total 40, so the
                // first set reaches 75 and the second 100.
                if (percentage) value = std::abs(value);
                sums[j] = sums[j] == NoValue ? value : finiteSum(sums[j], value);
                zeros[j] += value == 0 ? 1 : 0;
                if (percentage) shares[j].add(value);
            }
            // A set without a value here takes over the sum below it, and its band shrinks to no
            // thickness. If no lower set has a value either, its top goes to the base line.
            double plotted = sums[j];
            if (percentage && plotted != NoValue) {
                const PointTotal& total = totals[j];
                // Where all values are 0, each zero gets an equal share: two sets with 0 reach 50
                // and 100. zeros[j] counts only the sets so far, total.zeros all of them.
                plotted = total.magnitudes.value() > 0 ? total.magnitudes.share(shares[j]) * 100
                                                       : 100.0 * zeros[j] / total.zeros;
            }
            entries.push_back({xs.rounded(xValue), plotted == NoValue ? baseline_ : ys.rounded(plotted), point});
        }
    }
    return tops;
}

void AreaLayerImpl::paintStackFaces(std::span<const AreaEntries> tops) {
    const bool swapXY = frame().swapXY;
    const SwapXYDrawer drawer(drawArea(), swapXY, frame().depthX, frame().depthY);
    const int stepX = swapXY ? -frame().depthX : frame().depthX;
    const int stepY = swapXY ? frame().depthY : -frame().depthY;
    std::vector<AreaRun> runs;
    runs.reserve(tops.size());
    for (std::size_t k = 0; k < tops.size(); ++k) {
        // Only the lowest set stands on the base line; the others rest on the set below and have
        // no floor of their own.
        runs.emplace_back(drawer, k == 0 ? baseline_ : AreaRun::kNoFloor, stepX, stepY);
    }
    // The floor of set k at a position: the top of the set below.
    const auto floorAt = [&](std::size_t k, std::size_t m) { return k == 0 ? baseline_ : tops[k - 1][m].y; };
    const std::size_t positions = tops.front().size();
    for (std::size_t m = 0; m < positions; ++m) {
        // The sets advance together, one position at a time, so that each needs a run of its own.
        // At a position the faces of a higher set are painted over those of the lower ones.
        for (std::size_t k = 0; k < tops.size(); ++k) {
            const DataSetImpl& set = data()[static_cast<int>(k)];
            const AreaEntry& entry = tops[k][m];
            const bool afterGap = m > 0 && tops[k][m - 1].gapFollows;
            const Color color = afterGap ? gapColor_ : set.getDataColor();
            setCurrentDataColor(set.getDataColor());
            AreaRun& run = runs[k];
            if (afterGap && breaksAtGaps()) {
                // The end wall before a break shows, as it does where the areas do not stack.
                run.closeDepth(floorAt(k, m - 1), set.getDataColor(), set.edgeColor());
                // No band is collected in this pass, so there is nothing for close to draw and
                // forgetting the points is enough.
                run.reset();
            }
            run.topFace(entry.x, entry.y, color, set.edgeColor());
            run.floorFace(entry.x, entry.y, color, set.edgeColor());
            // The bottom given here is not used, as only addPoint and close read it and this pass
            // calls neither.
            run.advance({entry.x, entry.y, run.base()});
        }
    }
    // Without any position, the back() and the positions - 1 below would reach outside the lists.
    if (positions == 0) return;
    for (std::size_t k = 0; k < tops.size(); ++k) {
        const DataSetImpl& set = data()[static_cast<int>(k)];
        setCurrentDataColor(set.getDataColor());
        const Color color = tops[k].back().gapFollows ? gapColor_ : set.getDataColor();
        runs[k].closeDepth(floorAt(k, positions - 1), color, set.edgeColor());
    }
}

void AreaLayerImpl::paintStackFills(std::span<const AreaEntries> tops) {
    const SwapXYDrawer drawer(drawArea(), frame().swapXY);
    for (std::size_t k = 0; k < tops.size(); ++k) {
        const DataSetImpl& set = data()[static_cast<int>(k)];
        const std::span<const AreaEntry> entries = tops[k];
        setCurrentDataColor(set.getDataColor());
        // With no depth the run draws just the flat front: the fill, the upright edges and, for
        // the lowest set, the floor line.
        AreaRun run(drawer, k == 0 ? baseline_ : AreaRun::kNoFloor, 0, 0);
        for (std::size_t m = 0; m < entries.size(); ++m) {
            const AreaEntry& entry = entries[m];
            const bool afterGap = m > 0 && entries[m - 1].gapFollows;
            // Closing draws the right edge before the gap, and the next point starts a new band
            // with its own left edge. A bridged gap keeps the run going and only changes the
            // colour.
            if (afterGap && breaksAtGaps()) run.close(set.edgeColor());
            const Color color = afterGap ? gapColor_ : set.getDataColor();
            // The band reaches from the set's own top to the top of the set below. With tops at 90
            // for this set and 140 for the one below, it covers 90 to 140.
            const BandPoint at{entry.x, entry.y, k == 0 ? baseline_ : tops[k - 1][m].y};
            if (const auto segment = run.addPoint(at, color, set.edgeColor())) {
                // A segment exists only from the second point of a run onwards, so m is at least 1
                // here and the previous entry exists.
                recordSegment(static_cast<int>(k), entries[m - 1].point, entry.point, *segment);
            }
            run.advance(at);
        }
        run.close(set.edgeColor());
    }
}

}  // namespace qlx

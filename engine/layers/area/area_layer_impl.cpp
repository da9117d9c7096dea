// Making an area layer, painting areas that do not stack, and the hot spots of both kinds.

#include "engine/layers/area/area_layer_impl.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/main_value_axis.h"
#include "engine/layers/base/swap_xy_drawer.h"

namespace qlx {
namespace {

/// Where the smaller and the larger of two values go.
void setOrdered(int& smaller, int& larger, int a, int b) {
    // With y growing downwards, the upper line has the smaller y. A band on the far side of its
    // base line arrives the other way round: top 150 and bottom 100 are stored as upper 100 and
    // lower 150.
    smaller = std::min(a, b);
    larger = std::max(a, b);
}

}  // namespace

AreaLayer* XYChart::addAreaLayer(int dataCombineMethod, int depth) {
    // Ownership goes to addLayer with the unique_ptr, so the pointer returned here is only
    // borrowed.
    AreaLayer* layer = addLayer(std::make_unique<AreaLayerImpl>());
    layer->setDataCombineMethod(dataCombineMethod);
    layer->set3D(depth, 0);
    return layer;
}

AreaLayer* XYChart::addAreaLayer(DoubleArray data, Color color, const char* name, int depth) {
    AreaLayer* layer = addAreaLayer(kCombineOverlay, depth);
    layer->addDataSet(data, color, name);
    return layer;
}

bool AreaLayerImpl::isStacked() const {
    const int method = data().combineMethod();
    // A lone set in stack mode is painted as a separate area. Percentages go through the stack
    // even for one set, because only that path works out the point totals.
    return method == kCombinePercentage || (method == kCombineStack && data().setCount() >= 2);
}

int AreaLayerImpl::baselineY() const {
    return truncToInt(getBaseLineCoor(mainValueAxis(*this)));
}

std::vector<int> AreaLayerImpl::pointOrder() const {
    // A negative count would become a huge size in the cast, so it is raised to 0 first.
    std::vector<int> order(static_cast<std::size_t>(std::max(data().maxPointCount(), 0)));
    std::iota(order.begin(), order.end(), 0);
    // Only the order changes, not the numbers. Three points on a reversed axis give 2, 1, 0, so in
    // entries and slices point 2 counts as the one before point 1.
    if (chart().xAxis()->isReversed()) std::ranges::reverse(order);
    return order;
}

void AreaLayerImpl::resizeSlices() {
    // Slices are found by set index and then by point number; the bounds checks in recordSegment
    // and getItemShape rely on these sizes.
    slices_.resize(static_cast<std::size_t>(data().setCount()));
    for (const auto& set : data().sets()) {
        slices_[static_cast<std::size_t>(set->index())].resize(static_cast<std::size_t>(std::max(set->count(), 0)));
    }
}

void AreaLayerImpl::paintData() {
    // Both ways of painting need this check: paintSeparate divides by the number of sets, and
    // paintStacked takes the first and the last of them.
    if (data().maxPointCount() <= 0 || data().setCount() == 0) return;
    resizeSlices();
    baseline_ = baselineY();
    if (isStacked()) {
        paintStacked();
    } else {
        paintSeparate();
    }
}

// ---- Areas on their own

void AreaLayerImpl::paintSeparate() {
    const int count = data().setCount();
    const std::vector<int> order = pointOrder();
    // The depth is shared out among the sets; data set 0 is in front, so it is painted last.
    for (int i = count - 1; i >= 0; --i) {
        // This is integer division: a depth of 10 for 3 sets gives each of them 3 pixels and
        // leaves 1 unused. Set 2 then starts 6 pixels back.
        paintSeparateSet(data()[i], order, frame().depthX / count, frame().depthY / count);
    }
}

void AreaLayerImpl::paintSeparateSet(const DataSetImpl& set, std::span<const int> order, int depthX, int depthY) {
    const bool swapXY = frame().swapXY;
    const SwapXYDrawer drawer(drawArea(), swapXY, depthX, depthY);
    // The depth vector in the layer's frame, in which y grows downwards.
    const int stepX = swapXY ? -depthX : depthX;
    const int stepY = swapXY ? depthY : -depthY;
    const int shiftX = stepX * set.index();
    const int shiftY = stepY * set.index();
    const Color color = set.getDataColor();
    const Color edgeColor = set.edgeColor();
    // The base line moves back with the set. The tops get the same shift, so the heights above it
    // do not change.
    const int base = baseline_ + shiftY;
    const PixelMapper xs = xMapper();
    const PixelMapper ys = yMapper(set.getUseYAxis());

    setCurrentDataColor(color);
    AreaRun run(drawer, base, stepX, stepY);
    AreaEntries entries;
    entries.reserve(order.size());
    bool afterGap = false;
    for (const int point : order) {
        const double xValue = xValueAt(point);
        const double value = set.value(point);
        if (xValue == NoValue || value == NoValue) {
            // Missing points before the first entry have nothing to mark. closeDepth has to
            // precede close, which sets the run's count to 0; at that count neither draws
            // anything, so a second missing point in a row adds no second wall.
            if (!entries.empty()) entries.back().gapFollows = true;
            if (breaksAtGaps()) {
                run.closeDepth(base, color, edgeColor);
                run.close(edgeColor);
            }
            afterGap = true;
            continue;
        }
        const BandPoint at{xs.rounded(xValue) + shiftX, ys.rounded(value) + shiftY, base};
        const Color segmentColor = afterGap ? gapColor_ : color;
        // The faces and addPoint all start from the run's previous point, so advance has to come
        // after them. Likewise the new entry is pushed only after recordSegment has read the
        // previous point from the back of the list.
        run.topFace(at.x, at.top, segmentColor, edgeColor);
        run.floorFace(at.x, at.top, segmentColor, edgeColor);
        if (const auto segment = run.addPoint(at, segmentColor, edgeColor)) {
            recordSegment(set.index(), entries.back().point, point, *segment);
        }
        run.advance(at);
        entries.push_back({at.x, at.top, point});
        afterGap = false;
    }
    // If gaps are bridged, missing points at the end leave the run open and its wall takes the gap
    // colour. After a break the run is already empty and these calls draw nothing.
    run.closeDepth(base, afterGap ? gapColor_ : color, edgeColor);
    run.close(edgeColor);

    paintEdge(drawer, set, entries);
    paintLabels(
        {set.index(), entries, {}, [&set](int point) { return set.value(point); }, base, false, depthX, depthY});
}

void AreaLayerImpl::paintEdge(const SwapXYDrawer& drawer, const DataSetImpl& set,
                              std::span<const AreaEntry> entries) const {
    drawer.flushPath();
    for (std::size_t m = 1; m < entries.size(); ++m) {
        const AreaEntry& from = entries[m - 1];
        // A bridged gap gets a straight line in the set's own edge colour, not in the gap colour.
        if (from.gapFollows && breaksAtGaps()) continue;
        drawer.lineTo(from.x, from.y, entries[m].x, entries[m].y, set.edgeColor(), set.lineWidth());
    }
    drawer.flushPath();
}

// ---- Hot spots

void AreaLayerImpl::recordSegment(int dataSet, int fromPoint, int toPoint, const BandSegment& segment) {
    std::vector<AreaSlice>& slices = slices_[static_cast<std::size_t>(dataSet)];
    // In a stack, a set has entries even at points that only a longer set has. With 3 values
    // beside a set of 5, points 3 and 4 have no slice here and are passed over.
    const auto valid = [&](int point) { return point >= 0 && point < countOf(slices); };
    const BandPoint& p = segment.from;
    const BandPoint& q = segment.to;
    // A layer pixel with its 3D shift may pass 2^30, so two of them are added in 64 bits; half the sum fits again.
    const auto half = [](std::int64_t a, std::int64_t b, int extra) { return static_cast<int>((a + b + extra) / 2); };
    if (valid(toPoint)) {
        AreaSlice& slice = slices[static_cast<std::size_t>(toPoint)];
        // The segment is shared at its middle. Between x 10 and x 21 the sum is 31, so the new
        // point's slice begins at 16 and the previous point's slice ends at 15.
        slice.leftX = half(p.x, q.x, 1);
        setOrdered(slice.leftUpper, slice.leftLower, half(p.top, q.top, 1), half(q.bottom, p.bottom, 1));
        slice.x = q.x;
        setOrdered(slice.upper, slice.lower, q.top, q.bottom);
    }
    if (valid(fromPoint)) {
        AreaSlice& slice = slices[static_cast<std::size_t>(fromPoint)];
        // The segment before has normally set the centre already; the first point of a run has no
        // such segment and gets it here. A run of a single point yields no segment, so its slice
        // stays unset.
        if (slice.x == AreaSlice::kNoX) {
            slice.x = p.x;
            setOrdered(slice.upper, slice.lower, p.top, p.bottom);
        }
        slice.rightX = half(q.x, p.x, 0);
        setOrdered(slice.rightUpper, slice.rightLower, half(p.top, q.top, 0), half(q.bottom, p.bottom, 0));
    }
}

AreaSlice AreaLayerImpl::mergedSlice(int point) const {
    AreaSlice merged;
    for (const std::vector<AreaSlice>& slices : slices_) {
        if (point < 0 || point >= countOf(slices)) continue;
        const AreaSlice& slice = slices[static_cast<std::size_t>(point)];
        if (slice.x == AreaSlice::kNoX) continue;
        // The y fields of the merged slice start at 0, which would win the minimum, so the first
        // slice found is copied. After that the range can only grow: 80 to 200 and 50 to 80 become
        // 50 to 200.
        const bool first = merged.x == AreaSlice::kNoX;
        if (first) merged.x = slice.x;
        merged.upper = first ? slice.upper : std::min(merged.upper, slice.upper);
        merged.lower = first ? slice.lower : std::max(merged.lower, slice.lower);
        if (slice.leftX != AreaSlice::kNoX) {
            const bool none = merged.leftX == AreaSlice::kNoX;
            merged.leftX = none ? slice.leftX : std::min(merged.leftX, slice.leftX);
            merged.leftUpper = none ? slice.leftUpper : std::min(merged.leftUpper, slice.leftUpper);
            merged.leftLower = none ? slice.leftLower : std::max(merged.leftLower, slice.leftLower);
        }
        if (slice.rightX != AreaSlice::kNoX) {
            const bool none = merged.rightX == AreaSlice::kNoX;
            merged.rightX = none ? slice.rightX : std::max(merged.rightX, slice.rightX);
            merged.rightUpper = none ? slice.rightUpper : std::min(merged.rightUpper, slice.rightUpper);
            merged.rightLower = none ? slice.rightLower : std::max(merged.rightLower, slice.rightLower);
        }
    }
    return merged;
}

HotSpot AreaLayerImpl::getItemShape(int dataSet, int point) {
    AreaSlice slice;
    // A negative set number asks for the union over the sets. Until something has been painted
    // slices_ is empty, and both branches end in an empty outline.
    if (dataSet >= 0) {
        if (dataSet >= countOf(slices_)) return {};
        const std::vector<AreaSlice>& slices = slices_[static_cast<std::size_t>(dataSet)];
        if (point < 0 || point >= countOf(slices)) return {};
        slice = slices[static_cast<std::size_t>(point)];
    } else {
        slice = mergedSlice(point);
    }
    if (slice.x == AreaSlice::kNoX) return {};

    HotSpot outline;
    // recordSegment writes a centre together with one of its sides, so a slice that gets here has
    // at least one. Each outline runs down its left side, along the bottom and back along the top.
    if (slice.leftX == AreaSlice::kNoX) {
        outline = {slice.x,      slice.upper,      slice.x,      slice.lower,
                   slice.rightX, slice.rightLower, slice.rightX, slice.rightUpper};
    } else if (slice.rightX == AreaSlice::kNoX) {
        outline = {slice.leftX, slice.leftUpper, slice.leftX, slice.leftLower,
                   slice.x,     slice.lower,     slice.x,     slice.upper};
    } else {
        outline = {slice.leftX,  slice.leftUpper,  slice.leftX,  slice.leftLower,  slice.x, slice.lower,
                   slice.rightX, slice.rightLower, slice.rightX, slice.rightUpper, slice.x, slice.upper};
    }
    if (frame().swapXY) {
        for (std::size_t i = 0; i + 1 < outline.size(); i += 2) std::swap(outline[i], outline[i + 1]);
    }
    return outline;
}

}  // namespace qlx

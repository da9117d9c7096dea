// The data labels of an area layer: above or below the points of a line, or inside the bands of a stack.

#include <cstdlib>

#include "engine/base/alignment.h"
#include "engine/base/draw_area.h"
#include "engine/layers/area/area_layer_impl.h"
#include "engine/layers/base/label_fit.h"

namespace qlx {
namespace {

/// At an end of the x axis a label moves to the inner side of its point.
int alignAtEdge(int alignment, bool lowEnd, bool swapXY) {
    const int shift = lowEnd ? -1 : 1;
    if (!swapXY)
        return (alignment == kBottom || alignment == kCenter || alignment == kTop) ? alignment + shift : alignment;
    if (alignment == kLeft || alignment == kCenter || alignment == kRight) return alignment - 3 * shift;
    return alignment;
}

}  // namespace

void AreaLayerImpl::paintLabels(const LabelRun& run) {
    if (!mayHaveLabels(run.dataSet)) return;
    for (std::size_t m = 0; m < run.entries.size(); ++m) paintLabel(run, m);
}

void AreaLayerImpl::paintLabel(const LabelRun& run, std::size_t position) {
    const AreaEntry& entry = run.entries[position];
    const double value = run.value(entry.point);
    if (value == NoValue) return;
    const TextBoxImpl& style = getLabelStyle(run.dataSet, entry.point);
    if (!showsLabels(style)) return;

    const bool swapXY = frame().swapXY;
    int x = entry.x;
    int y = entry.y;
    int thickness = 0;
    bool mustFit = false;
    const int floorY = position < run.floor.size() ? run.floor[position].y : run.baseline;
    if (run.stacked) {
        thickness = std::abs(entry.y - floorY);
        if (thickness < minLabelSize_) return;
        mustFit = minLabelSize_ < 0;
    }

    const int styleAlignment =
        style.getAlignment() == kAutomaticLabelAlignment ? (swapXY ? kLeft : kBottom) : style.getAlignment();
    int alignment = 0;
    if (run.stacked && styleAlignment == kCenter) {
        alignment = kCenter;
        y = (floorY + entry.y) / 2;
    } else if (!swapXY) {
        alignment = (entry.y <= run.baseline) != run.stacked ? kBottom : kTop;
    } else {
        alignment = (entry.y < run.baseline) != run.stacked ? kRight : kLeft;
    }
    if (entry.x <= frame().left) alignment = alignAtEdge(alignment, true, swapXY);
    if (entry.x >= frame().right()) alignment = alignAtEdge(alignment, false, swapXY);

    // An unstacked label above the base line sits on the top face of its slab.
    const bool onTopFace = swapXY ? entry.y >= run.baseline : entry.y <= run.baseline;
    if (!run.stacked && onTopFace) {
        x += swapXY ? -run.depthX : run.depthX;
        y += swapXY ? run.depthY : -run.depthY;
    }

    const auto [screenX, screenY] = frame().toScreen(x, y);
    TextBoxImpl label(style);
    layoutLabel(label, {run.dataSet, entry.point, value}, screenX, screenY, alignment);
    if (mustFit && !labelFits(label, thickness, swapXY)) return;
    label.paint(&drawArea());
}

}  // namespace qlx

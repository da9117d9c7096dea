/*
 * Decides which labels of a bar layer are shown and where they go. Most wait in pending_ until
 * paint() draws them in the order they were added; in 3D, a total label that need not wait is
 * drawn at once, so bars painted later can cover it. Style, anchor and colour are settled on
 * adding, layout and fit on painting.
 */
#include "engine/layers/bar/bar_labels.h"

#include "engine/base/draw_area.h"
#include "engine/layers/base/label_fit.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {

Color BarLabels::currentColor() const {
    return layer_.drawArea().getARGBColor(kSameAsMainColor);
}

void BarLabels::addDataLabel(const Bar& bar, const LabelItem& item, double from, double to) {
    const TextBoxImpl& style = layer_.getLabelStyle(item.dataSet, item.point);
    // Both ends are cut to whole pixels first: a stretch from 120.7 to 100.2 has the length 20.
    const int length = satAbs(satSub(truncToInt(to), truncToInt(from)));
    if (!showsLabels(style) || length < minLabelSize_) return;
    // A negative minimum size rejects no stretch above but makes the text fit into it; a minimum
    // of 0 or more replaces that test. The style is kept as a pointer and must stay in place until
    // paint().
    pending_.push_back({item, &style, bar.dataLabelAnchor(style.getAlignment(), from, to),
                        minLabelSize_ < 0 ? length : kNoLimit, currentColor()});
}

void BarLabels::addTotalLabel(const Bar& bar, const LabelItem& item, int styleGroup, double pixel) {
    const TextBoxImpl& style = layer_.getLabelStyle(dataGroupId(styleGroup), item.point);
    if (!showsLabels(style)) return;
    const PendingLabel label{item, &style, bar.totalLabelAnchor(pixel), kNoLimit, currentColor()};
    if (label.anchor.drawLater || !layer_.frame().is3D()) {
        pending_.push_back(label);
    } else {
        paint(label);
    }
}

void BarLabels::paint() const {
    for (const PendingLabel& label : pending_) paint(label);
}

void BarLabels::paint(const PendingLabel& pending) const {
    layer_.setCurrentDataColor(pending.color);
    // Laying out works on a copy, so the style that other labels may use stays as it is.
    TextBoxImpl label(*pending.style);
    layer_.layoutLabel(label, pending.item, pending.anchor.x, pending.anchor.y, pending.anchor.alignment);
    if (pending.room == kNoLimit || labelFits(label, pending.room, layer_.frame().swapXY)) {
        label.paint(&layer_.drawArea());
    }
}

}  // namespace qlx

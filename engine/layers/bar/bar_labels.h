#pragma once

#include <vector>

#include "engine/layers/bar/bar.h"
#include "engine/layers/base/label_styles.h"

namespace qlx {

class LayerImpl;

/// Collects the labels of a bar layer while its bars are painted, so that they come to lie above all bars. A label
/// keeps the data colour that is current when it is added.
class BarLabels {
public:
    /// `minLabelSize` is that of `BarLayer::setMinLabelSize`.
    BarLabels(LayerImpl& layer, int minLabelSize) : layer_(layer), minLabelSize_(minLabelSize) {}

    /// Labels the stretch of a bar between two pixels.
    void addDataLabel(const Bar& bar, const LabelItem& item, double from, double to);
    /// Labels the end of a bar on the side of `pixel`, in the style of the data group `styleGroup`.
    void addTotalLabel(const Bar& bar, const LabelItem& item, int styleGroup, double pixel);
    void paint() const;

private:
    static constexpr int kNoLimit = -1;

    struct PendingLabel {
        LabelItem item;
        const TextBoxImpl* style;
        LabelAnchor anchor;
        int room;  ///< the length along the bar that the text must fit into
        Color color;
    };

    void paint(const PendingLabel& pending) const;
    Color currentColor() const;

    LayerImpl& layer_;
    int minLabelSize_;
    std::vector<PendingLabel> pending_;
};

}  // namespace qlx

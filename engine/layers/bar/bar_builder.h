#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/layers/bar/bar_items.h"
#include "engine/layers/bar/bar_labels.h"
#include "engine/layers/bar/bar_painter.h"

namespace qlx {

class DataSetImpl;

/// What the host has set on a bar layer, beyond what every layer has.
struct BarSettings {
    BarSpacing spacing;
    BarShapeTable shapes;
    BarCorners corners;
    int minLabelSize = -1;
};

/// The bars of a layer as they were painted.
struct PaintedBars {
    std::vector<Bar> bars;
    ItemBarTable items;
};

/// The sub-bar that shows a data set, which is also the group under which its shape is found.
int subBarOf(const DataSetImpl& dataSet);

/// One painting of a bar layer that has points: turns its values into bars by the combine method, and paints and labels
/// them from the back to the front.
class BarBuilder {
public:
    BarBuilder(LayerImpl& layer, const BarSettings& settings, CylinderLighting& cylinderLighting);

    PaintedBars paint() &&;

private:
    /// The values of one item that make one bar.
    struct SubBar {
        int item;
        int index;
        const DataSetImpl& firstSet;  ///< it may have no value here
        const Axis* axis;
        std::span<ItemBar> values;
    };
    /// A value and the pixel at which its segment ends.
    struct Entry {
        ItemBar* value;
        double pixel;
    };

    void paintItem(int item);
    void paintSubBar(int item, const BarLayout::Slot& slot, std::span<ItemBar> values);
    void paintStack(const SubBar& subBar, Bar& bar);
    void paintOverlay(const SubBar& subBar, Bar& bar);
    void paintPercentages(const SubBar& subBar, Bar& bar);
    void paintEntries(const SubBar& subBar, Bar& bar);
    void addDataLabels(const SubBar& subBar, const Bar& bar);
    void addTotalLabel(const SubBar& subBar, const Bar& bar, const DataSetImpl& colorSet, double value, double pixel);

    const DataSetImpl& setOf(const ItemBar& value) const;
    double pixelOf(const ItemBar& value, double position) const;
    BarBase baseOn(const Axis* axis);
    bool growsForward(const Axis* axis, double basePixel) const;

    LayerImpl& layer_;
    const BarSettings& settings_;
    BarLayout layout_;
    BarLook look_;
    BarLabels labels_;
    const Axis* mainAxis_;
    std::map<const Axis*, BarBase> bases_;
    PaintedBars painted_;

    // Of the bar in hand.
    std::vector<Entry> entries_;
    std::vector<BarSegment> segments_;
};

}  // namespace qlx

/*
 * Joins the BarLayer interface that the host sees to the layer machinery of LayerImpl. The setters
 * for gaps, widths, shapes, corners and sizes just record values, so they can come in any order
 * before painting, except that later gap and width calls override earlier ones. paintData turns
 * the record into bars, which the image map functions then read.
 */
#pragma once

#include "engine/chart/xy/bar_layer.h"
#include "engine/layers/bar/bar_builder.h"
#include "engine/layers/bar/bar_icons.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {

class BarLayerImpl final : public BarLayer, public LayerImpl {
public:
    BarLayerImpl();

    /// Adds a data set for each value, so that each bar has a colour and a name of its own.
    void addBarForEachValue(DoubleArray values, IntArray colors, StringArray names);

    // ---- BarLayer

    void setBarGap(double barGap, double subBarGap) override;
    void setBarWidth(int barWidth, int subBarWidth) override;
    void setMinLabelSize(int size) override { settings_.minLabelSize = size; }
    void setMinImageMapSize(int size) override { minImageMapSize_ = clampCoord(size); }
    void setBarShape(IntArray shape, int dataGroup, int dataItem) override;
    void setBarShape(int shape, int dataGroup, int dataItem) override;
    void setRoundedCorners(int r1, int r2, int r3, int r4) override;
    // The parameters come height first, while BarIconSize holds the width first: setIconSize(8,
    // 20) stores {20, 8}.
    void setIconSize(int height, int width) override { iconSize_ = {clampCoord(width), clampCoord(height)}; }
    void setOverlapRatio(double overlapRatio, bool firstOnTop) override;

    // ---- Layer

    using LayerImpl::addDataSet;
    DataSet* addDataSet(DoubleArray values, Color color, const char* name) override;
    int getDataSetOffset(int dataSet) const override;
    void setupDataSets() override;
    LegendKey legendKey(const DataSetImpl& dataSet) override;

private:
    void paintData() override;
    /// The bars are measured in the layer's own pixels.
    bool offsetFollowsAlignment() const override { return data().maxPointCount() > 0; }
    HotSpot getItemShape(int dataSet, int point) override;
    DataSetRange dataSetsAt(int point) override;
    // True for an upright chart whose first sub-bar is not on top, and for a swapped one whose
    // first is.
    bool reverseImageMapOrder() const override { return settings_.spacing.firstOnTop == frame().swapXY; }

    HotSpot outlineOf(const ItemBar& value) const;
    HotSpot boundsOfItem(int point);
    std::unique_ptr<Shape> createBarIcon(const DataSetImpl& dataSet);
    BarIconSize resolveIconSize(const BarShape& shape) const;

    BarSettings settings_;
    int minImageMapSize_ = 5;
    // A negative side is not set and is taken from the other side or the legend key; 0 turns the
    // icon off.
    BarIconSize iconSize_{-1, -1};
    // Icons of flat cylinders keep a reference to this, so they must not outlive the layer.
    CylinderLighting cylinderLighting_;
    // The values in the table point into the bars by index, so the two parts must be replaced
    // together.
    PaintedBars painted_;
};

}  // namespace qlx

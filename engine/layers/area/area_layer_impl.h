#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/chart/xy/area_layer.h"
#include "engine/layers/area/area_run.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {

class SwapXYDrawer;

/// A point of a data set's top line, as drawn, in the layer's frame.
struct AreaEntry {
    int x = 0;
    int y = 0;
    int point = 0;
    /// The next point of the set is missing.
    bool gapFollows = false;
};
using AreaEntries = std::vector<AreaEntry>;

/// The slice of a band that a point's hot spot covers, in the layer's frame: from halfway to the previous point to
/// halfway to the next one, with the band's upper and lower y at each of the three x positions.
struct AreaSlice {
    static constexpr int kNoX = -1;

    int leftX = kNoX;
    int x = kNoX;
    int rightX = kNoX;
    int leftUpper = 0;
    int leftLower = 0;
    int upper = 0;
    int lower = 0;
    int rightUpper = 0;
    int rightLower = 0;
};

class AreaLayerImpl final : public AreaLayer, public LayerImpl {
public:
    AreaLayerImpl() = default;

    void setMinLabelSize(int size) override { minLabelSize_ = size; }
    void setGapColor(Color color) override { gapColor_ = color; }

private:
    /// One data set's labels: `floor` holds the entries of the set below, and is empty where the base line is the
    /// floor.
    struct LabelRun {
        int dataSet;
        std::span<const AreaEntry> entries;
        std::span<const AreaEntry> floor;
        std::function<double(int point)> value;
        int baseline;
        bool stacked;
        int depthX = 0;
        int depthY = 0;
    };

    bool breaksAtGaps() const { return gapColor_ == kTransparent; }
    bool isStacked() const;
    int baselineY() const;
    /// The points in the order of the x axis.
    std::vector<int> pointOrder() const;
    void resizeSlices();

    void paintData() override;
    void paintSeparate();
    void paintSeparateSet(const DataSetImpl& set, std::span<const int> order, int depthX, int depthY);
    void paintStacked();
    std::vector<AreaEntries> stackTops(std::span<const int> order, std::vector<double>& sums) const;
    void paintStackFaces(std::span<const AreaEntries> tops);
    void paintStackFills(std::span<const AreaEntries> tops);
    void paintEdge(const SwapXYDrawer& drawer, const DataSetImpl& set, std::span<const AreaEntry> entries) const;
    void paintLabels(const LabelRun& run);
    void paintLabel(const LabelRun& run, std::size_t position);

    void recordSegment(int dataSet, int fromPoint, int toPoint, const BandSegment& segment);
    HotSpot getItemShape(int dataSet, int point) override;
    AreaSlice mergedSlice(int point) const;

    std::vector<std::vector<AreaSlice>> slices_;
    int minLabelSize_ = -1;
    Color gapColor_ = kSameAsMainColor;
    int baseline_ = 0;
};

}  // namespace qlx

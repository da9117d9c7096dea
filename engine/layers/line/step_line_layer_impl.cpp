/*
 * Implements the layer that draws its data sets as staircases. The alignment held here shapes both
 * the line, when it is finished, and the hot spots, which cover the level part of a point's step.
 */
#include "engine/chart/xy/step_line_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/line/line_layer_impl.h"
#include "engine/layers/line/step_line.h"

namespace qlx {
namespace {

class StepLineLayerImpl final : public StepLineLayer, public LineLayerImpl {
public:
    void setAlignment(int alignment) override { alignment_ = alignment; }

private:
    std::unique_ptr<MultiLine> createLineObj() const override { return std::make_unique<StepLine>(); }

    void finishLine(MultiLine& line, LinePos origin) override {
        // `finish` builds the corners from the alignment, so it has to be set first.
        static_cast<StepLine&>(line).setAlignment(alignment_);
        line.finish(origin);
    }

    /// The level part of the point's step.
    HotSpot pointHotSpot(const LineJoint& joint) const override {
        const auto [start, end] = stepExtent(joint);
        const double y = joint.at.y;
        if (frame().is3D()) return hotSpotClipper().polygon(sweptOutline({start, y}, {end, y}, hotSpotDepth()));
        return hotSpotClipper().rectangle({start, y - hotSpotHalfWidth()}, {end, y + hotSpotHalfWidth()});
    }

    std::pair<double, double> stepExtent(const LineJoint& joint) const {
        const double x = joint.at.x;
        std::pair extent(joint.before.x, joint.after.x);
        if (chart().xAxis()->isReversed()) std::swap(extent.first, extent.second);
        // The joint reaches halfway to its neighbour, so doubling that distance gives the
        // neighbour itself: x = 10 and a halfway point of 15 give 20. A centred step keeps the
        // halfway points.
        if (isLeftAlignment(alignment_)) extent = {x, 2 * extent.second - x};
        if (isRightAlignment(alignment_)) extent = {2 * extent.first - x, x};
        // A step without width, as at the end of a line, still gets two pixels: 20 to 20 becomes
        // 19 to 21.
        return extent.first == extent.second ? std::pair(extent.first - 1, extent.second + 1) : extent;
    }

    int alignment_ = kLeft;
};

}  // namespace

StepLineLayer* XYChart::addStepLineLayer(DoubleArray data, Color color, const char* name) {
    StepLineLayer* layer = addLayer(std::make_unique<StepLineLayerImpl>());
    if (!data.empty()) layer->addDataSet(data, color, name);
    return layer;
}

}  // namespace qlx

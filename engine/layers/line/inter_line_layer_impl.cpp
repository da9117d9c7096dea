/*
 * Fills the band between two lines, with one color for each way round the lines can lie and
 * separate colors for gaps. The layer holds the lines through watches rather than owning them,
 * reads them only when it paints, and offers no hot spots of its own.
 */
#include "engine/base/line_obj.h"
#include "engine/chart/xy/inter_line_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_impl.h"
#include "engine/layers/base/swap_xy_drawer.h"

namespace qlx {
namespace {

class InterLineLayerImpl final : public InterLineLayer, public LayerImpl {
public:
    InterLineLayerImpl(LineObj* line1, LineObj* line2, Color color12, Color color21)
        : line1_(line1), line2_(line2), colors_{color12, color21, color12, color21} {}

    void setGapColor(Color gapColor12, Color gapColor21) override {
        colors_.gapColor12 = gapColor12;
        colors_.gapColor21 = givenOr(gapColor21, gapColor12);
    }

private:
    void paintData() override {
        // Both lines are needed for a band, so with either one absent the layer paints nothing.
        if (!line1_ || !line2_) return;
        const LayerBox plot{frame().left, frame().top, frame().width, frame().height};
        SwapXYDrawer(drawArea(), frame().swapXY).fillBetween(line1_.get(), line2_.get(), colors_, plot);
    }

    HotSpot getItemShape(int /*dataSet*/, int /*point*/) override { return {}; }

    // The lines may be another chart's.
    Watch<LineObj> line1_;
    Watch<LineObj> line2_;
    BandColors colors_;
};

}  // namespace

InterLineLayer* XYChart::addInterLineLayer(LineObj* line1, LineObj* line2, Color color12, Color color21) {
    // The second color falls back to the first here, so the constructor gets both already settled.
    return addLayer(std::make_unique<InterLineLayerImpl>(line1, line2, color12, givenOr(color21, color12)));
}

}  // namespace qlx

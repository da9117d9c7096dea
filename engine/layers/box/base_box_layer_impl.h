#pragma once

#include <array>
#include <climits>
#include <memory>
#include <optional>

#include "engine/chart/xy/base_box_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {

/// How far an item reaches to either side of its centre along the x axis, in pixels.
struct ItemHalfWidths {
    int left = 0;
    int right = 0;
};

/// The corner radii of one paint, before automatic ones are resolved: c0 to c3 of the box base.
using BoxCorners = std::array<int, 4>;

/// What the items of one paint draw with, and the screen extent of what the current item drew.
struct BoxPaintContext {
    DrawArea* surface = nullptr;
    bool swapXY = false;
    BoxCorners radius{};
    int minX = INT_MAX;
    int maxX = INT_MIN + 1;
    int minY = INT_MAX;
    int maxY = INT_MIN + 1;

    void resetExtent() { *this = {surface, swapXY, radius}; }
    bool hasExtent() const { return minX <= maxX && minY <= maxY; }
    void extend(int x, int y);
};

/// The base of the layers that draw one item for each x position: it sizes the items, runs the paint loop with one
/// label an item, draws their lines and boxes, and gives each item one hot spot around all its values.
class BaseBoxLayerImpl : public virtual BaseBoxLayer, public LayerImpl {
public:
    // ---- BaseBoxLayer

    void setDataGap(double gap) override { dataGap_ = gap; }
    void setDataWidth(int width) override;
    void setRoundedCorners(int r1, int r2, int r3, int r4) override;
    void setMinImageMapSize(int size) override { minImageMapSize_ = clampCoord(size); }

    /// The half-widths of the items, from the gap or the fixed width. A computed width that is a multiple of 4 draws
    /// one pixel narrower.
    ItemHalfWidths computeItemHalfWidths() const;
    /// The corner radii as stored, c0 to c3 of the storage order.
    const BoxCorners& storedCorners() const { return corners_; }

protected:
    BaseBoxLayerImpl();

    /// Draws item `item`, centred at `center` along the x axis, and extends the context's extent.
    virtual void drawItem(BoxPaintContext& context, int item, int center) = 0;

    /// A line in the layer's frame (x along the x axis, y along the value axis).
    void drawBoxLine(BoxPaintContext& context, int x1, int y1, int x2, int y2, Color color, int width) const;
    /// A box in the layer's frame, with the paint's corner radii and a lighting or bevel effect.
    void drawBoxRect(BoxPaintContext& context, int x1, int y1, int x2, int y2, Color edgeColor, Color fillColor,
                     int effect) const;

    /// The items' half-widths of the current paint or image map.
    ItemHalfWidths halfWidths() const { return halfWidths_ ? *halfWidths_ : computeItemHalfWidths(); }
    /// The value pixel of data set `dataSet` at `item`, on data set 0's axis; nothing when the value is missing.
    std::optional<int> valuePixel(int dataSet, int item) const;
    /// The value axis of all items: that of data set 0.
    const Axis* valueAxis() const;

    // ---- LayerImpl

    void paintData() override;
    HotSpot getItemShape(int dataSet, int point) override;
    bool imageMapPerDataSet() const override { return false; }
    void writeImageMapAreas(ostream& out, const ImageMapRequest& request) override;

private:
    BoxCorners paintCorners() const;
    void paintItemLabel(const BoxPaintContext& context, int item, int center);

    double dataGap_ = 0;
    int dataWidth_ = 1;
    int minImageMapSize_ = 5;
    BoxCorners corners_{};
    /// Set while a paint or an image map runs, so that the widths are measured once for all items.
    std::optional<ItemHalfWidths> halfWidths_;
};

/// Adds a box layer as each of their factories does: overlaid, flat, and with the x axis indented unless the caller
/// has decided that already.
template <class BoxLayerType>
BoxLayerType* attachBoxLayer(XYChart& chart, std::unique_ptr<BoxLayerType> layer) {
    BoxLayerType* const attached = chart.addLayer(std::move(layer));
    attached->setDataCombineMethod(kCombineOverlay);
    attached->set3D(0, 0);
    chart.indentXAxisByDefault();
    return attached;
}

}  // namespace qlx

#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/shape.h"
#include "engine/base/watch.h"
#include "engine/chart/legend/legend_text.h"

namespace qlx {

class DataSetImpl;
class LayerImpl;
class LegendBox;

/// How the legend shows a data set: a box or a line in `color`, with an icon on it or without.
struct LegendKey {
    Color color = kTransparent;
    int lineWidth = 0;
    std::unique_ptr<Shape> icon = nullptr;  ///< `createDrawAreaShape` makes one of a data symbol's image
};

/// The texts of a data set's legend entry. The legend of the layer's own chart holds it.
class LayerLegend final : public LegendText {
public:
    LayerLegend(const LayerImpl& layer, int dataSet) : layer_(layer), dataSet_(dataSet) {}

    std::string text(std::string_view labelTemplate, int escapeFlags) const override;

private:
    const LayerImpl& layer_;
    int dataSet_;
};

/// A data set's legend key as a picture inside mark-up text. It has the size of the legend's keys. The drawing surface
/// owns it and may outlive the chart; the icon is then empty.
class LayerIcon : public Shape {
public:
    explicit LayerIcon(const DataSetImpl& dataSet);

    int getWidth() const final;
    int getHeight() const final;
    void paint(DrawArea* area, int x, int y) final;

protected:
    /// What to paint: the layer's `legendKey`, unless overridden.
    virtual LegendKey key(const DataSetImpl& dataSet) const;

private:
    LegendBox& getLegend() const;

    Watch<const DataSetImpl> dataSet_;
};

/// The mark-up that draws the shape which `DrawArea::addShape` gave this number.
std::string shapeMarkup(int shapeId);

}  // namespace qlx

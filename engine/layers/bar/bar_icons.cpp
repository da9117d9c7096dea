/*
 * Supplies the legend icons of bars as Shape objects behind two factory functions, so that callers
 * need not know the concrete types. One icon draws the cross-section of a bar shape, the other a
 * rectangle with the cylinder shading of its layer. Size and colours are fixed at creation, while
 * the pixels are worked out at each painting.
 */
#include "engine/layers/bar/bar_icons.h"

#include "engine/base/draw_area.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {
namespace {

class BarIcon : public Shape {
public:
    BarIcon(BarIconSize size, BarColors colors) : size_(size), colors_(colors) {}

    int getWidth() const final { return size_.width; }
    int getHeight() const final { return size_.height; }

protected:
    BarIconSize size_;
    BarColors colors_;
};

class PolygonShape final : public BarIcon {
public:
    PolygonShape(std::shared_ptr<const BarShape> shape, BarIconSize size, BarColors colors)
        : BarIcon(size, colors), shape_(std::move(shape)) {}

    void paint(DrawArea* area, int x, int y) override {
        // Coordinates name the first and last pixel, so an icon 10 pixels wide reaches from x to x
        // + 9.
        const int width = size_.width - 1;
        const int height = size_.height - 1;
        if (shape_->isCylinder()) {
            area->circle(satAdd(x, width / 2), satAdd(y, height / 2), width / 2, height / 2, colors_.edge,
                         colors_.fill);
            return;
        }
        // The outline is scaled from kExtent units to the icon's size and placed by the middle of
        // its bottom edge.
        constexpr double kExtent = BarShape::kExtent;
        area->polyShapeBody(shape_->coordinates(), x + width / 2.0, satAdd(y, height), 0, width / kExtent,
                            height / kExtent, colors_.edge, colors_.fill);
    }

private:
    std::shared_ptr<const BarShape> shape_;
};

class BarIcon2DCircle final : public BarIcon {
public:
    BarIcon2DCircle(const LayerImpl& layer, CylinderLighting& lighting, BarIconSize size, BarColors colors)
        : BarIcon(size, colors), layer_(layer), lighting_(lighting) {}

    // Orientation and border effect are read from the layer at painting, so the icon follows
    // changes made after its creation.
    void paint(DrawArea* area, int x, int y) override {
        const int right = satAdd(x, size_.width - 1);
        const int bottom = satAdd(y, size_.height - 1);
        const bool lying = layer_.frame().swapXY;
        // The shading runs across the thickness of the bar, which is the height of a lying one. A
        // lying icon of 20 by 8 asks for stops over 8 pixels and shades from y down to y + 7.
        const IntArray stops = lighting_.stops(layer_.borderEffect(), lying ? size_.height : size_.width, 0);
        const LitColor fill = lying ? LitColor(*area, stops, colors_.fill, LitColor::Direction::Downward, y, bottom)
                                    : LitColor(*area, stops, colors_.fill, LitColor::Direction::Rightward, x, right);
        area->rect(x, y, right, bottom, edgeOrFill(colors_.edge, fill.get()), fill.get());
    }

private:
    const LayerImpl& layer_;
    CylinderLighting& lighting_;
};

}  // namespace

std::unique_ptr<Shape> createCrossSectionIcon(std::shared_ptr<const BarShape> shape, BarIconSize size,
                                              BarColors colors) {
    return std::make_unique<PolygonShape>(std::move(shape), size, colors);
}

std::unique_ptr<Shape> createCylinderIcon(const LayerImpl& layer, CylinderLighting& lighting, BarIconSize size,
                                          BarColors colors) {
    return std::make_unique<BarIcon2DCircle>(layer, lighting, size, colors);
}

}  // namespace qlx

/*
 * Adapts a drawing surface to the Shape interface, so that a legend can measure and paint it like
 * any other icon; painting clones the surface with its top-left corner at the given point.
 */
#include "engine/chart/legend/draw_area_shape.h"

#include "engine/base/draw_area.h"

namespace qlx {
namespace {

class DrawAreaShape final : public Shape {
public:
    explicit DrawAreaShape(DrawArea& picture) : picture_(&picture) {}

    int getWidth() const override { return picture_->getWidth(); }
    int getHeight() const override { return picture_->getHeight(); }
    void paint(DrawArea* area, int x, int y) override { picture_->clone(area, x, y, kTopLeft); }

private:
    Ref<DrawArea> picture_;
};

}  // namespace

std::unique_ptr<Shape> createDrawAreaShape(DrawArea* picture) {
    return picture ? std::make_unique<DrawAreaShape>(*picture) : nullptr;
}

}  // namespace qlx

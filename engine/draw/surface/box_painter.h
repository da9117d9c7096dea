#pragma once

#include "engine/base/effects.h"
#include "engine/draw/surface/rounded_box.h"

namespace qlx {

struct FrameColors {
    Color frame;
    Color border;
    Color inner;
};

/// Turns a box and its effect code into rounded rectangles, shapes and lighting colours. All colours are resolved.
class BoxPainter {
public:
    BoxPainter(DrawArea& area, MetaShape& shape) : area_(area), shape_(shape) {}

    void paint(const RoundedBox& box, Color edge, Color fill, int effect);
    /// Fills the band between the box, taken with square corners, and a rounded box inside it; then the rounded border.
    void paintFrame(const RoundedBox& box, int width, const FrameColors& colors);

private:
    Color cylinderLit(const RoundedBox& box, Color fill, int effect);
    Color softLit(const RoundedBox& box, Color fill, BevelCode::GlareSide side);
    /// The band reaches `extraWidth` pixels inward from the box's outline, or outward when that is negative.
    void paintThickBorder(const RoundedBox& box, Color edge, Color fill, int extraWidth);
    void paintBand(const RoundedBox& outer, Color outerEdge, const RoundedBox& inner, Color innerEdge, Color fill);
    void paintBevel(const RoundedBox& box, const BevelCode& code);

    DrawArea& area_;
    MetaShape& shape_;
};

}  // namespace qlx

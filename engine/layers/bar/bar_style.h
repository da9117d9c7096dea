#pragma once

#include <vector>

#include "engine/layers/bar/bar.h"

namespace qlx {

class LayerImpl;

/// The word -2. As the edge colour of a bar: a shade of its fill.
inline constexpr Color kShadeOfFill = 0xFFFFFFFE;

/// The brightness of such an edge on a plain face, and on a shaded cylinder.
inline constexpr double kEdgeShade = 0.75;
inline constexpr double kCylinderEdgeShade = 1;

/// The colour in which the edge of a layer's bar is drawn; transparent for none.
Color barEdgeColor(const LayerImpl& layer, BarColors colors, double shade);

constexpr Color edgeOrFill(Color edge, Color fill) {
    return edge == kTransparent ? fill : edge;
}

/// The brightness stops across the cylinders of a layer. The first cylinder that asks decides for all.
class CylinderLighting {
public:
    IntArray stops(int borderEffect, int halfWidth, int halfDepth);

private:
    std::vector<int> stops_;
};

/// A colour that is lit between two screen pixels. It gives its dynamic colour back when it goes: a layer may have more
/// bars than a surface has dynamic colours.
class LitColor {
public:
    enum class Direction { Rightward, Downward };

    LitColor(DrawArea& area, IntArray stops, Color color, Direction direction, int start, int end);
    LitColor(const LitColor&) = delete;
    LitColor& operator=(const LitColor&) = delete;
    ~LitColor();

    Color get() const { return lit_; }

private:
    DrawArea& area_;
    Color unlit_;
    Color lit_;
};

}  // namespace qlx

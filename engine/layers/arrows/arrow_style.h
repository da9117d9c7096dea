#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/shape.h"

namespace qlx {

class DrawArea;

/// The extent of a polygon in an arrow's frame: u across the arrow, v along it towards the head.
struct ArrowBounds {
    int maxU = 0;
    int minU = 0;
    int maxV = 0;
    int minV = 0;
};

/// The colours of one arrow.
struct ArrowColors {
    Color headFill;
    Color headEdge;
    Color stemFill;
    Color stemEdge;
};

/// The look of the arrows of a vector layer: a head and a stem polygon, the head's size and the size of the legend
/// arrow. Angles are degrees clockwise from straight up. The head polygon is in tenths of the head's width (across)
/// and height (along), from the end of the stem; the stem polygon in tenths of the stem width and hundredths of the
/// stem length. Sub-shapes may be separated by `kNewShape`.
class ArrowStyle {
public:
    ArrowStyle();

    /// A height of 0 or less takes the width; a width of 0 or less draws no head.
    void setArrowHead(int width, int height);
    /// Five values or more replace the head, which is then drawn at 1 x 1 until `setArrowHead`; fewer restore the
    /// default head at 8 x 8.
    void setArrowHeadPolygon(IntArray polygon);
    /// Five values or more replace the stem; fewer restore the default stem.
    void setArrowStem(IntArray polygon);
    /// The head width and the length of the legend arrow; 0 or less for automatic.
    void setIconSize(int height, int width);

    /// An arrow from the foot (x, y). `length` runs to the head's farthest point.
    void draw(DrawArea& area, int x, int y, double angle, double length, int stemWidth,
              const ArrowColors& colors) const;
    void drawArrow(DrawArea& area, int x, int y, double angle, double length, int headWidth, int headHeight,
                   int stemWidth, const ArrowColors& colors) const;
    /// The four corners of the rectangle that covers an arrow, as x, y pairs.
    std::array<int, 8> hotSpot(int x, int y, double length, double angle, int stemWidth) const;
    /// The arrow of the legend, pointing right.
    std::unique_ptr<Shape> createShape(int stemWidth, const ArrowColors& colors) const;

    const ArrowBounds& headBounds() const { return headBounds_; }
    const ArrowBounds& stemBounds() const { return stemBounds_; }
    int headWidth() const { return headWidth_; }
    int headHeight() const { return headHeight_; }

private:
    IntArray headPolygon() const;
    IntArray stemPolygon() const;
    void updateHeadBounds();
    void updateStemBounds();

    std::vector<int> head_;
    std::vector<int> stem_;
    int headWidth_ = 8;
    int headHeight_ = 8;
    int iconWidth_ = 0;
    int iconHeight_ = 0;
    ArrowBounds headBounds_;
    ArrowBounds stemBounds_;
};

}  // namespace qlx

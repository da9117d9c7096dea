#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/text/objects/draw_obj.h"

namespace qlx {

/// A free-standing straight line.
class Line : public DrawObj {
public:
    virtual void setPos(int x1, int y1, int x2, int y2) = 0;
    virtual void setColor(Color color) = 0;
    virtual void setWidth(int width) = 0;
};

/// A line of one pixel in the palette's line colour, with both ends at the origin.
std::unique_ptr<Line> createLine();

}  // namespace qlx

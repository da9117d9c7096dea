/*
 * Implements a line whose setters only store values, so they may be called in any order.
 */
#include "engine/text/objects/line.h"

#include "engine/base/draw_area.h"

namespace qlx {
namespace {

class LineImpl final : public Line {
public:
    void setPos(int x1, int y1, int x2, int y2) override {
        x1_ = x1;
        y1_ = y1;
        x2_ = x2;
        y2_ = y2;
    }
    void setColor(Color color) override { color_ = color; }
    void setWidth(int width) override { width_ = width; }

    // Coordinates, colour and width are read at this moment, so a change made after painting shows
    // only at the next paint.
    void paint(DrawArea* area) override {
        if (area) area->line(x1_, y1_, x2_, y2_, color_, width_);
    }

private:
    int x1_ = 0;
    int y1_ = 0;
    int x2_ = 0;
    int y2_ = 0;
    Color color_ = kLineColor;
    int width_ = 1;
};

}  // namespace

std::unique_ptr<Line> createLine() {
    return std::make_unique<LineImpl>();
}

}  // namespace qlx

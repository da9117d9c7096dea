#pragma once

namespace qlx {

class DrawArea;

/// A small picture, such as a legend icon, that is registered with `DrawArea::addShape` and shown inside mark-up text.
class Shape {
public:
    virtual ~Shape() = default;

    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// Draws the shape with its top-left corner at (x, y).
    virtual void paint(DrawArea* area, int x, int y) = 0;
};

}  // namespace qlx

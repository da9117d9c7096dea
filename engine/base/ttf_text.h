#pragma once

#include <memory>

#include "engine/base/alignment.h"
#include "engine/base/color.h"

namespace qlx {

class DrawArea;

/// Mark-up text, laid out and measured in pixels. A `DrawArea` makes it; it may outlive that surface.
class TTFText {
public:
    virtual ~TTFText() = default;
    /// Deletes a text that was released from its `unique_ptr`.
    void destroy() { std::unique_ptr<TTFText>{this}.reset(); }

    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// The width by which the text is positioned: `getWidth`, turned or not.
    int getLogicalWidth() const { return getWidth(); }
    /// The width of the text before it is turned, along its own lines.
    virtual int getUprightWidth() const = 0;
    /// The height of the first line.
    virtual int getLineHeight() const = 0;
    /// The advance from one line to the next.
    virtual int getLineDistance() const = 0;
    /// From the top to the baseline.
    virtual int getAscent() const = 0;
    /// From the baseline to the bottom.
    virtual int getDescent() const = 0;

    /// Lays the text out again within a width and a number of lines; true when some of it had to be dropped.
    virtual bool layout(int startX, int maxWidth, int maxLines) = 0;

    /// Draws on the surface that made the text, if that still exists. `alignment` says which point lands on (x, y).
    virtual void draw(int x, int y, Color color, int alignment = kTopLeft) = 0;
    virtual void drawOn(DrawArea* area, int x, int y, Color color, int alignment = kTopLeft) = 0;
};

}  // namespace qlx

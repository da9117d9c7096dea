#pragma once

#include <utility>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/draw_types.h"

namespace qlx {

class DrawArea;
class LineObj;

/// A rectangle in a layer's frame.
struct LayerBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The colours of a band between two curves: "12" where the first has the smaller y, "21" where the second has.
struct BandColors {
    Color color12;
    Color color21;
    Color gapColor12;
    Color gapColor21;
};

/// Draws in a layer's frame: on a swapped chart it exchanges x and y, and the two depths, on the way to the surface.
class SwapXYDrawer {
public:
    SwapXYDrawer(DrawArea& area, bool swapXY, int depthX = 0, int depthY = 0)
        : area_(area), swapXY_(swapXY), depthX_(depthX), depthY_(depthY) {}

    DrawArea& area() const { return area_; }
    bool swapXY() const { return swapXY_; }
    int depthX() const { return depthX_; }
    int depthY() const { return depthY_; }

    /// These are the operations of `DrawArea` with the same names.
    void line(double x1, double y1, double x2, double y2, Color color, int width = 1) const;
    void lineTo(double x1, double y1, double x2, double y2, Color color, int width) const;
    void flushPath() const;
    void polygon(DoubleArray x, DoubleArray y, Color edgeColor, Color fillColor) const;
    void rect(int x1, int y1, int x2, int y2, Color edgeColor, Color fillColor, int raisedEffect = 0) const;
    /// The face that a segment sweeps through the depth.
    void surface(int x1, int y1, int x2, int y2, Color edgeColor, Color fillColor) const;
    /// The same face without edge or seams, its brightness running from one end to the other.
    void depthFace(double x1, double y1, double brightness1, double x2, double y2, double brightness2,
                   Color color) const;
    /// Fills the band between two curves, which are measured from the top-left corner of `box`.
    void fillBetween(LineObj* line1, LineObj* line2, const BandColors& colors, const LayerBox& box) const;

    /// Narrows the clip to `box` and returns the old one, for `setClip`.
    [[nodiscard]] ClipRect clipTo(const LayerBox& box) const;
    /// Takes screen pixels.
    void setClip(const ClipRect& clip) const;

    /// Whether two colours still differ once the palette is applied.
    bool colorsDiffer(Color a, Color b) const;

private:
    template <class T>
    void toScreen(T& x, T& y) const {
        if (swapXY_) std::swap(x, y);
    }

    DrawArea& area_;
    bool swapXY_;
    int depthX_;
    int depthY_;
};

}  // namespace qlx

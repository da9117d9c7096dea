#pragma once

#include <string>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/base/ref.h"

namespace qlx {

class DrawArea;

/// The marker of a data point: a built-in shape, a polygon, an image file or a drawing surface. A shape is rendered
/// once into a small surface, which is copied to each point when size and colours allow.
///
/// The usual order is a setter, `prepare`, `resolveColors`, then any number of `draw`; any other order is safe too.
/// Every setter first resets the symbol. A colour of -1 stands for the default given to `resolveColors`.
class DataSymbol {
public:
    DataSymbol();
    DataSymbol(const DataSymbol&) = delete;
    DataSymbol& operator=(const DataSymbol&) = delete;
    ~DataSymbol();

    /// Back to no symbol.
    void reset();
    /// `size` is one number for both directions, or an `xySize` code.
    void setSymbol(int shape, int size, Color fillColor, Color edgeColor, int lineWidth);
    void setSymbolSize(int shape, int width, int height, Color fillColor, Color edgeColor, int lineWidth);
    /// `polygon` holds x, y pairs, x from -500 (left) to 500 and y from 0 (bottom) to 1000.
    void setPolygon(IntArray polygon, int size, Color fillColor, Color edgeColor);
    void setPolygonSize(IntArray polygon, int width, int height, Color fillColor, Color edgeColor);
    void setImageFile(const char* fileName);
    /// Holds a reference to `area`, which may be null.
    void setDrawArea(DrawArea* area);

    /// Makes the symbol's image as a sub-area of `area`, or loads it. Round shapes grow to an odd size.
    void prepare(DrawArea& area);
    /// Replaces unset colours by the defaults and renders a shape into the image.
    void resolveColors(DrawArea& area, Color defaultFill, Color defaultEdge);

    /// Draws the symbol centred at (x, y), stretched to the given size; nothing for a size below 1.
    void draw(DrawArea& area, int x, int y, int width, int height);
    /// Paints the shape itself with its top-left corner at (x, y), leaving the current data colour as it was.
    void paint(DrawArea& area, int x, int y, int width, int height);

    /// The user's surface, else the prepared image, else null. Its size is the natural size of the symbol. Keep it
    /// in a `Ref` to use it after the next setter.
    DrawArea* getImage() const;
    /// The size of `getImage`, 0 without one.
    int imageWidth() const;
    int imageHeight() const;
    /// The shape code; 0 for images and surfaces.
    int shape() const { return shape_; }

private:
    void paintShape(DrawArea& area, int x, int y, int width, int height);
    void paintOutline(DrawArea& area, int x, int y, int width, int height);
    bool canCopyImage(DrawArea& area, int width, int height) const;

    Ref<DrawArea> userArea_;
    Ref<DrawArea> cache_;
    bool rendered_ = false;  ///< `cache_` shows the shape
    std::string imageFile_;
    int shape_ = 0;
    std::vector<int> polygon_;
    int width_ = 0;
    int height_ = 0;
    Color fillColor_ = 0;
    Color edgeColor_ = 0;
    int lineWidth_ = 0;
};

}  // namespace qlx

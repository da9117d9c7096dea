#pragma once

#include "engine/raster/brushes/color_brush_table.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {

/// What one primitive is drawn with: a plain colour, or a brush that has been looked up once. It is valid until the
/// next brush is registered.
class Ink {
public:
    explicit Ink(Color plain = kTransparent) : color_(storable(plain)) {}
    Ink(const ColorBrushTable& brushes, Color color)
        : color_(storable(color)), brush_(color > kTransparent ? brushes.find(color) : nullptr), brushes_(&brushes) {}
    /// A brush that has no id.
    Ink(const ColorBrushTable& brushes, ColorBrush& brush) : color_(kTransparent), brush_(&brush), brushes_(&brushes) {}

    bool isPlain() const { return brush_ == nullptr; }
    bool isInvisible() const { return isPlain() && color_ == kTransparent; }
    /// The colour of a plain ink.
    Color color() const { return color_; }

    /// A plain colour that may be stored in a bitmap.
    Color at(int x, int y) const {
        return isPlain() ? color_ : storable(brushes_->colorAt(brush_->colorAt(x, y), x, y));
    }

    /// Stores the colours of the pixels from (x, y) to the right.
    void fillRow(int x, int y, std::span<Color> row) const {
        if (isPlain()) {
            std::fill(row.begin(), row.end(), color_);
        } else {
            brush_->fillRow(*brushes_, x, y, row);
        }
    }

private:
    Color color_;
    ColorBrush* brush_ = nullptr;
    const ColorBrushTable* brushes_ = nullptr;
};

}  // namespace qlx::raster

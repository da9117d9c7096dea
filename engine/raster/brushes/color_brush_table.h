#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/watch.h"
#include "engine/raster/brushes/color_brush.h"
#include "engine/raster/pixel.h"

namespace qlx::raster {

/// The brushes of a renderer by their dynamic colours.
class ColorBrushTable : public Watchable {
public:
    /// The parent is asked for the brushes that are missing here, once `enableSubDraw` has been called.
    void setParent(ColorBrushTable* parent) { parent_ = parent; }
    void enableSubDraw() { subDraw_ = true; }

    /// Stores a brush in place of any other of that id, and returns the id.
    Color setBrush(Color id, BrushPtr brush);

    /// Keeps from now on each brush that a later one replaces, so that `restoreState` can put the table back as it
    /// is now. Calling it again starts over from the table as it is then.
    void saveState() { replaced_.emplace(); }
    /// Puts back the brushes replaced since `saveState`, and drops the ones registered since.
    void restoreState();

    /// The brush of a dynamic colour, or null.
    ColorBrush* find(Color color) const;
    /// The brush of this table that `setBrush(id, ...)` would replace, where it may be changed in its place instead:
    /// no saved state needs it. Else null.
    ColorBrush* ownReplaceable(Color id);

    /// Follows dynamic colours to a plain one. Definitions that go round in a circle end in a clear colour.
    Color colorAt(Color color, int x, int y) const { return color < kFirstReference ? color : follow(color, x, y); }

    /// What the brush of a dynamic colour answers between pixels.
    Color brushColorAtPoint(Color color, double x, double y) const;

private:
    class Query;

    /// Words from here on name something instead of being a colour.
    static constexpr Color kFirstReference = 0xFF800000;

    Color follow(Color color, int x, int y) const;

    std::vector<BrushPtr> brushes_;
    /// By index, the brush that stood there at `saveState`, while the state is kept.
    std::optional<std::unordered_map<size_t, BrushPtr>> replaced_;
    Watch<ColorBrushTable> parent_;
    bool subDraw_ = false;
    mutable int queryDepth_ = 0;
    mutable int evaluationsLeft_ = 0;
};

/// What `ColorBrush::fillRow` does. A final brush calls it with itself, so that its `colorAt` is called directly on
/// each pixel rather than through the virtual table.
template <class Brush>
void fillRowOf(Brush& brush, const ColorBrushTable& brushes, int x, int y, std::span<Color> row) {
    for (Color& pixel : row) {
        pixel = storable(brushes.colorAt(brush.colorAt(x, y), x, y));
        ++x;
    }
}

}  // namespace qlx::raster

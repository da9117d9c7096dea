#include "engine/raster/brushes/color_brush_table.h"

#include <utility>

#include "engine/base/limits.h"

namespace qlx::raster {
namespace {

constexpr Color kIdMask = 0xFFFF;

/// How often a brush's answer may be another dynamic colour.
constexpr int kMaxChainLength = 20;

}  // namespace

/// Brushes ask the table for their base colours, and a redefined id can make one its own base. All the queries that
/// one pixel sets off therefore share an allowance.
class ColorBrushTable::Query {
public:
    explicit Query(const ColorBrushTable& table) : table_(table) {
        if (table_.queryDepth_++ == 0) table_.evaluationsLeft_ = kMaxBrushEvaluations;
    }
    ~Query() { --table_.queryDepth_; }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    /// Null when the colour has no brush or the allowance is spent.
    ColorBrush* brushFor(Color color) const {
        if (table_.evaluationsLeft_ == 0) return nullptr;
        --table_.evaluationsLeft_;
        return table_.find(color);
    }

private:
    const ColorBrushTable& table_;
};

Color ColorBrushTable::setBrush(Color id, BrushPtr brush) {
    const size_t index = id & kIdMask;
    if (index >= brushes_.size()) brushes_.resize(index + 1);
    if (replaced_ && !replaced_->contains(index)) {
        replaced_->emplace(index, std::exchange(brushes_[index], std::move(brush)));
    } else {
        brushes_[index] = std::move(brush);
    }
    return id;
}

void ColorBrushTable::restoreState() {
    if (!replaced_) return;
    for (auto& [index, brush] : *replaced_) brushes_[index] = std::move(brush);
    replaced_.reset();
}

ColorBrush* ColorBrushTable::ownReplaceable(Color id) {
    const size_t index = id & kIdMask;
    if (index >= brushes_.size() || (replaced_ && !replaced_->contains(index))) return nullptr;
    return brushes_[index].get();
}

ColorBrush* ColorBrushTable::find(Color color) const {
    if ((color & ~kIdMask) != kDynamicColor) return nullptr;
    const size_t index = color & kIdMask;
    for (const ColorBrushTable* table = this; table; table = table->subDraw_ ? table->parent_.get() : nullptr) {
        if (index < table->brushes_.size() && table->brushes_[index]) return table->brushes_[index].get();
    }
    return nullptr;
}

Color ColorBrushTable::follow(Color color, int x, int y) const {
    const Query query(*this);
    for (int step = 0; step < kMaxChainLength && color >= kFirstReference; ++step) {
        ColorBrush* brush = query.brushFor(color);
        if (!brush) return kTransparent;
        color = brush->colorAt(x, y);
    }
    return color;
}

Color ColorBrushTable::brushColorAtPoint(Color color, double x, double y) const {
    const Query query(*this);
    ColorBrush* brush = query.brushFor(color);
    return brush ? brush->colorAtPoint(x, y) : kTransparent;
}

}  // namespace qlx::raster

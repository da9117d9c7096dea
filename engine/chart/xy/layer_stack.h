#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/chart/xy/layer.h"

namespace qlx {

/// The layers of an XY chart, the order in which they cover each other, and the place of the grid among them.
class LayerStack {
public:
    using Layers = std::span<Layer* const>;

    /// Puts the layer behind all others that are in front of the grid.
    void add(std::unique_ptr<Layer> layer);

    int count() const;
    /// In the order of adding; null when `index` is out of range.
    Layer* byAge(int index) const;
    /// From the back; null when `index` is out of range.
    Layer* byZ(int index) const;

    /// These list the front layer first.
    Layers frontToBack() const { return frontToBack_; }
    Layers inFrontOfGrid() const { return frontToBack().first(frontToBack_.size() - behindGridCount_); }
    Layers behindGrid() const { return frontToBack().last(behindGridCount_); }

    /// See the operations of PlotArea.
    void moveGridBefore(const Layer* layer);
    void moveBefore(const Layer* layer, const Layer* reference);
    void moveAfter(const Layer* layer, const Layer* reference);

private:
    std::optional<int> depthOf(const Layer* layer) const;
    void moveTo(const Layer* layer, int gap);

    std::vector<std::unique_ptr<Layer>> layers_;
    std::vector<Layer*> frontToBack_;
    int behindGridCount_ = 0;
};

}  // namespace qlx

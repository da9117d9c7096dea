#include "engine/chart/xy/layer_stack.h"

#include <algorithm>
#include <utility>

#include "engine/base/numeric.h"

namespace qlx {

void LayerStack::add(std::unique_ptr<Layer> layer) {
    layers_.push_back(std::move(layer));
    frontToBack_.insert(frontToBack_.end() - behindGridCount_, layers_.back().get());
}

int LayerStack::count() const {
    return countOf(frontToBack_);
}

Layer* LayerStack::byAge(int index) const {
    return index >= 0 && index < count() ? layers_[index].get() : nullptr;
}

Layer* LayerStack::byZ(int index) const {
    return index >= 0 && index < count() ? frontToBack_[count() - 1 - index] : nullptr;
}

/// How many layers lie in front of `layer`; nothing when it is not in the stack.
std::optional<int> LayerStack::depthOf(const Layer* layer) const {
    const auto found = std::ranges::find(frontToBack_, layer);
    if (found == frontToBack_.end()) return std::nullopt;
    return static_cast<int>(found - frontToBack_.begin());
}

void LayerStack::moveGridBefore(const Layer* layer) {
    behindGridCount_ = count() - depthOf(layer).value_or(count());
}

void LayerStack::moveBefore(const Layer* layer, const Layer* reference) {
    moveTo(layer, depthOf(reference).value_or(0));
}

void LayerStack::moveAfter(const Layer* layer, const Layer* reference) {
    moveTo(layer, depthOf(reference).value_or(count() - 1) + 1);
}

/// Moves a layer into the gap in front of the layer that is now at depth `gap`.
void LayerStack::moveTo(const Layer* layer, int gap) {
    const std::optional<int> depth = depthOf(layer);
    if (!depth) return;
    const auto from = frontToBack_.begin() + *depth;
    const auto to = frontToBack_.begin() + gap;
    if (from < to) {
        std::rotate(from, from + 1, to);
    } else {
        std::rotate(to, from, from + 1);
    }
}

}  // namespace qlx

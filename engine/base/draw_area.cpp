#include "engine/base/draw_area.h"

#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/base/chain_length.h"
#include "engine/base/limits.h"
#include "engine/base/refusal.h"

namespace qlx {

bool DrawArea::keepsAlive(const DrawArea& holder, const DrawArea& target) {
    std::vector<const DrawArea*> waiting{&holder};
    std::unordered_set<const DrawArea*> seen{&holder};
    while (!waiting.empty()) {
        const DrawArea* current = waiting.back();
        waiting.pop_back();
        if (current == &target) return true;
        current->forEachHeldSurface([&](const DrawArea& held) {
            if (seen.insert(&held).second) waiting.push_back(&held);
        });
    }
    return false;
}

void DrawArea::linkShown(const DrawArea& holder, DrawArea& shown) {
    if (&holder == &shown) return;
    // Every chain that stands is within the bound, so that the walks meet at most that many surfaces on a chain.
    const int depth = chainThrough<DrawArea>(holder, shown, &DrawArea::shownSurfaces, &DrawArea::shownBy);
    refuseAbove<std::length_error>({"A chain", depth, "drawing areas", kMaxSymbolNesting});
    const std::scoped_lock lock(shown.shownByLock_);
    shown.shownBy_.add(&holder, 0, [](const auto&) { return false; });
}

std::vector<const DrawArea*> DrawArea::shownBy() const {
    std::vector<const DrawArea*> holders;
    const std::scoped_lock lock(shownByLock_);
    for (const auto& link : shownBy_) {
        if (const DrawArea* holder = link.from.get()) holders.push_back(holder);
    }
    return holders;
}

std::vector<const DrawArea*> DrawArea::shownSurfaces() const {
    std::vector<const DrawArea*> shown;
    forEachShownSurface([&](const DrawArea& surface) {
        if (&surface != this) shown.push_back(&surface);
    });
    return shown;
}

}  // namespace qlx

#include "engine/base/draw_area.h"

#include <cstdint>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/base/chain_length.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"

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

void DrawArea::tileOver(DrawArea& image, int left, int top, int width, int height, int transparency) {
    const int tileWidth = image.getWidth();
    const int tileHeight = image.getHeight();
    if (width <= 0 || height <= 0) return;
    if (tileWidth == 1 && tileHeight == 1) {
        const Color color = image.getPixel(0, 0);
        rect(left, top, satAdd(left, width - 1), satAdd(top, height - 1), color, color, 0);
        return;
    }
    refuseAbove<RefusedAllocation>({"A tiling", tilesOver(image, width, height), "tiles", kMaxTiles});
    for (int y = 0; y < height; y = satAdd(y, tileHeight)) {
        for (int x = 0; x < width; x = satAdd(x, tileWidth)) {
            merge(&image, satAdd(left, x), satAdd(top, y), kTopLeft, transparency);
        }
    }
}

std::int64_t DrawArea::tilesOver(const DrawArea& image, int width, int height) {
    const auto along = [](int length, int tileLength) { return std::int64_t{length - 1} / tileLength + 1; };
    return along(width, image.getWidth()) * along(height, image.getHeight());
}

void DrawArea::linkShown(const DrawArea& holder, DrawArea& shown) {
    if (&holder == &shown) return;
    // Every chain that stands is within the bound, so that the walks meet at most that many surfaces on a chain.
    const int depth = chainThrough<DrawArea>(holder, shown, &DrawArea::shownSurfaces, &DrawArea::shownBy);
    refuseAbove<std::length_error>({"A chain", depth, "drawing areas", kMaxSymbolNesting});
    bool showsShared = false;
    {
        const std::scoped_lock lock(shown.shownByLock_);
        shown.shownBy_.add(&holder, 0, [](const auto&) { return false; });
        showsShared = shown.showsShared();
    }
    if (showsShared) spreadShowsShared(holder);
}

void DrawArea::unlinkShown(const DrawArea& holder, DrawArea& shown) {
    bool shows = false;
    holder.forEachShownSurface([&](const DrawArea& surface) { shows = shows || &surface == &shown; });
    if (shows) return;
    const std::scoped_lock lock(shown.shownByLock_);
    shown.shownBy_.remove(&holder);
}

void DrawArea::markShared() {
    shared_.store(true, std::memory_order_relaxed);
    spreadShowsShared(*this);
}

void DrawArea::spreadShowsShared(const DrawArea& start) {
    // Each surface is set once, so the walk meets each link to a surface that it sets once.
    std::vector<const DrawArea*> waiting{&start};
    while (!waiting.empty()) {
        const DrawArea& surface = *waiting.back();
        waiting.pop_back();
        const std::scoped_lock lock(surface.shownByLock_);
        if (surface.showsShared()) continue;
        surface.showsShared_.store(true, std::memory_order_relaxed);
        for (const auto& link : surface.shownBy_) {
            if (const DrawArea* holder = link.from.get()) waiting.push_back(holder);
        }
    }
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

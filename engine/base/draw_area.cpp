#include "engine/base/draw_area.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/process_wide.h"
#include "engine/base/refusal.h"
#include "engine/base/refused_allocation.h"

namespace qlx {
namespace {

/// Guards the chains of all surfaces, whose links cross threads where a surface is shared. It is taken last: nothing
/// that holds it waits for another lock or lets a surface go. Never destroyed: a surface that is still registered for
/// the whole process at exit leaves its chains as it dies.
std::mutex& chainLock() {
    static std::mutex& lock = processWide<std::mutex>();
    return lock;
}

}  // namespace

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

void DrawArea::linkShown(const DrawArea& holder, const DrawArea& shown) {
    if (&holder == &shown) return;
    int depth = 0;
    {
        const std::scoped_lock lock(chainLock());
        depth = holder.shown_.link(shown.shown_, kMaxSymbolNesting);
        // A surface that comes to show one that reaches a shared surface reaches it too, as do those that show it.
        if (depth <= kMaxSymbolNesting && shown.shown_.reachesMarked()) holder.shown_.markReaching();
    }
    refuseAbove<std::length_error>({"A chain", depth, "drawing areas", kMaxSymbolNesting});
    // What a shared surface shows is replayed by every thread that shows it.
    if (holder.isShared()) shown.markShared();
}

void DrawArea::unlinkUnshown(const DrawArea& holder) {
    std::unordered_set<const ChainNode*> shows;
    holder.forEachShownSurface([&](const DrawArea& surface) { shows.insert(&surface.shown_); });
    const std::scoped_lock lock(chainLock());
    holder.shown_.unlinkAllBut(shows);
}

void DrawArea::markShared() const {
    // The surfaces that a shared one shows are replayed by the threads that show it, in the middle of its replays, so
    // they are shared as well. A marked surface's are marked already: each link from it marks what it comes to show.
    std::vector<const DrawArea*> waiting{this};
    while (!waiting.empty()) {
        const DrawArea* surface = waiting.back();
        waiting.pop_back();
        if (surface->shared_.exchange(true, std::memory_order_relaxed)) continue;
        {
            const std::scoped_lock lock(chainLock());
            surface->shown_.markReaching();
        }
        surface->forEachShownSurface([&](const DrawArea& shown) { waiting.push_back(&shown); });
    }
}

DrawArea::~DrawArea() {
    const std::scoped_lock lock(chainLock());
    shown_.unlinkAll();
}

}  // namespace qlx

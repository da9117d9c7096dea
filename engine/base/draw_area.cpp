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

/// Guards the chains of all surfaces, whose links cross threads where a surface is shared, and what each holds as
/// found. It is taken last: nothing that holds it waits for another lock or lets a surface go.
std::mutex& chainLock() {
    static std::mutex& lock = processWide<std::mutex>();
    return lock;
}

}  // namespace

bool DrawArea::keepsAlive(const DrawArea& holder, const DrawArea& target) {
    {
        // A surface shows all that it holds but the sub-areas that it keeps by name, which hold no surface that shows
        // it. So the chains of surfaces that show each other answer no at once, where the holder does not reach the
        // target along them; as the callers have just linked the target to the holder, that is wherever the two lie on
        // no ring.
        const std::scoped_lock lock(chainLock());
        if (!holder.shown_.reaches(target.shown_)) return false;
    }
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
        depth = holder.shown_.linkWithin(shown.shown_, kMaxSymbolNesting);
    }
    refuseAbove<std::length_error>({"A chain", depth, "drawing areas", kMaxSymbolNesting});
}

bool DrawArea::linkFound(const DrawArea& finder, const DrawArea& found) {
    if (&finder == &found) return true;
    const std::scoped_lock lock(chainLock());
    return finder.shown_.linkWithin(found.shown_, kMaxSymbolNesting) <= kMaxSymbolNesting;
}

bool DrawArea::holdFound(const DrawArea& finder, const DrawArea& found) {
    const std::scoped_lock lock(chainLock());
    if (&finder != &found && finder.shown_.linkWithin(found.shown_, kMaxSymbolNesting) > kMaxSymbolNesting) {
        return false;
    }
    ++finder.holdsFound_[&found];
    return true;
}

void DrawArea::letGoOfFound(const DrawArea& finder, const DrawArea& found) {
    const std::scoped_lock lock(chainLock());
    const auto hold = finder.holdsFound_.find(&found);
    if (hold != finder.holdsFound_.end() && --hold->second == 0) finder.holdsFound_.erase(hold);
}

void DrawArea::unlinkUnshown(const DrawArea& holder) {
    std::unordered_set<const ChainNode*> shows;
    holder.forEachShownSurface([&](const DrawArea& surface) { shows.insert(&surface.shown_); });
    const std::scoped_lock lock(chainLock());
    for (const auto& [found, holds] : holder.holdsFound_) shows.insert(&found->shown_);
    holder.shown_.unlinkAllBut(shows);
}

DrawArea::~DrawArea() {
    const std::scoped_lock lock(chainLock());
    shown_.unlinkAll();
}

}  // namespace qlx

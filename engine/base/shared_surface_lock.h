#pragma once

#include <optional>

#include "engine/base/draw_area.h"
#include "engine/base/font_lock.h"

namespace qlx {

/// Held for as long as a surface is replayed, written out or its rendered pixels read. For a shared surface
/// (`DrawArea::isShared`) it holds the font lock, so that charts on other threads that show the surface wait meanwhile:
/// its renderer, its replay depth and the options that it borrows from the drawing that shows it change during a
/// replay. For any other surface it holds nothing, as that surface is used by one thread at a time.
///
/// One lock serves every shared surface, and text layout as well. A shared surface may show another, or itself, and
/// text layout may render a shared picture; the lock is re-entrant, and any further lock that its holder takes is one
/// under which nobody waits for it, so that no two threads can wait for each other.
class SharedSurfaceLock {
public:
    explicit SharedSurfaceLock(const DrawArea& surface) {
        if (surface.isShared()) lock_.emplace();
    }

    /// Whether the surface was shared, and so the lock is held.
    bool isHeld() const { return lock_.has_value(); }

private:
    std::optional<FontLock> lock_;
};

}  // namespace qlx

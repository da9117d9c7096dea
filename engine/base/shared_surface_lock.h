#pragma once

#include <optional>

#include "engine/base/draw_area.h"
#include "engine/base/font_lock.h"

namespace qlx {

/// Held from the start to the end of a replay, an output or a read of the rendered pixels of a surface that is shared
/// or shows a shared one (`DrawArea::showsShared`). It then holds the font lock, so that charts on other threads that
/// show the shared surface wait meanwhile: its renderer, its replay depth and the options that it borrows from the
/// drawing that shows it change during a replay, and the replay of a surface that shows it reads them throughout. For
/// any other surface it holds nothing, as that surface, and all that it shows, is used by one thread at a time.
///
/// The lock is taken at the edges: the replay entry (`getRenderer`), the outputs and the pixel reads of a surface, and
/// the few places that find a surface by name in the middle of a replay (image brushes and loading a surface as an
/// image), where it may be a shared one that nothing links to. What a replay reaches through the surfaces that it
/// shows runs under the lock of its entry.
///
/// One lock serves every shared surface, and text layout as well. A shared surface may show another, or itself, and
/// text layout may render a shared picture; the lock is re-entrant, and any further lock that its holder takes is one
/// under which nobody waits for it, so that no two threads can wait for each other.
class SharedSurfaceLock {
public:
    explicit SharedSurfaceLock(const DrawArea& surface) : SharedSurfaceLock(surface.showsShared()) {}
    /// Holds the lock only where `needed`: for a surface whose replay reaches a shared one by a way of its own.
    explicit SharedSurfaceLock(bool needed) {
        if (needed) lock_.emplace();
    }

    /// Whether the lock is held.
    bool isHeld() const { return lock_.has_value(); }

private:
    std::optional<FontLock> lock_;
};

}  // namespace qlx

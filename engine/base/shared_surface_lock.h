#pragma once

#include "engine/base/draw_area.h"

namespace qlx {

/// Held while a shared surface (`DrawArea::isShared`) is itself drawn: from the start to the end of its own replay,
/// output or pixel read, and while a replay that shows it renders it and places its pixels. Its renderer, its replay
/// depth and the options that it borrows from the drawing that shows it change meanwhile, so charts on other threads
/// that show it wait for that short while; a chart's own drawing never waits for it, nor does a surface of one thread.
///
/// One lock serves every shared surface, of its own: a shared surface may show another, or itself, so the lock may be
/// taken again by the thread that holds it, and no two threads wait for each other's surfaces. It is not the font lock.
/// A replay under it may take the font lock (to scale text), and text layout, which holds the font lock, may render a
/// shared picture: a thread that holds the font lock and would wait here lets go of the font lock while it waits, and
/// takes it again once it has this one, so that no thread holds the font lock while it waits for this lock.
class SharedSurfaceLock {
public:
    /// The one way to lock a surface: it holds the lock only where the surface needs it (`DrawArea::needsSharedLock`).
    explicit SharedSurfaceLock(const DrawArea& surface) : SharedSurfaceLock(surface.needsSharedLock()) {}
    /// Holds the lock where `needed`, as a surface would: for a caller that stands in for one.
    explicit SharedSurfaceLock(bool needed);
    ~SharedSurfaceLock();
    SharedSurfaceLock(const SharedSurfaceLock&) = delete;
    SharedSurfaceLock& operator=(const SharedSurfaceLock&) = delete;

    /// Whether the lock is held.
    bool isHeld() const { return held_; }

private:
    bool held_;
};

}  // namespace qlx

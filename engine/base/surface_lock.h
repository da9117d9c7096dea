#pragma once

#include "engine/base/draw_area.h"

namespace qlx {

/// Holds the lock of a drawing area, which is that of the root of its parents, whose renderer it uses: the one way to
/// lock one. Taken wherever the area is drawn, whatever it is registered in: at the entries of its own replay, outputs
/// and pixel reads, and wherever another surface shows it (renders it and places its pixels, asks its size at a scale,
/// writes it as a symbol, or finds it by name in the middle of a replay). So the thread that owns an area and charts
/// on other threads that show it take turns for it while it is drawn, and a surface of one thread takes it alone.
///
/// A replay takes the lock of a surface that it shows under its own: in the order of the drawings, each before what it
/// shows, and again where a surface shows itself or its own sub-area. A replay under it may take the font lock (to
/// scale text), and text layout, which holds the font lock, may render a picture: a thread that holds the font lock
/// and would wait here lets go of the font lock while it waits, and takes it again once it has this one, so that no
/// thread holds the font lock while it waits for a surface. Surfaces that show each other, a ring, may be drawn from
/// two of them at once on two threads, each of which then comes to the other's: the thread that would close the
/// circle of waits throws `std::runtime_error` instead, and its drawing ends, which lets the other go on.
class SurfaceLock {
public:
    explicit SurfaceLock(const DrawArea& surface);
    ~SurfaceLock();
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    ReentrantLock& lock_;
};

}  // namespace qlx

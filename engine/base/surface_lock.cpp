/*
 * Locks the root surface, at once if possible; otherwise it gives up the font lock, waits unless
 * that would close a circle, and takes the font lock back.
 */
#include "engine/base/surface_lock.h"

#include <stdexcept>

#include "engine/base/font_lock.h"

namespace qlx {

SurfaceLock::SurfaceLock(const DrawArea& surface) : lock_(surface.rendererRoot().drawLock()) {
    if (lock_.tryLock()) return;
    const int fontHolds = letGoOfFontLock();
    bool taken = false;
    try {
        taken = lock_.lockUnlessCircular();
    } catch (...) {
        retakeFontLock(fontHolds);  // the holds that the callers let go of as they unwind
        throw;
    }
    retakeFontLock(fontHolds);
    // The destructor does not run after this throw, so nothing is unlocked.
    if (!taken) {
        throw std::runtime_error("A drawing area is drawn on another thread that waits for one that this thread draws");
    }
}

SurfaceLock::~SurfaceLock() {
    lock_.unlock();
}

}  // namespace qlx

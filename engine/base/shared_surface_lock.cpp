/*
 * Guards the drawing of shared surfaces with one recursive mutex. A count per thread tells a
 * nested lock, which cannot wait, from a first one, which may have to let go of the font lock.
 */
#include "engine/base/shared_surface_lock.h"

#include <mutex>

#include "engine/base/font_lock.h"
#include "engine/base/process_wide.h"

namespace qlx {
namespace {

std::recursive_mutex& surfaceMutex() {
    static std::recursive_mutex& mutex = processWide<std::recursive_mutex>();
    return mutex;
}

/// How often this thread holds the lock.
thread_local int heldHere = 0;

void lockSharedSurfaces() {
    std::recursive_mutex& mutex = surfaceMutex();
    if (heldHere > 0) return mutex.lock();  // it does not wait
    if (mutex.try_lock()) return;
    const int fontHolds = letGoOfFontLock();
    mutex.lock();
    retakeFontLock(fontHolds);
}

}  // namespace

SharedSurfaceLock::SharedSurfaceLock(bool needed) : held_(needed) {
    if (!held_) return;
    lockSharedSurfaces();
    // Raised only once the mutex is owned and lowered before it is released, so a count above zero
    // proves ownership.
    ++heldHere;
}

SharedSurfaceLock::~SharedSurfaceLock() {
    if (!held_) return;
    --heldHere;
    surfaceMutex().unlock();
}

}  // namespace qlx

#include "engine/base/surface_lock.h"

#include "engine/base/font_lock.h"

namespace qlx {

SurfaceLock::SurfaceLock(const DrawArea& surface) : lock_(surface.rendererRoot().drawLock()) {
    if (lock_.tryLock()) return;
    const int fontHolds = letGoOfFontLock();
    lock_.lock();
    retakeFontLock(fontHolds);
}

SurfaceLock::~SurfaceLock() {
    lock_.unlock();
}

}  // namespace qlx

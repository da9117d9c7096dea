#include "engine/base/font_lock.h"

#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/base/process_wide.h"

namespace qlx {
namespace {

std::recursive_mutex& fontMutex() {
    static std::recursive_mutex& mutex = processWide<std::recursive_mutex>();
    return mutex;
}

/// How often this thread holds the lock.
thread_local int heldHere = 0;

}  // namespace

FontLock::FontLock() {
    fontMutex().lock();
    ++heldHere;
}

FontLock::~FontLock() {
    --heldHere;
    fontMutex().unlock();
}

bool isFontLockHeld() {
    return heldHere > 0;
}

void requireFontLock(const char* what) {
    if (!isFontLockHeld()) throw std::logic_error(std::string(what) + " needs the font lock");
}

}  // namespace qlx

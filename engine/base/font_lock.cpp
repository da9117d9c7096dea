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

int letGoOfFontLock() {
    const int holds = heldHere;
    for (int i = 0; i < holds; ++i) {
        --heldHere;
        fontMutex().unlock();
    }
    return holds;
}

void retakeFontLock(int holds) {
    for (int i = 0; i < holds; ++i) {
        fontMutex().lock();
        ++heldHere;
    }
}

void requireFontLock(const char* what) {
    if (!isFontLockHeld()) throw std::logic_error(std::string(what) + " needs the font lock");
}

}  // namespace qlx

/*
 * Puts one process-wide reentrant lock behind the guard class and the free functions. Since holds
 * nest, the count that `letGoOfFontLock` returns must go back to `retakeFontLock`, or later guards
 * would unlock too often.
 */
#include "engine/base/font_lock.h"

#include <stdexcept>
#include <string>

#include "engine/base/process_wide.h"
#include "engine/base/reentrant_lock.h"

namespace qlx {
namespace {

ReentrantLock& fontLock() {
    static ReentrantLock& lock = processWide<ReentrantLock>();
    return lock;
}

}  // namespace

FontLock::FontLock() {
    fontLock().lock();
}

FontLock::~FontLock() {
    fontLock().unlock();
}

bool isFontLockHeld() {
    return fontLock().isHeldHere();
}

int letGoOfFontLock() {
    return fontLock().letGo();
}

void retakeFontLock(int holds) {
    fontLock().retake(holds);
}

void requireFontLock(const char* what) {
    if (!isFontLockHeld()) throw std::logic_error(std::string(what) + " needs the font lock");
}

}  // namespace qlx

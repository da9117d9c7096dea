#include "engine/base/font_lock.h"

#include <atomic>
#include <mutex>

namespace qlx {
namespace {

std::recursive_mutex fontMutex;
std::atomic<int> nesting{0};

}  // namespace

FontLock::FontLock() {
    fontMutex.lock();
    nesting.fetch_add(1, std::memory_order_relaxed);
}

FontLock::~FontLock() {
    nesting.fetch_sub(1, std::memory_order_relaxed);
    fontMutex.unlock();
}

bool isFontLockHeld() {
    return nesting.load(std::memory_order_relaxed) > 0;
}

}  // namespace qlx

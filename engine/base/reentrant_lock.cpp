#include "engine/base/reentrant_lock.h"

namespace qlx {

void ReentrantLock::takeAsOwner() {
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    holds_ = 1;
}

void ReentrantLock::lock() {
    if (isHeldHere()) {
        ++holds_;
        return;
    }
    mutex_.lock();
    takeAsOwner();
}

bool ReentrantLock::tryLock() {
    if (isHeldHere()) {
        ++holds_;
        return true;
    }
    if (!mutex_.try_lock()) return false;
    takeAsOwner();
    return true;
}

void ReentrantLock::unlock() {
    if (--holds_ > 0) return;
    owner_.store(std::thread::id(), std::memory_order_relaxed);
    mutex_.unlock();
}

int ReentrantLock::letGo() {
    if (!isHeldHere()) return 0;
    const int holds = holds_;
    holds_ = 1;
    unlock();
    return holds;
}

void ReentrantLock::retake(int holds) {
    if (holds <= 0) return;
    lock();
    holds_ += holds - 1;
}

}  // namespace qlx

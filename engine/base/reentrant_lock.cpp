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
    {
        std::unique_lock lock(mutex_);
        ++waiting_;
        released_.wait(lock, [this] { return !taken_; });
        --waiting_;
        taken_ = true;
    }
    takeAsOwner();
}

bool ReentrantLock::tryLock() {
    if (isHeldHere()) {
        ++holds_;
        return true;
    }
    {
        const std::scoped_lock lock(mutex_);
        if (taken_) return false;
        taken_ = true;
    }
    takeAsOwner();
    return true;
}

void ReentrantLock::unlock() {
    if (--holds_ > 0) return;
    owner_.store(std::thread::id(), std::memory_order_relaxed);
    const std::scoped_lock lock(mutex_);
    taken_ = false;
    // Under the mutex: a waiter that wakes may let the surface that holds this lock go.
    if (waiting_ > 0) released_.notify_one();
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

#include "engine/base/reentrant_lock.h"

#include <cstddef>
#include <unordered_map>

#include "engine/base/process_wide.h"

namespace qlx {
namespace {

/// Which lock each thread that waits in `lockUnlessCircular` waits for.
struct Waits {
    std::mutex mutex;
    std::unordered_map<std::thread::id, const ReentrantLock*> lockOf;
};

Waits& waits() {
    static Waits& waits = processWide<Waits>();
    return waits;
}

}  // namespace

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

bool ReentrantLock::lockUnlessCircular() {
    if (tryLock()) return true;
    const std::thread::id self = std::this_thread::get_id();
    Waits& all = waits();
    {
        const std::scoped_lock lock(all.mutex);
        // A holder that has not yet written its id waits for nothing yet; once it waits it finds this thread here. A
        // waiter that has just been given its lock still stands here until it can take this mutex, so the walk ends
        // at a thread said to wait for a lock that it holds; and a chain of waits passes each waiter once at most.
        const ReentrantLock* wanted = this;
        for (std::size_t step = 0; step <= all.lockOf.size(); ++step) {
            const std::thread::id holder = wanted->owner_.load(std::memory_order_relaxed);
            if (holder == self) return false;
            const auto waiting = all.lockOf.find(holder);
            if (waiting == all.lockOf.end() || waiting->second == wanted) break;
            wanted = waiting->second;
        }
        all.lockOf[self] = this;
    }
    try {
        lock();
    } catch (...) {
        const std::scoped_lock lock(all.mutex);
        all.lockOf.erase(self);
        throw;
    }
    const std::scoped_lock lock(all.mutex);
    all.lockOf.erase(self);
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

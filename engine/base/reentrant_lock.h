#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace qlx {

/// A mutex that the thread that holds it may take again, as often as it likes, and that knows whether this thread
/// holds it. The font lock and the lock of each drawing area are ones. Uncontended, a take and a let-go cost an atomic
/// read and a mutex's own.
class ReentrantLock {
public:
    ReentrantLock() = default;
    ReentrantLock(const ReentrantLock&) = delete;
    ReentrantLock& operator=(const ReentrantLock&) = delete;

    void lock();
    /// Takes the lock where this thread holds it already or nobody does; false, and nothing taken, else.
    bool tryLock();
    void unlock();
    bool isHeldHere() const { return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

    /// Lets go of every hold that this thread has, and returns how many there were; `retake` takes them again.
    int letGo();
    void retake(int holds);

private:
    void takeAsOwner();

    std::mutex mutex_;
    /// The holder; only the holder writes it while it holds the mutex, so a thread reads its own id there only while
    /// it holds the lock.
    std::atomic<std::thread::id> owner_;
    int holds_ = 0;  ///< Of the holder, which alone touches it.
};

}  // namespace qlx

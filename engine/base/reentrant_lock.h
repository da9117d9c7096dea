#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace qlx {

/// A lock that the thread that holds it may take again, as often as it likes, and that knows whether this thread holds
/// it. The font lock and the lock of each drawing area are ones. It is a flag under a mutex that is held only to look
/// at the flag, so that a thread may hold as many of them at once as a chain of drawings has (a replay holds the lock
/// of each drawing on the way to the one that it draws), where a checker of lock order follows only a few mutexes at
/// once. Uncontended, a take and a let-go cost an atomic read and a mutex each.
class ReentrantLock {
public:
    ReentrantLock() = default;
    ReentrantLock(const ReentrantLock&) = delete;
    ReentrantLock& operator=(const ReentrantLock&) = delete;

    void lock();
    /// Takes the lock where this thread holds it already or nobody does; false, and nothing taken, else.
    bool tryLock();
    /// Takes the lock as `lock` does, unless the thread that holds it waits, itself or through the holders of the
    /// locks that it waits for, for a lock that this thread holds: then they would wait for each other for ever, and
    /// this returns false with nothing taken. The threads that wait so are known for that while they wait.
    bool lockUnlessCircular();
    void unlock();
    bool isHeldHere() const { return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

    /// Lets go of every hold that this thread has, and returns how many there were; `retake` takes them again.
    int letGo();
    void retake(int holds);

private:
    void takeAsOwner();

    std::mutex mutex_;  // guards the two below
    std::condition_variable released_;
    bool taken_ = false;
    int waiting_ = 0;
    /// The holder, written by it alone as it takes and lets go, so a thread finds its own id there only while it
    /// holds the lock.
    std::atomic<std::thread::id> owner_;
    int holds_ = 0;  ///< Of the holder, which alone touches it.
};

}  // namespace qlx

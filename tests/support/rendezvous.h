#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace qlx::test {

/// A place where a number of threads wait for each other, as often as they like: each `arriveAndWait` returns once all
/// have come in that round. It stands where the standard library's barrier would, since the barrier of the Windows
/// build waits for ever under Wine.
class Rendezvous {
public:
    explicit Rendezvous(int parties) : parties_(parties), left_(parties) {}

    void arriveAndWait() {
        std::unique_lock lock(mutex_);
        const std::uint64_t round = round_;
        if (--left_ == 0) {
            left_ = parties_;
            ++round_;
            everyone_.notify_all();
            return;
        }
        everyone_.wait(lock, [&] { return round_ != round; });
    }

private:
    std::mutex mutex_;
    std::condition_variable everyone_;
    const int parties_;
    int left_;
    std::uint64_t round_ = 0;
};

}  // namespace qlx::test

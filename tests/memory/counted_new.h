#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace qlx::test {

/// The most bytes that `work` took beside those held before it, counted over every allocation of the program.
std::size_t bytesTakenBy(const std::function<void()>& work);

/// The bytes of all the blocks that `work` asked for, whether it gave them back or not.
std::size_t bytesAskedForBy(const std::function<void()>& work);

/// While it lives, each block given back is overwritten, so that a use after its release reads garbage; and after
/// `failAfter(count)`, every allocation beyond the next `count` fails, as where memory has run out, until `succeed`,
/// which says whether one failed. One at a time.
class AllocationFaults {
public:
    AllocationFaults();
    ~AllocationFaults();
    AllocationFaults(const AllocationFaults&) = delete;
    AllocationFaults& operator=(const AllocationFaults&) = delete;

    void failAfter(std::int64_t count);
    bool succeed();
};

}  // namespace qlx::test

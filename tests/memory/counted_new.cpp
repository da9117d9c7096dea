// The allocations of the memory tests are counted: each form of operator new and delete that is not aligned is
// replaced, so that no block is freed by another allocator. These tests have a program of their own, since the count
// hides a sanitizer's view of the blocks' headers.

#include "tests/memory/counted_new.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

/// The bytes that operator new has given and not yet taken back, and the most of them since the last reset; and the
/// bytes that it has given in all.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<std::size_t> givenBytes{0};

/// While faults are armed: how many more allocations succeed (where `limited`), whether one has failed, and whether a
/// block given back is overwritten, so that what reads it after its release reads garbage.
std::atomic<bool> limited{false};
std::atomic<std::int64_t> allowed{0};
std::atomic<bool> refusedOne{false};
std::atomic<bool> scribbling{false};

// Each block begins with its size, in room for any alignment that operator new promises.
constexpr std::size_t kHeader = alignof(std::max_align_t);

/// Null when there is no memory.
void* countedNew(std::size_t size) noexcept {
    if (size > SIZE_MAX - kHeader) return nullptr;
    if (limited && allowed.fetch_sub(1) <= 0) {
        refusedOne = true;
        return nullptr;
    }
    void* const block = std::malloc(size + kHeader);
    if (!block) return nullptr;
    *static_cast<std::size_t*>(block) = size;
    givenBytes += size;
    const std::size_t live = liveBytes += size;
    std::size_t peak = peakBytes;
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(block) + kHeader;
}

void countedDelete(void* pointer) noexcept {
    if (!pointer) return;
    void* const block = static_cast<char*>(pointer) - kHeader;
    const std::size_t size = *static_cast<std::size_t*>(block);
    liveBytes -= size;
    if (scribbling) std::memset(block, 0xdb, size + kHeader);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* const pointer = countedNew(size)) return pointer;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return countedNew(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return countedNew(size);
}
void operator delete(void* pointer) noexcept {
    countedDelete(pointer);
}
void operator delete[](void* pointer) noexcept {
    countedDelete(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    countedDelete(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    countedDelete(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
    countedDelete(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
    countedDelete(pointer);
}

namespace qlx::test {

std::size_t bytesTakenBy(const std::function<void()>& work) {
    const std::size_t before = liveBytes;
    peakBytes = before;
    work();
    return peakBytes - before;
}

AllocationFaults::AllocationFaults() {
    scribbling = true;
}

AllocationFaults::~AllocationFaults() {
    succeed();
    scribbling = false;
}

void AllocationFaults::failAfter(std::int64_t count) {
    refusedOne = false;
    allowed = count;
    limited = true;
}

bool AllocationFaults::succeed() {
    limited = false;
    return refusedOne.exchange(false);
}

std::size_t bytesAskedForBy(const std::function<void()>& work) {
    const std::size_t before = givenBytes;
    work();
    return givenBytes - before;
}

}  // namespace qlx::test

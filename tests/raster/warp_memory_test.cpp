// What a warp holds beside the picture that it writes over. The allocations of this test program are counted: each
// form of operator new and delete that is not aligned is replaced, so that no block is freed by another allocator.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>

#include "engine/raster/filters.h"
#include "tests/raster/renderer.h"

namespace {

/// The bytes that operator new has given and not yet taken back, and the most of them since the last reset.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

// Each block begins with its size, in room for any alignment that operator new promises.
constexpr std::size_t kHeader = alignof(std::max_align_t);

/// Null when there is no memory.
void* countedNew(std::size_t size) noexcept {
    void* const block = std::malloc(size + kHeader);
    if (!block) return nullptr;
    *static_cast<std::size_t*>(block) = size;
    const std::size_t live = liveBytes += size;
    std::size_t peak = peakBytes;
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(block) + kHeader;
}

void countedDelete(void* pointer) noexcept {
    if (!pointer) return;
    void* const block = static_cast<char*>(pointer) - kHeader;
    liveBytes -= *static_cast<std::size_t*>(block);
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
namespace {

using namespace raster;

/// The most bytes that the warp took beside those held before it.
std::size_t bytesTakenBy(DrawBMP& renderer, const std::function<void(DrawBMP&)>& warp) {
    const std::size_t before = liveBytes;
    peakBytes = before;
    warp(renderer);
    return peakBytes - before;
}

TEST(Warps, HoldOnlyTheLinesThatTheyStillRead) {
    // 1000 by 1000 pixels are 4 MB; a band of some rows or columns of them, and the sampler's sums of each line, are
    // far less.
    constexpr int kSide = 1000;
    constexpr std::size_t kPictureBytes = std::size_t{kSide} * kSide * sizeof(Color);
    const std::function<void(DrawBMP&)> warps[] = {
        [](DrawBMP& r) { r.hTriangleTransform(-1, kRed, kDefaultFilter, 1); },
        [](DrawBMP& r) { r.vTriangleTransform(-1, kRed, kDefaultFilter, 1); },
        [](DrawBMP& r) { r.sphereTransform(2 * kSide, 2 * kSide, kRed, kBoxFilter, 1); },
        [](DrawBMP& r) { r.hCylinderTransform(2 * kSide, kRed, kLinearFilter, 1); },
        [](DrawBMP& r) { r.vCylinderTransform(2 * kSide, kRed, kCatromFilter, 1); },
        [](DrawBMP& r) { r.waveTransform(100, 12, 0, 0, false, kRed, kDefaultFilter, 1); },
        [](DrawBMP& r) { r.waveTransform(100, 12, 0, 0, true, kRed, kDefaultFilter, 1); },
        [](DrawBMP& r) { r.affineTransform(1, 0, 10.5, 0, 1, -3.25, kRed, kLinearFilter, 1); },
        [](DrawBMP& r) { r.affineTransform(1, 0, 7, 0, 1, -30, kRed, kBoxFilter, 1); },
        [](DrawBMP& r) { r.affineTransform(1, 0, 20, 0, 0.7, 10, kRed, kCatromFilter, 2); },
        // A small turn reads along each row the rows that the row crosses when turned back.
        [](DrawBMP& r) { r.affineTransform(0.99939, -0.0349, 30, 0.0349, 0.99939, -30, kRed, kDefaultFilter, 1); },
    };
    Colors picture(std::size_t{kSide} * kSide);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<Color>(i * 2654435761u) & 0x7FFFFFFF;
    for (std::size_t i = 0; i < std::size(warps); ++i) {
        const auto renderer = makeRenderer(kSide, picture);
        EXPECT_LT(bytesTakenBy(*renderer, warps[i]), kPictureBytes / 4) << "warp " << i;
    }
}

}  // namespace
}  // namespace qlx::test

// What a warp holds beside the picture that it writes over. The allocations of this test program are counted: each
// form of operator new and delete that is not aligned is replaced, so that no block is freed by another allocator. The
// program holds these tests alone, since the count hides a sanitizer's view of the blocks' headers.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>
#include <utility>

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
    if (size > SIZE_MAX - kHeader) return nullptr;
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
    const std::pair<const char*, std::function<void(DrawBMP&)>> warps[] = {
        {"horizontal triangle", [](DrawBMP& r) { r.hTriangleTransform(-1, kRed, kDefaultFilter, 1); }},
        {"vertical triangle", [](DrawBMP& r) { r.vTriangleTransform(-1, kRed, kDefaultFilter, 1); }},
        {"sphere", [](DrawBMP& r) { r.sphereTransform(2 * kSide, 2 * kSide, kRed, kBoxFilter, 1); }},
        {"lying cylinder", [](DrawBMP& r) { r.hCylinderTransform(2 * kSide, kRed, kLinearFilter, 1); }},
        {"standing cylinder", [](DrawBMP& r) { r.vCylinderTransform(2 * kSide, kRed, kCatromFilter, 1); }},
        {"wave across", [](DrawBMP& r) { r.waveTransform(100, 12, 0, 0, false, kRed, kDefaultFilter, 1); }},
        {"wave along", [](DrawBMP& r) { r.waveTransform(100, 12, 0, 0, true, kRed, kDefaultFilter, 1); }},
        {"move by a fraction", [](DrawBMP& r) { r.affineTransform(1, 0, 10.5, 0, 1, -3.25, kRed, kLinearFilter, 1); }},
        {"move by whole pixels", [](DrawBMP& r) { r.affineTransform(1, 0, 7, 0, 1, -30, kRed, kBoxFilter, 1); }},
        {"shrink", [](DrawBMP& r) { r.affineTransform(1, 0, 20, 0, 0.7, 10, kRed, kCatromFilter, 2); }},
        // A window this wide is summed by lines across the whole grid of sources.
        {"shrink with a wide blur",
         [](DrawBMP& r) { r.affineTransform(1, 0, 20, 0, 0.7, 10, kRed, kCatromFilter, 7); }},
        // A small turn reads along each row the rows that the row crosses when turned back.
        {"small turn",
         [](DrawBMP& r) { r.affineTransform(0.99939, -0.0349, 30, 0.0349, 0.99939, -30, kRed, kDefaultFilter, 1); }},
        // Rows above the picture are no rows to hold.
        {"move up and away", [](DrawBMP& r) { r.affineTransform(1, 0, 0, 0, 1, 1500.5, kRed, kLinearFilter, 1); }},
    };
    Colors picture(std::size_t{kSide} * kSide);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<Color>(i * 2654435761u) & 0x7FFFFFFF;
    for (const auto& [name, warp] : warps) {
        const auto renderer = makeRenderer(kSide, picture);
        EXPECT_LT(bytesTakenBy(*renderer, warp), kPictureBytes / 4) << name;
    }
}

}  // namespace
}  // namespace qlx::test

// The lock of a surface and the font lock, taken in both orders at once by two threads: a replay of a surface that
// scales text under the first, and text layout that renders that surface as a picture under the second.
#include "engine/base/surface_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/base/draw_area.h"
#include "engine/base/font_lock.h"

namespace qlx {
namespace {

TEST(SurfaceLock, IsNeverWaitedForUnderTheFontLock) {
    const Ref<DrawArea> picture = DrawArea::create();
    std::atomic<bool> surfaceHeld = false;
    std::atomic<bool> fontHeld = false;
    // Draws the surface, and comes to need the font lock once the other thread holds it.
    auto replay = std::async(std::launch::async, [&] {
        const SurfaceLock surface(*picture);
        surfaceHeld = true;
        while (!fontHeld) std::this_thread::yield();
        const FontLock font;
        return isFontLockHeld();
    });
    // Lays text out, and comes to render the surface while the other thread draws it.
    auto layout = std::async(std::launch::async, [&] {
        while (!surfaceHeld) std::this_thread::yield();
        const FontLock font;
        fontHeld = true;
        const SurfaceLock surface(*picture);
        return isFontLockHeld();
    });
    // Only a guard against waiting for ever, generous on any machine.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    ASSERT_EQ(replay.wait_until(guard), std::future_status::ready) << "the two threads wait for each other";
    ASSERT_EQ(layout.wait_until(guard), std::future_status::ready);
    EXPECT_TRUE(replay.get());
    EXPECT_TRUE(layout.get()) << "the layout holds the font lock again once it has the other";
    EXPECT_FALSE(isFontLockHeld());
}

}  // namespace
}  // namespace qlx

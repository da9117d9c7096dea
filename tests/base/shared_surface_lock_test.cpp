// The lock of shared surfaces and the font lock, taken in both orders at once by two threads: a replay of a shared
// surface that scales text under the first, and text layout that renders a shared picture under the second.
#include "engine/base/shared_surface_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/base/font_lock.h"

namespace qlx {
namespace {

TEST(SharedSurfaceLock, IsNeverWaitedForUnderTheFontLock) {
    std::atomic<bool> surfaceHeld = false;
    std::atomic<bool> fontHeld = false;
    // Draws a shared surface, and comes to need the font lock once the other thread holds it.
    auto replay = std::async(std::launch::async, [&] {
        const SharedSurfaceLock surface(true);
        surfaceHeld = true;
        while (!fontHeld) std::this_thread::yield();
        const FontLock font;
        return isFontLockHeld();
    });
    // Lays text out, and comes to render a shared picture while the other thread draws one.
    auto layout = std::async(std::launch::async, [&] {
        while (!surfaceHeld) std::this_thread::yield();
        const FontLock font;
        fontHeld = true;
        const SharedSurfaceLock surface(true);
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

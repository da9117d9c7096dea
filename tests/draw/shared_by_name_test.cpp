// A picture of the process found by name in the middle of replays on several threads, while another thread takes it
// out of the process's table and puts it back: the replays that found it take turns for it however its entry goes.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/resources.h"
#include "tests/draw/surface_fixture.h"

namespace qlx::test {
namespace {

/// Runs `meanwhile` over and over on a thread of its own while `threads` threads each draw 200 small charts that
/// show the picture registered for the process as `id`, in a pattern.
template <class Meanwhile>
void showOnThreadsWhile(int threads, const std::string& id, Meanwhile meanwhile) {
    std::atomic<bool> done = false;
    std::thread other([&] {
        while (!done) meanwhile();
    });
    std::vector<std::thread> drawing;
    for (int thread = 0; thread < threads; ++thread) {
        drawing.emplace_back([name = "@/" + id] {
            for (int i = 0; i < 200; ++i) {
                const Ref<DrawArea> chart = makeSurface(12, 12);
                chart->rect(0, 0, 11, 11, chart->patternColor(name.c_str()), kTransparent);
                chart->getPixels();
            }
        });
    }
    for (std::thread& thread : drawing) thread.join();
    done = true;
    other.join();
}

TEST(SharedByName, APictureFoundByNameIsLockedWhileItsEntryComesAndGoes) {
    const Ref<DrawArea> picture = makeSurface(6, 6, kRed);
    picture->rect(1, 1, 4, 4, kBlue, kBlue);
    showOnThreadsWhile(3, "by-name", [&] {
        setResourceGlobal("by-name", picture.get());
        setResourceGlobal("by-name", static_cast<DrawArea*>(nullptr));
    });
    setResourceGlobal("by-name", static_cast<DrawArea*>(nullptr));
    EXPECT_FALSE(picture->isShared());
}

TEST(SharedByName, ASharedSubAreaSharesTheRendererOfItsParent) {
    // The parent's thread draws it all along, while charts on other threads show a sub-area of it that is registered
    // for the process: the sub-area's replays use the parent's renderer.
    const Ref<DrawArea> parent = makeSurface(20, 20);
    const Ref<DrawArea> sub = parent->createSubDrawArea(6, 6);
    sub->rect(1, 1, 4, 4, kBlue, kBlue);
    setResourceGlobal("sub", sub.get());
    showOnThreadsWhile(2, "sub", [&] {
        parent->discardDrawing();
        parent->rect(0, 0, 19, 19, kRed, kRed);
        parent->getPixels();
    });
    setResourceGlobal("sub", static_cast<DrawArea*>(nullptr));
}

}  // namespace
}  // namespace qlx::test

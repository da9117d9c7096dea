// A picture of the process found by name in the middle of replays on several threads, while another thread takes it
// out of the process's table and puts it back: the replays that found it take turns for it however its entry goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/limits.h"
#include "engine/base/resources.h"
#include "engine/base/ttf_text.h"
#include "engine/raster/codecs/image_readers.h"
#include "tests/draw/surface_fixture.h"
#include "tests/support/rendezvous.h"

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

/// Holds a replay in the font loader, which it asks for the bytes of a name that nothing registered, until let go.
struct HeldInLoader {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
};

HeldInLoader& heldInLoader() {
    static HeldInLoader held;
    return held;
}

bool holdInLoader(const char*, void* (*)(int), char**, int*) {
    HeldInLoader& held = heldInLoader();
    std::unique_lock lock(held.mutex);
    held.entered = true;
    held.changed.notify_all();
    held.changed.wait(lock, [&] { return held.released; });
    return false;
}

// A sub-area that shows its parent is named twice by the parent's table, which therefore only watches it, and dies.
// Nobody shows the parent then: its thread draws it while another thread is held in the middle of drawing a picture
// of the process, and it waits for nothing.
TEST(SharedByName, AParentWhoseSubAreaDiedInItsTableWaitsForNoOtherDrawing) {
    const Ref<DrawArea> parent = makeSurface(10, 10, kRed);
    {
        const Ref<DrawArea> sub = parent->createSubDrawArea(4, 4);
        sub->merge(parent.get(), 0, 0, kTopLeft, 0);
        parent->setResource("one", sub.get());
        parent->setResource("two", sub.get());
    }
    const Ref<DrawArea> other = makeSurface(8, 8);
    other->rect(0, 0, 7, 7, other->patternColor("@/nowhere"), kTransparent);
    setResourceGlobal("other", other.get());
    setFontLoader(holdInLoader);
    HeldInLoader& held = heldInLoader();
    auto drawingOther = std::async(std::launch::async, [&] { other->getPixels(); });
    {
        std::unique_lock lock(held.mutex);
        held.changed.wait(lock, [&] { return held.entered; });
    }
    auto drawingParent = std::async(std::launch::async, [&] { return parent->getPixel(5, 5); });
    // Only a guard against waiting for ever, generous on any machine; the parent is drawn long before.
    const std::future_status parentDrawn = drawingParent.wait_for(std::chrono::seconds(30));
    {
        const std::scoped_lock lock(held.mutex);
        held.released = true;
        held.changed.notify_all();
    }
    drawingOther.get();
    setFontLoader(nullptr);
    setResourceGlobal("other", static_cast<DrawArea*>(nullptr));
    EXPECT_EQ(parentDrawn, std::future_status::ready) << "the parent waits for another thread's drawing";
    EXPECT_EQ(drawingParent.get(), kRed);
}

// Texts on two threads find a picture of the process by name as they are laid out, and hold it: neither the
// replacement of a resource of their own surfaces nor the end of its registration, while the texts live, lets either
// draw it as another thread's.
class TextsOnThreads : public testing::TestWithParam<int> {};

TEST_P(TextsOnThreads, HoldThePictureThatTheyFoundByName) {
    const int threads = GetParam();
    constexpr int kSide = 6;
    const Ref<DrawArea> picture = makeSurface(kSide, kSide, kRed);
    setResourceGlobal("P", picture.get());
    Rendezvous laidOut(threads + 1);
    Rendezvous unregistered(threads + 1);
    std::vector<std::int64_t> red(static_cast<std::size_t>(threads));
    std::vector<std::thread> drawing;
    for (int thread = 0; thread < threads; ++thread) {
        drawing.emplace_back([&, thread] {
            const Ref<DrawArea> chart = makeSurface(80, 30);
            const std::unique_ptr<TTFText> text = chart->text("A <*img=@/P*> B", "arial.ttf", 10);
            const Ref<DrawArea> mine = makeSurface(4, 4, kBlue);
            const Ref<DrawArea> other = makeSurface(4, 4, kGreen);
            chart->setResource("mine", mine.get());
            chart->setResource("mine", other.get());
            laidOut.arriveAndWait();
            unregistered.arriveAndWait();
            text->draw(4, 4, 0);
            const MemBlock png = chart->outPNG();
            const std::optional<Bitmap> pixels = readPNG(png);
            if (pixels) red[std::size_t(thread)] = std::ranges::count(pixels->all(), kRed);
        });
    }
    laidOut.arriveAndWait();
    setResourceGlobal("P", static_cast<DrawArea*>(nullptr));
    unregistered.arriveAndWait();
    for (std::thread& thread : drawing) thread.join();
    EXPECT_THAT(red, testing::Each(kSide * kSide));
}

INSTANTIATE_TEST_SUITE_P(Threads, TextsOnThreads, testing::Values(2, 4));

// What a text found by name stays linked from its surface, whatever else the surface lets go of meanwhile: a chain
// that goes on from the picture counts the surface, and stops where a replay of it would.
TEST(SharedByName, ATextKeepsTheLinkToWhatItFoundWhileItLives) {
    const std::pair<const char*, std::function<void(DrawArea&)>> causes[] = {
        {"a resource replaced",
         [](DrawArea& chart) {
             const Ref<DrawArea> mine = makeSurface(2, 2);
             const Ref<DrawArea> other = makeSurface(2, 2);
             chart.setResource("mine", mine.get());
             chart.setResource("mine", other.get());
         }},
        {"the drawing discarded after a render",
         [](DrawArea& chart) {
             chart.getPixels();
             chart.discardDrawing();
             chart.setSize(30, 20);
         }},
        {"a dynamic layer removed",
         [](DrawArea& chart) {
             const Ref<DrawArea> shown = makeSurface(2, 2);
             chart.initDynamicLayer();
             chart.merge(shown.get(), 0, 0, kTopLeft, 0);
             chart.removeDynamicLayer();
         }},
    };
    for (const auto& [cause, letGo] : causes) {
        const Ref<DrawArea> picture = makeSurface(4, 4, kRed);
        setResourceGlobal("found", picture.get());
        const Ref<DrawArea> chart = makeSurface(30, 20);
        const std::unique_ptr<TTFText> text = chart->text("<*img=@/found*>", "arial.ttf", 10);
        setResourceGlobal("found", static_cast<DrawArea*>(nullptr));
        letGo(*chart);
        // The chart and the picture are two of the chain; the rest follow from the picture.
        std::vector<Ref<DrawArea>> chain{picture};
        for (int length = 2; length < kMaxSymbolNesting; ++length) {
            chain.push_back(makeSurface(1, 1));
            chain[chain.size() - 2]->setResource("next", chain.back().get());
        }
        const Ref<DrawArea> beyond = makeSurface(1, 1);
        EXPECT_THROW(chain.back()->setResource("next", beyond.get()), std::length_error) << cause;
        text->draw(0, 0, 0);
        const IntArray pixels = chart->getPixels();
        EXPECT_EQ(std::count(pixels.data, pixels.data + pixels.len, int(kRed)), 16) << cause;
    }
}

// Two areas that show each other, each shown by charts of a thread of its own at scales that change from chart to
// chart, so that each thread replays the one it shows and comes to the other: where the two would wait for each other,
// the one that would close the circle has its drawing refused, and both threads go on.
TEST(SharedByName, ThreadsThatEnterARingAtTwoPlacesNeverWaitForEachOther) {
    const Ref<DrawArea> first = makeSurface(6, 6, kRed);
    const Ref<DrawArea> second = makeSurface(6, 6, kBlue);
    first->merge(second.get(), 2, 2, kTopLeft, 0);
    second->merge(first.get(), 2, 2, kTopLeft, 0);
    const auto showOften = [](const Ref<DrawArea>& shown) {
        int drawn = 0;
        for (int i = 0; i < 300; ++i) {
            const Ref<DrawArea> chart = makeSurface(12, 12);
            chart->setOutputOptions(i % 2 == 0 ? "bmpscale=1" : "bmpscale=2");
            chart->merge(shown.get(), 0, 0, kTopLeft, 0);
            try {
                drawn += chart->getPixels().len > 0 ? 1 : 0;
            } catch (const std::runtime_error&) {
            }
        }
        return drawn;
    };
    auto one = std::async(std::launch::async, showOften, first);
    auto other = std::async(std::launch::async, showOften, second);
    // Only a guard against waiting for ever, generous on any machine.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    ASSERT_EQ(one.wait_until(guard), std::future_status::ready) << "the two threads wait for each other";
    ASSERT_EQ(other.wait_until(guard), std::future_status::ready);
    EXPECT_GT(one.get() + other.get(), 0);
}

}  // namespace
}  // namespace qlx::test

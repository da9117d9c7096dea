// A picture of the process found by name in the middle of replays on several threads, while another thread takes it
// out of the process's table and puts it back: the replays that found it take turns for it however its entry goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <functional>
#include <memory>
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

// Texts on two threads find a picture of the process by name as they are laid out, and hold it: neither the
// replacement of a resource of their own surfaces nor the end of its registration, while the texts live, lets either
// draw it as another thread's.
class TextsOnThreads : public testing::TestWithParam<int> {};

TEST_P(TextsOnThreads, HoldThePictureThatTheyFoundByName) {
    const int threads = GetParam();
    constexpr int kSide = 6;
    const Ref<DrawArea> picture = makeSurface(kSide, kSide, kRed);
    setResourceGlobal("P", picture.get());
    std::barrier laidOut(threads + 1);
    std::barrier unregistered(threads + 1);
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
            laidOut.arrive_and_wait();
            unregistered.arrive_and_wait();
            text->draw(4, 4, 0);
            const MemBlock png = chart->outPNG();
            const std::optional<Bitmap> pixels = readPNG(png);
            if (pixels) red[std::size_t(thread)] = std::ranges::count(pixels->all(), kRed);
        });
    }
    laidOut.arrive_and_wait();
    setResourceGlobal("P", static_cast<DrawArea*>(nullptr));
    unregistered.arrive_and_wait();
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

}  // namespace
}  // namespace qlx::test

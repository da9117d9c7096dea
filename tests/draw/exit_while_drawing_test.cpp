// A program that ends while its threads still draw text, as pixels and as a document. Exit destroys the statics, but
// the font driver, its caches, the font file cache, the settings and the font lock outlive them, so the threads draw on
// until the process is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/draw_area.h"

namespace qlx::test {
namespace {

constexpr int kThreads = 4;
constexpr int kProcesses = 5;
constexpr auto kDrawingTime = std::chrono::milliseconds(200);

[[noreturn]] void drawUntilTheEnd(const char* font) {
    for (;;) {
        const Ref<DrawArea> area = DrawArea::create();
        area->setSize(160, 40);
        area->text("Quelplot 0123456789", font, 14, 4, 4, 0x000000);
        area->outPNG();
        area->outPDF();  // which embeds the font from the font file cache
    }
}

TEST(ExitWhileDrawing, TheProcessEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int process = 0; process < kProcesses; ++process) {
        EXPECT_EXIT(
            {
                for (int thread = 0; thread < kThreads; ++thread) {
                    std::thread(drawUntilTheEnd, thread % 2 ? "timesi.ttf" : "arialbd.ttf").detach();
                }
                std::this_thread::sleep_for(kDrawingTime);
                std::exit(0);
            },
            testing::ExitedWithCode(0), "")
            << "in process " << process;
    }
}

}  // namespace
}  // namespace qlx::test

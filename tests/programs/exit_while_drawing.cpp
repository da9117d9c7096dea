// A program that ends by exit() while four threads still draw text, as pixels and as a document. Exit destroys the
// statics, but the font driver, its caches, the font file cache, the settings and the font lock outlive them, so the
// threads draw on until the process is gone. Exits with 0.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/draw_area.h"

namespace {

using namespace qlx;

constexpr int kThreads = 4;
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

}  // namespace

int main() {
    for (int thread = 0; thread < kThreads; ++thread) {
        std::thread(drawUntilTheEnd, thread % 2 ? "timesi.ttf" : "arialbd.ttf").detach();
    }
    std::this_thread::sleep_for(kDrawingTime);
    std::exit(0);
}

// A host program that ends while eight threads draw charts that read a host picture, as a program may: by returning
// from main (`ending_while_drawing return`) or by calling exit() on a thread of its own (`... exit`). The threads go
// on reading the picture through the host while the statics are torn down. Exits with 0, or 2 for a wrong argument.
#include <atomic>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "host/host.h"

namespace {

using namespace standin;

constexpr int kThreads = 8;

/// Draws, for as long as the process lives, charts whose pattern and data symbol are a picture of the thread's own.
void drawForever(const Host& host, std::atomic<int>& started) {
    const Value pattern = picture({.width = 2, .height = 2, .pixels = {0xCC3333, 0x3366CC, 0x3366CC, 0xCC3333}});
    for (bool first = true;; first = false) {
        const Value chart = host.create("QlpXYChartXRV", 120, 90);
        chart.call("setPlotArea", 10, 10, 100, 70, chart.call("patternColor", pattern));
        chart.call("addLineLayer", Doubles{1, 3, 2}, 0x00AA00).call("getDataSet", 0).call("setDataSymbol", pattern);
        chart.call("makeChartPicture");
        if (first) ++started;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view ending = argc == 2 ? argv[1] : "";
    if (ending != "return" && ending != "exit") return 2;
    // A host lives as long as the program; this one has no state of its own to tear down.
    static const Host host;
    std::atomic<int> started = 0;
    for (int i = 0; i < kThreads; ++i) std::thread(drawForever, std::cref(host), std::ref(started)).detach();
    while (started < kThreads) std::this_thread::yield();
    if (ending == "exit") std::thread([] { std::exit(0); }).join();
    return 0;
}

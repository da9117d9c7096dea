// Host programs whose threads draw at once with drawing areas registered as resources. The sanitizers judge what the
// threads share; the pictures show that every chart drew each area whole.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

constexpr int kThreads = 8;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kLime = 0x00FF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x00AA00;

class SharedAreaThreads : public HostTest {
protected:
    /// The process-wide resources live on by design: their registrations are removed, and their dictionary is left.
    void TearDown() override { EXPECT_LE(host.living(), 1) << "host values are left alive"; }

    Value newArea(int side, std::uint32_t color) const {
        const Value area = host.create("QlpDrawAreaXRV");
        area.call("setSize", side, side, color);
        return area;
    }

    Value newChart(int width, int height) const {
        const Value chart = host.create("QlpXYChartXRV", width, height, kWhite);
        chart.call("setPlotArea", 20, 30, width - 30, height - 40);
        chart.call("addLineLayer", Doubles{1, 3, 2}, kGreen);
        return chart;
    }

    /// Runs `draw` on each of the threads at once, and returns what each returned, in order.
    template <class Draw>
    static auto onEveryThread(Draw draw) {
        std::vector<decltype(draw(0))> drawn(kThreads);
        {
            std::vector<std::jthread> threads;
            for (int thread = 0; thread < kThreads; ++thread) {
                threads.emplace_back([&, thread] { drawn[static_cast<std::size_t>(thread)] = draw(thread); });
            }
        }
        return drawn;
    }

    const Value shared = host.shared();
};

TEST_F(SharedAreaThreads, ThreadsRegisterAreasForTheProcessAtOnce) {
    constexpr int kIds = 50;
    constexpr int kSide = 5;
    const auto idOf = [](int thread, int i) { return "thread" + std::to_string(thread) + "." + std::to_string(i); };
    const std::vector<std::int64_t> shown = onEveryThread([&](int thread) {
        const Value area = newArea(kSide, kLime);
        for (int i = 0; i < kIds; ++i) shared.call("setResourceGlobal", idOf(thread, i), area);
        const Value chart = newChart(100, 60);
        chart.call("addTitle", "<*img=@/" + idOf(thread, kIds - 1) + "*>");
        const std::int64_t lime = std::ranges::count(pictureData(chart.call("makeChartPicture")).pixels, kLime);
        for (int i = 0; i < kIds; ++i) shared.call("setResourceGlobal", idOf(thread, i), "");
        return lime;
    });
    EXPECT_THAT(shown, testing::Each(kSide * kSide));
}

}  // namespace
}  // namespace qlx::test

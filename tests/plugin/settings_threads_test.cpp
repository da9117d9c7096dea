// A host program whose threads draw while another thread changes the process-wide settings. ThreadSanitizer judges
// what they share; the sizes show that each call scaled all its pixels by one of the factors that were set.
#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/host_test.h"

namespace qlx::test {
namespace {

using namespace standin;

class SettingsThreads : public HostTest {
protected:
    void TearDown() override {
        host.shared().set("ScaleFactor", 1.0);
        HostTest::TearDown();
    }
};

TEST_F(SettingsThreads, TheScaleFactorMayBeSetWhileThreadsDraw) {
    constexpr int kThreads = 8;
    constexpr int kCharts = 6;
    constexpr int kWidth = 60;
    constexpr int kHeight = 40;
    std::atomic<int> drawing = kThreads;
    std::vector<std::vector<int>> widths(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int i = 0; i < kCharts; ++i) {
                    const Value chart = host.create("QlpXYChartXRV", kWidth, kHeight, 0xFFFFFF);
                    chart.call("setPlotArea", 5, 5, kWidth - 10, kHeight - 10);
                    chart.call("addLineLayer", Doubles{1, 3, 2}, 0x00AA00);
                    widths[std::size_t(thread)].push_back(pictureData(chart.call("makeChartPicture")).width);
                }
                --drawing;
            });
        }
        for (int turn = 0; drawing > 0; ++turn) host.shared().set("ScaleFactor", turn % 2 == 0 ? 2.0 : 1.0);
    }
    for (const std::vector<int>& drawn : widths) EXPECT_THAT(drawn, testing::Each(testing::AnyOf(kWidth, 2 * kWidth)));
}

/// A surface's sides are two arguments of one call: set while the factor changes, they are still those of a square.
TEST_F(SettingsThreads, OneCallScalesAllItsPixelsByOneFactor) {
    constexpr int kThreads = 4;
    constexpr int kCalls = 50000;
    constexpr int kSide = 50;
    std::atomic<int> drawing = kThreads;
    std::vector<int> mixed(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                const Value area = host.create("QlpDrawAreaXRV");
                for (int i = 0; i < kCalls; ++i) {
                    area.call("setSize", kSide, kSide);
                    const auto width = area.call("getWidth").asInteger();
                    const auto height = area.call("getHeight").asInteger();
                    if (width != height || (width != kSide && width != 2 * kSide)) ++mixed[std::size_t(thread)];
                }
                --drawing;
            });
        }
        for (int turn = 0; drawing > 0; ++turn) host.shared().set("ScaleFactor", turn % 2 == 0 ? 2.0 : 1.0);
    }
    EXPECT_THAT(mixed, testing::Each(0)) << "sides scaled by two factors in one call";
}

}  // namespace
}  // namespace qlx::test

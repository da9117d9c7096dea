// A host program whose threads draw while another thread changes the process-wide settings. ThreadSanitizer judges
// what they share; the sizes show that each member scaled by one of the factors that were set.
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

}  // namespace
}  // namespace qlx::test

// The thread workloads: 8 threads against 1, each drawing 6 charts of its own (900 by 600, an area layer and a line
// layer of 4,000 points, into a PNG), with plain titles, with a picture that each chart registers for itself, and with
// a picture registered for the process. "threads-beside-*" time seven threads of plain charts while an eighth draws
// plain charts, or charts with a picture of their own, all along. The ratios of "-8" to "-1", and of "beside-own" to
// "beside-plain", are what a program that draws on many threads gets of them; 1 would be perfect.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "bench/workload.h"
#include "engine/base/draw_area.h"
#include "engine/base/image_format.h"
#include "engine/base/resources.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx::bench {
namespace {

constexpr int kChartsPerThread = 6;
constexpr int kThreads = 8;
constexpr int kPoints = 4'000;

enum class Picture { kNone, kOwn, kGlobal };

struct Data {
    std::vector<double> area = walk(kPoints, 0);
    std::vector<double> line = walk(kPoints, 1);
};

void drawChart(const Data& data, Picture picture) {
    const auto chart = XYChart::create(900, 600);
    switch (picture) {
        case Picture::kNone: chart->addTitle("Threads"); break;
        case Picture::kOwn: {
            const Ref<DrawArea> own = DrawArea::create();
            own->setSize(8, 8, 0x3366CC);
            chart->setResource("own", own.get());
            chart->addTitle("Threads <*img=@/own*>");
            break;
        }
        case Picture::kGlobal: chart->addTitle("Threads <*img=@/global*>"); break;
    }
    chart->setPlotArea(70, 50, 780, 500);
    chart->addAreaLayer(data.area, 0x8066AA66, "area");
    chart->addLineLayer(data.line, 0xCC3333, "line");
    chart->makeChart(kPNG);
}

void drawCharts(const Data& data, Picture picture) {
    for (int i = 0; i < kChartsPerThread; ++i) drawChart(data, picture);
}

/// Registers the picture that the "global" charts show, for the whole process.
void registerGlobalPicture() {
    static const Ref<DrawArea> picture = [] {
        Ref<DrawArea> area = DrawArea::create();
        area->setSize(8, 8, 0xCC6633);
        setResourceGlobal("global", area.get());
        return area;
    }();
}

Run onThreads(int threads, Picture picture) {
    if (picture == Picture::kGlobal) registerGlobalPicture();
    return [data = std::make_shared<Data>(), threads, picture] {
        std::vector<std::jthread> running;
        for (int thread = 0; thread < threads; ++thread) running.emplace_back([&] { drawCharts(*data, picture); });
    };
}

/// An eighth thread that draws charts with `picture` for as long as the workload runs, beside the timed seven.
class Neighbour {
public:
    Neighbour(std::shared_ptr<const Data> data, Picture picture)
        : worker_([this, data = std::move(data), picture](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  if (busy_) {
                      drawChart(*data, picture);
                  } else {
                      std::this_thread::yield();
                  }
              }
          }) {}

    void setBusy(bool busy) { busy_ = busy; }

private:
    std::atomic<bool> busy_ = false;
    std::jthread worker_;
};

Run besideNeighbour(Picture picture) {
    const auto data = std::make_shared<const Data>();
    const auto neighbour = std::make_shared<Neighbour>(data, picture);
    return [data, neighbour] {
        neighbour->setBusy(true);
        {
            std::vector<std::jthread> running;
            for (int thread = 0; thread < kThreads - 1; ++thread) {
                running.emplace_back([&] { drawCharts(*data, Picture::kNone); });
            }
        }
        neighbour->setBusy(false);
    };
}

const Workload kPlain1("threads-plain-1", [] { return onThreads(1, Picture::kNone); });
const Workload kPlain8("threads-plain-8", [] { return onThreads(kThreads, Picture::kNone); });
const Workload kOwn1("threads-own-1", [] { return onThreads(1, Picture::kOwn); });
const Workload kOwn8("threads-own-8", [] { return onThreads(kThreads, Picture::kOwn); });
const Workload kGlobal1("threads-global-1", [] { return onThreads(1, Picture::kGlobal); });
const Workload kGlobal8("threads-global-8", [] { return onThreads(kThreads, Picture::kGlobal); });
const Workload kBesidePlain("threads-beside-plain", [] { return besideNeighbour(Picture::kNone); });
const Workload kBesideOwn("threads-beside-own", [] { return besideNeighbour(Picture::kOwn); });

}  // namespace
}  // namespace qlx::bench

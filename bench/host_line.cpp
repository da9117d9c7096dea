// The `line` workload as a host program makes it, to show what the plugin's boundary costs.
#include <memory>
#include <string>

#include "bench/workload.h"
#include "host/host.h"

namespace qlx::bench {
namespace {

using standin::Value;

struct Program {
    standin::Host host;
    Value series[3] = {walk(10'000, 0), walk(10'000, 1), walk(10'000, 2)};

    void run() const {
        const Value chart = host.create("QlpXYChartXRV", 800, 600);
        chart.call("addTitle", "Three walks");
        chart.call("setPlotArea", 100, 70, 620, 460);
        chart.call("addLegend", 110, 80);
        for (int i = 0; i < 3; ++i) chart.call("addLineLayer", series[i], -1, "S" + std::to_string(i));
        chart.call("makeChart", host.constant("kPNG"));
    }
};

const Workload kHostLine("line-host", [] { return [program = std::make_shared<Program>()] { program->run(); }; });

}  // namespace
}  // namespace qlx::bench

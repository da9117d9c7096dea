// Prints "WORKLOAD quelplot MILLISECONDS" for the workloads named as arguments, or for all.

#include "bench/workload.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace qlx::bench {
namespace {

// Both minimums must be met: runs of 100 ms stop after 7, runs of 10 ms after 40.
constexpr std::size_t kMinRuns = 7;
constexpr double kMinMilliseconds = 400;

// A static inside a function is made on first use, so the Workload constants of other source files
// can register before main in whatever order they are initialized. The map also sorts the output
// by name.
std::map<std::string, std::function<Run()>>& workloads() {
    static std::map<std::string, std::function<Run()>> table;
    return table;
}

double medianMilliseconds(const Run& run) {
    run();  // warm-up
    std::vector<double> times;
    for (double total = 0; times.size() < kMinRuns || total < kMinMilliseconds; total += times.back()) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // The fourth of 7 times; for an even number, the upper of the middle two.
    return times[times.size() / 2];
}

}  // namespace

Workload::Workload(const char* name, std::function<Run()> prepare) {
    // emplace keeps the first entry if a name is registered twice.
    workloads().emplace(name, std::move(prepare));
}

double noise(int index, int series) {
    // The large factor keeps series apart: index 5 of series 1 is position 1,000,008, far beyond
    // the indices of series 0.
    const double value = std::sin((index + 1000003.0 * series) * 12.9898) * 43758.5453;
    // floor rounds down for negatives too, so -2.3 becomes 0.7 and then 0.2.
    return value - std::floor(value) - 0.5;
}

std::vector<double> walk(int count, int series) {
    std::vector<double> values(count);
    double sum = 100;
    for (int i = 0; i < count; ++i) values[i] = sum += noise(i, series);
    return values;
}

}  // namespace qlx::bench

int main(int argc, char** argv) {
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    for (const auto& [name, prepare] : qlx::bench::workloads()) {
        // Without arguments everything runs; a name that matches no workload has no effect.
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
        // The prepared closure is a temporary, so its data is freed before the next workload
        // prepares its own.
        std::printf("%s quelplot %.3f\n", name.c_str(), qlx::bench::medianMilliseconds(prepare()));
    }
}

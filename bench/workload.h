#pragma once

#include <functional>
#include <vector>

namespace qlx::bench {

/// What is timed.
using Run = std::function<void()>;

/// Registers a workload. `prepare` makes its data, off the clock, and returns what is timed.
///
///     const Workload kLine("line", [] { return [data = walk(10'000, 0)] { ... }; });
struct Workload {
    Workload(const char* name, std::function<Run()> prepare);
};

/// A repeatable value in -0.5..0.5.
double noise(int index, int series);

/// 100 plus the running sum of a series of noise.
std::vector<double> walk(int count, int series);

}  // namespace qlx::bench

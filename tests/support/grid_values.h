#pragma once

#include <vector>

namespace qlx::test {

/// `function` (x, y) at every point of the grid, row by row: x runs fastest.
template <class Function>
std::vector<double> tabulate(const std::vector<double>& xs, const std::vector<double>& ys, Function function) {
    std::vector<double> values;
    for (const double y : ys) {
        for (const double x : xs) values.push_back(function(x, y));
    }
    return values;
}

}  // namespace qlx::test

#pragma once

#include <algorithm>
#include <vector>

namespace qlx::raster {

/// What ordered dithering adds at a pixel, for levels that are `step` apart.
constexpr int orderedDither(int x, int y, int step) {
    constexpr int kMatrix[4][4] = {{15, -1, 11, -5}, {-8, 7, -13, 3}, {9, -7, 13, -3}, {-15, 1, -11, 5}};
    return kMatrix[y & 3][x & 3] * step / 32;
}

/// The Floyd-Steinberg errors of one channel, for pixels that are visited row by row from the left.
class DiffusedErrors {
public:
    // A spare entry at either end takes what falls off the picture.
    explicit DiffusedErrors(int width) : current_(width + 2), next_(width + 2) {}

    int carriedTo(int x) const { return current_[x + 1]; }

    void spread(int x, int error) {
        current_[x + 2] += (7 * error + 8) >> 4;
        next_[x] += (3 * error + 8) >> 4;
        next_[x + 1] += (5 * error + 8) >> 4;
        next_[x + 2] += (error + 8) >> 4;
    }

    void nextRow() {
        current_.swap(next_);
        std::ranges::fill(next_, 0);
    }

private:
    std::vector<int> current_;
    std::vector<int> next_;
};

}  // namespace qlx::raster

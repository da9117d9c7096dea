#pragma once

#include <utility>

namespace qlx {

/// Where a layer draws, in its own frame: x runs along the x axis of the data and y along the value axis. On a swapped
/// chart that is the screen with x and y exchanged.
struct LayerFrame {
    static constexpr int kAutomaticDepth = -1;

    int left = 0;
    int top = 0;
    int width = 384;
    int height = 252;
    bool swapXY = false;
    /// The 3D depth. Once the layer is placed it is no longer automatic.
    int depthX = 0;
    int depthY = 0;
    /// The distance to the layer behind.
    int gapX = 0;
    int gapY = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool is3D() const { return depthX != 0 || depthY != 0; }

    /// Takes a pair from this frame to the screen, or back.
    template <class T>
    std::pair<T, T> toScreen(T x, T y) const {
        return swapXY ? std::pair(y, x) : std::pair(x, y);
    }

    /// Takes the plot area in screen pixels and resolves an automatic depth.
    void place(int screenLeft, int screenTop, int screenWidth, int screenHeight, bool swapped);
    /// Takes the depths and gaps in screen directions.
    void setDepth(int xDepth, int yDepth, int xGap, int yGap);
};

}  // namespace qlx

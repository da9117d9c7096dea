#pragma once

#include <span>
#include <vector>

namespace qlx {

/// Finds the point of a layer that lies nearest to a pixel position along the x axis.
class NearestPointIndex {
public:
    NearestPointIndex() = default;
    /// Takes the pixel of each point: `NoValue` for one that has no x value or lies off the scale.
    explicit NearestPointIndex(std::span<const double> pixels);

    bool empty() const { return points_.empty(); }

    /// A tie goes to the smaller pixel. When no point has a pixel, the last one is answered; -1 without points.
    int find(double pixel) const;

private:
    struct Point {
        double pixel;
        int index;
    };

    /// By ascending pixel, those without one first.
    std::vector<Point> points_;
};

}  // namespace qlx

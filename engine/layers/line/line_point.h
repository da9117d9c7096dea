#pragma once

#include <cmath>

namespace qlx {

/// A position, or a direction, in the pixels of a layer's frame.
struct LinePos {
    double x = 0;
    double y = 0;

    bool operator==(const LinePos&) const = default;
    LinePos operator+(LinePos other) const { return {x + other.x, y + other.y}; }
    LinePos operator-(LinePos other) const { return {x - other.x, y - other.y}; }
    LinePos operator*(double factor) const { return {x * factor, y * factor}; }

    double dot(LinePos other) const { return x * other.x + y * other.y; }
    double cross(LinePos other) const { return x * other.y - y * other.x; }
    double length() const { return std::sqrt(dot(*this)); }
    /// Zero stays zero.
    LinePos unit() const {
        const double size = length();
        return size > 0 ? LinePos{x / size, y / size} : LinePos();
    }
    /// A quarter turn: from rightward to upward.
    LinePos normal() const { return {y, -x}; }
};

/// A vertex of a line.
struct LinePoint {
    LinePos at;
    bool gap = false;  ///< the segment from here to the next point bridges missing values
};

}  // namespace qlx

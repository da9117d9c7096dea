#pragma once

#include <array>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/color.h"

namespace qlx::raster {

inline constexpr int kShortTableLength = 256;

/// Pairs of a position and a colour or brightness.
class Stops {
public:
    explicit Stops(IntArray words) : words_(words) {}

    int count() const { return words_.len / 2; }
    int position(int index) const { return words_[2 * index]; }
    int value(int index) const { return words_[2 * index + 1]; }
    Color color(int index) const { return static_cast<Color>(value(index)); }

    /// The position at which a gradient ends.
    int span() const { return count() > 0 && position(count() - 1) > 0 ? position(count() - 1) : kShortTableLength; }

    /// Whether the stops are placed more finely than a short table could show.
    bool needsLongTable() const { return words_.len > 4 && span() > kShortTableLength; }

private:
    IntArray words_;
};

/// 256 colours, of which the last is one step short of the last stop.
std::vector<Color> shortColorTable(const Stops& stops);

/// `length` colours, at least 2, from the first stop to the last.
std::vector<Color> longColorTable(const Stops& stops, int length);

/// A change of brightness: a channel becomes channel * multiplier / 1024 + addend.
struct Light {
    int multiplier;
    int addend;
};

/// The lights of brightness stops, whose positions are the indexes.
std::array<Light, kShortTableLength> lightTable(const Stops& stops);

}  // namespace qlx::raster

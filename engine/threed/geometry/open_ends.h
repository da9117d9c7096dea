#pragma once

#include <cstdint>
#include <vector>

namespace qlx {

/// The paths that have an open end at each point: a table of 64-bit points to path indices, open addressed, so that
/// the many ends that contours join cost no allocation each.
class OpenEnds {
public:
    static constexpr int kNone = -1;

    /// The path at the point, which leaves the table; `kNone` where there is none.
    int take(std::uint64_t point);
    bool contains(std::uint64_t point) const;
    /// Enters or replaces the path at the point; `path` is not `kNone`.
    void set(std::uint64_t point, int path);
    /// Takes the points, which may be open ends or not, out of the table: as cheap as they are few, however large the
    /// table has grown.
    template <class Points>
    void takeAll(const Points& points) {
        for (const std::uint64_t point : points) take(point);
    }
    bool empty() const { return count_ == 0; }

private:
    struct Slot {
        std::uint64_t point = 0;
        int path = kNone;
    };

    std::size_t homeOf(std::uint64_t point) const;
    std::size_t find(std::uint64_t point) const;
    void grow();

    std::vector<Slot> slots_;  ///< a power of two of them, at most half in use
    std::size_t count_ = 0;
    int shift_ = 64;
};

}  // namespace qlx

#pragma once

#include <algorithm>
#include <climits>
#include <span>

namespace qlx {

/// The first and the last pixel that a label takes along its axis. Both lie within a few times `kMaxCoord`.
struct LabelSpan {
    int start = 0;
    int end = 0;

    /// Labels may share two pixels: those are margin.
    bool overlaps(const LabelSpan& other) const { return other.start < end - 1 && start + 1 < other.end; }

    bool overlapsAny(std::span<const LabelSpan> others) const {
        return std::ranges::any_of(others, [this](const LabelSpan& other) { return overlaps(other); });
    }
};

/// A label that competes with its neighbours for room.
struct LabelClaim {
    /// The level of labels that the user has placed. They beat all others and never displace each other.
    static constexpr int kUnlevelled = INT_MAX;
    static constexpr int kRemoved = -1;

    LabelSpan span;
    int level = 0;
};

/// Sets the level of every label that must give way to `kRemoved`. The labels are in the order of their positions. A
/// higher level beats a lower one, and within a level the earlier label stays.
void resolveLabelLevels(std::span<LabelClaim> labels);

}  // namespace qlx

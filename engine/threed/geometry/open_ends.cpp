/*
 * Hashes each point to a home slot and probes linearly from there, wrapping at the end, until it
 * meets the point or a free slot. Lookups, insertion and removal share that probe, so no free slot
 * may lie between an entry and its home. Growth keeps half the slots free, which ends every probe.
 */
#include "engine/threed/geometry/open_ends.h"

#include <utility>

namespace qlx {

std::size_t OpenEnds::homeOf(std::uint64_t point) const {
    // The top bits of the product pick the slot: with 64 slots `shift_` is 58, leaving 0 to 63.
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
    return static_cast<std::size_t>((point * kSpread) >> shift_);
}

std::size_t OpenEnds::find(std::uint64_t point) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = homeOf(point);
    while (slots_[slot].path != kNone && slots_[slot].point != point) slot = (slot + 1) & mask;
    return slot;
}

bool OpenEnds::contains(std::uint64_t point) const {
    return count_ > 0 && slots_[find(point)].path != kNone;
}

int OpenEnds::take(std::uint64_t point) {
    // Before the first `set` there are no slots to probe.
    if (count_ == 0) return kNone;
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = find(point);
    const int path = std::exchange(slots_[hole].path, kNone);
    if (path == kNone) return kNone;
    --count_;
    // Each later entry of the run that may not stay behind the hole moves into it, so that every lookup still finds
    // its point before the first free slot.
    for (std::size_t next = (hole + 1) & mask; slots_[next].path != kNone; next = (next + 1) & mask) {
        const std::size_t home = homeOf(slots_[next].point);
        // With the hole at 6, an entry at 7 whose home is 5 moves (2 >= 1); one whose home is 7
        // stays (0 < 1).
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots_[hole] = std::exchange(slots_[next], Slot{});
            hole = next;
        }
    }
    return path;
}

void OpenEnds::set(std::uint64_t point, int path) {
    // Growing comes first, since it replaces the slots that `find` refers to.
    if (2 * (count_ + 1) > slots_.size()) grow();
    Slot& slot = slots_[find(point)];
    if (slot.path == kNone) ++count_;
    slot = {point, path};
}

void OpenEnds::grow() {
    constexpr std::size_t kFewestSlots = 64;
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? kFewestSlots : 2 * slots_.size()));
    shift_ = 64;
    for (std::size_t size = slots_.size(); size > 1; size >>= 1) --shift_;
    for (const Slot& slot : old) {
        if (slot.path != kNone) slots_[find(slot.point)] = slot;
    }
}

}  // namespace qlx

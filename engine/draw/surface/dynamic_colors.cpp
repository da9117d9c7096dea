/*
 * Ids are a counter with the dynamic colour bit set, and two maps tie some of them to an origin:
 * one finds the id for an origin, the other lets the origin be dropped once its id is given out
 * again.
 */
#include "engine/draw/surface/dynamic_colors.h"

#include <algorithm>
#include <utility>

namespace qlx {
namespace {

uint64_t keyOf(DynamicColors::Origin origin) {
    return uint64_t{static_cast<uint32_t>(origin.brightness)} << 32 | origin.color;
}

}  // namespace

Color DynamicColors::allocate() {
    const Color id = kDynamicColor | nextIndex();
    forget(id);
    return id;
}

uint32_t DynamicColors::nextIndex() {
    constexpr uint32_t kHalf = kCapacity / 2;
    // The wish is spent here even if it is not granted, as when a rollback has since lowered the
    // count below it.
    const std::optional<uint32_t> wish = std::exchange(reuse_, std::nullopt);
    if (wish && *wish < count_) return *wish;
    // With the table full, recycling runs through 32768 to 65535 and then starts over at 32768.
    return count_ < kCapacity ? count_++ : kHalf + recycledCount_++ % kHalf;
}

void DynamicColors::reuse(Color color) {
    if (color == kTransparent) return;
    reuse_ = contains(color) ? std::optional(indexOf(color)) : std::nullopt;
}

void DynamicColors::free(Color color) {
    if (!isDynamic(color) || indexOf(color) + 1 != count_) return;
    --count_;
    forget(color);
}

std::optional<Color> DynamicColors::find(Origin origin) const {
    const auto found = idByOrigin_.find(keyOf(origin));
    return found == idByOrigin_.end() ? std::nullopt : std::optional(found->second);
}

void DynamicColors::remember(Origin origin, Color id) {
    idByOrigin_[keyOf(origin)] = id;
    memoryById_[id] = {keyOf(origin), serial_++};
}

void DynamicColors::forget(Color id) {
    if (const auto entry = memoryById_.extract(id)) idByOrigin_.erase(entry.mapped().originKey);
}

void DynamicColors::rollBack(const Mark& mark) {
    count_ = std::min(count_, mark.count);
    if (serial_ == mark.serial) return;
    // Serials grow with each remembered origin, so this also catches origins tied to older ids
    // that were reused after the mark.
    std::erase_if(memoryById_, [&](const auto& entry) { return entry.second.serial >= mark.serial; });
    std::erase_if(idByOrigin_, [&](const auto& entry) { return !memoryById_.contains(entry.second); });
}

}  // namespace qlx

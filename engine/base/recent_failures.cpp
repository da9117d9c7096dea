/*
 * Keeps failed faces in a set for lookup and in a queue by age; a lookup first drops expired ones
 * from both.
 */
#include "engine/base/recent_failures.h"

namespace qlx {

bool RecentFailures::contains(std::string_view name, int index, Clock::time_point now) {
    constexpr std::chrono::seconds kMemory{10};
    while (!oldestFirst_.empty() && now - oldestFirst_.front().first >= kMemory) {
        faces_.erase(oldestFirst_.front().second);
        oldestFirst_.pop_front();
    }
    return faces_.contains({std::string(name), index});
}

void RecentFailures::add(std::string_view name, int index, Clock::time_point now) {
    const auto [face, isNew] = faces_.emplace(name, index);
    // A repeated failure keeps its first time and its single queue entry.
    if (isNew) oldestFirst_.emplace_back(now, face);
}

}  // namespace qlx

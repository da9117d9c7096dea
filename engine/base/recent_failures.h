#pragma once

#include <chrono>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace qlx {

/// Remembers for ten seconds which faces of which font files could not be opened, so that drawing with a missing font
/// does not search the disk every time. The owner guards it against other threads.
class RecentFailures {
public:
    using Clock = std::chrono::steady_clock;

    bool contains(std::string_view name, int index, Clock::time_point now = Clock::now());
    void add(std::string_view name, int index, Clock::time_point now = Clock::now());

private:
    using Faces = std::set<std::pair<std::string, int>>;

    Faces faces_;
    std::deque<std::pair<Clock::time_point, Faces::iterator>> oldestFirst_;
};

}  // namespace qlx

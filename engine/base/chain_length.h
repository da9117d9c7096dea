#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/numeric.h"

namespace qlx {

/// The most objects on one chain that begins with `start` and goes on to the objects that `next` gives (a callable or a
/// member function that returns a `std::vector<const T*>`), each object counted once. Where the objects make a ring,
/// the number of objects reached stands for the length: no chain can be longer. Walked without recursion, as the
/// chains may be long; each object reached is asked once, so the walk costs what the objects reached link to.
///
/// With the links kept against their direction beside each object (`BackLinks`), the chain through a new link from
/// `a` to `b` is the longest chain that ends at `a`, walked back, and the longest that begins with `b`.
template <class T, class Next>
int longestChain(const T& start, Next next) {
    struct Visit {
        const T* object;
        std::vector<const T*> ahead;
        int longestAfter = 0;
    };
    constexpr int kOnPath = 0;
    std::unordered_map<const T*, int> lengths;
    std::vector<Visit> path;
    bool ring = false;
    const auto enter = [&](const T* object) {
        lengths[object] = kOnPath;
        path.push_back({object, std::invoke(next, *object)});
    };
    enter(&start);
    while (!path.empty()) {
        Visit& visit = path.back();
        if (!visit.ahead.empty()) {
            const T* object = visit.ahead.back();
            visit.ahead.pop_back();
            if (const auto found = lengths.find(object); found == lengths.end()) {
                enter(object);
            } else {
                ring = ring || found->second == kOnPath;
                visit.longestAfter = std::max(visit.longestAfter, found->second);
            }
            continue;
        }
        const int length = visit.longestAfter + 1;
        lengths[visit.object] = length;
        path.pop_back();
        if (!path.empty()) path.back().longestAfter = std::max(path.back().longestAfter, length);
    }
    return ring ? countOf(lengths) : lengths[&start];
}

}  // namespace qlx

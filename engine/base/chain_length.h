#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/numeric.h"

// The search for the rings among linked objects, by which the chains of drawings, multi-charts and axes
// (`ChainNode`) keep the lengths of their chains as a change makes or opens rings.

namespace qlx {

/// Hands `close` each ring (objects that reach each other; an object on none is a ring of its own) among the objects
/// that `starts` reach along `next` (a callable or a member function that returns a `std::vector<T*>`), once every
/// other ring that it reaches has been handed over: `close(members, nextOf)`, the member reached first first, where
/// `nextOf(member)` gives what `next` gave for it. Walked without recursion, as the chains may be long; `next` is asked
/// once for each object reached, so the search costs what those objects link to.
template <class T, class Next, class Close>
void forEachRing(const std::vector<T*>& starts, Next next, Close close) {
    struct Mark {
        int order = 0;   // when it was reached
        int lowest = 0;  // the earliest order that it reaches back to while it is open
        bool open = true;
        std::vector<T*> next;
    };
    struct Visit {
        T* object;
        std::size_t taken = 0;
    };
    std::unordered_map<T*, Mark> marks;  // its elements stay where they are as others are added
    std::vector<Visit> path;
    std::vector<T*> open;  // reached, and on no closed ring yet
    const auto nextOf = [&](T* object) -> const std::vector<T*>& { return marks.at(object).next; };
    const auto enter = [&](T* object) {
        const int order = countOf(marks);
        marks.emplace(object, Mark{order, order, true, std::invoke(next, *object)});
        open.push_back(object);
        path.push_back({object});
    };
    for (T* start : starts) {
        if (marks.contains(start)) continue;
        enter(start);
        while (!path.empty()) {
            Visit& visit = path.back();
            Mark& mark = marks.at(visit.object);
            if (visit.taken < mark.next.size()) {
                T* const to = mark.next[visit.taken++];
                const auto found = marks.find(to);
                if (found == marks.end()) {
                    enter(to);
                } else if (found->second.open) {
                    mark.lowest = std::min(mark.lowest, found->second.order);
                }
                continue;
            }
            T* const object = visit.object;
            path.pop_back();
            if (!path.empty()) {
                Mark& before = marks.at(path.back().object);
                before.lowest = std::min(before.lowest, mark.lowest);
            }
            if (mark.lowest != mark.order) continue;
            const auto first = std::find(open.rbegin(), open.rend(), object).base() - 1;
            const std::vector<T*> members(first, open.end());
            open.erase(first, open.end());
            for (T* member : members) marks.at(member).open = false;
            close(members, nextOf);
        }
    }
}

}  // namespace qlx

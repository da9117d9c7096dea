#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/numeric.h"

// How long a chain of linked objects grows through a new link: the one answer of multi-charts that hold each other and
// axes that follow each other, each of which keeps its links against their direction beside the object (`BackLinks`).
// Drawings, which thousands may show at once, keep their chains' lengths instead (`ChainNode`), and find the rings that
// a change makes by the same search (`forEachRing`).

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

/// The longest chains from one object on, following the links that `next` gives (as for `forEachRing`). Objects that
/// reach each other, a ring, count as long as they are many, once each, so that no chain of distinct objects through
/// them is longer.
template <class T>
class ChainWalk {
public:
    template <class Next>
    ChainWalk(const T& start, Next next) : start_(&start) {
        forEachRing<const T>({&start}, next, [this](const std::vector<const T*>& members, const auto& nextOf) {
            const int ring = countOf(sizes_);
            for (const T* member : members) rings_[member] = ring;
            int longestAfter = 0;
            for (const T* member : members) {
                for (const T* after : nextOf(member)) {
                    const int afterRing = rings_.at(after);  // closed before, where it is not this one
                    if (afterRing != ring) longestAfter = std::max(longestAfter, lengths_[afterRing]);
                }
            }
            sizes_.push_back(countOf(members));
            lengths_.push_back(countOf(members) + longestAfter);
        });
    }

    /// The most objects on a chain that begins with the start.
    int length() const { return lengths_[ringOf(start_)]; }
    /// How many objects the ring of the start holds, itself included; 1 where it is in none.
    int ringSize() const { return sizes_[ringOf(start_)]; }
    /// Whether `object` was reached and lies on a ring with the start.
    bool sharesRing(const T& object) const {
        const auto found = rings_.find(&object);
        return found != rings_.end() && found->second == ringOf(start_);
    }

private:
    int ringOf(const T* object) const { return rings_.at(object); }

    const T* start_;
    std::unordered_map<const T*, int> rings_;  // the ring of each object reached
    std::vector<int> sizes_;                   // of each ring
    std::vector<int> lengths_;                 // of the longest chain from each ring on
};

/// The most objects on a chain through a new link from `from` to `to`, where `forward` gives the links from each
/// object and `back` the objects that link to it, as they stand once the link is made but without it (an object that
/// may link to one other only leaves its old link out). Where the link closes a ring, the ring counts once.
template <class T, class Forward, class Back>
int chainThrough(const T& from, const T& to, Forward forward, Back back) {
    const auto onward = [&](const T& object) {
        std::vector<const T*> next = std::invoke(forward, object);
        if (&object == &from) next.push_back(&to);
        return next;
    };
    const auto backward = [&](const T& object) {
        std::vector<const T*> next = std::invoke(back, object);
        if (&object == &to) next.push_back(&from);
        return next;
    };
    const ChainWalk<T> after(to, onward);
    const ChainWalk<T> before(from, backward);
    return before.length() + after.length() - (after.sharesRing(from) ? after.ringSize() : 0);
}

}  // namespace qlx

#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/numeric.h"

// How long a chain of linked objects grows through a new link: the one answer of multi-charts that hold each other and
// axes that follow each other, each of which keeps its links against their direction beside the object (`BackLinks`).
// Drawings, which thousands may show at once, keep their chains' lengths instead (`ChainNode`).

namespace qlx {

/// The longest chains from one object on, following the links that `next` gives (a callable or a member function that
/// returns a `std::vector<const T*>`). Objects that reach each other, a ring, count as long as they are many, once
/// each, so that no chain of distinct objects through them is longer. Walked without recursion, as the chains may be
/// long; each object reached is asked once, so the walk costs what the objects reached link to.
template <class T>
class ChainWalk {
public:
    template <class Next>
    ChainWalk(const T& start, Next next) : start_(&start) {
        enter(&start, next);
        while (!path_.empty()) step(next);
    }

    /// The most objects on a chain that begins with the start.
    int length() const { return lengths_[ringOf(start_)]; }
    /// How many objects the ring of the start holds, itself included; 1 where it is in none.
    int ringSize() const { return sizes_[ringOf(start_)]; }
    /// Whether `object` was reached and lies on a ring with the start.
    bool sharesRing(const T& object) const {
        const auto found = objects_.find(&object);
        return found != objects_.end() && found->second.ring == ringOf(start_);
    }

private:
    struct Object {
        int order = 0;   // when it was reached
        int lowest = 0;  // the earliest order that it reaches back to while it is open
        int ring = -1;   // its ring, once closed
        std::vector<const T*> next;
    };
    struct Visit {
        const T* object;
        std::size_t nextTaken = 0;
    };

    template <class Next>
    void enter(const T* object, Next& next) {
        Object& entry = objects_[object];
        entry.order = entry.lowest = countOf(objects_) - 1;
        entry.next = std::invoke(next, *object);
        open_.push_back(object);
        path_.push_back({object});
    }

    template <class Next>
    void step(Next& next) {
        Visit& visit = path_.back();
        Object& entry = objects_[visit.object];
        if (visit.nextTaken < entry.next.size()) {
            const T* object = entry.next[visit.nextTaken++];
            const auto found = objects_.find(object);
            if (found == objects_.end()) {
                enter(object, next);
            } else if (found->second.ring < 0) {
                entry.lowest = std::min(entry.lowest, found->second.order);
            }
            return;
        }
        const T* object = visit.object;
        path_.pop_back();
        if (!path_.empty()) {
            Object& before = objects_[path_.back().object];
            before.lowest = std::min(before.lowest, entry.lowest);
        }
        if (entry.lowest == entry.order) closeRing(object);
    }

    /// Every ring that the members of this one reach is closed before it: the chains from them are known.
    void closeRing(const T* first) {
        const int ring = countOf(sizes_);
        const auto members = std::find(open_.rbegin(), open_.rend(), first).base() - 1;
        for (auto member = members; member != open_.end(); ++member) objects_[*member].ring = ring;
        int longestAfter = 0;
        for (auto member = members; member != open_.end(); ++member) {
            for (const T* after : objects_[*member].next) {
                const int afterRing = objects_[after].ring;
                if (afterRing != ring) longestAfter = std::max(longestAfter, lengths_[afterRing]);
            }
        }
        const int size = static_cast<int>(open_.end() - members);
        open_.erase(members, open_.end());
        sizes_.push_back(size);
        lengths_.push_back(size + longestAfter);
    }

    int ringOf(const T* object) const { return objects_.at(object).ring; }

    const T* start_;
    std::unordered_map<const T*, Object> objects_;
    std::vector<Visit> path_;
    std::vector<const T*> open_;  // reached, and on no closed ring yet
    std::vector<int> sizes_;      // of each ring
    std::vector<int> lengths_;    // of the longest chain from each ring on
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

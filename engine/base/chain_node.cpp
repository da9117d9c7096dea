#include "engine/base/chain_node.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/chain_length.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

/// How many links carry each length of chain, so that the longest is known as links come and go. Counting asks for
/// memory; where there is none, the length is kept as a floor that the longest never falls below, so that the tally
/// may say too long but never too short.
class Tally {
public:
    void add(int length) noexcept {
        try {
            ++counts_[length];
        } catch (...) {
            lost_ = std::max(lost_, length);
        }
    }
    void remove(int length) noexcept {
        const auto entry = counts_.find(length);
        if (entry != counts_.end() && --entry->second == 0) counts_.erase(entry);
    }
    void move(int from, int to) noexcept {
        remove(from);
        add(to);
    }
    int highest() const noexcept { return std::max(lost_, counts_.empty() ? 0 : counts_.rbegin()->first); }
    void clear() noexcept {
        counts_.clear();
        lost_ = 0;
    }

private:
    std::map<int, int> counts_;
    int lost_ = 0;  // the longest of the lengths that found no memory
};

/// A ring's place on a stack of rings whose lengths are to be passed on.
template <class T>
struct Waiting {
    T* below = nullptr;
    bool queued = false;
};

}  // namespace

/// A linked node. The first member of each ring speaks for it: it keeps the members and the lengths of the chains
/// through the ring, which every member shares; a node on no ring is a ring of one.
struct ChainNode::Vertex {
    explicit Vertex(ChainNode& owner) : node(&owner) {}

    int size() const { return countOf(members); }
    /// What the tallies say: the chains may have changed since `in` and `out` were passed on.
    int inNow() const { return size() + ins.highest(); }
    int outNow() const { return size() + outs.highest(); }

    ChainNode* node;
    std::unordered_set<Vertex*> next;      // the vertices that this one links to
    std::unordered_set<Vertex*> previous;  // the vertices that link to it
    Vertex* ring = this;

    // Kept by the first member of a ring.
    std::vector<Vertex*> members{this};
    /// The most nodes on a chain that ends in the ring, and on one that begins in it, as the tallies of the rings
    /// linked to it count them.
    int in = 1;
    int out = 1;
    Tally ins;   // `in` of the ring at the far end of each link into this ring
    Tally outs;  // `out` of the ring at the far end of each link out of it
    Waiting<Vertex> forIn;
    Waiting<Vertex> forOut;
};

namespace {

using Vertex = ChainNode::Vertex;

template <class Visit>
void forEachLinkOut(const Vertex& ring, Visit visit) {
    for (Vertex* member : ring.members) {
        for (Vertex* to : member->next) {
            if (to->ring != &ring) visit(*member, *to);
        }
    }
}

template <class Visit>
void forEachLinkIn(const Vertex& ring, Visit visit) {
    for (Vertex* member : ring.members) {
        for (Vertex* from : member->previous) {
            if (from->ring != &ring) visit(*from, *member);
        }
    }
}

/// A stack of rings threaded through the rings themselves, so that passing lengths on asks for no memory. A ring is on
/// it once at most.
class RingStack {
public:
    explicit RingStack(Waiting<Vertex> Vertex::*place) : place_(place) {}

    void push(Vertex& ring) noexcept {
        Waiting<Vertex>& waiting = ring.*place_;
        if (waiting.queued) return;
        waiting = {top_, true};
        top_ = &ring;
    }
    Vertex* pop() noexcept {
        Vertex* const ring = top_;
        if (ring) {
            top_ = (ring->*place_).below;
            ring->*place_ = {};
        }
        return ring;
    }

private:
    Waiting<Vertex> Vertex::*place_;
    Vertex* top_ = nullptr;
};

struct Unsettled {
    RingStack ins{&Vertex::forIn};
    RingStack outs{&Vertex::forOut};
};

/// Passes the lengths of the rings waiting in `rings` on to the rings after and before them, as far as they change.
/// A link or unlink lengthens chains only, or shortens them only, so each ring changes a few times at most.
void settle(Unsettled& rings) noexcept {
    while (Vertex* const waiting = rings.ins.pop()) {
        Vertex& ring = *waiting;
        const int now = ring.inNow();
        if (now == ring.in) continue;
        forEachLinkOut(ring, [&](const Vertex&, Vertex& to) {
            to.ring->ins.move(ring.in, now);
            rings.ins.push(*to.ring);
        });
        ring.in = now;
    }
    while (Vertex* const waiting = rings.outs.pop()) {
        Vertex& ring = *waiting;
        const int now = ring.outNow();
        if (now == ring.out) continue;
        forEachLinkIn(ring, [&](Vertex& from, const Vertex&) {
            from.ring->outs.move(ring.out, now);
            rings.outs.push(*from.ring);
        });
        ring.out = now;
    }
}

/// The rings on the chains from `start` to `end`, both included; none where `start` does not reach `end`. A ring
/// that reaches `end` has a shorter chain ending in it than `end` has, so the walk enters no other: it costs what
/// lies between the two, not what lies beyond.
std::vector<Vertex*> ringsBetween(Vertex& start, Vertex& end) {
    if (start.in >= end.in) return {};
    struct Visit {
        Vertex* ring;
        std::vector<Vertex*> next;
        std::size_t taken = 0;
        bool reaches = false;
    };
    std::unordered_map<Vertex*, bool> reaches;  // of each ring whose walk is done
    std::vector<Visit> path;
    const auto enter = [&](Vertex& ring) {
        Visit visit{&ring};
        visit.reaches = &ring == &end;
        if (!visit.reaches) {
            forEachLinkOut(ring, [&](const Vertex&, const Vertex& to) {
                if (to.ring == &end || to.ring->in < end.in) visit.next.push_back(to.ring);
            });
        }
        path.push_back(std::move(visit));
    };
    enter(start);
    while (!path.empty()) {
        Visit& visit = path.back();
        if (visit.taken < visit.next.size()) {
            Vertex& ring = *visit.next[visit.taken++];
            const auto known = reaches.find(&ring);
            if (known == reaches.end()) {
                enter(ring);
            } else {
                visit.reaches = visit.reaches || known->second;
            }
            continue;
        }
        const Visit done = std::move(visit);
        path.pop_back();
        reaches[done.ring] = done.reaches;
        if (!path.empty()) path.back().reaches = path.back().reaches || done.reaches;
    }
    std::vector<Vertex*> between;
    if (!reaches[&start]) return between;
    for (const auto& [ring, reached] : reaches) {
        if (reached) between.push_back(ring);
    }
    return between;
}

std::vector<Vertex*> membersOf(const std::vector<Vertex*>& rings) {
    std::vector<Vertex*> members;
    for (const Vertex* ring : rings) members.insert(members.end(), ring->members.begin(), ring->members.end());
    return members;
}

/// The most nodes on a chain through the rings, were they one.
int longestThrough(const std::vector<Vertex*>& rings) {
    const std::vector<Vertex*> members = membersOf(rings);
    const std::unordered_set<const Vertex*> inside(rings.begin(), rings.end());
    int before = 0;
    int after = 0;
    for (const Vertex* member : members) {
        for (const Vertex* from : member->previous) {
            if (!inside.contains(from->ring)) before = std::max(before, from->ring->in);
        }
        for (const Vertex* to : member->next) {
            if (!inside.contains(to->ring)) after = std::max(after, to->ring->out);
        }
    }
    return before + countOf(members) + after;
}

/// Rings found, those that each reaches before it.
struct FoundRings {
    std::vector<std::vector<Vertex*>> members;  // of each ring, its first member first
    std::vector<Vertex*> firsts;
};

/// The rings that `members`, whose links to each other may have changed, now make. Changes nothing.
FoundRings findRings(const std::vector<Vertex*>& members, const std::unordered_set<Vertex*>& inside) {
    FoundRings found;
    const auto next = [&](const Vertex& vertex) {
        std::vector<Vertex*> within;
        for (Vertex* to : vertex.next) {
            if (inside.contains(to)) within.push_back(to);
        }
        return within;
    };
    forEachRing<Vertex>(members, next, [&](const std::vector<Vertex*>& ring, const auto&) {
        found.firsts.push_back(ring.front());
        found.members.push_back(ring);
    });
    return found;
}

/// Makes each of `found` a ring, and gives each its lengths from the rings around it.
void formRings(FoundRings& found) noexcept {
    for (std::vector<Vertex*>& ring : found.members) {
        Vertex& first = *ring.front();
        for (Vertex* member : ring) {
            member->ring = &first;
            member->members.clear();
            member->ins.clear();
            member->outs.clear();
        }
        first.members.swap(ring);
    }
    // The rings that each reaches are formed before it.
    for (Vertex* ring : found.firsts) {
        forEachLinkOut(*ring, [&](const Vertex&, const Vertex& to) { ring->outs.add(to.ring->out); });
        ring->out = ring->outNow();
    }
    for (auto ring = found.firsts.rbegin(); ring != found.firsts.rend(); ++ring) {
        forEachLinkIn(**ring, [&](const Vertex& from, const Vertex&) { (*ring)->ins.add(from.ring->in); });
        (*ring)->in = (*ring)->inNow();
    }
}

/// Makes `change` to the links among the members of `rings` (it may drop one of them, `leaving`, with all its links),
/// forms the rings that the rest then make, and passes their lengths on. All the memory that this asks for is asked
/// for before anything but `change` is done: where there is none, `undo` (which asks for none) takes the change back
/// and nothing else has changed; once the rings are found, nothing fails.
template <class Change, class Undo>
void reform(const std::vector<Vertex*>& rings, Change change, Undo undo, Vertex* leaving = nullptr) {
    std::vector<Vertex*> members = membersOf(rings);
    std::unordered_set<Vertex*> inside(members.begin(), members.end());
    FoundRings found;
    change();
    try {
        if (leaving) {
            std::erase(members, leaving);
            inside.erase(leaving);
        }
        found = findRings(members, inside);
    } catch (...) {
        undo();
        throw;
    }
    Unsettled unsettled;
    const auto forget = [&](const Vertex& member) {
        for (Vertex* to : member.next) {
            if (inside.contains(to)) continue;
            to->ring->ins.remove(member.ring->in);
            unsettled.ins.push(*to->ring);
        }
        for (Vertex* from : member.previous) {
            if (inside.contains(from)) continue;
            from->ring->outs.remove(member.ring->out);
            unsettled.outs.push(*from->ring);
        }
    };
    for (const Vertex* member : members) forget(*member);
    if (leaving) forget(*leaving);  // its links are still known at its own end
    formRings(found);
    for (const Vertex* member : members) {
        for (Vertex* to : member->next) {
            if (!inside.contains(to)) to->ring->ins.add(member->ring->in);
        }
        for (Vertex* from : member->previous) {
            if (!inside.contains(from)) from->ring->outs.add(member->ring->out);
        }
    }
    settle(unsettled);
}

/// Counts a link from the ring `before` to the ring `after` in their tallies, or no longer, and passes the lengths on.
void tallyLink(Vertex& before, Vertex& after, bool linked) noexcept {
    if (linked) {
        after.ins.add(before.in);
        before.outs.add(after.out);
    } else {
        after.ins.remove(before.in);
        before.outs.remove(after.out);
    }
    Unsettled unsettled;
    unsettled.ins.push(after);
    unsettled.outs.push(before);
    settle(unsettled);
}

void unlinkVertices(Vertex& from, Vertex& target) {
    if (!from.next.contains(&target)) return;
    const auto remove = [&] {
        from.next.erase(&target);
        target.previous.erase(&from);
    };
    Vertex& before = *from.ring;
    Vertex& after = *target.ring;
    if (&before == &after) {
        // Where memory runs out, the link is gone and the ring stays whole: its chains count too long.
        reform({&before}, remove, [] {});
        return;
    }
    remove();
    tallyLink(before, after, false);
}

/// Takes `leaving` out of the chains without asking for memory: its links are erased at both ends and its ring passes
/// to another member, with the lengths that it had. They may count `leaving` still, so that a later link may be
/// refused early but never late.
void dropWithoutMemory(Vertex& leaving) noexcept {
    for (Vertex* to : leaving.next) to->previous.erase(&leaving);
    for (Vertex* from : leaving.previous) from->next.erase(&leaving);
    Vertex& ring = *leaving.ring;
    std::erase(ring.members, &leaving);
    if (&ring != &leaving || ring.members.empty()) return;
    Vertex& heir = *ring.members.front();
    heir.members.swap(ring.members);
    for (Vertex* member : heir.members) member->ring = &heir;
    heir.in = ring.in;
    heir.out = ring.out;
    heir.ins = std::move(ring.ins);
    heir.outs = std::move(ring.outs);
}

}  // namespace

ChainNode::ChainNode() = default;

ChainNode::~ChainNode() {
    unlinkAll();
}

ChainNode::Vertex& ChainNode::vertex() {
    if (!vertex_) vertex_ = std::make_unique<Vertex>(*this);
    return *vertex_;
}

int ChainNode::linkWithin(ChainNode& to, int bound) {
    Vertex& from = vertex();
    Vertex& target = to.vertex();
    Vertex& before = *from.ring;
    Vertex& after = *target.ring;
    const auto add = [&] {
        const bool added = from.next.insert(&target).second;
        try {
            target.previous.insert(&from);
        } catch (...) {
            if (added) from.next.erase(&target);  // no link is known at one end only
            throw;
        }
    };
    if (from.next.contains(&target))
        return &before == &after ? before.in + before.out - before.size() : before.in + after.out;
    // Every chain that stands is within the bound, and a link within a ring makes none longer.
    if (&before == &after) {
        if (&from != &target) add();
        return before.in + before.out - before.size();
    }
    const std::vector<Vertex*> ring = ringsBetween(after, before);
    const int longest = ring.empty() ? before.in + after.out : longestThrough(ring);
    if (longest > bound) return longest;
    if (!ring.empty()) {
        reform(ring, add, [&] {
            from.next.erase(&target);
            target.previous.erase(&from);
        });
    } else {
        add();
        tallyLink(before, after, true);
    }
    return longest;
}

void ChainNode::unlink(ChainNode& to) {
    if (!vertex_ || !to.vertex_) return;
    unlinkVertices(*vertex_, *to.vertex_);
}

void ChainNode::unlinkAllBut(const std::unordered_set<const ChainNode*>& kept) {
    if (!vertex_) return;
    std::vector<Vertex*> gone;
    for (Vertex* to : vertex_->next) {
        if (!kept.contains(to->node)) gone.push_back(to);
    }
    for (Vertex* to : gone) unlinkVertices(*vertex_, *to);
}

void ChainNode::unlinkAll() noexcept {
    if (!vertex_) return;
    Vertex& leaving = *vertex_;
    const auto unlink = [&] {
        for (Vertex* to : leaving.next) to->previous.erase(&leaving);
        for (Vertex* from : leaving.previous) from->next.erase(&leaving);
    };
    try {
        reform(
            {leaving.ring}, unlink, [] {}, &leaving);
    } catch (...) {
        dropWithoutMemory(leaving);
    }
    vertex_.reset();
}

bool ChainNode::reaches(ChainNode& to) {
    if (&to == this) return true;
    if (!vertex_ || !to.vertex_) return false;
    Vertex& start = *vertex_->ring;
    Vertex& end = *to.vertex_->ring;
    return &start == &end || !ringsBetween(start, end).empty();
}

}  // namespace qlx

#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/watch.h"

namespace qlx {

/// The objects that link to one object, kept beside it so that a walk can go against the links. A link has a kind,
/// which the owner defines. An entry may outlive its link, when its object dies or links elsewhere: a walk checks each.
/// Such entries, and entries given twice, are dropped whenever the list has doubled since the last time, so that adding
/// takes constant time on average and the list stays within twice the links that it held then.
template <class T>
class BackLinks {
public:
    struct Link {
        Watch<T> from;
        int kind = 0;
    };

    /// `isStale` tells a link that has gone.
    template <class IsStale>
    void add(T* from, int kind, IsStale isStale) {
        Link link{from, kind};
        if (!links_.empty() && same(links_.back(), link)) return;
        if (links_.size() >= dropAt_) dropStale(isStale);
        links_.push_back(std::move(link));
    }

    /// Forgets every link from `from`.
    void remove(const T* from) {
        std::erase_if(links_, [&](const Link& link) { return link.from.get() == from; });
    }

    auto begin() const { return links_.begin(); }
    auto end() const { return links_.end(); }

private:
    static constexpr std::size_t kFirstDrop = 8;

    template <class IsStale>
    void dropStale(IsStale isStale) {
        std::erase_if(links_, [&](const Link& link) { return !link.from || isStale(link); });
        std::ranges::sort(links_, [](const Link& a, const Link& b) {
            return a.from.get() != b.from.get() ? std::less<T*>()(a.from.get(), b.from.get()) : a.kind < b.kind;
        });
        const auto repeated = std::ranges::unique(links_, [](const Link& a, const Link& b) { return same(a, b); });
        links_.erase(repeated.begin(), repeated.end());
        dropAt_ = std::max(kFirstDrop, 2 * links_.size());
    }

    static bool same(const Link& a, const Link& b) { return a.from.get() == b.from.get() && a.kind == b.kind; }

    std::vector<Link> links_;
    std::size_t dropAt_ = kFirstDrop;
};

}  // namespace qlx

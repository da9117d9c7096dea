#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/numeric.h"

// The chains of a small graph of linked objects, found plainly over the whole of it, to hold faster ways against.

namespace qlx::test {

using Links = std::vector<std::vector<char>>;  // whether each node links to each

/// The chains of a graph, found plainly over the whole of it: the rings from which node reaches which, each ring
/// counted once for each of its nodes, and the longest chains of rings that end and begin at each.
class PlainChains {
public:
    explicit PlainChains(const Links& links)
        : links_(links), count_(countOf(links)), ring_(count_), size_(count_, 0), known_(2, std::vector<int>(count_)) {
        Links reaches = links;
        for (int node = 0; node < count_; ++node) reaches[node][node] = true;
        for (int via = 0; via < count_; ++via) {
            for (int a = 0; a < count_; ++a) {
                for (int b = 0; b < count_; ++b) reaches[a][b] = reaches[a][b] || (reaches[a][via] && reaches[via][b]);
            }
        }
        for (int node = 0; node < count_; ++node) {
            int first = 0;
            while (!(reaches[node][first] && reaches[first][node])) ++first;
            ring_[node] = first;
            ++size_[first];
        }
    }

    /// The most nodes on a chain through the link from `from` to `to`, which stands.
    int through(int from, int to) {
        const int before = longest(ring_[from], true);
        const int after = longest(ring_[to], false);
        return before + after - (ring_[from] == ring_[to] ? size_[ring_[from]] : 0);
    }

private:
    int longest(int ring, bool ending) {
        int& found = known_[ending][ring];
        if (found > 0) return found;
        int most = 0;
        for (int a = 0; a < count_; ++a) {
            for (int b = 0; b < count_; ++b) {
                const int near = ending ? b : a;
                const int far = ending ? a : b;
                if (links_[a][b] && ring_[near] == ring && ring_[far] != ring) {
                    most = std::max(most, longest(ring_[far], ending));
                }
            }
        }
        return found = size_[ring] + most;
    }

    Links links_;
    int count_;
    std::vector<int> ring_;                // the first node of each node's ring
    std::vector<int> size_;                // of each ring, under its first node
    std::vector<std::vector<int>> known_;  // the longest chains ending and beginning at each ring, 0 until found
};

/// The most nodes on a chain through a link from `from` to `to`, were it made.
inline int plainLongestThrough(Links links, int from, int to) {
    if (from != to) links[from][to] = true;
    return PlainChains(links).through(from, to);
}

}  // namespace qlx::test

#pragma once

#include <memory>
#include <unordered_set>

// Chains of objects, each linked to the next, kept as the links come and go, so that a new link learns the longest
// chain through it from the objects that it joins, without walking the chains. Drawings that show each other,
// multi-charts that hold each other and axes that follow each other are held to a depth so.

namespace qlx {

/// An object's place among the chains. Each node keeps the longest chain that ends at it and the longest that begins
/// at it; a link or an unlink changes those of the nodes whose chains it lengthens or shortens, and no others. Nodes
/// that reach each other, a ring, count as long as they are many, once each, so that no chain of distinct nodes through
/// them is longer; a node linked to itself is no longer for it. A node takes no memory until it is linked, and forgets
/// its links as it dies. Where memory runs out in a link or an unlink, the links stand at both ends or at neither and
/// no node points to one that has gone, but lengths may be wrong. Nodes are not guarded: where they are shared between
/// threads, every call on any of them, and the death of a linked one, holds one lock.
class ChainNode {
public:
    ChainNode();
    ~ChainNode();
    ChainNode(const ChainNode&) = delete;
    ChainNode& operator=(const ChainNode&) = delete;

    /// Links this node to `to`, unless that would make a chain of more than `bound` nodes, and returns the most nodes
    /// on a chain through the link, made or refused: above `bound` exactly where it was refused and nothing changed. A
    /// link that stands is kept. Costs what the link changes, or would: the rings that it closes and the nodes whose
    /// chains it lengthens, with what those link to.
    int linkWithin(ChainNode& to, int bound);
    /// Forgets the link to `to`, where it stands. Costs what the nodes whose chains it shortens link to, and where it
    /// opens a ring, what the ring's nodes link to.
    void unlink(ChainNode& to);
    /// Forgets the links from this node to every node that `kept` does not hold.
    void unlinkAllBut(const std::unordered_set<const ChainNode*>& kept);
    /// Forgets every link to and from this node. Never fails: where memory runs out, the node is still taken out of
    /// every chain, but the lengths kept may go on counting it, so that later links are refused early, never late.
    void unlinkAll() noexcept;

    /// Whether this node reaches `to` through links, or is it. Costs what lies on the chains between the two, and
    /// nothing where `to` links to this node but lies on no ring with it.
    bool reaches(ChainNode& to);

    struct Vertex;

private:
    Vertex& vertex();

    std::unique_ptr<Vertex> vertex_;  // null until the first link
};

}  // namespace qlx

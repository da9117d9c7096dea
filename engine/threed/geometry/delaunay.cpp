#include "engine/threed/geometry/delaunay.h"

#include <utility>

#include "engine/base/numeric.h"

namespace qlx {
namespace {

using Vertex = Triangulation::Vertex;
__extension__ using Int128 = __int128;

/// Whether d lies strictly inside the circle through a, b and c, which turn counter-clockwise. Coordinate differences
/// have 31 bits, so each factor fits 64 bits and the determinant 128: the test is exact.
bool inCircle(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto lifted = [&d](const Vertex& v) {
        const std::int64_t dx = v.x - d.x;
        const std::int64_t dy = v.y - d.y;
        return Int128{dx * dx + dy * dy};
    };
    return lifted(a) * orient(d, b, c) + lifted(b) * orient(d, c, a) + lifted(c) * orient(d, a, b) > 0;
}

/// A planar graph of directed edges. An edge and its reverse differ in the lowest bit of their number; the edges that
/// leave a vertex form a ring.
class EdgeMesh {
public:
    using Edge = std::uint32_t;

    static Edge reverse(Edge e) { return e ^ 1; }
    int origin(Edge e) const { return halves_[e].origin; }
    int destination(Edge e) const { return origin(reverse(e)); }
    /// The next edge from the same origin, counter-clockwise and clockwise.
    Edge next(Edge e) const { return halves_[e].next; }
    Edge previous(Edge e) const { return halves_[e].previous; }
    /// The edge that continues `e` around the face on its left, and on its right.
    Edge alongLeftFace(Edge e) const { return previous(reverse(e)); }
    Edge alongRightFace(Edge e) const { return next(reverse(e)); }

    /// An edge that touches no other yet.
    Edge make(int from, int to) {
        if (unused_.empty()) {
            unused_.push_back(static_cast<Edge>(halves_.size()));
            halves_.resize(halves_.size() + 2);
        }
        const Edge e = unused_.back();
        unused_.pop_back();
        halves_[e] = {from, e, e};
        halves_[reverse(e)] = {to, reverse(e), reverse(e)};
        return e;
    }

    /// Puts `e`, which is alone at its origin, into the ring after `before`.
    void insertAfter(Edge before, Edge e) {
        const Edge after = next(before);
        halves_[e].previous = before;
        halves_[e].next = after;
        halves_[before].next = e;
        halves_[after].previous = e;
    }

    /// A new edge from the end of `a` to the start of `b`, through the face on the left of both.
    Edge connect(Edge a, Edge b) {
        const Edge e = make(destination(a), origin(b));
        insertAfter(alongLeftFace(a), e);
        insertAfter(b, reverse(e));
        return e;
    }

    void remove(Edge e) {
        for (const Edge half : {e, reverse(e)}) {
            halves_[previous(half)].next = next(half);
            halves_[next(half)].previous = previous(half);
            halves_[half].origin = kRemoved;
        }
        unused_.push_back(e);
    }

    /// Every vertex must have an edge.
    Adjacency adjacency(std::size_t vertexCount) const {
        std::vector<Edge> ringStart(vertexCount);
        for (Edge e = 0; e < halves_.size(); ++e) {
            if (origin(e) != kRemoved) ringStart[static_cast<std::size_t>(origin(e))] = e;
        }
        Adjacency result;
        result.neighbours.reserve(halves_.size());
        for (const Edge start : ringStart) {
            result.first.push_back(countOf(result.neighbours));
            Edge e = start;
            do {
                result.neighbours.push_back(destination(e));
                e = next(e);
            } while (e != start);
        }
        result.first.push_back(countOf(result.neighbours));
        return result;
    }

private:
    static constexpr int kRemoved = -1;

    struct HalfEdge {
        int origin;
        Edge next;
        Edge previous;
    };

    std::vector<HalfEdge> halves_;
    std::vector<Edge> unused_;
};

class Triangulator {
public:
    explicit Triangulator(std::span<const Vertex> vertices) : vertices_(vertices) {}

    Adjacency run() {
        triangulate(0, countOf(vertices_) - 1);
        return mesh_.adjacency(vertices_.size());
    }

private:
    using Edge = EdgeMesh::Edge;

    /// The hull edges that leave the first vertex counter-clockwise and the last vertex clockwise.
    struct Hull {
        Edge fromFirst;
        Edge fromLast;
    };

    const Vertex& vertex(int index) const { return vertices_[static_cast<std::size_t>(index)]; }
    const Vertex& start(Edge e) const { return vertex(mesh_.origin(e)); }
    const Vertex& end(Edge e) const { return vertex(mesh_.destination(e)); }
    bool isLeftOf(const Vertex& v, Edge e) const { return orient(v, start(e), end(e)) > 0; }
    bool isRightOf(const Vertex& v, Edge e) const { return orient(v, start(e), end(e)) < 0; }

    Hull triangulate(int first, int last) {
        if (last - first == 1) {
            const Edge e = mesh_.make(first, last);
            return {e, EdgeMesh::reverse(e)};
        }
        if (last - first == 2) return triangulateThree(first);
        const int middle = first + (last - first) / 2;
        const Hull left = triangulate(first, middle);
        const Hull right = triangulate(middle + 1, last);
        return merge(left, right);
    }

    Hull triangulateThree(int first) {
        const Edge a = mesh_.make(first, first + 1);
        const Edge b = mesh_.make(first + 1, first + 2);
        mesh_.insertAfter(EdgeMesh::reverse(a), b);
        const std::int64_t turn = orient(vertex(first), vertex(first + 1), vertex(first + 2));
        if (turn != 0) {
            const Edge c = mesh_.connect(b, a);
            if (turn < 0) return {EdgeMesh::reverse(c), c};
        }
        return {a, EdgeMesh::reverse(b)};
    }

    Hull merge(const Hull& left, const Hull& right) {
        const Edge base = connectLowerTangent(left.fromLast, right.fromFirst);
        const bool atFirst = mesh_.destination(base) == mesh_.origin(left.fromFirst);
        const bool atLast = mesh_.origin(base) == mesh_.origin(right.fromLast);
        const Hull hull{atFirst ? EdgeMesh::reverse(base) : left.fromFirst, atLast ? base : right.fromLast};
        zipUpFrom(base);
        return hull;
    }

    /// Walks down both hulls and joins them by an edge from right to left.
    Edge connectLowerTangent(Edge left, Edge right) {
        for (;;) {
            if (isLeftOf(start(right), left)) {
                left = mesh_.alongLeftFace(left);
            } else if (isRightOf(start(left), right)) {
                right = mesh_.alongRightFace(right);
            } else {
                return mesh_.connect(EdgeMesh::reverse(right), left);
            }
        }
    }

    /// Adds the edges between the halves, one above the other. Ties go to the left half.
    void zipUpFrom(Edge base) {
        for (;;) {
            const Edge left = candidate(base, mesh_.next(EdgeMesh::reverse(base)), &EdgeMesh::next);
            const Edge right = candidate(base, mesh_.previous(base), &EdgeMesh::previous);
            const bool leftValid = isRightOf(end(left), base);
            const bool rightValid = isRightOf(end(right), base);
            if (!leftValid && !rightValid) return;
            if (!leftValid || (rightValid && inCircle(end(left), end(base), start(base), end(right)))) {
                base = mesh_.connect(right, EdgeMesh::reverse(base));
            } else {
                base = mesh_.connect(EdgeMesh::reverse(base), EdgeMesh::reverse(left));
            }
        }
    }

    /// Removes the edges at one end of the base that cannot stay, and returns the first that can.
    Edge candidate(Edge base, Edge e, Edge (EdgeMesh::*following)(Edge) const) {
        if (!isRightOf(end(e), base)) return e;
        for (;;) {
            const Edge after = (mesh_.*following)(e);
            if (!isRightOf(end(after), base) || !inCircle(end(base), start(base), end(e), end(after))) return e;
            mesh_.remove(std::exchange(e, after));
        }
    }

    std::span<const Vertex> vertices_;
    EdgeMesh mesh_;
};

}  // namespace

Adjacency delaunayEdges(std::span<const Vertex> vertices) {
    return Triangulator(vertices).run();
}

}  // namespace qlx

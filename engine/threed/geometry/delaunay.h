#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/threed/geometry/triangulation.h"

namespace qlx {

/// Positive when a, b and c turn counter-clockwise (with y upward), 0 when they are collinear. Exact.
inline std::int64_t orient(const Triangulation::Vertex& a, const Triangulation::Vertex& b,
                           const Triangulation::Vertex& c) {
    return std::int64_t{b.x - a.x} * (c.y - a.y) - std::int64_t{b.y - a.y} * (c.x - a.x);
}

/// The edges of a planar graph: the neighbours of vertex v, counter-clockwise, are `neighbours[first[v]]` up to those
/// of vertex v + 1.
struct Adjacency {
    std::vector<int> first;
    std::vector<int> neighbours;
};

/// Guibas and Stolfi's divide-and-conquer triangulation. It takes two or more distinct vertices, sorted by x and then
/// by y, that lie within `kMaxGridPosition`.
Adjacency delaunayEdges(std::span<const Triangulation::Vertex> vertices);

}  // namespace qlx

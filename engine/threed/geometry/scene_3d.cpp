/*
 * Holds the geometry of a scene, moves it into view space, and works out lighting and silhouettes
 * from it. Edges and polygons point at their points and normals, so transform() rewrites the
 * coordinates in place and they see the result untouched. The projection has to be set before
 * transform(), and frontOutline() called after it, since it rests on the polygons' normals. There
 * growLoop() merges neighbouring faces into one walk, and withoutSpurs() cancels what the walk
 * retraces.
 */
#include "engine/threed/geometry/scene_3d.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/draw_area.h"

namespace qlx {
namespace {

constexpr double kAmbientIntensity = 0.5;
constexpr double kDirectIntensity = 0.5;

/// The inverse, transposed; for a singular matrix just the transpose.
Matrix3 normalMatrixOf(const Matrix3& m) {
    const Vector3 row0{m[0], m[1], m[2]};
    const Vector3 row1{m[3], m[4], m[5]};
    const Vector3 row2{m[6], m[7], m[8]};
    // The cross products, divided by the determinant, are the rows of the transposed inverse. This
    // keeps normals perpendicular under uneven scaling: a matrix that doubles x has det = 2 and
    // halves a normal's x.
    const Vector3 a = cross(row1, row2);
    const Vector3 b = cross(row2, row0);
    const Vector3 c = cross(row0, row1);
    const double det = dot(row0, a);
    if (det == 0) return {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]};
    return {a.x / det, a.y / det, a.z / det, b.x / det, b.y / det, b.z / det, c.x / det, c.y / det, c.z / det};
}

using PolygonSet = std::unordered_set<const Polygon3D*>;

/// Removes from `remaining`, and returns, a polygon that borders on an edge with two sides.
const Polygon3D* takeNeighbour(const Edge3D& edge, PolygonSet& remaining) {
    if (!edge.firstSide || !edge.secondSide) return nullptr;
    if (remaining.erase(edge.firstSide)) return edge.firstSide;
    return remaining.erase(edge.secondSide) ? edge.secondSide : nullptr;
}

/// The loop of `start`, in which every edge towards a polygon of `remaining` is replaced by the way around it.
std::vector<const Edge3D*> growLoop(const Polygon3D& start, PolygonSet remaining) {
    std::vector<const Edge3D*> loop;
    // The stack is filled backwards, so that edges come off it in loop order.
    std::vector<const Edge3D*> pending(start.edges().rbegin(), start.edges().rend());
    while (!pending.empty()) {
        const Edge3D* edge = pending.back();
        pending.pop_back();
        // The neighbour leaves the set here, so no polygon is opened up twice and the walk ends.
        const Polygon3D* neighbour = takeNeighbour(*edge, remaining);
        if (!neighbour) {
            loop.push_back(edge);
            continue;
        }
        const std::vector<Edge3D*>& edges = neighbour->edges();
        const auto entry = static_cast<std::size_t>(std::ranges::find(edges, edge) - edges.begin());
        // Pushed in reverse, from the edge before the shared one: with edges a, b, c, d and entry
        // 1 the pushes are a, d, c, so c, d, a come off next.
        for (std::size_t k = edges.size() - 1; k > 0; --k) pending.push_back(edges[(entry + k) % edges.size()]);
    }
    return loop;
}

/// Drops the stretches that a loop runs along and straight back.
std::vector<const Edge3D*> withoutSpurs(const std::vector<const Edge3D*>& loop) {
    std::deque<const Edge3D*> kept;
    for (const Edge3D* edge : loop) {
        if (!kept.empty() && kept.back() == edge) {
            kept.pop_back();
        } else {
            kept.push_back(edge);
        }
    }
    // The loop is cyclic, so a stretch may also fold back across its two ends.
    while (kept.size() >= 2 && kept.front() == kept.back()) {
        kept.pop_front();
        kept.pop_back();
    }
    return {kept.begin(), kept.end()};
}

}  // namespace

Edge3D* Scene3D::addEdge(const Vector3* p0, const Vector3* p1, Color lineColor) {
    return &edges_.emplace_back(Edge3D{.p0 = p0, .p1 = p1, .lineColor = lineColor});
}

Polygon3D* Scene3D::addPolygon(std::vector<Edge3D*> edges, Color color, std::vector<const Vector3*> vertexNormals) {
    Polygon3D& polygon = polygons_.emplace_back(std::move(edges), std::move(vertexNormals), color);
    // The first polygon over an edge takes firstSide; a later one takes secondSide, replacing any
    // that was there.
    for (Edge3D* edge : polygon.edges()) (edge->firstSide ? edge->secondSide : edge->firstSide) = &polygon;
    return &polygon;
}

void Scene3D::setRotation(const Matrix3& matrix) {
    rotation_ = matrix;
    normalMatrix_ = normalMatrixOf(matrix);
}

void Scene3D::setScreenMapping(double scaleX, double scaleY, double offsetX, double offsetY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
}

void Scene3D::transform() {
    for (Vector3& point : points_) point = transformPoint(point);
    for (Vector3& direction : directions_) direction = rotateVector(direction);
    for (Vector3& normal : normals_) normal = transformNormal(normal);
}

void Scene3D::drawLine(DrawArea& area, const Vector3& p0, const Vector3& p1, Color color, int width) const {
    area.line(screenX(p0.x), screenY(p0.y), screenX(p1.x), screenY(p1.y), color, width);
}

double Scene3D::lightIntensity(const Vector3& normal, const Material& material) const {
    const double incidence = dot(normal, light_);
    const double ambient = material.ambient * kAmbientIntensity;
    // A negative diffuse coefficient lights the side turned away: diffuse -1 and incidence -1
    // multiply to 1, so with ambient 1 the result is 0.5 + 0.5 = 1.
    if (material.diffuse >= 0 ? incidence < 0 : incidence > 0) return ambient;

    const double lit = ambient + material.diffuse * incidence * kDirectIntensity;
    if (material.specular == 0) return lit;
    const double reflection = dot(normal * (2 * incidence) - light_, view_);
    // The test also keeps a negative base out of pow().
    return reflection > 0 ? lit + material.specular * kDirectIntensity * std::pow(reflection, material.shininess) : lit;
}

std::vector<const Edge3D*> Scene3D::frontOutline(std::span<Polygon3D* const> polygons) {
    const auto first = std::ranges::find_if(polygons, &Polygon3D::isFrontFacing);
    if (first == polygons.end()) return {};

    // Front faces that are not linked to the first one through other front faces stay out of the
    // outline.
    PolygonSet others;
    for (const Polygon3D* polygon : polygons) {
        if (polygon != *first && polygon->isFrontFacing()) others.insert(polygon);
    }
    std::vector<const Edge3D*> outline = withoutSpurs(growLoop(**first, std::move(others)));
    if (outline.size() < 3) outline.clear();
    return outline;
}

}  // namespace qlx

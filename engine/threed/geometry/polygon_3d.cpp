/*
 * Paints polygons of a 3D scene and collects the edge lines that go with them. Painting projects
 * the corners, then fills either a fan of triangles shaded from the vertex normals or one flat
 * colour, which a brush may replace with a gradient. Painting also marks the polygon, and
 * neighbours read that mark to decide whether a shared edge is due. Edges carry their own drawn
 * mark, so a line goes to the joiner once.
 */
#include "engine/threed/geometry/polygon_3d.h"

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/threed/geometry/scene_3d.h"
#include "engine/threed/geometry/segment_joiner.h"

namespace qlx {

// The end points are kept by pointer and read at each paint, so they must outlive this object; the
// brightness values are copied.
Lighting3D::Lighting3D(const Vector3* p0, const Vector3* p1, IntArray brightness)
    : p0_(p0), p1_(p1), brightness_(brightness.toVector()) {}

Color Lighting3D::polygonColor(const Scene3D& scene, DrawArea& area, const Polygon3D& polygon) const {
    // Lines of equal brightness run across the axis within the polygon's plane. On the screen the gradient is
    // therefore that part of the axis which is perpendicular to them.
    const Vector3 axis = *p1_ - *p0_;
    const Vector3 across = cross(axis, polygon.normal());
    const double squaredLength = across.x * across.x + across.y * across.y;
    // For the axis (2, 0, 0) and the normal (0, 0, 1), `across` is (0, -2, 0) and the share -4 / 4
    // = -1, so the gradient ends at p0.x + 2, the whole axis. Where `across` has no extent on the
    // screen, both ends coincide.
    const double share = squaredLength == 0 ? 0 : (across.y * axis.x - across.x * axis.y) / squaredLength;
    const auto pixel = [](double position) { return wholePixels(position); };
    return area.linearLightingColor(brightness_, polygon.color(), pixel(scene.screenX(p0_->x)),
                                    pixel(scene.screenY(p0_->y)), pixel(scene.screenX(p0_->x + share * across.y)),
                                    pixel(scene.screenY(p0_->y - share * across.x)));
}

void Lighting3D::afterPaint(DrawArea& area, Color color) const {
    area.freeDynamicColor(color);
}

Polygon3D::Polygon3D(std::vector<Edge3D*> edges, std::vector<const Vector3*> vertexNormals, Color color)
    : edges_(std::move(edges)), vertexNormals_(std::move(vertexNormals)), color_(color) {}

// A negative value leaves that part of the material as it is.
void Polygon3D::setLighting(double ambient, double diffuse, double specular, double shininess) {
    if (ambient >= 0) material_.ambient = ambient;
    if (diffuse >= 0) material_.diffuse = diffuse;
    if (specular >= 0) material_.specular = specular;
    if (shininess >= 0) material_.shininess = shininess;
}

// Corner i joins edge i to the one before it, and corner 0 joins the first edge to the last.
// Consecutive edges must therefore share a point.
const Vector3& Polygon3D::vertex(std::size_t index) const {
    return *edges_[index]->pointSharedWith(index == 0 ? *edges_.back() : *edges_[index - 1]);
}

const Vector3& Polygon3D::normal() const {
    // The zero vector stands for not yet computed; any other value is returned without looking at
    // the corners again.
    if (normal_ != Vector3{}) return normal_;
    // Newell's method, which also copes with corners that coincide.
    Vector3 sum;
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        const Vector3& a = vertex(i);
        const Vector3& b = vertex((i + 1) % edges_.size());
        // The unit square (0,0), (1,0), (1,1), (0,1) at z = 0 sums to (0, 0, 2): counter-clockwise
        // corners, with y upward, give a positive z.
        sum = sum + Vector3{(a.z + b.z) * (a.y - b.y), (a.x + b.x) * (a.z - b.z), (a.x - b.x) * (a.y + b.y)};
    }
    normal_ = normalizeVector3(sum);
    return normal_;
}

void Polygon3D::paint(const Scene3D& scene, DrawArea& area) {
    // Set even when there are too few corners to fill, so that neighbours do not wait for this
    // polygon.
    painted_ = true;
    if (edges_.size() < 3) return;
    std::vector<double> x(edges_.size());
    std::vector<double> y(edges_.size());
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        x[i] = scene.screenX(vertex(i).x);
        y[i] = scene.screenY(vertex(i).y);
    }
    if (hasVertexNormals()) {
        paintSmooth(scene, area, x, y);
    } else {
        paintFlat(scene, area, x, y);
    }
}

void Polygon3D::paintSmooth(const Scene3D& scene, DrawArea& area, DoubleArray x, DoubleArray y) const {
    const auto intensity = [&](int i) {
        return scene.lightIntensity(*vertexNormals_[static_cast<std::size_t>(i)], material_);
    };
    const double first = intensity(0);
    double previous = intensity(1);
    // A quadrilateral becomes the triangles 0, 1, 2 and 0, 2, 3. Each corner's intensity is
    // computed once, from the normal at the same index.
    for (int i = 2; i < x.len; ++i) {
        const double current = intensity(i);
        area.gouraudTriangle(x[0], y[0], first, x[i - 1], y[i - 1], previous, x[i], y[i], current, color_);
        previous = current;
    }
}

void Polygon3D::paintFlat(const Scene3D& scene, DrawArea& area, DoubleArray x, DoubleArray y) const {
    const Color fill = brush_ ? brush_->polygonColor(scene, area, *this)
                              : area.adjustBrightness(color_, scene.lightIntensity(normal(), material_));
    area.exactPolygon(x, y, fill);
    // The brush gets its colour back only after the fill has used it.
    if (brush_) brush_->afterPaint(area, fill);
}

bool Polygon3D::isEdgeDue(const Edge3D& edge) const {
    if (edge.lineColor == kTransparent || edge.drawn) return false;
    const Polygon3D* other = edge.otherSide(this);
    if (!other) return true;
    const bool onSilhouette = isFrontFacing() && !other->isFrontFacing();
    // An edge between two polygons waits until both are painted, or the later fill could cover it.
    // On the silhouette the front-facing side need not wait for the one facing away.
    if (!other->painted_ && !onSilhouette) return false;
    // Within a smooth group, inner edges stay hidden except where the surface turns from front to
    // back. Group numbers of 0 or less join nothing.
    const bool sameSurface = hasVertexNormals() && groupId_ > 0 && other->groupId_ == groupId_;
    return !sameSurface || other->isFrontFacing() != isFrontFacing();
}

void Polygon3D::addVisibleEdges(SegmentJoiner& joiner, const Scene3D& scene) {
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        Edge3D& edge = *edges_[i];
        if (!isEdgeDue(edge)) continue;
        // Taking the corner shared with the next edge as the end makes the segments run in corner
        // order, each starting where the one before it ends.
        const Vector3* end = edge.pointSharedWith(*edges_[(i + 1) % edges_.size()]);
        const Vector3* start = edge.otherEnd(end);
        joiner.addSegment(scene.screenX(start->x), scene.screenY(start->y), scene.screenX(end->x),
                          scene.screenY(end->y));
        edge.drawn = true;
    }
}

}  // namespace qlx

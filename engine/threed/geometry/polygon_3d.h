#pragma once

#include <memory>
#include <vector>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/threed/geometry/vector3.h"

namespace qlx {

class DrawArea;
class Polygon3D;
class Scene3D;
class SegmentJoiner;

/// A segment between two points of a scene.
struct Edge3D {
    const Vector3* p0 = nullptr;
    const Vector3* p1 = nullptr;
    /// A transparent edge is never outlined.
    Color lineColor = kTransparent;
    /// The first and the latest polygon built over the edge.
    Polygon3D* firstSide = nullptr;
    Polygon3D* secondSide = nullptr;
    bool drawn = false;
    /// Free for the user of the scene.
    int flags = 0;

    /// The end that also belongs to the neighbouring edge.
    const Vector3* pointSharedWith(const Edge3D& other) const { return p0 == other.p0 || p0 == other.p1 ? p0 : p1; }
    const Vector3* otherEnd(const Vector3* end) const { return end == p0 ? p1 : p0; }
    const Polygon3D* otherSide(const Polygon3D* side) const { return side == firstSide ? secondSide : firstSide; }
};

/// The coefficients of the lighting model.
struct Material {
    double ambient = 1;
    double diffuse = 1;
    double specular = 0;
    double shininess = 0;
};

/// Colours a flat polygon in place of the scene's light.
class ColorBrush3D {
public:
    virtual ~ColorBrush3D() = default;
    virtual Color polygonColor(const Scene3D& scene, DrawArea& area, const Polygon3D& polygon) const = 0;
    /// Called with that colour once the polygon is filled.
    virtual void afterPaint(DrawArea& area, Color color) const = 0;
};

/// A brightness gradient across a polygon, from one point of the scene to another.
class Lighting3D final : public ColorBrush3D {
public:
    /// `brightness` holds the stops of `DrawArea::linearLightingColor`; it is copied.
    Lighting3D(const Vector3* p0, const Vector3* p1, IntArray brightness);

    Color polygonColor(const Scene3D& scene, DrawArea& area, const Polygon3D& polygon) const override;
    void afterPaint(DrawArea& area, Color color) const override;

private:
    const Vector3* p0_;
    const Vector3* p1_;
    std::vector<int> brightness_;
};

/// A face of a scene: a loop of edges. Normals, face tests and painting need the scene to be transformed.
class Polygon3D {
public:
    /// With a normal for each edge the face is shaded smoothly. Polygons are made by `Scene3D::addPolygon`.
    Polygon3D(std::vector<Edge3D*> edges, std::vector<const Vector3*> vertexNormals, Color color);

    /// Negative coefficients keep their value.
    void setLighting(double ambient, double diffuse, double specular, double shininess);
    void setBrush(std::unique_ptr<ColorBrush3D> brush) { brush_ = std::move(brush); }
    /// Smooth faces with the same id above 0 form one surface, which has no outlines inside.
    void setGroupId(int groupId) { groupId_ = groupId; }
    /// Free for the user of the scene.
    void setFlags(int flags) { flags_ = flags; }

    int flags() const { return flags_; }
    Color color() const { return color_; }
    const std::vector<Edge3D*>& edges() const { return edges_; }
    const std::vector<const Vector3*>& vertexNormals() const { return vertexNormals_; }
    /// The point that edge `index` shares with the edge before it.
    const Vector3& vertex(std::size_t index) const;

    /// The unit normal. A loop that runs counter-clockwise in view space faces the viewer.
    const Vector3& normal() const;
    bool isFrontFacing() const { return normal().z > kEdgeOnLimit; }
    bool isBackFacing() const { return normal().z < kEdgeOnLimit; }

    /// Fills the face; its edges are not stroked.
    void paint(const Scene3D& scene, DrawArea& area);

    /// Hands over, in screen coordinates, the edges that are due now: when faces are painted from back to front, each
    /// edge comes once, with the later of its two sides or as part of the silhouette.
    void addVisibleEdges(SegmentJoiner& joiner, const Scene3D& scene);

private:
    static constexpr double kEdgeOnLimit = 0.001;

    bool hasVertexNormals() const { return vertexNormals_.size() == edges_.size(); }
    bool isEdgeDue(const Edge3D& edge) const;
    void paintSmooth(const Scene3D& scene, DrawArea& area, DoubleArray x, DoubleArray y) const;
    void paintFlat(const Scene3D& scene, DrawArea& area, DoubleArray x, DoubleArray y) const;

    std::vector<Edge3D*> edges_;
    std::vector<const Vector3*> vertexNormals_;
    Color color_;
    Material material_;
    std::unique_ptr<ColorBrush3D> brush_;
    int groupId_ = -1;
    int flags_ = 0;
    mutable Vector3 normal_;  // zero until it is first asked for
    bool painted_ = false;
};

}  // namespace qlx

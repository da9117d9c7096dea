#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/threed/geometry/polygon_3d.h"

namespace qlx {

/// A projection with a light, and the points, edges and polygons that are seen through it.
///
/// A scene is built, transformed once, then painted by its user from back to front: there is no depth buffer. In view
/// space the viewer looks down the z axis, so a larger z is nearer. An empty scene serves as a plain projection.
class Scene3D {
public:
    // ---- Building. What is added belongs to the scene and keeps its address.

    Vector3* addPoint(const Vector3& point) { return &points_.emplace_back(point); }
    Vector3* addDirection(const Vector3& direction) { return &directions_.emplace_back(direction); }
    Vector3* addNormal(const Vector3& normal) { return &normals_.emplace_back(normal); }
    Edge3D* addEdge(const Vector3* p0, const Vector3* p1, Color lineColor);
    /// The edges come in loop order; `vertexNormals` is empty or has one for each.
    Polygon3D* addPolygon(std::vector<Edge3D*> edges, Color color, std::vector<const Vector3*> vertexNormals = {});

    // ---- The projection

    /// Added before the rotation.
    void setTranslation(const Vector3& translation) { translation_ = translation; }
    /// The matrix may also scale.
    void setRotation(const Matrix3& matrix);
    const Matrix3& rotationMatrix() const { return rotation_; }
    /// The viewer's distance; from `kParallelDistance` on the projection is parallel.
    void setPerspective(double distance) { perspective_ = distance; }
    double getPerspective() const { return perspective_; }
    /// Screen x = x * scaleX + offsetX, and y likewise.
    void setScreenMapping(double scaleX, double scaleY, double offsetX, double offsetY);

    static constexpr double kParallelDistance = 1e6;

    /// Moves everything that was added into view space. Call it once.
    void transform();

    /// Translated, rotated and put in perspective; z keeps its rotated value.
    [[nodiscard]] Vector3 transformPoint(const Vector3& point) const {
        const Vector3 view = rotation_ * (point + translation_);
        if (!(perspective_ < kParallelDistance)) return view;
        const double scale = view.z == perspective_ ? kScaleAtEye : perspective_ / (perspective_ - view.z);
        return {view.x * scale, view.y * scale, view.z};
    }
    [[nodiscard]] Vector3 rotateVector(const Vector3& vector) const { return rotation_ * vector; }
    /// The result has length 1, or is zero.
    [[nodiscard]] Vector3 transformNormal(const Vector3& normal) const {
        return normalizeVector3(normalMatrix_ * normal);
    }

    /// From view space to pixels.
    double screenX(double x) const { return x * scaleX_ + offsetX_; }
    double screenY(double y) const { return y * scaleY_ + offsetY_; }

    /// Draws the line between two points of view space.
    void drawLine(DrawArea& area, const Vector3& p0, const Vector3& p1, Color color, int width) const;

    // ---- The light. Both directions are in view space and start as (0, 0, 1).

    void setLightDirection(const Vector3& towardsLight) { light_ = normalizeVector3(towardsLight); }
    void setViewDirection(const Vector3& towardsViewer) { view_ = normalizeVector3(towardsViewer); }

    /// The brightness of a surface with that unit normal: 1 for the default material lit head-on. It is not limited.
    double lightIntensity(const Vector3& normal, const Material& material) const;

    /// The loop of edges around the polygons that face the viewer; empty when there is none.
    static std::vector<const Edge3D*> frontOutline(std::span<Polygon3D* const> polygons);

private:
    static constexpr double kScaleAtEye = 100;

    std::deque<Vector3> points_;
    std::deque<Vector3> directions_;
    std::deque<Vector3> normals_;
    std::deque<Edge3D> edges_;
    std::deque<Polygon3D> polygons_;

    Vector3 light_{0, 0, 1};
    Vector3 view_{0, 0, 1};
    Vector3 translation_;
    Matrix3 rotation_ = kIdentityMatrix3;
    Matrix3 normalMatrix_ = kIdentityMatrix3;
    double perspective_ = 1e100;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double offsetX_ = 0;
    double offsetY_ = 0;
};

}  // namespace qlx

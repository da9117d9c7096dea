#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/base/screen_plane.h"

namespace qlx {

/// A corner that triangles of a mesh share: where it lies on the screen, the value that colours it, and its brightness
/// on the two sides of the mesh.
struct MeshCorner {
    double x = 0;
    double y = 0;
    double value = 0;
    double front = 1;  ///< seen from the side that faces the viewer
    double back = 1;   ///< from the other

    PlanePoint planePoint() const { return {x, y, value}; }
};

/// The corners of a mesh, made once and then only read.
struct MeshCorners final : RefCounted {
    std::vector<MeshCorner> corners;
    /// Whether the corners have their brightness, as where shading is smooth.
    bool lit = false;
};

/// Triangles that share their corners, as a surface paints them by the million, kept at some 17 bytes each (25 where
/// each has a brightness of its own).
///
/// Drawn, the mesh is its triangles in their order, each as `DrawArea::gouraudTriangle` draws it. A triangle that is
/// coloured by plane is drawn in a colour made by `DrawArea::transformableZColor`, which `DrawArea::brightnessColor`
/// aims at the plane of the triangle's corner values, at brightness 1, just before it.
class ShadedMesh final : public RefCounted {
public:
    /// Where a triangle's brightness at its corners comes from.
    enum class Light : std::uint8_t { kFull, kFront, kBack, kOwn };
    /// The colour of a triangle that is coloured by plane.
    static constexpr Color kByPlane = kDefaultColor;

    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        /// A colour below `kTransparent`, or `kByPlane`.
        Color color;
    };

    /// `ownBrightness`: whether each triangle may have one brightness of its own at all three corners.
    ShadedMesh(Ref<const MeshCorners> corners, bool ownBrightness);

    const MeshCorners& corners() const { return *corners_; }
    std::size_t size() const { return triangles_.size(); }
    const Triangle& triangle(std::size_t index) const { return triangles_[index]; }
    bool isByPlane(std::size_t index) const { return triangles_[index].color == kByPlane; }

    /// Makes room for this many triangles in all.
    void reserve(std::size_t count);
    /// Gives back the room that no triangle takes.
    void shrinkToFit();
    /// Adds a triangle, unless a corner is not among the corners, its light has no brightness here, its colour is
    /// neither below `kTransparent` nor `kByPlane`, or the mesh has as many triangles as an int counts.
    void add(const std::array<std::uint32_t, 3>& corners, Color color, Light light, double ownBrightness = 1);

    /// A triangle's brightness at its three corners.
    std::array<double, 3> brightness(std::size_t index) const {
        const std::vector<MeshCorner>& all = corners_->corners;
        const auto& [a, b, c] = triangles_[index].corners;
        switch (lights_[index]) {
            case Light::kFront: return {all[a].front, all[b].front, all[c].front};
            case Light::kBack: return {all[a].back, all[b].back, all[c].back};
            case Light::kOwn: return {own_[index], own_[index], own_[index]};
            case Light::kFull: break;
        }
        return {1, 1, 1};
    }
    /// The triangle's corners, with their values.
    std::array<PlanePoint, 3> planePoints(std::size_t index) const {
        const std::vector<MeshCorner>& all = corners_->corners;
        const auto& [a, b, c] = triangles_[index].corners;
        return {all[a].planePoint(), all[b].planePoint(), all[c].planePoint()};
    }

private:
    Ref<const MeshCorners> corners_;
    std::vector<Triangle> triangles_;
    std::vector<Light> lights_;
    std::vector<double> own_;  ///< of each triangle, where they have their own
    bool ownBrightness_;
};

}  // namespace qlx

#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/screen_plane.h"
#include "engine/threed/surface/surface_mesh.h"
#include "engine/threed/surface/surface_style.h"

namespace qlx {

/// Colours the triangles and wires of a surface pixel by pixel: by the colour axis, under the texture and the zones.
///
/// However many primitives there are, it uses the same few dynamic colours. So each result is good for one primitive.
class SurfaceCellColors {
public:
    SurfaceCellColors(DrawArea& area, const PlotSpace& space, const SurfaceStyle& style);

    /// Takes the three corners of a triangle or the two ends of a segment.
    Color cellColor(std::span<const MeshVertex> primitive);
    /// Whether triangles may be drawn as a mesh: nothing lies over the colour axis's colours.
    bool colorsMesh() const { return zones_.empty() && texture_ == kTransparent; }
    /// The colour that a mesh paints its triangles coloured by plane in.
    Color planeColor() const { return scaleColor_; }
    /// How a triangle of a mesh is coloured: in one colour (transparent where it is not drawn), by plane
    /// (`ShadedMesh::kByPlane`), or by nothing that a mesh holds.
    std::optional<Color> meshColor(const std::array<PlanePoint, 3>& triangle) const;
    /// Whether a colour is one of those that are defined anew for each primitive.
    bool isTransient(Color color) const {
        return isDynamic(color) && (color == scaleColor_ || color == scaledValueColor_ || color == layeredColor_);
    }

private:
    /// A zone's rectangle on the floor, and the colour that fills it.
    struct ZoneFill {
        FloorPoint low;
        FloorPoint high;
        Color color;
    };

    Color baseColor(std::span<const MeshVertex> primitive);
    /// The colour axis over values times `DataSum::kScale`, made when a primitive first needs it.
    Color scaledValueColor();
    Color overlayOf(std::span<const MeshVertex> primitive);
    Color overlayColor(std::span<const MeshVertex> primitive, Color overlay);
    Color stack(Color& id, IntArray layers);

    DrawArea& area_;
    const ColorAxis& axis_;
    Color texture_;
    std::vector<ZoneFill> zones_;
    std::vector<int> layers_;

    Color scaleColor_ = kTransparent;  ///< the colour axis, aimed at the primitive
    /// The same over scaled values, for primitives whose values change by more than the largest double across them.
    Color scaledValueColor_ = kTransparent;
    Color overlayLayers_ = kTransparent;  ///< the texture and the zones, on the floor
    Color mappedOverlay_ = kTransparent;  ///< the same, on the primitive
    Color layeredColor_ = kTransparent;   ///< that over the base colour
};

}  // namespace qlx

/*
 * Fills the parallel arrays of a mesh, where one index stands for the same triangle in each;
 * `own_` stays empty unless the mesh was made for it.
 */
#include "engine/base/shaded_mesh.h"

#include <algorithm>
#include <climits>

namespace qlx {

ShadedMesh::ShadedMesh(Ref<const MeshCorners> corners, bool ownBrightness)
    : corners_(std::move(corners)), ownBrightness_(ownBrightness) {}

void ShadedMesh::reserve(std::size_t count) {
    triangles_.reserve(count);
    lights_.reserve(count);
    if (ownBrightness_) own_.reserve(count);
}

void ShadedMesh::shrinkToFit() {
    triangles_.shrink_to_fit();
    lights_.shrink_to_fit();
    own_.shrink_to_fit();
}

void ShadedMesh::add(const std::array<std::uint32_t, 3>& corners, Color color, Light light, double ownBrightness) {
    // `brightness` and `planePoints` index the corners without a check and rely on this one.
    const bool known =
        std::ranges::all_of(corners, [&](std::uint32_t corner) { return corner < corners_->corners.size(); });
    // Full and own light take nothing from the corners' brightness, so they need no lit corners.
    const bool lit = corners_->lit || (light != Light::kFront && light != Light::kBack);
    const bool drawable = color < kTransparent || color == kByPlane;
    const bool room = triangles_.size() < static_cast<std::size_t>(INT_MAX);
    if (!known || !lit || !drawable || !room || (light == Light::kOwn && !ownBrightness_)) return;
    triangles_.push_back({corners, color});
    lights_.push_back(light);
    if (ownBrightness_) own_.push_back(ownBrightness);
}

}  // namespace qlx

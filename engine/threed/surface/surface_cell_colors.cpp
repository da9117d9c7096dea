/*
 * Turns the values, texture and zones under a triangle or wire into one colour to draw it with.
 * cellColor takes a base colour from the colour axis, either a plain one or the axis gradient
 * aimed by a plane a * x + b * y + c over the screen, and lays the texture and zones over it. The
 * dynamic colours sit in members that are redefined from primitive to primitive, so a caller must
 * draw with one result before asking for the next. meshColor makes the simpler choice for
 * triangles gathered in a mesh.
 */
#include "engine/threed/surface/surface_cell_colors.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/data_sum.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/base/screen_plane.h"
#include "engine/base/shaded_mesh.h"
#include "engine/base/transformable_gradient.h"
#include "engine/chart/axis/axis_color_scale.h"

namespace qlx {
namespace {

/// The scale of a colour axis as a gradient. It is a copy, since a drawing may outlive its chart.
class SurfaceColor final : public TransformableGradient {
public:
    explicit SurfaceColor(AxisColorScale scale) : scale_(std::move(scale)) {}

    DoubleArray getValues() const override { return scale_.stops(); }
    Color getColor(double value) const override { return scale_.getColor(value); }
    bool isSmooth() const override { return scale_.isContinuous(); }

private:
    AxisColorScale scale_;
};

/// The same over values times `DataSum::kScale`, which the exact power of two leaves in their order and colours.
class ScaledSurfaceColor final : public TransformableGradient {
public:
    // The stops are scaled here and getColor divides back, so a stop s is listed as s * kScale and
    // still gets the axis colour of s.
    explicit ScaledSurfaceColor(AxisColorScale scale) : scale_(std::move(scale)) {
        for (const double stop : scale_.stops()) stops_.push_back(stop * DataSum::kScale);
    }

    DoubleArray getValues() const override { return stops_; }
    Color getColor(double value) const override { return scale_.getColor(value / DataSum::kScale); }
    bool isSmooth() const override { return scale_.isContinuous(); }

private:
    AxisColorScale scale_;
    std::vector<double> stops_;
};

/// The quantity varies along the screen direction in which the segment is longer.
ScreenPlane planeAlongSegment(const PlanePoint& from, const PlanePoint& to) {
    const PlanePoint step{to.x - from.x, to.y - from.y, to.quantity - from.quantity};
    // Ends on one screen point give no direction to divide by, so the plane is level at the mean.
    if (step.x == 0 && step.y == 0) return {0, 0, (from.quantity + to.quantity) / 2};
    if (std::abs(step.x) < std::abs(step.y)) {
        return {0, step.quantity / step.y, from.quantity - step.quantity / step.y * from.y};
    }
    // For ends (10, 20) with quantity 1 and (14, 22) with quantity 3 the step is 4, 2, 2, so a is
    // 0.5 and c is 1 - 0.5 * 10 = -4, which gives 3 again at x = 14.
    return {step.quantity / step.x, 0, from.quantity - step.quantity / step.x * from.x};
}

bool isSegment(std::span<const MeshVertex> primitive) {
    return primitive.size() == 2;
}

template <class Quantity>
ScreenPlane planeOf(std::span<const MeshVertex> primitive, Quantity quantity) {
    const auto at = [&](std::size_t k) {
        return PlanePoint{primitive[k].screen.x, primitive[k].screen.y, quantity(primitive[k])};
    };
    if (isSegment(primitive)) return planeAlongSegment(at(0), at(1));
    return planeThroughPoints({at(0), at(1), at(2)});
}

}  // namespace

SurfaceCellColors::SurfaceCellColors(DrawArea& area, const PlotSpace& space, const SurfaceStyle& style)
    : area_(area), axis_(space.axes().color), texture_(style.texture) {
    if (const AxisColorScale* scale = axis_.getScale()) {
        scaleColor_ = area.transformableZColor(std::make_unique<SurfaceColor>(*scale));
    }
    for (const SurfaceZone& zone : style.zones) {
        // A zone without a fill is left out, so it does not stop colorsMesh() from allowing a
        // mesh.
        if (zone.fillColor == kTransparent) continue;
        // Zone corners may come in either order, but the overlap test in overlayOf needs low <=
        // high.
        const auto [left, right] = std::minmax({space.boxX(zone.x1), space.boxX(zone.x2)});
        const auto [back, front] = std::minmax({space.boxDepth(zone.y1), space.boxDepth(zone.y2)});
        zones_.push_back({{left, back}, {right, front}, area.rectColor(left, back, right, front, zone.fillColor)});
    }
}

Color SurfaceCellColors::cellColor(std::span<const MeshVertex> primitive) {
    const Color base = baseColor(primitive);
    const Color overlay = overlayOf(primitive);
    if (overlay == kTransparent) return base;
    const std::array layers{static_cast<int>(base), static_cast<int>(overlayColor(primitive, overlay))};
    return stack(layeredColor_, layers);
}

Color SurfaceCellColors::baseColor(std::span<const MeshVertex> primitive) {
    if (isSegment(primitive)) {
        const MeshVertex& from = primitive[0];
        const MeshVertex& to = primitive[1];
        const Color color = axis_.getColor(from.value);
        if (color == axis_.getColor(to.value)) return color;
        // A wire under half a pixel in both directions has no room for a gradient and takes the
        // colour of its middle value.
        const bool isDot = std::abs(to.screen.x - from.screen.x) < 0.5 && std::abs(to.screen.y - from.screen.y) < 0.5;
        if (isDot) {
            const double middle = (from.value + to.value) / 2;
            // The sum of two huge values can overflow: 1.7e308 + 1.5e308 is infinite, while
            // halving each first gives 1.6e308.
            return axis_.getColor(std::isfinite(middle) ? middle : from.value / 2 + to.value / 2);
        }
    }
    const ScreenPlane plane = planeOf(primitive, [](const MeshVertex& vertex) { return vertex.value; });
    if (plane.isLevel()) return axis_.getColor(plane.c);
    if (!plane.isFinite()) {
        // Values such as -1e308 and 1e308 differ by more than a double holds. The plane is then
        // fitted to scaled values and paired with the gradient whose stops are scaled alike. If
        // that is not finite either, or the axis has no scale, the unscaled plane is used.
        const ScreenPlane scaled =
            planeOf(primitive, [](const MeshVertex& vertex) { return vertex.value * DataSum::kScale; });
        if (scaled.isFinite() && scaledValueColor() != kTransparent) {
            area_.brightnessColor(scaledValueColor_, scaled.a, scaled.b, scaled.c, 1);
            return scaledValueColor_;
        }
    }
    area_.brightnessColor(scaleColor_, plane.a, plane.b, plane.c, 1);
    return scaleColor_;
}

std::optional<Color> SurfaceCellColors::meshColor(const std::array<PlanePoint, 3>& triangle) const {
    const ScreenPlane plane = planeThroughPoints(triangle);
    // An overflowing plane goes back to the caller as no answer, so that the triangle is drawn
    // through cellColor, which can use the scaled gradient.
    if (!plane.isFinite()) return std::nullopt;
    if (!plane.isLevel()) return ShadedMesh::kByPlane;
    // A colour that is resolved later may write definitions as it is resolved, so it is drawn on its own.
    const Color color = axis_.getColor(plane.c);
    return color <= kTransparent ? std::optional(color) : std::nullopt;
}

Color SurfaceCellColors::scaledValueColor() {
    if (scaledValueColor_ != kTransparent) return scaledValueColor_;
    if (const AxisColorScale* scale = axis_.getScale()) {
        scaledValueColor_ = area_.transformableZColor(std::make_unique<ScaledSurfaceColor>(*scale));
    }
    return scaledValueColor_;
}

Color SurfaceCellColors::overlayOf(std::span<const MeshVertex> primitive) {
    if (zones_.empty()) return texture_;
    FloorPoint low = primitive[0].floor;
    FloorPoint high = low;
    for (const MeshVertex& vertex : primitive) {
        low = {std::min(low.x, vertex.floor.x), std::min(low.y, vertex.floor.y)};
        high = {std::max(high.x, vertex.floor.x), std::max(high.y, vertex.floor.y)};
    }
    layers_.clear();
    if (texture_ != kTransparent) layers_.push_back(static_cast<int>(texture_));
    for (const ZoneFill& zone : zones_) {
        // Bounding boxes are compared, edges included: a triangle over x 10 to 20 meets a zone
        // over x 20 to 30. A zone may thus be stacked though it misses the triangle itself.
        if (zone.low.x <= high.x && zone.high.x >= low.x && zone.low.y <= high.y && zone.high.y >= low.y) {
            layers_.push_back(static_cast<int>(zone.color));
        }
    }
    // The texture was pushed first and lies under the zones, and a later zone lies over an earlier
    // one. A single layer needs no stack.
    if (layers_.size() > 1) return stack(overlayLayers_, layers_);
    return layers_.empty() ? kTransparent : static_cast<Color>(layers_.front());
}

Color SurfaceCellColors::overlayColor(std::span<const MeshVertex> primitive, Color overlay) {
    constexpr double kUnit = 4096;
    const Color color = area_.getARGBColor(overlay);
    if (!area_.isDynamicColor(color)) return color;
    // A plain colour looks alike everywhere and was returned above. A dynamic one is fixed to the
    // floor, so two planes tell which floor x and y lies under each screen pixel.
    const ScreenPlane x = planeOf(primitive, [](const MeshVertex& vertex) { return vertex.floor.x * kUnit; });
    const ScreenPlane y = planeOf(primitive, [](const MeshVertex& vertex) { return vertex.floor.y * kUnit; });
    area_.reuseDynamicColor(mappedOverlay_);
    mappedOverlay_ = area_.preciseTransformColor(color, x.a, x.b, x.c, y.a, y.b, y.c);
    return mappedOverlay_;
}

/// Defines `id` anew as these layers, the first at the bottom.
Color SurfaceCellColors::stack(Color& id, IntArray layers) {
    // `id` refers to the member that holds the colour, so the next call finds the one to give
    // back.
    area_.reuseDynamicColor(id);
    id = area_.multiLayerColor(layers);
    return id;
}

}  // namespace qlx

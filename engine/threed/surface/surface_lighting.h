#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/effects.h"
#include "engine/threed/geometry/scene_3d.h"

namespace qlx {

/// How the two sides of a surface are lit.
class SurfaceLighting {
public:
    /// In both, a negative value keeps a setting.
    void setFront(const PhongLighting& light);
    void setBack(const PhongLighting& light);
    void setBackBrightness(double brightness);
    void setBackColor(Color color);

    /// Set when the back is painted flat.
    std::optional<Color> backColor() const { return backColor_; }
    /// The brightness of one side of a face whose front has this unit normal.
    double intensity(const Scene3D& scene, const Vector3& normal, bool front) const;
    /// What becomes of a line's colour on the back.
    Color backSideLineColor(DrawArea& area, Color color) const;

private:
    PhongLighting front_{0.5, 0.5, 1, 8};
    /// Until the back has a diffuse light of its own, its ambient light is a factor on the lighting of the front.
    PhongLighting back_{0.5, 0, 0, 8};
    bool backHasOwnLight_ = false;
    std::optional<Color> backColor_;
};

}  // namespace qlx

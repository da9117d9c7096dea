#pragma once

#include <memory>

#include "engine/base/shape.h"
#include "engine/layers/bar/bar_style.h"

namespace qlx {

struct BarIconSize {
    int width;
    int height;
};

/// The legend icon of a 3D bar: its cross-section. The colours are used as they are.
std::unique_ptr<Shape> createCrossSectionIcon(std::shared_ptr<const BarShape> shape, BarIconSize size,
                                              BarColors colors);

/// The legend icon of a flat, shaded cylinder: a piece of it. The layer and its lighting must outlive the icon.
std::unique_ptr<Shape> createCylinderIcon(const LayerImpl& layer, CylinderLighting& lighting, BarIconSize size,
                                          BarColors colors);

}  // namespace qlx

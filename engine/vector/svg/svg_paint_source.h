#pragma once

#include <string_view>

#include "engine/vector/paint.h"
#include "engine/vector/svg/svg_element_writer.h"

namespace qlx {

/// A gradient or pattern among the definitions of an SVG document.
struct SvgPaintSource final : PaintSource {
    SvgPaintSource(std::string_view elementName, std::string_view transformName)
        : element(elementName), transformAttribute(transformName) {}

    SvgId id = SvgId::fresh();
    std::string_view element;
    std::string_view transformAttribute;
    /// Squeezes the circle of a radial gradient into its ellipse.
    double scaleY = 1;
};

}  // namespace qlx

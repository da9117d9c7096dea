#pragma once

#include <span>

#include "engine/base/draw_types.h"
#include "engine/vector/svg/svg_element_writer.h"
#include "engine/vector/vector_shape.h"

/// The attribute `d` of a path, written into its open start tag.

namespace qlx {

void writeOutlineData(SvgElementWriter& svg, std::span<const VectorEdge> edges, bool closed);

/// The path ends where it began, without a closing command.
void writeRoundedRectData(SvgElementWriter& svg, const VectorBox& box, const CornerRadii& radii);

}  // namespace qlx

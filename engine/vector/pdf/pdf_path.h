#pragma once

#include <span>

#include "engine/base/draw_types.h"
#include "engine/vector/pdf/pdf_buffer.h"
#include "engine/vector/vector_shape.h"

/// Geometry as PDF path operators, without the operator that paints them. Caps and width are set first, because
/// nothing may stand between a path and that operator.

namespace qlx {

/// With butt caps.
void writeOutlinePath(PdfBuffer& path, std::span<const VectorEdge> edges, bool closed);

/// A closed outline that runs exactly along `box`.
void writeRoundedRectPath(PdfBuffer& path, const VectorBox& box, const CornerRadii& radii);

void writeLinePath(PdfBuffer& path, VectorPoint from, VectorPoint to, int width);
void writePolylinePath(PdfBuffer& path, std::span<const VectorPoint> points, bool closed, int width);

/// Narrows the clip to `box`.
void writeClipBox(PdfBuffer& content, const VectorBox& box);

}  // namespace qlx

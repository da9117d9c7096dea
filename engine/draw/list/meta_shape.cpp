/*
 * Gathers the elements of one outline as tagged words apart from the list, then copies them behind
 * the arguments of a single Shape record. Each colour goes through the list's registerColor as its
 * element is added, so that happens before the record is written.
 */
#include "engine/draw/list/meta_shape.h"

#include "engine/draw/list/meta_draw.h"

namespace qlx {

void MetaShape::addLine(double x1, double y1, double x2, double y2, Color color, bool exact) {
    elements_.append<ShapeElement::kLine>(x1, y1, x2, y2, list_.registerColor(color), exact);
}

void MetaShape::addArc(double cx, double cy, double rx, double ry, double x1, double y1, double x2, double y2,
                       Color color) {
    elements_.append<ShapeElement::kArc>(cx, cy, rx, ry, x1, y1, x2, y2, list_.registerColor(color));
}

void MetaShape::addArc2(double cx, double cy, double rx, double ry, double startAngle, double endAngle, double x1,
                        double y1, double x2, double y2, Color color, bool reversed) {
    elements_.append<ShapeElement::kArc2>(cx, cy, rx, ry, startAngle, endAngle, x1, y1, x2, y2,
                                          list_.registerColor(color), reversed);
}

void MetaShape::commit(Color fillColor, bool interiorOnly, bool skipOutlines) {
    const Color fill = list_.registerColor(fillColor);
    // Path segments drawn earlier must be recorded before the shape, or a replay would paint them
    // in the wrong order.
    list_.flushPath();
    list_.records_.writeWithItems<Opcode::kShape>(elements_.words(), fill, interiorOnly, skipOutlines);
}

}  // namespace qlx

#pragma once

#include "engine/chart/axis/label_overlap.h"

namespace qlx {

class TextBox;
struct AxisPainter;

/// Chooses by the slope of a text: `rising` between 15 and 75 degrees, `falling` between 105 and 165, else `square`.
/// Half a turn makes no difference.
int alignmentForAngle(double angle, int square, int rising, int falling);

/// The point of a label that faces its tick. `positiveSide`: the label lies below or to the right of the line.
int defaultLabelAlignment(const TextBox& box, bool positiveSide, bool horizontal);

/// Places labels on one side of a horizontal or vertical line.
class LabelPlacer {
public:
    LabelPlacer(const AxisPainter& painter, int axisLength, bool horizontal, bool positiveSide)
        : painter_(painter), axisLength_(axisLength), horizontal_(horizontal), positiveSide_(positiveSide) {}

    /// Puts the box next to the point (x, y), which is relative to the origin of the axis. With a `shift` the label
    /// begins that many pixels right of or below the point, or for a negative one ends that far before it.
    void place(TextBox& box, int x, int y, int shift = 0) const;
    /// The box's own alignment, unless that is automatic.
    int alignmentOf(const TextBox& box) const;
    /// What a placed box takes along the line. Slanted labels nest, so only their near end counts.
    LabelSpan labelSpan(const TextBox& box) const;

private:
    void placeLabelHorizontal(TextBox& box, int x, int y, int shift) const;
    void placeLabelVertical(TextBox& box, int x, int y, int shift) const;

    const AxisPainter& painter_;
    int axisLength_;
    bool horizontal_;
    bool positiveSide_;
};

}  // namespace qlx

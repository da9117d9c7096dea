#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/threed/geometry/segment_joiner.h"

namespace qlx {

class TextBox;

/// The rectangle within which labels must lie, in the coordinates in which they are drawn.
struct LabelClip {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// How labels are spread along the paths.
struct LabelSpacing {
    /// The distance from one label to the next.
    double spacing = 300;
    /// Pieces of a path that are shorter carry no label; below 0, three label widths.
    int minLength = -1;
};

/// A label that was placed on a path: a rectangle of the label's size, centred on a chord of the path.
struct LabelBox {
    /// Fractional point indices of the ends of the chord.
    double start = 0;
    double end = 0;
    double cx = 0;
    double cy = 0;
    /// In degrees from the x axis towards the y axis, which points down; never between 90 and 270, so that no text
    /// reads upside down.
    double angle = 0;
    std::array<double, 4> cornerX{};
    std::array<double, 4> cornerY{};
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;

    LabelBox(double startAt, double endAt, double centreX, double centreY, double width, double height,
             double angleDegrees);
    bool overlaps(const LabelBox& other) const;
};

/// Draws polylines with labels set into gaps of the line, where the line runs nearly straight for a label's width.
/// Every label keeps clear of all those placed before by the same object.
class ContourLabeller {
public:
    /// `label` holds the text and its style; it is painted once into a sub-surface, which is merged rotated.
    void drawLabeledPaths(DrawArea& area, const std::vector<Polyline>& paths, const LabelClip& clip,
                          const PathStyle& style, TextBox& label, const LabelSpacing& spacing);

    const std::vector<LabelBox>& placed() const { return placed_; }

private:
    std::vector<LabelBox> placed_;
};

}  // namespace qlx

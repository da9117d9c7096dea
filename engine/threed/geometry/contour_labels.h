#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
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

/// The labels placed so far, in order, and by the squares of the plane that their bounding boxes touch, so that a new
/// label is held only against those near it: labels that overlap share a square.
class PlacedLabels {
public:
    const std::vector<LabelBox>& boxes() const { return boxes_; }
    std::size_t size() const { return boxes_.size(); }
    const LabelBox& operator[](std::size_t index) const { return boxes_[index]; }
    const LabelBox& back() const { return boxes_.back(); }

    void add(const LabelBox& box);
    void dropLast();
    /// Whether the box overlaps any label placed.
    bool overlapsAny(const LabelBox& box) const;

private:
    template <class Visit>
    static void forEachSquare(const LabelBox& box, Visit visit);

    std::vector<LabelBox> boxes_;
    /// The indices of the labels whose bounding box touches each square, in the order placed.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> squares_;
};

/// Draws polylines with labels set into gaps of the line, where the line runs nearly straight for a label's width.
/// Every label keeps clear of all those placed before by the same object.
class ContourLabeller {
public:
    /// `label` holds the text and its style; it is painted once into a sub-surface, which is merged rotated.
    void drawLabeledPaths(DrawArea& area, const std::vector<Polyline>& paths, const LabelClip& clip,
                          const PathStyle& style, TextBox& label, const LabelSpacing& spacing);

    const std::vector<LabelBox>& placed() const { return placed_.boxes(); }

private:
    PlacedLabels placed_;
};

}  // namespace qlx

/*
 * Draws a chart axis as a line through the 3D box of a plot, with its ticks, labels, marks and
 * title laid out flat on the screen. AxisSegment turns the side and position of the axis into box
 * vectors; AxisWalk3D projects them and works mostly in screen pixels from there. A walk places
 * the mark labels first, paints ticks and labels around them, then the marks, and last anchors the
 * title with the help of the farthest label corner met on the way. The title is painted later,
 * together with the axis line, so paintAxisLabels3D has to run before paintAxisLine3D.
 */
#include "engine/threed/axis_3d.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/axis_painter.h"
#include "engine/chart/axis/label_map.h"
#include "engine/chart/axis/label_placement.h"

namespace qlx {
namespace {

// Thresholds for how an axis lies: a horizontal share of at least the sine of 80 degrees means
// within 10 degrees of level, and a vertical share above its cosine means a slope of more than 10
// degrees.
constexpr double kSin80 = 0.984807753;
constexpr double kCos80 = 0.173648178;
constexpr double kSin30 = 0.5;

int mirroredYIf(bool condition, int anchor) {
    return condition ? mirrorAlignmentY(anchor) : anchor;
}

void anchorAt(TextBox& box, double x, double y, int anchor) {
    box.setPosOffset(clampCoord(roundToInt(x)), clampCoord(roundToInt(y)), anchor);
}

/// The pixels that a placed box takes.
struct LabelRect {
    explicit LabelRect(const TextBox& box)
        : columns(spanOf(box.getLeftX(), box.getWidth())), rows(spanOf(box.getTopY(), box.getHeight())) {}

    // The span includes both ends: a box at 10 that is 5 wide covers 10 to 14. Start and size are
    // clamped before they are added, so extreme sizes do not reach the sum.
    static LabelSpan spanOf(int start, int size) {
        return {clampCoord(start), clampCoord(start) + clampCoord(size) - 1};
    }
    bool overlaps(const LabelRect& other) const { return columns.overlaps(other.columns) && rows.overlaps(other.rows); }

    LabelSpan columns;
    LabelSpan rows;
};

/// An axis as a segment in the box.
struct AxisSegment {
    // Pixel 0 of the axis lies at `origin`. A side outside the four cases leaves all directions
    // zero, so the segment shrinks to its origin and counts as not upright.
    explicit AxisSegment(Axis& axis) {
        const AxisPainter& painter = axis.painter();
        origin = {double(painter.originX()), double(painter.originY()), double(painter.z)};
        length = axis.getLength();
        // Ticks point out of the box.
        const auto outward = [](int coordinate) { return coordinate == 0 ? -1.0 : 1.0; };
        // The sign only tells where the labels lie, so the geometry goes by the magnitude: -4 and
        // 4 give the same segment.
        switch (satAbs(painter.side)) {
            case kAxisAlongWidth:
                direction.x = 1;
                // An axis at y = 0 gets ticks towards -y, one at another height gets ticks towards
                // +y.
                tickDirection.y = outward(painter.y);
                break;
            case kAxisAlongDepth:
                direction.z = -1;
                tickDirection.y = outward(painter.y);
                break;
            case kAxisUpSideWall:
                direction.y = 1;
                tickDirection.x = outward(painter.x);
                alongWall.z = outward(painter.z);
                break;
            case kAxisUpBackWall:
                direction.y = 1;
                tickDirection.z = outward(painter.z);
                alongWall.x = outward(painter.x);
                break;
            default: break;
        }
    }

    Vector3 at(double pixel) const { return origin + direction * pixel; }
    Vector3 end() const { return at(length); }
    bool isUpright() const { return direction.y != 0; }

    Vector3 origin;
    Vector3 direction;
    Vector3 tickDirection;
    Vector3 alongWall;  ///< of an upright axis: out of the box, in the plane of its wall
    double length = 0;
};

// Meant for one run() per object: markRects_ and reach_ build up during the walk and are not
// reset. Members are initialised in the order of their declaration, so segment_ must stay declared
// before the projected points and view vectors that are computed from it.
class AxisWalk3D {
public:
    AxisWalk3D(DrawArea& area, const PlotSpace& space, Axis& axis, int wallThickness)
        : area_(area),
          space_(space),
          axis_(axis),
          painter_(axis.painter()),
          segment_(axis),
          wallThickness_(wallThickness),
          start_(space.project(segment_.origin)),
          end_(space.project(segment_.end())),
          viewDirection_(space.rotate(segment_.direction)),
          viewTick_(space.rotate(segment_.tickDirection)) {
        const double screenLength = std::hypot(end_.x - start_.x, end_.y - start_.y);
        // An axis seen end-on has no length on the screen. unit_ then keeps its default (1, 0),
        // which avoids a division by zero.
        if (screenLength > 0) unit_ = {(end_.x - start_.x) / screenLength, (end_.y - start_.y) / screenLength};
    }

    // The order matters: paintLabel tests against the rectangles that placeMarkLabels collects,
    // and the title needs the reach_ that both have extended.
    void run() {
        const std::vector<VisibleLabel> labels = axis_.visibleLabels();
        axis_.dropLabelOutlines();
        placeMarkLabels();
        // A transparent label font leaves out the labels' ticks as well as their text, while marks
        // and title are still handled.
        if (painter_.labelStyle.getFontColor() != kTransparent) {
            for (const auto& [position, entry] : labels) {
                if (!entry->flags.noTick) drawTicksAt(position, entry->flags.minorTick);
                if (entry->showsText()) paintLabel(position, *entry);
            }
        }
        paintMarks();
        if (painter_.title.hasText()) placeTitle3D();
    }

private:
    // ---- Ticks and marks

    void drawTick3D(double pixel, const TickStyle& style) const {
        if (!style.isVisible()) return;
        const Vector3 root = segment_.at(pixel);
        space_.drawLine(area_, root, root + segment_.tickDirection * style.length, style.color, style.width);
    }

    TickStyle tickStyle(bool minor) const {
        TickStyle style = painter_.tickStyle(minor);
        // With a wall of 5, a major tick grows by 5 and a minor one by 2, the half being rounded
        // down.
        style.length += minor ? wallThickness_ / 2 : wallThickness_;
        return style;
    }

    void drawTicksAt(double position, bool minor) const {
        const double offset = axis_.getTickOffset();
        // Ticks may stand between the labels. With an offset of 0.5, the label at 1 has its tick
        // at 1.5; the edge value, say 0, gets a further tick at -0.5, which is drawn as a major
        // one even if the label is minor.
        if (position == axis_.offsetEdgeValue()) drawTick3D(axis_.valueToPixel(position - offset), tickStyle(false));
        if (axis_.isInRange(position + offset)) drawTick3D(axis_.valueToPixel(position + offset), tickStyle(minor));
    }

    // Marks are placed here but painted by paintMarks, which must keep the same filter: a mark let
    // through only there would be painted without having been placed.
    void placeMarkLabels() {
        for (const auto& mark : painter_.marks) {
            if (!mark->isInRange() || !mark->hasLabel()) continue;
            placeLabel3D(*mark, axis_.getCoor(mark->getValue()));
            markRects_.emplace_back(*mark);
            extendReach(markRects_.back());
        }
    }

    void paintMarks() const {
        for (const auto& mark : painter_.marks) {
            if (!mark->isInRange() || !mark->hasLabel()) continue;
            drawTick3D(axis_.getCoor(mark->getValue()), painter_.markTickStyle(*mark));
            mark->paint(&area_);
        }
    }

    // ---- Labels

    int labelAlignment() const {
        const TextBox& style = painter_.labelStyle;
        if (style.getAlignment() != kAutomaticAlignment) return style.getAlignment();
        // As below or above a flat axis: a slanted label on the other side turns by half a turn.
        return defaultLabelAlignment(style, painter_.labelsOnPositiveSide(), true);
    }

    // A label that is out of range or overlaps a mark's label is dropped before it can extend the
    // reach or leave an outline, so it does not push the title away.
    void paintLabel(double position, const LabelEntry& entry) {
        const double value = position + axis_.getLabelOffset();
        if (!axis_.isInRange(value)) return;
        auto box = std::make_unique<TextBoxImpl2>(painter_.labelStyle);
        box->setAlignment(labelAlignment());
        box->setText(entry.text.c_str());
        placeLabel3D(*box, axis_.valueToPixel(value));
        const LabelRect rect(*box);
        if (std::ranges::any_of(markRects_, [&](const LabelRect& mark) { return rect.overlaps(mark); })) return;
        extendReach(rect);
        box->paint(&area_);
        axis_.keepLabelOutline(position, box->getOutline());
    }

    // Keeps the largest distance of the rectangle's corners from the axis line, found as a cross
    // product with unit_. With the start at (100, 200) and the unit (1, 0), the corner (150, 230)
    // gives 50 * 0 - 30 * 1, so a distance of 30. An upright axis measures horizontally instead,
    // because placeTitleBesideLabels moves the title that way.
    void extendReach(const LabelRect& rect) {
        // `end` is the last pixel inside the box, so the outer edge lies one further.
        for (const int x : {rect.columns.start, rect.columns.end + 1}) {
            for (const int y : {rect.rows.start, rect.rows.end + 1}) {
                const double dx = x - start_.x;
                const double across = segment_.isUpright() ? dx : dx * unit_.y - (y - start_.y) * unit_.x;
                reach_ = std::max(reach_, std::ceil(std::abs(across)));
            }
        }
    }

    void placeLabel3D(TextBox& box, double pixel) const {
        if (segment_.isUpright()) {
            placeUprightLabel(box, pixel);
        } else {
            placeFloorLabel(box, pixel);
        }
    }

    /// The label stands beside the wall's face or beyond the tick, whichever lies further out on the screen.
    void placeUprightLabel(TextBox& box, double pixel) const {
        constexpr double kEdgeOn = 1e-6;
        const Vector3 wall = space_.rotate(segment_.alongWall);
        // With the wall seen edge-on, its x is too close to zero to name a side, so its depth and
        // the direction of the tick decide.
        const bool right = std::abs(wall.x) < kEdgeOn ? (wall.z >= 0) != (viewTick_.x < 0) : wall.x >= 0;
        const Vector3 besideWall = segment_.alongWall * painter_.labelGap;
        const Vector3 beyondTick = segment_.tickDirection * (painter_.labelGap + tickStyle(false).length);
        // Compared at the origin alone, so that the labels of one axis make the same choice
        // instead of switching part of the way up.
        const bool wallIsFurtherRight =
            space_.project(segment_.origin + besideWall).x > space_.project(segment_.origin + beyondTick).x;
        // On the right the outer candidate is the one with the larger x, on the left the one with
        // the smaller x; comparing with `right` covers both.
        const ScreenPoint point =
            space_.project(segment_.at(pixel) + (wallIsFurtherRight == right ? besideWall : beyondTick));
        anchorAt(box, point.x, point.y, right ? kLeft : kRight);
    }

    // Works from the tip of a major tick. Near level the label sits above or below the tip, near
    // steep it sits beside it, and in between it is held by a corner whose offset blends the two.
    void placeFloorLabel(TextBox& box, double pixel) const {
        constexpr double kLiftPerPoint = 1.35;
        constexpr double kSlantClearance = 6;
        const ScreenPoint tip = space_.project(segment_.at(pixel) + segment_.tickDirection * tickStyle(false).length);
        // Rounding can carry the component slightly above 1; the cap keeps the square root below
        // from a negative argument.
        const double flatness = std::min(std::abs(viewDirection_.x), 1.0);
        const double steepness = std::sqrt(1 - flatness * flatness);
        // View y grows upwards but screen y downwards, hence the separate sign `down` for the
        // offsets.
        const bool up = viewTick_.y > 0;
        const bool left = painter_.side < 0;
        const double down = up ? -1 : 1;
        const double right = left ? -1 : 1;
        const double gap = painter_.labelGap;

        if (flatness >= kSin80) {
            anchorAt(box, tip.x, tip.y + gap * down, mirroredYIf(up, kTop));
        } else if (steepness >= kSin80) {
            anchorAt(box, tip.x + gap * right, tip.y, mirroredYIf(up, left ? kBottomRight : kBottomLeft));
        } else {
            // For a font height of 10, a gap of 5, flatness 0.8 and steepness 0.6, lift is 2.7 -
            // 4, rounded to -1, and shift is 2.88 + 3, rounded to 6. A negative lift moves the
            // label away from the axis, here 1 pixel down.
            const int lift = roundToInt(box.getFontHeight() * (1 - flatness) * kLiftPerPoint - gap * flatness);
            const int shift = roundToInt(kSlantClearance * flatness * steepness + gap * steepness);
            anchorAt(box, tip.x + shift * right, tip.y - lift * down, mirroredYIf(up, left ? kTopRight : kTopLeft));
        }
    }

    // ---- The title

    void placeTitle3D() const {
        const double distance = painter_.titleGap + reach_;
        const int alignment = painter_.title.getAlignment();
        if (!segment_.isUpright()) {
            placeFloorTitle(distance);
        } else if (alignment == kLeft || alignment == kRight) {
            placeTitleBesideLabels(distance);
        } else {
            placeTitleAtEnd();
        }
    }

    /// 1 when the labels lie to the right of the axis as it runs on the screen, -1 to the left.
    int labelHand() const {
        constexpr double kLevel = 1e-4;
        // An axis that runs up the screen (unit y below 0) with its labels to the right has them
        // on its right hand, giving 1; if it runs down, the same labels are on its left hand,
        // giving -1. On a level axis the side cannot tell, so the direction of the ticks does.
        if (std::abs(unit_.y) > kLevel) return (painter_.side > 0) == (unit_.y <= 0) ? 1 : -1;
        return viewTick_.y >= 0 ? -signOf(unit_.x) : signOf(unit_.x);
    }

    // Moves from the middle of the axis at right angles to it. A unit of (1, 0), hand 1 and
    // distance 30 give the offset (0, 30), straight below.
    void placeFloorTitle(double distance) const {
        const double across = distance * labelHand();
        ScreenPoint offset{-across * unit_.y, across * unit_.x};
        int anchor = kTop;
        if (std::abs(unit_.y) > kCos80) {
            const bool steep = std::abs(unit_.x) <= kSin30;
            // From a slope of about 60 degrees on, the whole distance is applied sideways instead
            // of its horizontal share; the vertical share stays.
            if (steep) offset.x = std::abs(across) * signOf(offset.x);
            anchor = steep ? kLeft : kTopLeft;
            if (painter_.side < 0) anchor = mirrorAlignmentX(anchor);
        }
        anchorAt(painter_.title, (start_.x + end_.x) / 2 + offset.x, (start_.y + end_.y) / 2 + offset.y,
                 mirroredYIf(offset.y < 0, anchor));
    }

    void placeTitleBesideLabels(double distance) const {
        const bool right = viewTick_.x >= 0;
        painter_.title.setDefaultAngle(90);
        anchorAt(painter_.title, start_.x + (right ? distance : -distance), (start_.y + end_.y) / 2,
                 right ? kLeft : kRight);
    }

    /// At the end that is nearer to the viewer, two lines clear of it.
    void placeTitleAtEnd() const {
        const bool startIsNearer = viewDirection_.z < 0;
        // The title goes beyond the chosen end: on an axis running up that is below the start or
        // above the end, on one running down the reverse.
        const bool below = startIsNearer != (viewDirection_.y <= 0);
        const ScreenPoint& tip = startIsNearer ? start_ : end_;
        const double clearance = roundToInt(2 * painter_.labelStyle.getFontHeight());
        painter_.title.setDefaultAngle(0);
        anchorAt(painter_.title, std::trunc(tip.x), std::trunc(tip.y) + (below ? clearance : -clearance),
                 mirroredYIf(below, viewTick_.x >= 0 ? kBottomLeft : kBottomRight));
    }

    DrawArea& area_;
    const PlotSpace& space_;
    Axis& axis_;
    AxisPainter& painter_;
    const AxisSegment segment_;
    const int wallThickness_;
    const ScreenPoint start_;
    const ScreenPoint end_;
    const Vector3 viewDirection_;
    const Vector3 viewTick_;
    ScreenPoint unit_{1, 0};  ///< from `start_` towards `end_`

    std::vector<LabelRect> markRects_;
    double reach_ = 0;  ///< from the line to the farthest corner of a label
};

}  // namespace

void paintAxisLabels3D(DrawArea& area, const PlotSpace& space, Axis& axis, int wallThickness) {
    AxisWalk3D(area, space, axis, wallThickness).run();
}

void paintAxisLine3D(DrawArea& area, const PlotSpace& space, Axis& axis) {
    const AxisSegment segment(axis);
    AxisPainter& painter = axis.painter();
    space.drawLine(area, segment.origin, segment.end(), painter.axisColor, painter.lineWidth);
    if (painter.title.hasText()) painter.title.paint(&area);
}

}  // namespace qlx

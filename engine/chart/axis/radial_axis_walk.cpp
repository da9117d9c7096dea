/*
 * Draws an axis that runs from a centre outwards at a given angle: its line, ticks, labels and
 * marks. paintRadialAxis builds one walk and runs it once. The walk turns distances along the
 * radius into pixel offsets from the centre, places the labels of the marks, then paints the tick
 * and text of each entry, and paints the marks last. An entry's label that overlaps a mark's label
 * is left out, so the mark spans must be gathered before the entries are painted.
 */
#include "engine/base/alignment.h"
#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/chart/axis/axis_painter.h"
#include "engine/chart/axis/label_map.h"
#include "engine/chart/axis/label_placement.h"
#include "engine/text/objects/kept_labels.h"

namespace qlx {
namespace {

/// Labels beside a radius stand as on the straight axis that it is nearest to.
LabelPlacer placerForRadius(const AxisPainter& painter, int length) {
    const double angle = painter.angle;
    // The diagonals count as vertical: 45 and 315 go with up, 135 and 225 with down.
    const bool down = angle >= 135 && angle <= 225;
    const bool left = angle > 225 && angle < 315;
    const bool right = angle > 45 && angle < 135;
    // Across turns with the radius: it points right at 0 degrees but left at 180, down at 90 but
    // up at 270. A positive gap therefore lies on the positive side only for up and right; at 180
    // with a gap of 5, true != true gives false.
    return {painter, length, left || right, (painter.labelGap > 0) != (down || left)};
}

class RadialAxisWalk {
public:
    RadialAxisWalk(Axis& axis, DrawArea& area)
        : axis_(axis),
          painter_(axis.painter()),
          area_(area),
          sine_(std::sin(toRadians(painter_.angle))),
          cosine_(std::cos(toRadians(painter_.angle))),
          placer_(placerForRadius(painter_, axis.getLength())) {}

    void run() {
        const std::vector<VisibleLabel> labels = axis_.visibleLabels();
        // With neither labels nor marks, even the axis line is left out.
        if (labels.empty() && painter_.marks.empty()) return;
        axis_.dropLabelOutlines();
        drawSegment({}, offsetOf(axis_.getLength(), 0), painter_.axisColor, painter_.lineWidth);
        placeMarkLabels();
        // A transparent label font skips the entries altogether, ticks included; the marks are
        // still painted.
        if (painter_.labelStyle.getFontColor() != kTransparent) {
            KeptLabels<AxisLabelPrototype> dropped;
            for (const auto& [position, entry] : labels) paintEntry(position, *entry, dropped);
        }
        paintMarks();
    }

private:
    struct Offset {
        double x = 0;
        double y = 0;
    };

    /// From the centre: `along` the radius, then `across` it clockwise.
    Offset offsetOf(double along, double across) const {
        return {along * sine_ + across * cosine_, across * sine_ - along * cosine_};
    }

    void drawSegment(Offset from, Offset to, Color color, int width) const {
        const int x = painter_.originX();
        const int y = painter_.originY();
        area_.line(x + from.x, y + from.y, x + to.x, y + to.y, color, width);
    }

    void drawTick(double value, const TickStyle& style) const {
        if (!style.isVisible()) return;
        const double along = axis_.valueToPixel(value);
        // A positive length points clockwise: at 90 degrees, a value 100 pixels out with length 5
        // gives a tick from (100, 0) to (100, 5).
        drawSegment(offsetOf(along, 0), offsetOf(along, style.length), style.color, style.width);
    }

    bool centersLabels() const { return painter_.labelGap == 0; }

    void place(TextBox& box, double value) const {
        const Offset point = offsetOf(axis_.valueToPixel(value), painter_.labelDistance());
        const int x = clampCoord(roundToInt(point.x));
        const int y = clampCoord(roundToInt(point.y));
        if (centersLabels()) {
            box.setPosOffset(painter_.originX() + x, painter_.originY() + y, kCenter);
        } else {
            placer_.place(box, x, y);
        }
    }

    int alignmentOf(const TextBox& box) const {
        return centersLabels() && box.getAlignment() == kAutomaticAlignment ? kCenter : placer_.alignmentOf(box);
    }

    void placeMarkLabels() {
        for (const auto& mark : painter_.marks) {
            if (!mark->isInRange() || !mark->hasLabel()) continue;
            place(*mark, mark->getValue());
            markSpans_.push_back(placer_.labelSpan(*mark));
        }
    }

    void paintEntry(double position, const LabelEntry& entry, KeptLabels<AxisLabelPrototype>& dropped) {
        // The tick comes before both early returns, so an entry without text, or whose text yields
        // to a mark, still has its tick.
        if (!entry.flags.noTick) drawTick(position, painter_.tickStyle(entry.flags.minorTick));
        if (!entry.showsText()) return;
        LabelSpan span;
        std::unique_ptr<AxisLabelPrototype> box = dropped.make([&] {
            auto made = std::make_unique<AxisLabelPrototype>(painter_.labelStyle);
            made->setText(entry.text.c_str());
            place(*made, position);
            span = placer_.labelSpan(*made);
            return made;
        });
        if (span.overlapsAny(markSpans_)) {
            dropped.keep(std::move(box));
            return;
        }
        box->setAlignment(alignmentOf(*box));
        box->paint(&area_);
        axis_.keepLabelOutline(position, box->getOutline());
    }

    void paintMarks() const {
        for (const auto& mark : painter_.marks) {
            if (!mark->isInRange()) continue;
            drawTick(mark->getValue(), painter_.markTickStyle(*mark));
            if (mark->hasLabel()) mark->paintAligned(area_, alignmentOf(*mark));
        }
    }

    Axis& axis_;
    // Must stay declared before sine_, cosine_ and placer_, which are initialised from it in
    // declaration order.
    AxisPainter& painter_;
    DrawArea& area_;
    const double sine_;
    const double cosine_;
    const LabelPlacer placer_;
    std::vector<LabelSpan> markSpans_;
};

}  // namespace

void paintRadialAxis(Axis& axis, DrawArea& area) {
    RadialAxisWalk(axis, area).run();
}

}  // namespace qlx

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/chart/axis/axis_painter.h"
#include "engine/chart/axis/label_map.h"
#include "engine/chart/axis/label_placement.h"
#include "engine/chart/axis/label_table.h"
#include "engine/chart/axis/title_placement.h"
#include "engine/chart/base/base_chart.h"
#include "engine/text/objects/kept_labels.h"
#include "engine/text/objects/markup_table.h"

namespace qlx {
namespace {

struct Offset {
    int x;
    int y;
};

/// One pass over a straight axis. Measuring and painting are the same pass, so that the room that a chart reserves is
/// exactly what the axis covers.
class StraightAxisWalk {
public:
    StraightAxisWalk(Axis& axis, DrawArea* area)
        : axis_(axis),
          painter_(axis.painter()),
          area_(area),
          horizontal_(painter_.side == kSideBottom || painter_.side == kSideTop),
          length_(axis.getLength()),
          tickOffset_(axis.getTickOffset()),
          labelOffset_(axis.getLabelOffset()),
          placer_(painter_, length_, horizontal_, painter_.labelsOnPositiveSide()) {}

    AxisExtent run() {
        include(length_, 0);
        if (QlpMLTable* table = axis_.getLabelTable()) {
            walkTable(*table);
        } else {
            walkTicksAndLabels();
        }
        if (painter_.title.hasText()) walkTitle();
        return extent_;
    }

private:
    struct PlacedLabel {
        VisibleLabel label;
        std::unique_ptr<TextBoxImpl2> box;
    };

    /// From the origin: `along` towards the far end, `across` to the right or down.
    Offset offsetOf(int along, int across) const {
        return horizontal_ ? Offset{along, across} : Offset{across, -along};
    }

    void include(int along, int across) {
        const Offset offset = offsetOf(along, across);
        extent_.include(offset.x, offset.y);
    }

    void drawSegment(Offset from, Offset to, Color color, int width) const {
        const int x = painter_.originX();
        const int y = painter_.originY();
        area_->line(x + from.x, y + from.y, x + to.x, y + to.y, color, width);
    }

    void drawAxisLine() const {
        if (!area_ || painter_.colorAxisMode) return;
        drawSegment({0, 0}, offsetOf(length_, 0), painter_.axisColor, painter_.lineWidth);
    }

    void drawTick(double value, const TickStyle& style) const {
        if (!style.isVisible()) return;
        const int direction = style.length > 0 ? painter_.outward() : -painter_.outward();
        // A tick starts beside the line; on a colour bar it starts on it.
        const int setback = painter_.colorAxisMode ? direction : 0;
        const int root = direction - setback;
        const int tip = painter_.outward() * style.length - setback;
        const int along = boundedCoor(axis_, value);
        drawSegment(offsetOf(along, std::min(root, tip)), offsetOf(along, std::max(root, tip)), style.color,
                    style.width);
    }

    void walkTable(QlpMLTable& table) {
        // Cells may show legend icons, which exist only once the legend is laid out.
        if (!area_ && axis_.getChart()) axis_.getChart()->layoutLegend();
        drawAxisLine();
        placeLabelTable(axis_, table, horizontal_, extent_);
        if (area_) table.paint(area_);
    }

    void walkTicksAndLabels() {
        const std::vector<VisibleLabel> labels = axis_.visibleLabels();
        if (!painter_.active && painter_.marks.empty() && !painter_.title.hasText() && labels.empty()) return;
        if (area_) axis_.dropLabelOutlines();
        drawAxisLine();
        include(0, painter_.outward() * painter_.majorTick.length);
        include(0, painter_.outward() * painter_.minorTick.length);

        placeMarkLabels();
        if (painter_.labelStyle.getFontColor() != kTransparent) {
            if (area_) drawTicks(labels);
            // Only labels of a scale give way to others, and only on a horizontal axis. Where none can, each label is
            // kept as soon as it is placed, so that the walk holds one at a time however many the axis has.
            keepsAtOnce_ = !horizontal_ || !hasScaleLabels(labels);
            KeptLabels<TextBoxImpl2> dropped;
            for (const VisibleLabel& label : labels) placeLabel(label, dropped);
            if (horizontal_) resolveLabelLevels(claims_);
            keepSurvivingLabels();
        }
        if (area_) paintMarks();
        if (!painter_.colorAxisMode) includeLineWidth();
    }

    static bool hasScaleLabels(std::span<const VisibleLabel> labels) {
        return std::ranges::any_of(labels, [](const VisibleLabel& label) { return label.entry->flags.scaleTick; });
    }

    void drawTicks(std::span<const VisibleLabel> labels) const {
        const double edge = axis_.offsetEdgeValue();
        for (const auto& [position, entry] : labels) {
            const LabelFlags& flags = entry->flags;
            if (flags.noTick) continue;
            if (position == edge) drawTick(position - tickOffset_, painter_.majorTick);
            if (axis_.isInRange(position + tickOffset_)) {
                drawTick(position + tickOffset_, painter_.tickStyle(flags.minorTick));
            }
        }
    }

    void place(TextBox& box, int along, int distance, int shift) const {
        const Offset point = offsetOf(along, painter_.outward() * distance);
        placer_.place(box, point.x, point.y, shift);
    }

    void placeMarkLabels() {
        for (const auto& mark : painter_.marks) {
            if (!mark->isInRange() || !mark->hasLabel()) continue;
            place(*mark, boundedCoor(axis_, mark->getValue()), painter_.labelDistance(), 0);
            painter_.includeBox(extent_, *mark);
            markSpans_.push_back(placer_.labelSpan(*mark));
        }
    }

    /// Labels that do not stand at their ticks need not keep clear of them.
    int tickLabelDistance() const {
        const bool besideTicks = tickOffset_ != labelOffset_ || painter_.labelAlignment != 0;
        return besideTicks && !painter_.colorAxisMode ? painter_.labelGap : painter_.labelDistance();
    }

    /// Where two axes cross at zero, one label serves both.
    bool isRedundantZero(double position, const LabelEntry& entry, int along) const {
        if (position != 0 || !entry.flags.scaleTick) return false;
        if (!horizontal_) return painter_.isAtCrossPosition(painter_.originY() - along);
        return (along == 0 || along == length_) && painter_.isAtCrossPosition(painter_.originX() + along);
    }

    bool lacksRoom(int along, int shift) const {
        if (shift > 0) return along + shift - 1 > length_ - painter_.minLabelSpace;
        return shift < 0 && along + shift + 1 < painter_.minLabelSpace;
    }

    void placeLabel(const VisibleLabel& label, KeptLabels<TextBoxImpl2>& dropped) {
        const double position = label.position;
        const LabelEntry& entry = *label.entry;
        if (!entry.showsText() || !axis_.isInRange(position + labelOffset_)) return;
        const int along = boundedCoor(axis_, position + labelOffset_);
        const int shift = axis_.isVertical() != axis_.isReversed() ? -painter_.labelAlignment : painter_.labelAlignment;
        if (isRedundantZero(position, entry, along) || lacksRoom(along, shift)) return;

        LabelSpan span;
        std::unique_ptr<TextBoxImpl2> box = dropped.make([&] {
            auto made = std::make_unique<TextBoxImpl2>(painter_.labelStyle);
            made->setAlignment(placer_.alignmentOf(painter_.labelStyle));
            made->setText(entry.text.c_str());
            made->settleMargins();  // each measure of the box reads them
            place(*made, along, tickLabelDistance(), shift);
            span = placer_.labelSpan(*made);
            return made;
        });
        if (span.overlapsAny(markSpans_)) {
            dropped.keep(std::move(box));
            return;
        }
        if (keepsAtOnce_) {
            keepLabel(label, box);
            if (box) dropped.keep(std::move(box));
            return;
        }
        claims_.push_back({span, entry.flags.scaleTick ? entry.formatLevel : LabelClaim::kUnlevelled});
        labels_.push_back({label, std::move(box)});
    }

    void keepSurvivingLabels() {
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            if (claims_[i].level != LabelClaim::kRemoved) keepLabel(labels_[i].label, labels_[i].box);
        }
    }

    /// Counts the label in; where there is a surface, paints it and lets it go. The drawing holds what was painted and
    /// the entry its outline, so a long axis keeps little of each label.
    void keepLabel(const VisibleLabel& label, std::unique_ptr<TextBoxImpl2>& box) {
        painter_.includeBox(extent_, *box);
        if (!area_) return;
        box->paint(area_);
        axis_.keepLabelOutline(label.position, box->getOutline());
        box.reset();
    }

    void paintMarks() const {
        for (const auto& mark : painter_.marks) {
            if (!mark->isInRange()) continue;
            drawTick(mark->getValue(), painter_.markTickStyle(*mark));
            if (mark->hasLabel()) mark->paintAligned(*area_, placer_.alignmentOf(*mark));
        }
    }

    void includeLineWidth() {
        const int largerHalf = painter_.lineWidth - (painter_.lineWidth - 1) / 2 - 1;
        include(0, std::max(0, largerHalf));
    }

    void walkTitle() {
        const int anchor = placeTitle(axis_, extent_, horizontal_);
        if (area_) painter_.title.paintAligned(*area_, anchor);
        painter_.includeBox(extent_, painter_.title);
    }

    Axis& axis_;
    AxisPainter& painter_;
    DrawArea* area_;
    const bool horizontal_;
    const int length_;
    const double tickOffset_;
    const double labelOffset_;
    const LabelPlacer placer_;

    AxisExtent extent_;
    std::vector<LabelSpan> markSpans_;
    std::vector<PlacedLabel> labels_;
    std::vector<LabelClaim> claims_;  ///< one for each of `labels_`
    bool keepsAtOnce_ = false;        ///< whether no label can give way to another, so that none waits in `labels_`
};

}  // namespace

AxisExtent walkStraightAxis(Axis& axis, DrawArea* area) {
    return StraightAxisWalk(axis, area).run();
}

}  // namespace qlx

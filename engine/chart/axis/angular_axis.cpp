/*
 * Holds the scale, labels and coloured zones around a polar plot, paints them and describes them
 * as image maps. Labels are kept as raw text by position, and their prefixes are read only when
 * positions are listed, text is asked for or labels are painted. Zones are kept as values and
 * turned into pixels at painting time, so the scale and the radial axis must be settled before
 * that. `paintLabels` leaves behind the boxes that `getHTMLImageMap` reads, so that map is empty
 * until labels have been painted. Both kinds of map write into one shared stream.
 */
#include "engine/chart/axis/angular_axis.h"

#include <algorithm>
#include <map>

#include "engine/base/alignment.h"
#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/base/stream.h"
#include "engine/chart/axis/angular_scale.h"
#include "engine/chart/axis/axis_map_writer.h"
#include "engine/chart/axis/axis_painter.h"
#include "engine/chart/axis/label_map.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

// Serves both as the first text of the label style and as the format for number labels that come
// without one.
constexpr const char* kValueTemplate = "{value}";
/// The label that shows its own position.
constexpr const char* kAutomaticLabel = "^";
// A prefix with no text after it: the position is remembered, but it gets no spoke and nothing is
// painted there.
constexpr const char* kMinorPosition = "-";

/// The point of a label that faces the circle.
int alignmentAtAngle(int angle) {
    // The bounds are exclusive and ascending, and the first match wins: 90 is not below 5 or 60
    // but is below 120, so a label on the right side is held by its left edge.
    constexpr struct {
        int below;
        int alignment;
    } kSectors[] = {{5, kBottom}, {60, kBottomLeft}, {120, kLeft},  {175, kTopLeft},
                    {185, kTop},  {240, kTopRight},  {300, kRight}, {355, kBottomRight}};
    for (const auto& sector : kSectors) {
        if (angle < sector.below) return sector.alignment;
    }
    // Angles from 355 up are at the top again, like those below 5.
    return kBottom;
}

// A zone as it was given, in values of the two axes; only the edge colour is already settled.
struct AngularZone {
    double startValue;
    double endValue;
    double startRadius;
    double endRadius;
    Color fillColor;
    Color edgeColor;
};

/// Where a zone lies, in pixels.
struct ZoneRing {
    int cx;
    int cy;
    int startRadius;
    int endRadius;
};

class AngularAxisImpl final : public AngularAxis {
public:
    AngularAxisImpl(BaseChart* chart, PolarPlot& plot, DrawArea& drawArea, const ValueFormatter& formatter);

    TextBox* setLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) override;
    void setLabelGap(int gap) override { labelGap_ = clampCoord(gap); }
    TextBox* setLabels(DoubleArray labels, const char* formatString) override;
    TextBox* setLabels(StringArray labels) override;
    void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) override;
    void setLinearScale(double lowerLimit, double upperLimit, StringArray labels) override;
    void addLabel(double pos, const char* label) override;
    void addZone(double startValue, double endValue, Color fillColor, Color edgeColor) override;
    void addZone(double startValue, double endValue, double startRadius, double endRadius, Color fillColor,
                 Color edgeColor) override;
    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                const char* extraAttr, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;

    void setStartAngle(double angle) override { scale_.startAngle = angle; }
    void setCounterClockwise(bool counterClockwise) override { scale_.counterClockwise = counterClockwise; }
    double getMinValue() const override { return scale_.minValue; }
    double getMaxValue() const override { return scale_.maxValue; }
    bool isReversed() const override { return scale_.isReversed(); }
    double getAngle(double value) const override { return scale_.angleOf(value); }
    int getAngleInt(double value) const override { return roundToInt(getAngle(value)); }

    const char* getRawLabel(double value) const override;
    std::string getLabelText(double value) const override;
    std::vector<double> getLabelPositions(bool withMinus, bool withTilde) const override;
    void paintLabels(int cx, int cy, int radius) override;
    void paintZones(int cx, int cy, int radius, bool polygonGrid) override;

private:
    // Leaves the labels alone and accepts limits in either order.
    void setLimits(double lowerLimit, double upperLimit);
    // Replaces all labels by automatic ones at the major steps and bare "-" ones at the minor
    // steps.
    void placeTicks(TickSteps steps);
    std::string formatLabel(double value, const char* format) const;
    /// The raw label, with the automatic one filled in.
    std::string resolvedLabel(double position) const;
    int pixelRadius(double radius, int ifNotGiven) const;
    void paintRoundZone(const AngularZone& zone, const ZoneRing& ring) const;
    void paintPolygonZone(const AngularZone& zone, const ZoneRing& ring, std::span<const double> spokes) const;
    AxisMapWriter startMap(const char* url, const char* queryFormat, const char* extraAttr);

    BaseChart* chart_;
    PolarPlot& plot_;
    DrawArea& drawArea_;
    const ValueFormatter& formatter_;

    AngularScale scale_;
    // Found by exact position, so the keys must never be NaN, which would break the order of the
    // map.
    std::map<double, std::string> labels_;
    std::map<double, TextBoxImpl2> labelBoxes_;  ///< as last painted
    int labelGap_ = 10;
    // Copied for each label that is painted; its own text is the template that "^" labels are
    // formatted with.
    TextBoxImpl2 labelStyle_;
    std::vector<AngularZone> zones_;
    ostrstream mapText_;
};

AngularAxisImpl::AngularAxisImpl(BaseChart* chart, PolarPlot& plot, DrawArea& drawArea, const ValueFormatter& formatter)
    : chart_(chart), plot_(plot), drawArea_(drawArea), formatter_(formatter), labelStyle_(&drawArea) {
    constexpr double kFontSize = 10;
    labelStyle_.setFontStyle("bold");
    labelStyle_.setFontSize(kFontSize);
    labelStyle_.setText(kValueTemplate);
}

TextBox* AngularAxisImpl::setLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) {
    setTextStyle(labelStyle_, font, fontSize, fontColor, fontAngle);
    return &labelStyle_;
}

TextBox* AngularAxisImpl::setLabels(DoubleArray labels, const char* formatString) {
    if (labels.empty()) return &labelStyle_;
    const char* format = isEmptyText(formatString) ? kValueTemplate : formatString;
    // The upper limit is one past the last label: four labels stand at 0, 1, 2 and 3 on a scale to
    // 4, a quarter turn apart, and 4 is the direction of 0 again.
    setLimits(0, labels.len);
    labels_.clear();
    // A missing value keeps its place as an empty label, which has neither text nor spoke, so the
    // labels after it do not move up. The others are formatted now, unlike "^" labels, which wait
    // until they are shown.
    for (int i = 0; i < labels.len; ++i) labels_[i] = isValidValue(labels[i]) ? formatLabel(labels[i], format) : "";
    return &labelStyle_;
}

TextBox* AngularAxisImpl::setLabels(StringArray labels) {
    // Without this test an empty array would wipe the labels and leave a scale from 0 to 0.
    if (!labels.empty()) setLinearScale(0, labels.len, labels);
    return &labelStyle_;
}

void AngularAxisImpl::setLimits(double lowerLimit, double upperLimit) {
    scale_.minValue = lowerLimit;
    scale_.maxValue = upperLimit;
}

void AngularAxisImpl::setLinearScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc) {
    constexpr double kMostMajorTicks = 2000;
    constexpr double kMostMinorTicks = 10000;
    setLimits(lowerLimit, upperLimit);
    // The limits are already set by now, so a call without a major step moves the scale under the
    // existing labels.
    if (majorTickInc == 0 || !isValidValue(majorTickInc)) return;
    const double span = std::abs(upperLimit - lowerLimit);
    // The sign of a step is ignored, and tiny steps are widened to bound the number of ticks: over
    // 0 to 360 a major step of 0.01 becomes 360 / 2000 = 0.18. A minor step of 0 stays 0 and means
    // no minor ticks.
    placeTicks({std::max(std::abs(majorTickInc), span / kMostMajorTicks),
                minorTickInc == 0 ? 0 : std::max(std::abs(minorTickInc), span / kMostMinorTicks)});
}

void AngularAxisImpl::placeTicks(TickSteps steps) {
    // Keeps a tick off the end of the scale, which is the same direction as its start. Ten
    // additions of 0.1 give slightly less than 1, so on a scale from 0 to 1 a plain comparison
    // would put an eleventh label over the first.
    const double tolerance = 0.0001 * steps.major;
    const double end = std::max(scale_.minValue, scale_.maxValue) - tolerance;
    labels_.clear();
    // Steps that are lost in rounding would never reach the end.
    int stepsLeft = 2 * kMaxTickSteps;
    // With 0 to 360, a major step of 30 and a minor step of 10, this labels 0, 30 and so on to
    // 330, with minor ticks at 10 and 20, 40 and 50, and so on. The inner loop draws on the same
    // count of steps.
    for (double major = std::min(scale_.minValue, scale_.maxValue); major < end && stepsLeft-- > 0;
         major += steps.major) {
        addLabel(major, kAutomaticLabel);
        const double nextMajor = major + steps.major - tolerance;
        // Each minor tick is measured from its major tick, so rounding does not build up, and the
        // tolerance in `nextMajor` keeps the last one from falling on the next major tick.
        for (int k = 1; steps.minor > 0 && major + k * steps.minor < nextMajor && stepsLeft-- > 0; ++k) {
            addLabel(major + k * steps.minor, kMinorPosition);
        }
    }
}

void AngularAxisImpl::setLinearScale(double lowerLimit, double upperLimit, StringArray labels) {
    setLimits(lowerLimit, upperLimit);
    labels_.clear();
    // Divides by the number of labels, not by one less, because the limits meet: four labels over
    // 0 to 360 stand at 0, 90, 180 and 270.
    for (int i = 0; i < labels.len; ++i) addLabel(lowerLimit + i * (upperLimit - lowerLimit) / labels.len, labels[i]);
}

void AngularAxisImpl::addLabel(double pos, const char* label) {
    // A later label at the same position replaces the earlier one. NaN and infinite positions are
    // dropped.
    if (std::isfinite(pos)) labels_[pos] = orEmpty(label);
}

std::string AngularAxisImpl::formatLabel(double value, const char* format) const {
    const auto fillField = [&](LabelTemplate& label, std::string_view name) {
        if (name == "value") label.setFieldNumber(formatter_, value);
    };
    // A negative number would otherwise start with "-", which is read as the prefix of a label
    // without a spoke.
    return escapeMinusSign(expandTemplate(format, kEscapeNone, formatter_, fillField), format);
}

const char* AngularAxisImpl::getRawLabel(double value) const {
    // NaN compares as equivalent to every key, so looking it up would return a label that has
    // nothing to do with it.
    const auto found = std::isnan(value) ? labels_.end() : labels_.find(value);
    return found == labels_.end() ? nullptr : found->second.c_str();
}

std::string AngularAxisImpl::resolvedLabel(double position) const {
    const std::string raw = orEmpty(getRawLabel(position));
    // Only a label that is exactly "^" is filled in; "-^" stays as it is. Prefixes are still in
    // the result.
    return raw == kAutomaticLabel ? formatLabel(position, labelStyle_.getText()) : raw;
}

std::string AngularAxisImpl::getLabelText(double value) const {
    return std::string(PrefixedText(resolvedLabel(value)).text);
}

std::vector<double> AngularAxisImpl::getLabelPositions(bool withMinus, bool withTilde) const {
    std::vector<double> positions;
    for (const auto& [position, raw] : labels_) {
        const PrefixedText label(raw);
        // Empty labels are never listed, nor are those with both `noTick` and `noLabel`. The flags
        // let in the minor ticks and the labels that have text but no tick.
        if (raw.empty() || (label.minorTick && !withMinus) || (label.noTick && (label.noLabel || !withTilde))) continue;
        positions.push_back(position);
    }
    return positions;
}

void AngularAxisImpl::paintLabels(int cx, int cy, int radius) {
    // Cleared before the test for a transparent font, so that hidden labels leave no areas in the
    // HTML map.
    labelBoxes_.clear();
    if (labelStyle_.getFontColor() == kTransparent) return;
    for (const double position : getAllLabelPositions()) {
        const std::string raw = resolvedLabel(position);
        const PrefixedText label(raw);
        if (label.noLabel || label.text.empty()) continue;
        const int angle = getAngleInt(position);
        const PolarPoint anchor = polarPoint(cx, cy, satAdd(radius, labelGap_), angle);

        // The copy takes over the style as it is now, and stays in the map after painting so that
        // `getHTMLImageMap` can ask for its outline.
        TextBoxImpl2& box = labelBoxes_.try_emplace(position, labelStyle_).first->second;
        box.setText(std::string(label.text).c_str());
        box.setAlignment(alignmentAtAngle(angle));
        box.setPos(wholePixels(anchor.x), wholePixels(anchor.y));
        box.paint(&drawArea_);
    }
}

void AngularAxisImpl::addZone(double startValue, double endValue, Color fillColor, Color edgeColor) {
    addZone(startValue, endValue, NoValue, NoValue, fillColor, edgeColor);
}

void AngularAxisImpl::addZone(double startValue, double endValue, double startRadius, double endRadius, Color fillColor,
                              Color edgeColor) {
    zones_.push_back(
        {startValue, endValue, startRadius, endRadius, fillColor, edgeColor == kDefaultColor ? fillColor : edgeColor});
}

int AngularAxisImpl::pixelRadius(double radius, int ifNotGiven) const {
    // `ifNotGiven` is 0 for the inner radius and the plot radius for the outer one.
    return radius == NoValue ? ifNotGiven : boundedCoor(*plot_.radialAxis(), radius);
}

void AngularAxisImpl::paintZones(int cx, int cy, int radius, bool polygonGrid) {
    const std::vector<double> spokes = polygonGrid ? getLabelPositions(false, false) : std::vector<double>();
    // Zones are painted in the order they were added, so a later one covers an earlier one.
    for (const AngularZone& zone : zones_) {
        const ZoneRing ring{cx, cy, pixelRadius(zone.startRadius, 0), pixelRadius(zone.endRadius, radius)};
        // For a round grid `spokes` is empty, so this one test also sends those zones to the round
        // painting.
        if (countOf(spokes) < kFewestPolygonSpokes) {
            paintRoundZone(zone, ring);
        } else {
            paintPolygonZone(zone, ring, spokes);
        }
    }
}

void AngularAxisImpl::paintRoundZone(const AngularZone& zone, const ZoneRing& ring) const {
    double from = getAngle(zone.startValue);
    double to = getAngle(zone.endValue);
    if (std::isnan(from) || std::isnan(to)) return;
    // The sector runs clockwise from `from` to `to`, so the ends change places where values grow
    // the other way.
    if (isReversed()) std::swap(from, to);
    // A zone over the whole scale can have both ends at one angle; the added turn makes it a full
    // ring instead of nothing. A zone whose two values are equal stays without width.
    if (from == to && zone.startValue != zone.endValue) to += kFullTurn;
    drawArea_.ringSector(ring.cx, ring.cy, ring.startRadius, ring.startRadius, ring.endRadius, ring.endRadius, from, to,
                         zone.edgeColor, zone.fillColor);
}

void AngularAxisImpl::paintPolygonZone(const AngularZone& zone, const ZoneRing& ring,
                                       std::span<const double> spokes) const {
    const std::vector<PolarPoint> arc = polygonArc(scale_, spokes, zone.startValue, zone.endValue);
    if (arc.empty()) return;
    std::vector<double> xs;
    std::vector<double> ys;
    // Points of the arc are directions that are scaled by a radius: (0, -1) with radius 50 around
    // (100, 100) gives (100, 50).
    const auto add = [&](const PolarPoint& direction, int radius) {
        xs.push_back(ring.cx + direction.x * radius);
        ys.push_back(ring.cy + direction.y * radius);
    };
    for (const PolarPoint& point : arc) add(point, ring.endRadius);
    // The outline follows the outer edge and comes back along the inner edge in reverse, so that
    // it does not cross itself. With no inner radius the way back shrinks to the centre.
    if (ring.startRadius == 0) {
        add({}, 0);
    } else {
        std::for_each(arc.rbegin(), arc.rend(), [&](const PolarPoint& point) { add(point, ring.startRadius); });
    }
    drawArea_.polygon(DoubleArray(xs), DoubleArray(ys), zone.edgeColor, zone.fillColor);
}

AxisMapWriter AngularAxisImpl::startMap(const char* url, const char* queryFormat, const char* extraAttr) {
    // The writer keeps a callback to this axis and its stream, so it must be finished before
    // another map is started.
    return {mapText_, url, queryFormat, extraAttr, [this](LabelTemplate& label, double value) {
                return expandAxisFields(label, value, formatter_, chart_,
                                        [&](const char* /*format*/) { return getLabelText(value); });
            }};
}

const char* AngularAxisImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                             int offsetX, int offsetY) {
    AxisMapWriter map = startMap(url, queryFormat, extraAttr);
    for (const double position : getAllLabelPositions()) {
        const auto box = labelBoxes_.find(position);
        // Labels that were not painted, such as bare minor ticks, have no box and get no area.
        if (box != labelBoxes_.end()) map.writeArea(box->second.getOutline(), offsetX, offsetY, position);
    }
    return map.finish();
}

const char* AngularAxisImpl::getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                             const char* extraAttr, int offsetX, int offsetY) {
    constexpr double kSnapPartsOfSegment = 10000;
    const int count = std::clamp(noOfSegments, 2, kMaxAxisMapSegments);
    const double tolerance = std::abs(scale_.maxValue - scale_.minValue) / (kSnapPartsOfSegment * count);
    // The band straddles the plot circle. Taking the full width off the outer radius keeps odd
    // widths exact: radius 100 and width 21 give 110 and 89.
    const int outer = satAdd(plot_.getPlotRadius(), mapWidth / 2);
    const int inner = satSub(outer, mapWidth);
    // Segments are whole degrees for as long as there are enough of those.
    const auto degreesOf = [count](int segments) {
        const double degrees = static_cast<double>(kFullTurn) * segments / count;
        return count <= kFullTurn ? std::floor(degrees) : degrees;
    };
    const double width = degreesOf(1);

    AxisMapWriter map = startMap(url, queryFormat, extraAttr);
    for (int i = 0; i < count; ++i) {
        const double from = degreesOf(i) + scale_.startAngle;
        const HotSpot outline = sectorHotSpot(outer, outer, inner, inner, toRadians(normalizeDegrees(from)),
                                              toRadians(normalizeDegrees(from + width)));
        // The outline is relative to the plot centre, which is added here. The value is that of
        // the middle of the segment, snapped because `getLabelText` finds labels only at their
        // exact position: for 36 segments over 0 to 360 the tolerance is 0.001.
        map.writeArea(outline, satAdd(offsetX, plot_.getPlotCenterX()), satAdd(offsetY, plot_.getPlotCenterY()),
                      snapToWhole(scale_.valueAt(from + width / 2), tolerance));
    }
    return map.finish();
}

}  // namespace

std::unique_ptr<AngularAxis> createAngularAxis(BaseChart* chart, PolarPlot* plot, DrawArea* drawArea,
                                               const ValueFormatter* formatter) {
    // Everything but `chart` is dereferenced here and must not be null.
    return std::make_unique<AngularAxisImpl>(chart, *plot, *drawArea, *formatter);
}

}  // namespace qlx

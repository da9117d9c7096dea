/*
 * Describes an axis to the outside, as image map areas for its labels or for equal pieces of its
 * length, and as a JSON model. Both image maps are written through an `AxisMapWriter` into
 * `mapText_`, and it fills in label fields by calling back to `expandLabelField`. The result of
 * one map call must therefore be used before the next is made.
 */
#include <algorithm>

#include "engine/base/degrees.h"
#include "engine/chart/axis/axis_impl.h"
#include "engine/chart/axis/axis_map_writer.h"
#include "engine/chart/axis/label_table.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/format/json_writer.h"

namespace qlx {
namespace {

AxisMapWriter::Expand fieldsOf(const Axis& axis) {
    // Holds the axis by reference, so the callback must not outlive it.
    return [&axis](LabelTemplate& label, double value) { return axis.expandLabelField(label, value); };
}

/// The hot spot of the piece between two pixel positions of an axis, relative to its origin.
HotSpot segmentHotSpot(double direction, double from, double to, int width) {
    if (std::fmod(direction, 90) == 0) {
        // Rounded first, so that the pieces are the same in all four directions.
        from = roundToInt(from);
        to = roundToInt(to);
    }
    // Directions run clockwise from straight up, and y grows downwards: a piece from 0 to 50 ends
    // at (50, 0) for 90 degrees and at (0, -50) for 0.
    const double sine = sinDeg(direction);
    const double cosine = cosDeg(direction);
    return lineHotSpot(roundToInt(from * sine), roundToInt(-from * cosine), roundToInt(to * sine),
                       roundToInt(-to * cosine), width);
}

}  // namespace

std::string AxisImpl::expandLabelField(LabelTemplate& label, double value) const {
    // A position without a label gives an empty text.
    return expandAxisFields(label, value, formatter_, chart_,
                            [&](const char* format) { return formatLabel(format, value).value_or(""); });
}

const char* AxisImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                      int offsetY) {
    AxisMapWriter map(mapText_, url, queryFormat, extraAttr, fieldsOf(*this));
    // A label table replaces the single labels, so its cells are the hot spots.
    if (QlpMLTable* table = getLabelTable()) {
        for (const TableLabelCell& cell : labelTableCells(*table, isVertical())) {
            map.writeArea(cell.outline, offsetX, offsetY, cell.position);
        }
        return map.finish();
    }
    for (const double position : labelValues(false)) {
        // Outlines come from `keepLabelOutline`; a label without one gets no area.
        if (const std::vector<int>* outline = labels_.outline(position)) {
            map.writeArea(*outline, offsetX, offsetY, position);
        }
    }
    return map.finish();
}

const char* AxisImpl::getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                      const char* extraAttr, int offsetX, int offsetY) {
    constexpr double kSnapPartsOfSegment = 100;
    // Zero or a negative number gives one segment.
    const int count = std::clamp(noOfSegments, 1, kMaxAxisMapSegments);
    // With a span of 4 and 5 segments this is 4 / 500 = 0.008. It lets a midpoint that misses a
    // label position by a rounding error snap to the whole number, so that the label is found.
    // Other scales do not snap.
    const double tolerance = scaleMode_ == ScaleMode::kFixedRange ? span() / (kSnapPartsOfSegment * count) : 0;
    const double direction = painter_.side == kSideRadial ? painter_.angle : isVertical() ? 0 : 90;
    const double length = length_;

    AxisMapWriter map(mapText_, url, queryFormat, extraAttr, fieldsOf(*this));
    for (int i = 0; i < count; ++i) {
        // Each bound is computed afresh instead of adding up a step, so neighbouring pieces meet
        // exactly and no error builds up.
        const double from = i * length / count;
        const double to = (i + 1) * length / count;
        map.writeArea(segmentHotSpot(direction, from, to, clampCoord(mapWidth)), satAdd(offsetX, getX()),
                      satAdd(offsetY, getY()), snapToWhole(toValue((from + to) / 2), tolerance));
    }
    return map.finish();
}

void AxisImpl::writeAxisModel(JsonWriter& writer) {
    const bool horizontal = painter_.side == kSideBottom || painter_.side == kSideTop;
    const auto screenCoor = [&](double value) {
        // Values run rightwards from x on a horizontal axis and upwards from y on the others,
        // hence the minus.
        return roundToInt(horizontal ? getX() + valueToPixel(value) : getY() - valueToPixel(value));
    };
    writer.beginObject();
    writer.memberInt("x", getX());
    writer.memberInt("y", getY());
    writer.memberInt("l", length_);
    writer.memberInt("dir", painter_.side);
    writer.memberInt("th", getThickness());
    writer.memberInt("st", static_cast<int>(getScaleType()));
    writer.memberDouble("minV", getMinValue());
    writer.memberDouble("maxV", getMaxValue());
    // On an axis of its own with x 50, length 200, no margins or indent and ends 0 and 10, `minC`
    // is 50 and `maxC` 250. Reversing it swaps `minV` and `maxV` but not these two.
    writer.memberInt("minC", screenCoor(getMinValue()));
    writer.memberInt("maxC", screenCoor(getMaxValue()));
    writer.key("labels");
    writer.beginObject();
    // Hidden labels and those out of range are written as well.
    for (const auto& [position, entry] : labels_) {
        writer.numberKey(position);
        writer.beginArray();
        writer.elementString(entry.text);
        writer.elementDouble(entry.value);
        writer.endArray();
    }
    writer.endObject();
    writer.endObject();
}

}  // namespace qlx

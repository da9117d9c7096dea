/*
 * Draws an arrow per item instead of a line or area. `vectorOf` turns an item's radius, angle,
 * length and direction into a pixel start point, pixel length and direction. Both painting and the
 * image map use it, so the mapped area follows the drawn arrow. It works from the raw data rather
 * than from `plotted_`, which the base class still uses for symbols and labels.
 */
#include "engine/charts/polar/polar_vector_layer.h"

#include <cmath>

#include "engine/base/degrees.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/legend/legend_text.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

constexpr const char* kVectorLabel = "({len},{dir|0})";
constexpr const char* kVectorQuery = "x={x}&label={label}&name={name}&value={value}&dir={dir}&len={len}";
constexpr const char* kEndPointQuery = "({x},{value})->({len},{dir})";

}  // namespace

void PolarVectorLayerImpl::setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) {
    lengths_.assign(lengths.begin(), lengths.end());
    directions_.assign(directions.begin(), directions.end());
    lengthScale_ = lengthScale;
}

void PolarVectorLayerImpl::setVectorMargin(double startMargin, double endMargin) {
    startMargin_ = startMargin;
    // Resolved at once, so the other methods never meet `NoValue` as a margin.
    endMargin_ = endMargin == NoValue ? startMargin : endMargin;
}

double PolarVectorLayerImpl::directionAt(int item) const {
    if (lengthScale_ == kEndPointVectors && directions_.empty()) {
        // The next item's angle, or its index without angles. The last item still gets a number
        // here; if the lengths are empty too, `lengthAt` returns `NoValue` for it and it has no
        // arrow.
        return item + 1 < countOf(angles_) ? angles_[item + 1] : item + 1;
    }
    return DoubleArray(directions_).valueOr(item, NoValue);
}

double PolarVectorLayerImpl::lengthAt(int item) const {
    if (lengthScale_ == kEndPointVectors && lengths_.empty()) return DoubleArray(data_).valueOr(item + 1, NoValue);
    return DoubleArray(lengths_).valueOr(item, NoValue);
}

// A length of `NoValue` in the result means that there is no arrow; callers must test it before
// using the other fields.
PolarVectorLayerImpl::Vector PolarVectorLayerImpl::vectorOf(int item) const {
    const double angle = item >= 0 && item < countOf(angles_) ? angles_[item] : item;
    const double radius = radiusOf(item);
    Vector vector{0, 0, directionAt(item), lengthAt(item)};
    // NaN passes every comparison below: it is a missing value here too.
    if (!isValidValue(angle) || !isValidValue(radius) || !isValidValue(vector.direction) ||
        !isValidValue(vector.length)) {
        vector.length = NoValue;
        return vector;
    }
    vector.x = chart_->getXCoor(radius, angle);
    vector.y = chart_->getYCoor(radius, angle);
    double length = vector.length;
    if (lengthScale_ == kEndPointVectors) {
        // Here length and direction are the radius and angle of the end point, replaced by the
        // pixel distance and heading. The cast keeps the difference of two ints from overflowing.
        const double dx = static_cast<double>(chart_->getXCoor(length, vector.direction)) - vector.x;
        const double dy = vector.y - static_cast<double>(chart_->getYCoor(length, vector.direction));
        length = std::sqrt(dx * dx + dy * dy);
        // With `dy` counted upwards, swapping the arguments of `atan2` gives degrees clockwise
        // from up: an end 10 pixels to the right gives 90, one 10 to the left -90, which becomes
        // 270.
        vector.direction = std::fmod(toDegrees(std::atan2(dx, dy)) + 360, 360);
    } else {
        // A negative length points the other way: -5 at 30 degrees is drawn as 5 at 210.
        if (length < 0) vector.direction = std::fmod(vector.direction + 180, 360);
        if (lengthScale_ == kRadialVectors || lengthScale_ == kRadialVectors2) {
            // The pixel length is what the radial axis gives between `radius` and `radius +
            // length` at the item's angle; the arrow's own direction does not change.
            const double dx = chart_->getPreciseXCoor(radius + length, angle) - vector.x;
            const double dy = chart_->getPreciseYCoor(radius + length, angle) - vector.y;
            length = std::sqrt(dx * dx + dy * dy);
        }
    }
    const double magnitude = std::abs(length);
    // Distance from the item to the arrow's start, measured along its direction. With a length of
    // 40 and margins of 5, the start lies at 5, -15 or -35 for from, around and to, and the drawn
    // length is 30.
    double offset = startMargin_;
    if (alignment_ == kArrowToPoint) offset = startMargin_ - magnitude;
    if (alignment_ == kArrowAroundPoint) offset = startMargin_ - magnitude / 2;
    const double radians = toRadians(vector.direction);
    if (offset != 0) {
        vector.x = satAdd(vector.x, roundToInt(std::sin(radians) * offset));
        vector.y = satSub(vector.y, roundToInt(std::cos(radians) * offset));
    }
    vector.length = magnitude - (startMargin_ + endMargin_);
    // Margins can use up the arrow: 8 pixels less 5 and 5 leaves -2, so nothing is drawn. The
    // negated comparison catches NaN as well.
    if (!(vector.length > 0) || !std::isfinite(vector.length) || !std::isfinite(vector.direction)) {
        vector.length = NoValue;
    }
    return vector;
}

void PolarVectorLayerImpl::paintShape() {
    const int n = itemCount();
    for (int i = 0; i < n; ++i) {
        const Vector vector = vectorOf(i);
        if (vector.length == NoValue) continue;
        arrows_.draw(*area_, vector.x, vector.y, vector.direction, vector.length, lineWidth_, colors());
    }
}

HotSpot PolarVectorLayerImpl::getItemShape(int item) const {
    // `vectorOf` takes the index as the angle beyond the angle list, so without this test such
    // items would get an area although `paintShape` stops before them.
    if (!angles_.empty() && item >= countOf(angles_)) return {};
    const Vector vector = vectorOf(item);
    if (vector.length == NoValue) return {};
    const auto corners = arrows_.hotSpot(vector.x, vector.y, vector.length, vector.direction, lineWidth_);
    return {corners.begin(), corners.end()};
}

void PolarVectorLayerImpl::addLegendEntry(LegendBox* legend) {
    // Unlike the base class, an unset border takes the layer's colour itself. The symbol must
    // still be prepared for painting, although the legend shows an arrow.
    if (borderColor_ == kDefaultColor) borderColor_ = color_;
    prepareSymbol();
    if (legend && !name_.empty()) {
        legend->addLegendEntry(legendOrder(), legendText(), color_, 0, arrows_.createShape(lineWidth_, colors()));
    }
}

void PolarVectorLayerImpl::lookupField(LabelTemplate& labelTemplate, int item, std::string_view field) {
    if (field == "dir") {
        // Labels show the values as given, not the pixel results of `vectorOf`; for end points
        // they are the angle and radius of the end.
        labelTemplate.setFieldNumber(*formatter_, directionAt(item));
    } else if (field == "len") {
        labelTemplate.setFieldNumber(*formatter_, lengthAt(item));
    } else {
        PolarLayerImpl::lookupField(labelTemplate, item, field);
    }
}

const char* PolarVectorLayerImpl::getDefaultQuery() const {
    return lengthScale_ == kEndPointVectors ? kEndPointQuery : kVectorQuery;
}

const char* PolarVectorLayerImpl::getDefaultLabel() const {
    return kVectorLabel;
}

}  // namespace qlx

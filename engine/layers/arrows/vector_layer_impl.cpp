/*
 * Draws an arrow at each data point that has one, with its label, hot spot and legend key.
 * Painting, labels and hot spots all take the foot, direction and length from `computeVector`, so
 * they agree and skip the same points. What `lengths_` and `directions_` mean depends on
 * `lengthScale_`: with `kEndPoints` they hold the x and y values of the arrow's end, otherwise a
 * length and an angle. `ArrowStyle` then turns the result into shapes.
 */
#include "engine/layers/arrows/vector_layer_impl.h"

#include <cmath>

#include "engine/base/alignment.h"
#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx {
namespace {

constexpr int kTipOnPoint = 8;
constexpr int kMiddleOnPoint = 5;

}  // namespace

VectorLayer* XYChart::addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths, DoubleArray directions,
                                     int lengthScale, Color color, const char* name) {
    VectorLayerImpl* layer = addLayer(std::make_unique<VectorLayerImpl>());
    layer->addDataSet(yData, kDefaultColor, name)->setDataColor(color, color, color, color);
    if (xData.len > 0) layer->setXData(xData);
    layer->setVector(lengths, directions, lengthScale);
    if (lengthScale != kEndPoints) setChartKind(ChartKind::Vector);
    return layer;
}

void VectorLayerImpl::setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) {
    // NaN is a missing value here as in every other data array.
    lengths_ = copyWithoutNaN(lengths);
    directions_ = copyWithoutNaN(directions);
    lengthScale_ = lengthScale;
}

void VectorLayerImpl::setVectorMargin(double startMargin, double endMargin) {
    startMargin_ = startMargin;
    // `NoValue` makes the margins equal: 5 and `NoValue` leave 5 pixels at both ends.
    endMargin_ = endMargin == NoValue ? startMargin : endMargin;
}

// ---- The arrows

const Axis* VectorLayerImpl::axisOf(const DataSetImpl& set) const {
    return set.getUseYAxis() ? set.getUseYAxis() : yAxis();
}

double VectorLayerImpl::directionInput(int point) const {
    // Without end values the arrow runs to the next point, whose y is taken from data set 0. In
    // the other modes a point beyond the array has no direction and so no arrow.
    if (endPoints() && directions_.empty()) return getValue(0, satAdd(point, 1));
    return DoubleArray(directions_).valueOr(point, NoValue);
}

double VectorLayerImpl::lengthInput(int point) const {
    if (endPoints() && lengths_.empty()) return xValueAt(satAdd(point, 1));
    return DoubleArray(lengths_).valueOr(point, NoValue);
}

std::optional<PointVector> VectorLayerImpl::computeVector(int dataSet, int point) const {
    const DataSetImpl* set = data().find(dataSet);
    if (!set || point < 0) return std::nullopt;
    const double y = set->value(point);
    const double x = xValueAt(point);
    const double direction = directionInput(point);
    const double length = lengthInput(point);
    if (y == NoValue || x == NoValue || direction == NoValue || length == NoValue) return std::nullopt;

    const Axis* axis = axisOf(*set);
    int footX = getXCoor(x);
    int footY = getYCoor(y, const_cast<Axis*>(axis));
    PointVector vector{footX, footY, 0, 0};
    if (endPoints()) {
        // dx counts to the right and dy upwards, so atan2(dx, dy) is clockwise from up: 30 and 40
        // give length 50 and about 37 degrees. Adding 360 lifts negative results, so -90 becomes
        // 270.
        double dx = xCoor(length) - footX;
        double dy = footY - yCoor(direction, axis);
        vector.length = std::hypot(dx, dy);
        // With swapped axes, values run across the screen and x runs down it, so -dy becomes the
        // rightward part and -dx the upward part.
        if (frame().swapXY) std::tie(dx, dy) = std::pair(-dy, -dx);
        vector.direction = normalizeDegrees(toDegrees(std::atan2(dx, dy)) + 360);
    } else {
        // A negative length turns the arrow round: -20 at 30 degrees is drawn as 20 at 210.
        vector.direction = length < 0 ? normalizeDegrees(direction + 180) : direction;
        if (lengthScale_ == kXAxisScale) {
            // Measured from the point itself, because on an axis that is not linear the same
            // length covers a different number of pixels at each x.
            vector.length = std::abs(xCoor(x + length) - xCoor(x));
        } else if (lengthScale_ == kYAxisScale) {
            vector.length = std::abs(yCoor(y + length, axis) - yCoor(y, axis));
        } else {
            vector.length = std::abs(length);
        }
    }
    if (!std::isfinite(vector.length)) return std::nullopt;
    // The direction is already in screen terms, so the foot must be too before it is shifted along
    // it.
    if (frame().swapXY) std::swap(vector.footX, vector.footY);

    // For length 50 and margins 3 and 2, a tip on the point needs an offset of 3 - 50 = -47; the
    // length then shrinks to 45, and the tip ends 2 pixels short of the point. The offset must
    // come from the full length, before the margins are taken off.
    const double offset = alignment_ == kTipOnPoint      ? startMargin_ - vector.length
                          : alignment_ == kMiddleOnPoint ? startMargin_ - vector.length / 2
                                                         : startMargin_;
    if (offset != 0) {
        const double r = toRadians(vector.direction);
        vector.footX = clampCoord(std::int64_t{vector.footX} + roundToInt(std::sin(r) * offset));
        vector.footY = clampCoord(std::int64_t{vector.footY} - roundToInt(std::cos(r) * offset));
    }
    vector.length -= startMargin_ + endMargin_;
    // Margins that use up the whole arrow leave none; the negated test also rejects NaN.
    if (!(vector.length > 0)) return std::nullopt;
    return vector;
}

ArrowColors VectorLayerImpl::colorsOf(const DataSetImpl& set) const {
    return {set.getDataColor(), set.edgeColor(), set.getDataColor(), set.edgeColor()};
}

void VectorLayerImpl::setupDataSets() {
    for (const auto& set : data().sets()) {
        // The fill is settled first because a default edge copies it.
        if (set->getDataColor() == kDefaultColor) set->setFillColor(chart().nextDataColor());
        if (set->edgeColor() == kDefaultColor) set->setEdgeColor(set->getDataColor());
    }
    LayerImpl::setupDataSets();
}

void VectorLayerImpl::paintData() {
    for (const auto& set : data().sets()) {
        setCurrentDataColor(set->getDataColor());
        for (int i = 0; i < set->count(); ++i) {
            const std::optional<PointVector> vector = computeVector(set->index(), i);
            if (!vector) continue;
            style_.draw(drawArea(), vector->footX, vector->footY, vector->direction, vector->length, set->lineWidth(),
                        colorsOf(*set));
        }
    }
    // Labels wait until all sets are drawn, so that no arrow of a later set covers them.
    for (const auto& set : data().sets()) paintLabels(*set);
}

void VectorLayerImpl::paintLabels(DataSetImpl& set) {
    setCurrentDataColor(set.getDataColor());
    for (int i = 0; i < set.count(); ++i) {
        TextBoxImpl& style = getLabelStyle(set.index(), i);
        if (style.getAlignment() == kAutomaticLabelAlignment) style.setAlignment(labelAlignment(style));
        if (!showsLabels(style)) continue;
        const std::optional<PointVector> vector = computeVector(set.index(), i);
        if (!vector) continue;
        const double d = normalizeDegrees(vector->direction);
        int x = vector->footX;
        int y = vector->footY;
        // An arrow that points upwards gets its label below the foot, and one that points
        // downwards above it, clear of the stem.
        int alignment = d >= 270 || d <= 90 ? kTop : kBottom;
        if (endPoints()) {
            const double r = toRadians(vector->direction);
            x = clampCoord(std::int64_t{x} + roundToInt(std::sin(r) * vector->length * 0.5));
            y = clampCoord(std::int64_t{y} - roundToInt(std::cos(r) * vector->length * 0.5));
            if (style.getAlignment() == kCenter) {
                alignment = kCenter;
            } else {
                // An arrow and its reverse lie on the same line, so half a turn is enough. At 225
                // degrees m is 45, and the label's top left corner goes to the arrow's middle,
                // below and to the right of the line. Top or right alignment turns it to the other
                // side.
                const double m = std::fmod(d, 180);
                alignment = m <= 30 || m >= 150 ? kLeft
                            : m <= 85           ? kTopLeft
                            : m < 90            ? kTop
                            : m < 95            ? kBottom
                                                : kBottomLeft;
                if (style.getAlignment() == kTop || isRightAlignment(style.getAlignment())) {
                    alignment = rotateAlignment180(alignment);
                }
            }
        }
        paintLabel(style, {set.index(), i, set.value(i)}, x, y, alignment);
    }
}

// ---- Hot spots, ranges, the legend and the labels' fields

HotSpot VectorLayerImpl::getItemShape(int dataSet, int point) {
    const std::optional<PointVector> vector = computeVector(dataSet, point);
    if (!vector) return {};
    const auto corners = style_.hotSpot(vector->footX, vector->footY, vector->length, vector->direction, lineWidth());
    return {corners.begin(), corners.end()};
}

ValueRange VectorLayerImpl::forEachXValue() const {
    ValueRange range = LayerImpl::forEachXValue();
    if (endPoints()) {
        // Here the lengths are x values, and the range must take in the arrow ends; in the other
        // modes they are not positions and stay out.
        for (const double x : lengths_) range.add(x);
    }
    return range;
}

ValueRange VectorLayerImpl::forEachYValue(const Axis* axis) const {
    ValueRange range = LayerImpl::forEachYValue(axis);
    const DataSetImpl* first = data().find(0);
    // End values count only towards the axis of data set 0.
    if (endPoints() && first && axisOf(*first) == axis) {
        for (const double y : directions_) range.add(y);
    }
    return range;
}

LegendKey VectorLayerImpl::legendKey(const DataSetImpl& dataSet) {
    // The shape refers to `style_`, so this layer must outlive the key.
    return {dataSet.getDataColor(), 0, style_.createShape(dataSet.lineWidth(), colorsOf(dataSet))};
}

const char* VectorLayerImpl::defaultImageMapQuery() const {
    return "x={x}&xLabel={xLabel}&dataSetName={dataSetName}&value={value}&dir={dir}&len={len}";
}

const char* VectorLayerImpl::defaultDataLabelFormat() const {
    return endPoints() ? "({x},{value})->({len},{dir})" : "({len},{dir|0})";
}

void VectorLayerImpl::labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const {
    if (item.point >= 0 && field == "dir") {
        // Labels show the input as given, not the result of `computeVector`: a length of -20 stays
        // -20, though its arrow is drawn 20 long the other way.
        label.setFieldNumber(formatter(), directionInput(item.point));
    } else if (item.point >= 0 && field == "len") {
        label.setFieldNumber(formatter(), lengthInput(item.point));
    } else {
        LayerImpl::labelFieldValue(label, field, item);
    }
}

}  // namespace qlx

/*
 * Keeps what the setters store and turns it into pixels in stages that depend on each other.
 * `attach` supplies the chart, drawing area and formatter that the later steps dereference.
 * `addLegendEntry` then settles the border colour and builds the symbol, and `layout` converts
 * each usable item into a pixel point in `plotted_`. Finally `paint` lets the layer type draw its
 * shape through `paintShape` and puts symbols and labels on top, reading the same `plotted_`.
 */
#include "engine/charts/polar/polar_layer_impl.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/alignment.h"
#include "engine/base/arrays.h"
#include "engine/base/draw_area.h"
#include "engine/chart/axis/angular_axis.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/legend/legend_text.h"
#include "engine/chart/scale/scale_mapping.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

constexpr int kLegendOrderStep = 10000;
constexpr double kLabelFontSize = 8;

// Expands the legend template when the text is asked for, not when the entry is added. It holds a
// plain reference, so the layer must outlive the legend entry. Item -1 makes per-item fields such
// as the radius come out as `NoValue`.
class PolarLegend final : public LegendText {
public:
    explicit PolarLegend(PolarLayer& layer) : layer_(layer) {}
    std::string text(std::string_view labelTemplate, int escapeFlags) const override {
        LabelTemplate label(labelTemplate, escapeFlags);
        return layer_.formatLabel(label, -1);
    }

private:
    PolarLayer& layer_;
};

}  // namespace

PolarLayerImpl::PolarLayerImpl() {
    labelStyle_.setFontSize(kLabelFontSize);
    // Transparent text means that labels are off: `paintSymbolsAndLabels` skips such boxes, and
    // `setDataLabelFormat` replaces the colour only while it is transparent.
    labelStyle_.setFontColor(kTransparent);
    labelStyle_.setAlignment(kBottom);
}

PolarLayerImpl::~PolarLayerImpl() = default;

// Stores pointers without taking ownership, so chart, area and formatter must outlive the layer's
// use. The label style was built before any area was known and receives it here.
void PolarLayerImpl::attach(int index, PolarChart& chart, DrawArea& area, const ValueFormatter& formatter) {
    index_ = index;
    chart_ = &chart;
    area_ = &area;
    formatter_ = &formatter;
    labelStyle_.setDrawArea(&area);
}

void PolarLayerImpl::setData(DoubleArray data, Color color, const char* name) {
    // Missing items are recognised by comparing with `NoValue`; a NaN left in the list would slip
    // through those comparisons.
    data_ = copyWithoutNaN(data);
    color_ = color;
    name_ = orEmpty(name);
}

void PolarLayerImpl::setAngles(DoubleArray data) {
    angles_ = copyWithoutNaN(data);
}

void PolarLayerImpl::setDataSymbol(IntArray polygon, int size, Color fillColor, Color edgeColor) {
    symbol_.setPolygon(polygon, size, fillColor, edgeColor);
}

void PolarLayerImpl::setDataSymbol(int symbol, int size, Color fillColor, Color edgeColor, int lineWidth) {
    symbol_.setSymbol(symbol, size, fillColor, edgeColor, lineWidth);
}

void PolarLayerImpl::setDataSymbol(DrawArea* image) {
    symbol_.setDrawArea(image);
}

void PolarLayerImpl::setDataSymbol(const char* imageFile) {
    symbol_.setImageFile(imageFile);
}

void PolarLayerImpl::setSymbolOffset(int offsetX, int offsetY) {
    symbolOffsetX_ = clampCoord(offsetX);
    symbolOffsetY_ = clampCoord(offsetY);
}

void PolarLayerImpl::setSymbolScale(DoubleArray data, int scaleType) {
    // The list may be shorter than the data: `symbolSize` gives items beyond its end the size of
    // the symbol's image.
    symbolScale_.assign(data.begin(), data.end());
    symbolScaleType_ = scaleType;
}

// ---- Items

int PolarLayerImpl::itemCount() const {
    // With angles, the shorter list decides: 5 radii and 3 angles make 3 items.
    return angles_.empty() ? countOf(data_) : std::min(countOf(data_), countOf(angles_));
}

double PolarLayerImpl::angleOf(int item) const {
    // The index is returned unchecked here, so item -1 yields -1; the range of the data is
    // enforced by `radiusOf`.
    if (angles_.empty()) return item;
    return item >= 0 && item < countOf(angles_) ? angles_[item] : NoValue;
}

double PolarLayerImpl::radiusOf(int item) const {
    return item >= 0 && item < countOf(data_) ? data_[item] : NoValue;
}

// Scans the whole radius list, including values beyond the end of a shorter angle list.
double PolarLayerImpl::getMaxAbsValue() const {
    double most = 0;
    for (const double value : data_) {
        if (value != NoValue) most = std::max(most, std::abs(value));
    }
    return most;
}

double PolarLayerImpl::getMinAbsValue() const {
    double least = 1e304;
    for (const double value : data_) {
        if (value != NoValue) least = std::min(least, std::abs(value));
    }
    return least;
}

int PolarLayerImpl::legendOrder() const {
    // Leaves room between the layers: index 0 gives 10000, index 1 gives 20000. The saturating
    // arithmetic keeps a huge index from overflowing.
    return satMul(satAdd(index_, 1), kLegendOrderStep);
}

std::unique_ptr<LegendText> PolarLayerImpl::legendText() {
    return std::make_unique<PolarLegend>(*this);
}

// Returns a square size for an item with a usable scale value, else the size of the symbol's
// image, which needs `prepareSymbol` to have run.
std::pair<int, int> PolarLayerImpl::symbolSize(int item) const {
    if (item >= 0 && item < countOf(symbolScale_)) {
        const double s = symbolScale_[item];
        double d = s;
        if (symbolScaleType_ == kAngularSymbolScale) {
            // Degrees of the scale's turn, taken as pixels, without reducing the angles of both ends.
            const AngularAxis& axis = *chart_->angularAxis();
            const ScaleRange ends{axis.getMinValue(), axis.getMaxValue()};
            if (ScaleMapping::halvesEnds(ends)) {
                // Ends farther apart than the largest double: the mapping subtracts their halves.
                const ScaleMapping mapping = ScaleMapping::linear(ends);
                // Subtracting the position of 0 cancels the start of the scale and leaves the
                // fraction of a turn that `s` covers.
                d = std::abs(mapping.toRelative(s) - mapping.toRelative(0)) * 360;
            } else {
                // On a scale from 0 to 12, a value of 1 gives 1 * 360 / 12 = 30 pixels. Equal ends
                // give infinity or NaN, which the range test below rejects.
                d = std::abs(s) * 360 / std::abs(ends.max - ends.min);
            }
        } else if (symbolScaleType_ == kRadialSymbolScale) {
            const Axis& axis = *chart_->radialAxis();
            const double r = radiusOf(item);
            // Measures the axis span centred on the item: radius 10 with size 4 runs from 8 to 12.
            // The sign depends on the axis direction and is dropped below.
            d = axis.valueToPixel(r - s / 2) - axis.valueToPixel(r + s / 2);
        }
        const double size = std::floor(std::abs(d) + 0.5);
        // NaN fails both comparisons and infinity the second, so the cast to int sees only values
        // that fit.
        if (size >= 0 && size <= INT_MAX) return {static_cast<int>(size), static_cast<int>(size)};
    }
    return {symbol_.imageWidth(), symbol_.imageHeight()};
}

// ---- Layout and painting

void PolarLayerImpl::prepareSymbol() {
    symbol_.prepare(*area_);
}

void PolarLayerImpl::addLegendEntry(LegendBox* legend) {
    // Must happen before `layout`, which hands the border colour to the symbol. It also happens
    // without a legend or a name, when no entry is added.
    if (borderColor_ == kDefaultColor) borderColor_ = area_->halfColor(color_);
    prepareSymbol();
    if (legend && !name_.empty()) {
        legend->addKeyWithIcon(legendOrder(), legendText(), color_, lineWidth_, symbol_.getImage());
    }
}

void PolarLayerImpl::layout() {
    symbol_.resolveColors(*area_, color_, borderColor_);
    const int n = itemCount();
    plotted_.clear();
    plotted_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double angle = angleOf(i);
        const double radius = radiusOf(i);
        // Skipped items leave no placeholder, but each point keeps its item number. Points
        // numbered 0, 1, 3 tell the line layers that item 2 is missing.
        if (angle == NoValue || radius == NoValue) continue;
        const double x = chart_->getPreciseXCoor(radius, angle);
        const double y = chart_->getPreciseYCoor(radius, angle);
        // An infinite value, or one far outside a fixed scale, has no place to be drawn at.
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        plotted_.push_back({x, y, i});
    }
}

void PolarLayerImpl::paint() {
    if (itemCount() == 0 || !area_) return;
    const int entry = static_cast<int>(color_);
    // Puts the layer's colour into the `kSameAsMainColor` slot before anything is drawn, so that
    // drawing through this slot picks up the current layer's colour.
    area_->setColorTable(&entry, 1, kSameAsMainColor);
    paintShape();
    paintSymbolsAndLabels();
}

void PolarLayerImpl::paintSymbolsAndLabels() {
    for (const Plotted& point : plotted_) {
        const int x = satAdd(roundToInt(point.x), symbolOffsetX_);
        const int y = satAdd(roundToInt(point.y), symbolOffsetY_);
        const auto [w, h] = symbolSize(point.item);
        if (w > 0 && h > 0) symbol_.draw(*area_, x, y, w, h);

        const auto custom = customLabels_.find(point.item);
        // A custom box replaces the common style entirely, so a transparent one hides the label of
        // its item.
        const TextBoxImpl2& box = custom == customLabels_.end() ? labelStyle_ : *custom->second;
        if (box.getFontColor() == kTransparent) continue;
        const int alignment = box.getAlignment();
        int labelY = y;
        // Moves the anchor from the symbol's centre to its edge. Bottom-aligned text stands above
        // the symbol: a height of 11 moves it up by 5 pixels. Top-aligned text goes below in the
        // same way.
        if (alignment >= kBottomLeft && alignment <= kBottomRight) labelY = satSub(y, h / 2);
        if (alignment >= kTopLeft && alignment <= kTopRight) labelY = satAdd(y, h / 2);
        int labelX = x;
        if (alignment == kLeft) labelX = satAdd(x, w / 2);
        if (alignment == kRight) labelX = satSub(x, w / 2);

        // Works on a copy, because the expanded text and the position belong to one item while the
        // box is shared or reused.
        TextBoxImpl2 label(box);
        const char* text = isEmptyText(box.getText()) ? getDefaultLabel() : box.getText();
        label.setText(formatItemLabel(text, point.item).c_str());
        label.setPosOffset(labelX, labelY);
        // The corner is taken once the item's text and anchor are set. It then becomes the
        // position, with the offset back at zero so that the anchor does not count twice.
        const auto [left, top] = label.cornerAroundText(false);
        label.setPos(left, top);
        label.setPosOffset(0, 0, kTopLeft);
        label.paint(area_);
    }
}

}  // namespace qlx

/*
 * Stores what the host sets on a bar layer and puts it to use for painting, the image map and the
 * legend. Painting runs a BarBuilder once and keeps its result in painted_; the outlines for the
 * image map are read from there, so they are empty before the first painting. Legend icons look up
 * their shape in the same table as the bars.
 */
#include "engine/layers/bar/bar_layer_impl.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/effects.h"
#include "engine/base/symbol_codes.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/xy/xy_chart.h"

namespace qlx {
namespace {

// The chart owns the layer; the pointer returned is borrowed.
BarLayerImpl* addEmptyBarLayer(XYChart& chart, int dataCombineMethod, int depth) {
    BarLayerImpl* layer = chart.addLayer(std::make_unique<BarLayerImpl>());
    layer->setDataCombineMethod(dataCombineMethod);
    layer->set3D(depth, 0);
    chart.indentXAxisByDefault();
    return layer;
}

/// 0 when there is none.
int firstPresentItem(const DataSetImpl& dataSet) {
    const std::span<const double> values = dataSet.values();
    const auto found = std::ranges::find_if(values, isValidValue);
    // The position in the stored values is shifted by the first stored item: if storage starts at
    // item 2 and its second value is the first valid one, the result is 3.
    return found == values.end() ? 0 : dataSet.firstStored() + saturate(found - values.begin());
}

/// Such an effect outlines a bar that has no edge of its own.
bool hasSoftBevel(int effect) {
    constexpr int kSoftBevel = 1 << 12;
    // The absolute value is tested, so a negative effect code counts like its positive twin.
    return (satAbs(effect) & kSoftBevel) != 0;
}

}  // namespace

BarLayer* XYChart::addBarLayer(int dataCombineMethod, int depth) {
    return addEmptyBarLayer(*this, dataCombineMethod, depth);
}

BarLayer* XYChart::addBarLayer(DoubleArray data, IntArray colors, StringArray names, int depth) {
    BarLayerImpl* layer = addEmptyBarLayer(*this, kCombineOverlay, depth);
    layer->addBarForEachValue(data, colors, names);
    return layer;
}

BarLayer* XYChart::addBarLayer(DoubleArray data, Color color, const char* name, int depth) {
    BarLayer* layer = addBarLayer(kCombineOverlay, depth);
    layer->addDataSet(data, color, name);
    return layer;
}

// kShadeOfFill marks a border colour that has not been set; setupDataSets looks for this mark.
BarLayerImpl::BarLayerImpl() {
    LayerImpl::setBorderColor(kShadeOfFill, 0);
}

// The new set's edge colour gets the same mark, which lets setupDataSets tell sets without an edge
// colour of their own from the rest.
DataSet* BarLayerImpl::addDataSet(DoubleArray values, Color color, const char* name) {
    DataSet* set = LayerImpl::addDataSet(values, color, name);
    data().sets().back()->setEdgeColor(kShadeOfFill);
    return set;
}

// Set i starts empty and then receives value i alone. Colours and names may be fewer than the
// values: what is lacking becomes -1 or null.
void BarLayerImpl::addBarForEachValue(DoubleArray values, IntArray colors, StringArray names) {
    for (int i = 0; i < values.len; ++i) {
        addDataSet({}, static_cast<Color>(colors.valueOr(i, -1)), names.valueOr(i, nullptr));
        storeLoneValue(*data().sets().back(), values, i);
    }
}

// NoValue for the sub-bar gap keeps the one in force. A fixed bar width set earlier needs no
// reset, as the layout prefers a gap where there is one.
void BarLayerImpl::setBarGap(double barGap, double subBarGap) {
    settings_.spacing.barGap = barGap;
    if (subBarGap != NoValue) settings_.spacing.subBarGap = subBarGap;
}

// The gap must become NoValue, or the layout would ignore the width. The sub-bar gap gives way
// only to a positive width, so setBarWidth(20, 0) keeps dividing the bar by the gap.
void BarLayerImpl::setBarWidth(int barWidth, int subBarWidth) {
    BarSpacing& spacing = settings_.spacing;
    spacing.barWidth = barWidth;
    spacing.barGap = NoValue;
    spacing.subBarWidth = subBarWidth;
    if (subBarWidth > 0) spacing.subBarGap = NoValue;
}

// An overlap is a negative gap: a ratio of 0.25 is stored as -0.25.
void BarLayerImpl::setOverlapRatio(double overlapRatio, bool firstOnTop) {
    settings_.spacing.subBarGap = -overlapRatio;
    settings_.spacing.firstOnTop = firstOnTop;
}

void BarLayerImpl::setBarShape(IntArray shape, int dataGroup, int dataItem) {
    settings_.shapes.set(dataGroup, dataItem, shape);
}

void BarLayerImpl::setBarShape(int shape, int dataGroup, int dataItem) {
    setBarShape(symbolPolygon(shape), dataGroup, dataItem);
}

// Fewer radii apply in pairs: 5 alone gives 5, 5, 0, 0, and 5 with 3 gives 5, 5, 3, 3.
void BarLayerImpl::setRoundedCorners(int r1, int r2, int r3, int r4) {
    if (r2 == kUnset) {
        settings_.corners = {r1, r1, 0, 0};
    } else if (r3 == kUnset) {
        settings_.corners = {r1, r1, r2, r2};
    } else {
        settings_.corners = {r1, r2, r3, r4};
    }
}

// Measures a new layout, so the offset does not depend on an earlier painting. A layer without
// points is kept out, because the layout divides by the point count.
int BarLayerImpl::getDataSetOffset(int dataSet) const {
    return offsetFollowsAlignment() ? BarLayout(*this, settings_.spacing).subBarOffset(dataSet) : 0;
}

// Without a border colour, plain bars are edged in the line colour and shaped ones in a shade of their fill.
void BarLayerImpl::setupDataSets() {
    // Must be read before the border colour is replaced in the next step. With shapes but no
    // border colour, the sets keep kShadeOfFill; an edge colour that a set already has stays in
    // any case.
    const bool hasBorderColor = borderColor() != kShadeOfFill;
    if (!hasBorderColor) setBorderColor(kLineColor, borderEffect());
    if (hasBorderColor || settings_.shapes.empty()) {
        for (const auto& set : data().sets()) {
            if (set->edgeColor() == kShadeOfFill) set->setEdgeColor(borderColor());
        }
    }
    LayerImpl::setupDataSets();
}

void BarLayerImpl::paintData() {
    if (data().maxPointCount() > 0) painted_ = BarBuilder(*this, settings_, cylinderLighting_).paint();
}

// ---- Hot spots

HotSpot BarLayerImpl::getItemShape(int dataSet, int point) {
    if (dataSet < 0) return boundsOfItem(point);
    const ItemBar* value = painted_.items.find(dataSet, point);
    return value ? outlineOf(*value) : HotSpot();
}

// The range ends one past the last set, so values in sets 1 and 4 give 1 to 5. Sets in between may
// lack a value; getItemShape gives those an empty outline.
DataSetRange BarLayerImpl::dataSetsAt(int point) {
    const std::span<const ItemBar> values = painted_.items.at(point);
    return values.empty() ? DataSetRange() : DataSetRange{values.front().dataSet, values.back().dataSet + 1};
}

HotSpot BarLayerImpl::outlineOf(const ItemBar& value) const {
    if (value.bar == ItemBar::kNoBar) return {};
    return painted_.bars[static_cast<std::size_t>(value.bar)].segmentOutline(value.segment, minImageMapSize_);
}

// The result is left, top, right and bottom, or empty when no value of the item has a bar.
HotSpot BarLayerImpl::boundsOfItem(int point) {
    HotSpot box;
    for (const ItemBar& value : painted_.items.at(point)) {
        const HotSpot outline = outlineOf(value);
        for (std::size_t i = 0; i < outline.size(); i += 2) {
            const int x = outline[i];
            const int y = outline[i + 1];
            // Starting from the first point rather than from zeros keeps the origin out of the
            // box.
            if (box.empty()) box = {x, y, x, y};
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
        }
    }
    return box;
}

// ---- The legend

LegendKey BarLayerImpl::legendKey(const DataSetImpl& dataSet) {
    return {dataSet.getDataColor(), 0, createBarIcon(dataSet)};
}

// Returns null where there is no icon to draw: when a side is set to 0, or for a flat bar that is
// not a shaded cylinder. The current data colour has been set even then.
std::unique_ptr<Shape> BarLayerImpl::createBarIcon(const DataSetImpl& dataSet) {
    const BarColors colors{dataSet.getDataColor(), dataSet.edgeColor()};
    setCurrentDataColor(colors.fill);
    if (iconSize_.width == 0 || iconSize_.height == 0) return nullptr;

    // Shapes can differ by item, so the first item at which the set has a value speaks for the
    // set.
    const auto& shape = settings_.shapes.find(subBarOf(dataSet), firstPresentItem(dataSet));
    if (!frame().is3D()) {
        if (!shape->isShadedCylinder()) return nullptr;
        return createCylinderIcon(*this, cylinderLighting_, resolveIconSize(*shape),
                                  {colors.fill, barEdgeColor(*this, colors, kCylinderEdgeShade)});
    }
    Color edge = barEdgeColor(*this, colors, kEdgeShade);
    // Of the bars without a visible edge, just plain rectangles get the derived one; other shapes
    // stay without.
    if (edge == kTransparent && hasSoftBevel(borderEffect()) && shape == BarShape::rectangle()) {
        edge = drawArea().adjustBrightness(colors.fill, kEdgeShade);
    }
    return createCrossSectionIcon(shape, resolveIconSize(*shape), {colors.fill, edge});
}

BarIconSize BarLayerImpl::resolveIconSize(const BarShape& shape) const {
    const auto [width, height] = iconSize_;
    // One given side serves for both: a width of 12 with no height makes 12 by 12.
    if (width > 0 || height > 0) return {width > 0 ? width : height, height > 0 ? height : width};

    constexpr int kFallbackSide = 10;
    // A legend key side below 1 falls back to 10 pixels.
    const auto orFallback = [](int side) { return side < 1 ? kFallbackSide : clampCoord(side); };
    const LegendBox& legend = *chart().getLegend();
    const BarIconSize key{orFallback(legend.getKeyWidth()), orFallback(legend.getKeyHeight())};
    if (settings_.shapes.empty() || (shape.isShadedCylinder() && !frame().is3D())) return key;
    // A cross-section is drawn in a square based on the shorter side of the key: 14 by 9 gives 10
    // by 10.
    const int side = std::min(key.width, key.height) + 1;
    return {side, side};
}

}  // namespace qlx

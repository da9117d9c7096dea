/*
 * Implements the polar chart: it stores the settings, owns the two axes and the layers, and draws
 * everything around one centre. Layout must come first, because it scales the radial axis from the
 * data of all layers, and coordinates and ring radii are read from that axis. Painting then
 * collects the spoke angles in `tickAngles_`, which the background, the spokes and polygon rings
 * share. The grid goes under or over the layers depending on `gridOnTop_`.
 */
#include "engine/charts/polar/polar_chart_impl.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/base/degrees.h"
#include "engine/base/limits.h"
#include "engine/base/numeric.h"
#include "engine/base/refusal.h"
#include "engine/chart/axis/polar_shapes.h"
#include "engine/charts/polar/polar_line_layers.h"
#include "engine/charts/polar/polar_vector_layer.h"

namespace qlx {
namespace {

constexpr double kNoDataMin = 1e304;
// Limits for the two calls of `paintObjectsUpTo` in `paintPlotArea`. This one must stay the lower,
// so that the second call has objects left to put between the grid and the data.
constexpr int kObjectsUnderGrid = 0x1FFF;
constexpr int kObjectsUnderData = 0xFFFE;

}  // namespace

std::unique_ptr<PolarChart> PolarChart::create(int width, int height, Color bgColor, Color edgeColor,
                                               int raisedEffect) {
    return createChart<PolarChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

// The base classes are complete here, so their draw area and formatter can be handed to the axes.
// The radial axis does not exist yet while the angular one is being created.
PolarChartImpl::PolarChartImpl()
    : angular_(createAngularAxis(this, this, peekDrawArea(), getFormatter())),
      radial_(createRadialAxis(this, peekDrawArea(), getFormatter())) {}

PolarChartImpl::~PolarChartImpl() = default;

// ---- Settings

void PolarChartImpl::setPlotArea(int x, int y, int r, Color bgColor, Color edgeColor, int edgeWidth) {
    centerX_ = clampCoord(x);
    centerY_ = clampCoord(y);
    // A radius of zero or less becomes 1, so the plot area never vanishes.
    radius_ = std::max(clampCoord(r), 1);
    // Shares its field with `setPlotAreaBg`, so the later call wins; the second colour is left as
    // it was.
    bgColor1_ = bgColor;
    edgeColor_ = edgeColor;
    edgeWidth_ = clampCoord(edgeWidth);
}

void PolarChartImpl::setPlotAreaBg(Color bgColor1, Color bgColor2, bool altRings) {
    bgColor1_ = bgColor1;
    bgColor2_ = bgColor2;
    altRings_ = altRings;
}

void PolarChartImpl::setGridColor(Color rGridColor, int rGridWidth, Color aGridColor, int aGridWidth) {
    // The radial colour and width are used for the spokes, the angular ones for the rings.
    radialGridColor_ = rGridColor;
    radialGridWidth_ = clampCoord(rGridWidth);
    angularGridColor_ = aGridColor;
    angularGridWidth_ = clampCoord(aGridWidth);
}

void PolarChartImpl::setGridStyle(bool polygonGrid, bool gridOnTop) {
    polygonGrid_ = polygonGrid;
    gridOnTop_ = gridOnTop;
}

void PolarChartImpl::setStartAngle(double startAngle, bool clockwise) {
    // The radial axis is drawn along the start angle, so both axes must be turned together.
    radial_->setAngle(normalizeDegrees(startAngle));
    angular_->setStartAngle(startAngle);
    angular_->setCounterClockwise(!clockwise);
}

// ---- Layers

template <class LayerImpl>
LayerImpl* PolarChartImpl::addLayer(std::unique_ptr<LayerImpl> layer, DoubleArray data, Color color, const char* name) {
    LayerImpl* const added = layer.get();
    // A palette colour is taken only when none is given, so explicit colours do not use up the
    // sequence.
    added->setData(data, color == kDefaultColor ? nextDataColor() : color, name);
    // Attached before it joins the list, so the count is the layer's own index: 0 for the first.
    added->attach(countOf(layers_), *this, *peekDrawArea(), *getFormatter());
    layers_.push_back(std::move(layer));
    return added;
}

PolarAreaLayer* PolarChartImpl::addAreaLayer(DoubleArray data, Color color, const char* name) {
    return addLayer(std::make_unique<PolarAreaLayerImpl>(), data, color, name);
}

PolarLineLayer* PolarChartImpl::addLineLayer(DoubleArray data, Color color, const char* name) {
    return addLayer(std::make_unique<PolarLineLayerImpl>(), data, color, name);
}

PolarSplineLineLayer* PolarChartImpl::addSplineLineLayer(DoubleArray data, Color color, const char* name) {
    return addLayer(std::make_unique<PolarSplineLineLayerImpl>(), data, color, name);
}

PolarSplineAreaLayer* PolarChartImpl::addSplineAreaLayer(DoubleArray data, Color color, const char* name) {
    return addLayer(std::make_unique<PolarSplineAreaLayerImpl>(), data, color, name);
}

PolarVectorLayer* PolarChartImpl::addVectorLayer(DoubleArray rdata, DoubleArray adata, DoubleArray lengths,
                                                 DoubleArray directions, int lengthScale, Color color,
                                                 const char* name) {
    PolarVectorLayerImpl* layer = addLayer(std::make_unique<PolarVectorLayerImpl>(), rdata, color, name);
    // Without angles the layer keeps its default ones; an empty array must not replace them.
    if (!adata.empty()) layer->setAngles(adata);
    layer->setVector(lengths, directions, lengthScale);
    return layer;
}

bool PolarChartImpl::formatLayerField(LabelTemplate& labelTemplate, const ValueFormatter& formatter,
                                      const PolarLayer* layer, int item, std::string_view field) const {
    // Finds the same index that `addLayer` passed to `attach`. A layer that is not in the list
    // yields the number of layers.
    int position = 0;
    while (position < countOf(layers_) && layers_[position].get() != layer) ++position;
    return formatExtraField(labelTemplate, formatter, position, item, field);
}

// ---- Coordinates

double PolarChartImpl::getPreciseXCoor(double r, double a) const {
    // Angle 0 points up and angles grow clockwise, hence sine for x and minus cosine for y. With
    // centre (150, 100), a distance of 70 pixels and 90 degrees, the point is (220, 100).
    const double theta = toRadians(angular_->getAngle(a));
    return centerX_ + radial_->valueToPixel(r) * std::sin(theta);
}

double PolarChartImpl::getPreciseYCoor(double r, double a) const {
    const double theta = toRadians(angular_->getAngle(a));
    return centerY_ - radial_->valueToPixel(r) * std::cos(theta);
}

// ---- Layout

void PolarChartImpl::addLegendEntries() {
    LegendBox* const legend = peekLegend();
    for (const auto& layer : layers_) layer->addLegendEntry(legend);
}

void PolarChartImpl::layoutChart() {
    radial_->setPos(centerX_, centerY_);
    radial_->setSide(kSideRadial);
    radial_->setLength(radius_);
    // Any real minimum replaces this start value. A chart without layers passes it on unchanged,
    // with a minimum above the maximum.
    double least = kNoDataMin;
    double most = 0;
    for (const auto& layer : layers_) {
        least = std::min(least, layer->getMinAbsValue());
        most = std::max(most, layer->getMaxAbsValue());
    }
    radial_->scaleFromData(least, most);
    // Has to follow the scaling, since a layer that asks for coordinates gets them from the radial
    // scale.
    for (const auto& layer : layers_) layer->layout();
}

// ---- Painting

std::vector<double> PolarChartImpl::tickRadii() const {
    std::vector<double> radii;
    for (const TickPosition& tick : radial_->tickPositions(false)) radii.push_back(tick.pixel);
    return radii;
}

void PolarChartImpl::paintChart() {
    // Refilled for each painting, and before anything else, because the size check and the
    // painters below read it.
    tickAngles_.clear();
    for (const double value : angular_->getLabelPositions(false, false)) {
        const double angle = angular_->getAngle(value);
        if (std::isfinite(angle)) tickAngles_.push_back(angle);
    }
    refuseLargerGrid();
    // Empty angles stand for round rings. The spans point into `tickAngles_`, which must not
    // change until painting ends.
    const DoubleArray gridAngles = polygonGrid_ ? DoubleArray(tickAngles_) : DoubleArray();
    const PolarGrid grid{centerX_, centerY_,
                         polygonGrid_ ? std::span<const double>(tickAngles_) : std::span<const double>()};

    paintPlotArea(gridAngles);
    for (const auto& layer : layers_) layer->paint();
    if (gridOnTop_) {
        paintSpokes();
        paintRings(gridAngles);
    }
    radial_->paintMarks(grid, true);
    angular_->paintLabels(centerX_, centerY_, radius_);
    radial_->paintAxis();
}

void PolarChartImpl::refuseLargerGrid() const {
    // A ring of a polygon grid, and a band of its background, is drawn side by side: rings times spokes.
    const bool polygons = polygonGrid_ && countOf(tickAngles_) >= kFewestPolygonSpokes;
    // The extra ring is the outer edge. With 10 ticks and 36 spokes, a polygon grid counts 11 * 36
    // = 396 sides and a round one 11. The 64-bit product cannot overflow.
    const std::int64_t sides = std::int64_t{countOf(tickRadii()) + 1} * (polygons ? countOf(tickAngles_) : 1);
    refuseAbove<std::length_error>({"A polar grid", sides, "sides of rings", kMaxPolarGridSides});
}

void PolarChartImpl::paintBackground(DoubleArray gridAngles) {
    DrawArea& area = *getDrawArea();
    const auto plain = [&] { drawPolarBand(area, centerX_, centerY_, 0, radius_, gridAngles, bgColor1_); };
    if (bgColor2_ == kDefaultColor || bgColor2_ == bgColor1_) {
        plain();
        return;
    }
    if (altRings_) {
        const std::vector<double> radii = tickRadii();
        // A band needs two radii; with fewer, the whole area gets the first colour.
        if (radii.size() < 2) {
            plain();
            return;
        }
        for (std::size_t k = 1; k < radii.size(); ++k) {
            drawPolarBand(area, centerX_, centerY_, roundToInt(radii[k - 1]), roundToInt(radii[k]), gridAngles,
                          k % 2 == 1 ? bgColor1_ : bgColor2_);
        }
        return;
    }
    if (tickAngles_.size() < 2) {
        plain();
        return;
    }
    // Wedge k ends at spoke k, and wedge 0 closes the circle from the last spoke. With spokes at
    // 0, 90, 180 and 270, wedge 0 runs from 270 to 0 in the second colour and wedge 1 from 0 to 90
    // in the first.
    for (std::size_t k = 0; k < tickAngles_.size(); ++k) {
        const double previous = tickAngles_[k == 0 ? tickAngles_.size() - 1 : k - 1];
        const double current = tickAngles_[k];
        const Color color = k % 2 == 1 ? bgColor1_ : bgColor2_;
        if (polygonGrid_) {
            // A triangle, so that its outer side is the straight chord of a polygon ring.
            const PolarPoint a = polarPoint(centerX_, centerY_, radius_, previous);
            const PolarPoint b = polarPoint(centerX_, centerY_, radius_, current);
            const std::array<double, 3> xs{a.x, b.x, static_cast<double>(centerX_)};
            const std::array<double, 3> ys{a.y, b.y, static_cast<double>(centerY_)};
            // On a reversed axis successive spokes run the other way round, so the ends are
            // swapped to keep the sector's direction of turn.
            area.polygon(DoubleArray(xs), DoubleArray(ys), color, color);
        } else if (angular_->isReversed()) {
            area.sector(centerX_, centerY_, radius_, radius_, current, previous, color, color);
        } else {
            area.sector(centerX_, centerY_, radius_, radius_, previous, current, color, color);
        }
    }
}

void PolarChartImpl::paintPlotArea(DoubleArray gridAngles) {
    paintBackground(gridAngles);
    const PolarGrid grid{centerX_, centerY_, std::span<const double>(gridAngles.begin(), gridAngles.end())};
    radial_->paintZones(grid);
    angular_->paintZones(centerX_, centerY_, radius_, polygonGrid_);
    // Zones and these objects come before the grid, so they lie beneath it even when it is not on
    // top.
    paintObjectsUpTo(kObjectsUnderGrid);
    if (!gridOnTop_) {
        paintSpokes();
        paintRings(gridAngles);
    }
    radial_->paintMarks(grid, false);
    paintObjectsUpTo(kObjectsUnderData);
}

void PolarChartImpl::paintSpokes() {
    if (radialGridColor_ == kTransparent || radialGridWidth_ <= 0) return;
    DrawArea& area = *getDrawArea();
    for (const double angle : tickAngles_) {
        const PolarPoint rim = polarPoint(centerX_, centerY_, radius_, angle);
        area.line(centerX_, centerY_, rim.x, rim.y, radialGridColor_, radialGridWidth_);
    }
}

void PolarChartImpl::paintRings(DoubleArray gridAngles) {
    DrawArea& area = *getDrawArea();
    if (angularGridColor_ != kTransparent && angularGridWidth_ > 0) {
        for (const double radius : tickRadii()) {
            drawPolarCircle(area, centerX_, centerY_, roundToInt(radius), gridAngles, angularGridColor_,
                            angularGridWidth_);
        }
    }
    // Drawn even when the rings are switched off, and last, so that it covers a ring at the same
    // radius.
    drawPolarCircle(area, centerX_, centerY_, radius_, gridAngles, edgeColor_, edgeWidth_);
}

const char* PolarChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                          int offsetY) {
    if (layers_.empty()) return nullptr;
    if (layers_.size() == 1) return layers_.front()->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
    std::string areas;
    for (const auto& layer : layers_)
        areas += orEmpty(layer->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY));
    // The returned pointer has to outlive this local string, so the text is handed over to be
    // kept. A layer without a map adds nothing, whereas a chart without layers returns null above.
    return keepImageMap(std::move(areas));
}

}  // namespace qlx

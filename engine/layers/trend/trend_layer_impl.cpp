/*
 * Fits one regression through the points of all data sets of a layer and draws it with its bands,
 * label values and hot spot. Two fits of the same type exist side by side: one in pixels, which
 * painting and the hot spot read, and one in axis values, which the labels read. The pixel fit is
 * rebuilt by prepareSymbols, which must run before painting; without it nothing is drawn and no
 * hot spot is given. The value fit is made when a label first asks for it and then kept. Curves
 * are passed to the painters as y offsets from the plot's top, by column from its left edge.
 */
#include "engine/layers/trend/trend_layer_impl.h"

#include <algorithm>
#include <cmath>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/base/simplify_polyline.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/base/curve_painter.h"
#include "engine/layers/base/pixel_mapper.h"

namespace qlx {
namespace {

// Levels are in percent from 1 up and fractions below. The upper limit keeps the probability given
// to tQuantile below 1, where the quantile would be infinite.
constexpr double kMinLevel = 1e-5;
constexpr double kMaxLevel = 99.99999;

/// The sign of the origin along a logarithmic axis (that of its maximum); 0 on other axes.
int originSign(const Axis& axis) {
    // A logarithmic axis has no 0, so its origin is the value 1 or -1, whose logarithm of
    // magnitude is 0.
    if (!axis.isLogScale()) return 0;
    const double max = axis.getMaxValue();
    return signOf(max);
}

/// Keeps a pixel inside what an int can hold twice over.
double clampPixel(double pixel) {
    return std::clamp(pixel, static_cast<double>(-kMaxLayerPixel), static_cast<double>(kMaxLayerPixel));
}

/// A band edge as a curve over the columns of the plot box.
class ErrBand final : public LineObj {
public:
    // Holds a view, not a copy: the vector behind it must outlive the band, as those in paintBand
    // do.
    explicit ErrBand(std::span<const double> ys) : ys_(ys) {}

    double getY(double x) override {
        // The negated test also turns NaN away before the cast. A fractional x reads the column it
        // falls in: 3.7 reads column 3.
        if (!(x >= 0) || x >= static_cast<double>(ys_.size())) return NoValue;
        return ys_[static_cast<std::size_t>(x)];
    }

private:
    std::span<const double> ys_;
};

Color orUpper(Color lower, Color upper) {
    return lower == kDefaultColor ? upper : lower;
}

}  // namespace

// Levels of 0.95 and 95 both give the fraction 0.95 and so the two-sided quantile at p = 0.975,
// which is 2.228 for 10 degrees of freedom. A level of exactly 1 means 1 percent.
double TrendBand::tFactor(int degreesOfFreedom) const {
    const double fraction = level < 1 ? level : level / 100;
    return tQuantile((fraction + 1) / 2, degreesOfFreedom);
}

void TrendLine::place(int left, int top, Regression* model) {
    left_ = left;
    top_ = top;
    model_ = model;
}

double TrendLine::getY(double x) {
    if (!model_) return NoValue;
    // The model works in absolute pixels. With left 50 and top 20, x = 10 evaluates it at 60, and
    // a result of 120 is returned as 100. NoValue must pass through unshifted, or callers would
    // take it for a real y.
    const double y = model_->evaluate(x + left_);
    return y == NoValue ? NoValue : y - top_;
}

// ---- Making the layer

TrendLayer* XYChart::addTrendLayer(DoubleArray xData, DoubleArray yData, Color color, const char* name, int depth) {
    TrendLayerImpl* layer = addLayer(std::make_unique<TrendLayerImpl>());
    layer->addDataSet(yData, color, name);
    if (xData.len > 0) layer->setXData(xData);
    layer->set3D(depth, 0);
    return layer;
}

TrendLayer* XYChart::addTrendLayer(DoubleArray data, Color color, const char* name, int depth) {
    return addTrendLayer(DoubleArray(), data, color, name, depth);
}

TrendLayerImpl::TrendLayerImpl() : LayerImpl(kCombineOverlay) {}

void TrendLayerImpl::addBand(TrendBand band) {
    // NaN needs its own case because std::clamp would hand it back unchanged.
    band.level = std::isnan(band.level) ? kMinLevel : std::clamp(band.level, kMinLevel, kMaxLevel);
    band.lowerFill = orUpper(band.lowerFill, band.upperFill);
    band.lowerEdge = orUpper(band.lowerEdge, band.upperEdge);
    if (band.lowerLineWidth == -1) band.lowerLineWidth = band.upperLineWidth;
    bands_.push_back(band);
}

void TrendLayerImpl::addConfidenceBand(double confidence, Color upperFillColor, Color upperEdgeColor,
                                       int upperLineWidth, Color lowerFillColor, Color lowerEdgeColor,
                                       int lowerLineWidth) {
    addBand({TrendBand::Kind::Confidence, confidence, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor,
             lowerEdgeColor, lowerLineWidth});
}

void TrendLayerImpl::addPredictionBand(double confidence, Color upperFillColor, Color upperEdgeColor,
                                       int upperLineWidth, Color lowerFillColor, Color lowerEdgeColor,
                                       int lowerLineWidth) {
    addBand({TrendBand::Kind::Prediction, confidence, upperFillColor, upperEdgeColor, upperLineWidth, lowerFillColor,
             lowerEdgeColor, lowerLineWidth});
}

// ---- The two fits

const Axis& TrendLayerImpl::valueAxis() const {
    // The first data set's axis stands for the whole layer: it decides the fit's origin and
    // whether the value fit takes logarithms of y. Without a data set, or an axis of its own, the
    // layer's axis serves.
    const DataSetImpl* first = data().find(0);
    const Axis* axis = first ? first->getUseYAxis() : nullptr;
    return axis ? *axis : *yAxis();
}

// For these types coefficients 0 and 1 describe the whole line, which is what lineEnds relies on.
// The logarithmic and exponential types fit a line to transformed values, and a polynomial has
// further terms.
bool TrendLayerImpl::isStraight() const {
    return regressionType_ == kConstrainedLinearRegression || regressionType_ == kLinearRegression;
}

void TrendLayerImpl::prepareSymbols() {
    LayerImpl::prepareSymbols();
    drawModel_ = createRegression(regressionType_);
    const Axis& yValues = valueAxis();
    // Set before the first point, since the line models keep running sums rather than points and
    // could not be shifted afterwards.
    drawModel_->setOrigin(xCoor(originSign(*chart().xAxis())), yCoor(originSign(yValues), &yValues));
    for (const auto& set : data().sets()) {
        // Each set is mapped through its own y axis, so sets on different axes are fitted together
        // by where they appear on the screen.
        const PixelMapper toY = yMapper(set->getUseYAxis() ? set->getUseYAxis() : &yValues);
        const PixelMapper toX = xMapper();
        for (int i = 0; i < set->count(); ++i) {
            const double x = xValueAt(i);
            const double y = set->value(i);
            if (x != NoValue && y != NoValue) drawModel_->addPoint(toX(x), toY(y));
        }
    }
    // The line borrows the model by raw pointer, so it must be placed again each time drawModel_
    // is replaced.
    line_.place(frame().left, frame().top, drawModel_.get());
}

Regression& TrendLayerImpl::valueModel() const {
    if (valueModel_) return *valueModel_;
    valueModel_ = createRegression(regressionType_);
    if (data().setCount() == 0) return *valueModel_;
    const bool xLog = chart().xAxis()->isLogScale();
    const bool yLog = valueAxis().isLogScale();
    for (const auto& set : data().sets()) {
        for (int i = 0; i < set->count(); ++i) {
            const double x = xValueAt(i);
            const double y = set->value(i);
            if (x == NoValue || y == NoValue) continue;
            // A log axis is fitted in natural logarithms, to match the pixel fit. Zero and
            // negative values give infinity or NaN, which addPoint ignores. As no origin is set,
            // it stays at 0 in these units, the value 1 on a log axis.
            valueModel_->addPoint(xLog ? std::log(x) : x, yLog ? std::log(y) : y);
        }
    }
    return *valueModel_;
}

// ---- Painting

std::optional<TrendLineEnds> TrendLayerImpl::lineEnds() const {
    if (!drawModel_ || drawModel_->pointCount() == 0) return std::nullopt;
    const double x = frame().left;
    const double y = frame().top;
    const double w = frame().width;
    const double h = frame().height;
    const double m = drawModel_->coefficient(1);
    const double b = drawModel_->coefficient(0);
    if (b == NoValue) return std::nullopt;
    // A missing slope beside a valid intercept marks a vertical fit, whose coefficient 0 is its x.
    if (m == NoValue) {
        if (!(x <= b && b < x + w)) return std::nullopt;
        const double at = std::floor(b + 0.5);
        return TrendLineEnds{at, y, at, y + h};
    }
    TrendLineEnds ends{x, clampPixel(std::floor(x * m + b + 0.5)), x + w,
                       clampPixel(std::floor((x + w) * m + b + 0.5))};
    // Drops a line that lies wholly above or wholly below the plot. One that crosses it from above
    // to below passes, though both ends are outside.
    if (!((y <= ends.y1 || y <= ends.y2) && (ends.y1 < y + h || ends.y2 < y + h))) return std::nullopt;
    // Moves an end that is above or below the plot along the line to the nearer edge. With top 0,
    // height 100, x from 0 to 200, m = 2 and b = -50, the ends (0, -50) and (200, 350) become (25,
    // 0) and (75, 100). A flat line that passed the test above is already inside, so m is not 0 in
    // the division.
    const auto pull = [&](double& endX, double& endY) {
        const double limit = endY < y ? y : endY > y + h ? y + h : endY;
        if (limit == endY) return;
        endY = limit;
        endX = clampPixel(std::floor((limit - b) / m + 0.5));
    };
    pull(ends.x1, ends.y1);
    pull(ends.x2, ends.y2);
    return ends;
}

void TrendLayerImpl::paintData() {
    if (data().maxPointCount() <= 0 || !drawModel_) return;
    const DataSetImpl& first = data()[0];
    setCurrentDataColor(first.getDataColor());
    const LayerFrame& f = frame();
    const SwapXYDrawer drawer(drawArea(), f.swapXY, f.depthX, f.depthY);
    // The depth moves the curves right and up on the screen; in the layer's frame that is along y when swapped.
    const LayerBox box = f.swapXY ? LayerBox{f.left - f.depthY, f.top + f.depthX, f.width, f.height}
                                  : LayerBox{f.left + f.depthX, f.top - f.depthY, f.width, f.height};
    // Without degrees of freedom tQuantile returns -1, which would turn the bands inside out.
    if (drawModel_->degreesOfFreedom() > 0) {
        // Painted from the last added to the first, so that the first band lies on top of the
        // others, and the trend line over them all.
        for (auto band = bands_.rbegin(); band != bands_.rend(); ++band) paintBand(drawer, *band, box);
    }
    paintLine(drawer, box);
}

void TrendLayerImpl::paintBand(const SwapXYDrawer& drawer, const TrendBand& band, const LayerBox& box) {
    const int width = frame().width;
    const double t = band.tFactor(drawModel_->degreesOfFreedom());
    const Axis& yValues = valueAxis();
    const double y0 = yCoor(originSign(yValues), &yValues);
    const double top = frame().top;
    std::vector<double> upper(static_cast<std::size_t>(std::max(width, 0)), NoValue);
    std::vector<double> lower(upper.size(), NoValue);
    for (int i = 0; i < width; ++i) {
        const double x = frame().left + i;
        const double c = drawModel_->evaluate(x);
        const double e = band.kind == TrendBand::Kind::Confidence ? drawModel_->confidenceHalfWidth(x)
                                                                  : drawModel_->predictionHalfWidth(x);
        if (c == NoValue || e == NoValue) continue;
        const double m = e * t;
        const auto at = static_cast<std::size_t>(i);
        // The exponential model fits ln |y - y0|, so its half-width is a factor on the distance
        // from y0. With y0 = 400, c = 300 and m = 0.1 the edges are at 289.5 and 309.5, before top
        // is subtracted.
        if (regressionType_ == kExponentialRegression) {
            const double f = std::exp(m);
            upper[at] = clampPixel((c - y0) * f + y0 - top);
            lower[at] = clampPixel((c - y0) / f + y0 - top);
        } else {
            // Pixel y grows downwards, so the upper edge is the smaller value.
            upper[at] = clampPixel(c - m - top);
            lower[at] = clampPixel(c + m - top);
        }
    }
    ErrBand upperEdge(upper);
    // Filled between the edge and the trend line, then the edge is drawn over the fill. Both
    // curves count from the plot's left and top, which is why top was subtracted above.
    fillBetweenCurves(drawer, &upperEdge, &line_, band.upperFill, box);
    drawCurve(drawer, upperEdge, band.upperEdge, band.upperEdge, band.upperLineWidth, box);
    ErrBand lowerEdge(lower);
    fillBetweenCurves(drawer, &lowerEdge, &line_, band.lowerFill, box);
    drawCurve(drawer, lowerEdge, band.lowerEdge, band.lowerEdge, band.lowerLineWidth, box);
}

void TrendLayerImpl::paintLine(const SwapXYDrawer& drawer, const LayerBox& box) {
    const DataSetImpl& first = data()[0];
    if (!isStraight()) {
        drawCurve(drawer, line_, first.getDataColor(), first.getDataColor(), first.lineWidth(), box);
        return;
    }
    const std::optional<TrendLineEnds> ends = lineEnds();
    if (!ends) return;
    if (frame().is3D()) {
        drawer.surface(roundLayerPixel(ends->x1), roundLayerPixel(ends->y1), roundLayerPixel(ends->x2),
                       roundLayerPixel(ends->y2), first.edgeColor(), first.getDataColor());
        return;
    }
    // The ends lie within the plot, but a thick line can reach past it; the previous clip is put
    // back afterwards.
    const ClipRect clip = drawer.clipTo(box);
    drawer.line(ends->x1, ends->y1, ends->x2, ends->y2, first.getDataColor(), first.lineWidth());
    drawer.setClip(clip);
}

// ---- The legend, labels and the hot spot

LegendKey TrendLayerImpl::legendKey(const DataSetImpl& dataSet) {
    return {dataSet.getDataColor(), dataSet.lineWidth()};
}

// The fields of the trend are answered from the value fit, so on a log axis they are in natural
// logarithms. "slope" and "coeff" with index 1 read the same number; other fields go to the base
// layer.
void TrendLayerImpl::labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const {
    double value = NoValue;
    if (field == "slope") {
        value = valueModel().coefficient(1);
    } else if (field == "intercept") {
        value = valueModel().coefficient(0);
    } else if (field == "corr") {
        value = valueModel().correlation();
    } else if (field == "stderr") {
        value = valueModel().stdError();
    } else if (const int index = matchIndexedField(field, "coeff"); index >= 0) {
        value = valueModel().coefficient(index);
    } else {
        LayerImpl::labelFieldValue(label, field, item);
        return;
    }
    label.setFieldNumber(formatter(), value);
}

HotSpot TrendLayerImpl::getItemShape(int dataSet, int point) {
    // The layer has a single hot spot, asked for as point 0 of all data sets.
    if (dataSet != kAllDataSets || point != 0 || imageMapWidth_ <= 0 || !drawModel_) return {};
    HotSpot outline;
    if (isStraight()) {
        const std::optional<TrendLineEnds> ends = lineEnds();
        if (!ends) return {};
        outline = lineHotSpot(roundLayerPixel(ends->x1), roundLayerPixel(ends->y1), roundLayerPixel(ends->x2),
                              roundLayerPixel(ends->y2), 2 * imageMapWidth_);
    } else {
        outline = curveHotSpot();
    }
    // The outline is built in the layer's frame, so swapping the axes has to come last.
    if (frame().swapXY) swapPointXY(outline);
    return outline;
}

HotSpot TrendLayerImpl::curveHotSpot() const {
    const LayerFrame& f = frame();
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 0; i < f.width; ++i) {
        const double y = drawModel_->evaluate(f.left + i);
        // A column where the fit has no value, or is not a number, has no curve to click.
        if (!isValidValue(y)) continue;
        xs.push_back(i);
        // A plot area without rows holds the curve to its top.
        ys.push_back(std::max(static_cast<double>(f.top), std::min(y, static_cast<double>(f.bottom() - 1))));
    }
    if (xs.empty()) return {};
    // The allowed deviation grows with the outline's width, so that a wide one needs fewer
    // corners: 2 pixels for a width of 1, 7.5 for 10. The points kept are then read from the front
    // of xs and ys.
    const double tolerance = std::max(2.0, 0.75 * imageMapWidth_);
    const auto kept = static_cast<std::size_t>(simplifyPolyline(xs, ys, tolerance));

    // The normal of each point halves the angle between those of its two segments.
    const auto segmentNormal = [&](std::size_t from) {
        // Dividing (-dy, dx) by its length gives a unit normal. A flat segment gives (0, 1), and
        // so does one without length.
        const double dx = xs[from + 1] - xs[from];
        const double dy = ys[from + 1] - ys[from];
        const double length = std::hypot(dx, dy);
        return length > 0 ? std::pair(-dy / length, dx / length) : std::pair(0.0, 1.0);
    };
    std::vector<std::pair<double, double>> normals(kept, {0.0, 1.0});
    // An end point has one segment and takes its normal. Inside, normals (0, 1) and (-0.8, 0.6)
    // add up to (-0.8, 1.6), which scales to (-0.447, 0.894).
    for (std::size_t j = 0; j < kept; ++j) {
        double nx = 0;
        double ny = 0;
        if (j > 0) std::tie(nx, ny) = segmentNormal(j - 1);
        if (j + 1 < kept) {
            const auto [ax, ay] = segmentNormal(j);
            nx += ax;
            ny += ay;
        }
        const double length = std::hypot(nx, ny);
        if (length > 0) normals[j] = {nx / length, ny / length};
    }
    HotSpot outline;
    outline.reserve(4 * kept);
    const double width = imageMapWidth_;
    const auto addPoint = [&](std::size_t j, double side) {
        // xs counts from the plot's left edge while ys is already absolute, so left is added here
        // and no top below.
        outline.push_back(ceilToInt(clampPixel(xs[j] + side * width * normals[j].first + f.left)));
        outline.push_back(ceilToInt(clampPixel(ys[j] + side * width * normals[j].second)));
    };
    // Forward along one side and back along the other, so that the corners form one ring around
    // the curve.
    for (std::size_t j = 0; j < kept; ++j) addPoint(j, 1);
    for (std::size_t j = kept; j-- > 0;) addPoint(j, -1);
    return outline;
}

}  // namespace qlx

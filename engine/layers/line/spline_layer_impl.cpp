/*
 * Implements the layer that draws its data sets as cardinal splines. The layer holds the tension
 * and monotonicity and hands them to a line just before that line is finished. Hot spots follow
 * the finished curve: the piece around a point is simplified, then widened into a band on a flat
 * chart or swept along the depth on a 3D one.
 */
#include "engine/base/simplify_polyline.h"
#include "engine/chart/xy/spline_layer.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/line/cardinal_spline.h"
#include "engine/layers/line/line_layer_impl.h"

namespace qlx {
namespace {

bool runsOneWay(std::span<const LinePoint> points, double LinePos::*coordinate) {
    const auto of = [&](const LinePoint& point) { return point.at.*coordinate; };
    return std::ranges::is_sorted(points, std::less(), of) || std::ranges::is_sorted(points, std::greater(), of);
}

int monotonicityOf(std::span<const LinePoint> points) {
    // A coordinate that stays constant counts as running one way. The result is later compared
    // with `kMonotonicXY`, so the two flags must combine to that value and `kMonotonicNone` must
    // add nothing.
    return (runsOneWay(points, &LinePos::x) ? kMonotonicX : kMonotonicNone) |
           (runsOneWay(points, &LinePos::y) ? kMonotonicY : kMonotonicNone);
}

void simplify(std::vector<LinePos>& points, double tolerance) {
    std::vector<double> xs;
    std::vector<double> ys;
    for (const LinePos point : points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    // `simplifyPolyline` leaves the kept points at the front of both arrays and returns their
    // number.
    points.resize(static_cast<std::size_t>(simplifyPolyline(xs, ys, tolerance)));
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = {xs[i], ys[i]};
}

class SplineLayerImpl final : public SplineLayer, public LineLayerImpl {
public:
    SplineLayerImpl() { setGapColor(kSameAsMainColor, kDataSetLineWidth); }

    void setTension(double tension) override { tension_ = tension; }
    void setMonotonicity(int monotonicity) override { monotonicity_ = monotonicity; }

private:
    // `finishLine` and `valueHotSpot` cast the line back to `CardinalSpline`, so no other type may
    // be created here.
    std::unique_ptr<MultiLine> createLineObj() const override { return std::make_unique<CardinalSpline>(); }
    bool hasSmoothRibbon() const override { return true; }

    void finishLine(MultiLine& line, LinePos origin) override {
        // The detected value replaces the automatic setting, so lines finished later use it too.
        // The settings have to be in place before `finish` is called.
        if (monotonicity_ == kMonotonicAuto && line.points().size() > 2) monotonicity_ = monotonicityOf(line.points());
        const auto [width, height] = frame().toScreen<double>(chart().getWidth(), chart().getHeight());
        static_cast<CardinalSpline&>(line).setSettings({
            .tension = tension_,
            .monotonicX = monotonicity_ == kMonotonicX || monotonicity_ == kMonotonicXY,
            .monotonicY = monotonicity_ == kMonotonicY || monotonicity_ == kMonotonicXY,
            .visibleCorner = {width, height},
        });
        line.finish(origin);
    }

    HotSpot valueHotSpot(const DataSetImpl& set, int point) override {
        const auto& curve = static_cast<const CardinalSpline&>(lineOf(set.index()));
        if (!curve.isCurved()) return LineLayerImpl::valueHotSpot(set, point);
        std::vector<LinePos> piece = curve.pieceAround(point, bridgesGaps());
        if (piece.empty()) return {};
        return frame().is3D() ? ribbonHotSpot(std::move(piece)) : bandHotSpot(std::move(piece));
    }

    HotSpot bandHotSpot(std::vector<LinePos> piece) const {
        constexpr double kLeastTolerance = 2;
        const int halfWidth = hotSpotHalfWidth();
        // The tolerance grows with the band: a half width of 6 allows 3 pixels, one of 3 keeps the
        // least value of 2.
        simplify(piece, std::max(kLeastTolerance, halfWidth / 2.0));
        if (piece.size() <= 2) {
            const LinePos reach = (piece.back() - piece.front()) * 0.5;
            // A piece this short becomes a square about its middle. With a half width of 5, the
            // ends (0, 0) and (8, 4) give a square around (4, 2).
            if (roundToInt(std::max(std::abs(reach.x), std::abs(reach.y))) <= halfWidth) {
                return hotSpotClipper().square(piece.front() + reach, halfWidth);
            }
        }
        return hotSpotClipper().polygon(bandOutline(piece, halfWidth));
    }

    HotSpot ribbonHotSpot(std::vector<LinePos> piece) const {
        constexpr double kTolerance = 0.5;
        simplify(piece, kTolerance);
        return hotSpotClipper().polygon(sweptOutline(piece, hotSpotDepth()));
    }

    double tension_ = 0;
    int monotonicity_ = kMonotonicAuto;
};

}  // namespace

SplineLayer* XYChart::addSplineLayer(DoubleArray data, Color color, const char* name) {
    SplineLayer* layer = addLayer(std::make_unique<SplineLayerImpl>());
    // Without data the layer starts with no data set, and the caller can add some through the
    // returned pointer.
    if (!data.empty()) layer->addDataSet(data, color, name);
    return layer;
}

}  // namespace qlx

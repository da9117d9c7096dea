#pragma once

#include <span>
#include <vector>

#include "engine/charts/polar/polar_layer_impl.h"

namespace qlx {

/// One point of a spline outline; `gap` tells whether the piece that starts there bridges missing items.
struct SplinePoint {
    double x = 0;
    double y = 0;
    bool gap = false;
};

/// A point of a polyline through the plotted items: the pixel and the item index.
struct PolarVertex {
    double x = 0;
    double y = 0;
    int item = 0;
};

/// At most this many points are added between two plotted items, however far apart they are.
inline constexpr int kMaxSplinePointsPerPiece = 4096;

/// The cardinal spline through `points` (at least three), as if the list were cyclic for the outer control points.
/// With `closing` the piece back to the first point is added, flagged as `closingGap`, and the first point ends it.
std::vector<SplinePoint> polarSpline(std::span<const PolarVertex> points, double tension, bool closing,
                                     bool closingGap);

class PolarLineLayerImpl : public virtual PolarLineLayer, public PolarLayerImpl {
public:
    void setCloseLoop(bool b) override { closeLoop_ = b; }
    void setGapColor(Color lineColor, int lineWidth) override;

protected:
    void paintShape() override;
    /// Whether the piece from the last plotted item back to the first bridges missing items.
    bool closingIsGap() const;
    std::vector<PolarVertex> vertices() const;

    bool closeLoop_ = true;
    Color gapColor_ = kTransparent;
    int gapWidth_ = -1;
};

class PolarSplineLineLayerImpl final : public PolarSplineLineLayer, public PolarLineLayerImpl {
public:
    void setTension(double tension) override { tension_ = tension; }

private:
    void paintShape() override;
    double tension_ = 0;
};

class PolarAreaLayerImpl : public virtual PolarAreaLayer, public PolarLayerImpl {
protected:
    void paintShape() override;
};

class PolarSplineAreaLayerImpl final : public PolarSplineAreaLayer, public PolarAreaLayerImpl {
public:
    void setTension(double tension) override { tension_ = tension; }

private:
    void paintShape() override;
    double tension_ = 0;
};

}  // namespace qlx

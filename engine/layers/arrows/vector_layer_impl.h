/*
 * Declares a chart layer that hands the look of its arrows to an `ArrowStyle` and keeps the inputs
 * for each point, the scale, the alignment and the margins itself. `computeVector` works out an
 * arrow from these on each call and stores nothing, so there is no cached geometry to refresh
 * after a setter.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/chart/xy/vector_layer.h"
#include "engine/layers/arrows/arrow_style.h"
#include "engine/layers/base/layer_impl.h"

namespace qlx {

/// The arrow of one point, in screen pixels.
struct PointVector {
    int footX;
    int footY;
    // Degrees clockwise from straight up.
    double direction;
    // Above 0 in a result of `computeVector`, with both margins already taken off.
    double length;
};

/// The vector layer: an arrow at each point of each data set.
class VectorLayerImpl final : public VectorLayer, public LayerImpl {
public:
    // ---- VectorLayer

    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) override;
    void setArrowHead(int width, int height) override { style_.setArrowHead(width, height); }
    void setArrowHead(IntArray polygon) override { style_.setArrowHeadPolygon(polygon); }
    void setArrowStem(IntArray polygon) override { style_.setArrowStem(polygon); }
    void setArrowAlignment(int alignment) override { alignment_ = alignment; }
    void setIconSize(int height, int width) override { style_.setIconSize(height, width); }
    void setVectorMargin(double startMargin, double endMargin) override;

    /// Nothing when the point has no arrow.
    std::optional<PointVector> computeVector(int dataSet, int point) const;

    // ---- Layer

    void setupDataSets() override;
    LegendKey legendKey(const DataSetImpl& dataSet) override;
    void labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const override;

private:
    void paintData() override;
    HotSpot getItemShape(int dataSet, int point) override;
    ValueRange forEachXValue() const override;
    ValueRange forEachYValue(const Axis* axis) const override;
    const char* defaultImageMapQuery() const override;
    const char* defaultDataLabelFormat() const override;

    bool endPoints() const { return lengthScale_ == kEndPoints; }
    double directionInput(int point) const;
    double lengthInput(int point) const;
    const Axis* axisOf(const DataSetImpl& set) const;
    ArrowColors colorsOf(const DataSetImpl& set) const;
    void paintLabels(DataSetImpl& set);

    // With `kEndPoints` the x values of the arrow ends, otherwise lengths, where a negative one
    // reverses the arrow.
    std::vector<double> lengths_;
    // With `kEndPoints` the y values of the arrow ends, otherwise degrees.
    std::vector<double> directions_;
    int lengthScale_ = kPixelScale;
    // The initial 2 is neither the tip nor the middle code, so the foot stands on the point.
    int alignment_ = 2;
    // The gap in pixels at the foot; `endMargin_` is the one at the tip.
    double startMargin_ = 0;
    double endMargin_ = 0;
    ArrowStyle style_;
};

}  // namespace qlx

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/line_obj.h"
#include "engine/chart/xy/trend_layer.h"
#include "engine/layers/base/layer_impl.h"
#include "engine/layers/base/swap_xy_drawer.h"
#include "engine/layers/trend/regression.h"

namespace qlx {

/// A confidence or prediction band of a trend layer.
struct TrendBand {
    enum class Kind { Prediction, Confidence };
    Kind kind;
    /// A fraction below 1, else a percentage.
    double level;
    Color upperFill;
    Color upperEdge;
    int upperLineWidth;
    Color lowerFill;
    Color lowerEdge;
    int lowerLineWidth;

    /// The two-sided Student-t factor of the level for `degreesOfFreedom`.
    double tFactor(int degreesOfFreedom) const;
};

/// The fitted curve of a trend layer in the plot area's columns.
class TrendLine final : public LineObj {
public:
    void place(int left, int top, Regression* model);
    double getY(double x) override;

private:
    int left_ = 0;
    int top_ = 0;
    Regression* model_ = nullptr;
};

/// The segment of a straight trend line that crosses the plot box, in the layer's frame.
struct TrendLineEnds {
    double x1;
    double y1;
    double x2;
    double y2;
};

/// The trend layer. It fits two models: one on the pixels after the axes are scaled, which draws, and one on the
/// data values, which answers the coefficient queries.
class TrendLayerImpl final : public TrendLayer, public LayerImpl {
public:
    TrendLayerImpl();

    // ---- TrendLayer

    void setRegressionType(int regressionType) override { regressionType_ = regressionType; }
    void addConfidenceBand(double confidence, Color upperFillColor, Color upperEdgeColor, int upperLineWidth,
                           Color lowerFillColor, Color lowerEdgeColor, int lowerLineWidth) override;
    void addPredictionBand(double confidence, Color upperFillColor, Color upperEdgeColor, int upperLineWidth,
                           Color lowerFillColor, Color lowerEdgeColor, int lowerLineWidth) override;
    double getCoefficient(int i) override { return valueModel().coefficient(i); }
    double getSlope() override { return getCoefficient(1); }
    double getIntercept() override { return getCoefficient(0); }
    double getCorrelation() override { return valueModel().correlation(); }
    double getStdError() override { return valueModel().stdError(); }
    void setImageMapWidth(int width) override { imageMapWidth_ = std::max(width, 0); }
    LineObj* getLine() override { return &line_; }

    /// The straight line's segment in the plot box; nothing when it misses the box or has no points.
    std::optional<TrendLineEnds> lineEnds() const;

    // ---- Layer

    void prepareSymbols() override;
    LegendKey legendKey(const DataSetImpl& dataSet) override;
    void labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const override;

private:
    void paintData() override;
    HotSpot getItemShape(int dataSet, int point) override;
    bool imageMapPerDataSet() const override { return false; }
    const char* defaultImageMapQuery() const override { return "dataSetName={dataSetName}"; }

    void addBand(TrendBand band);
    Regression& valueModel() const;
    const Axis& valueAxis() const;
    bool isStraight() const;
    void paintBand(const SwapXYDrawer& drawer, const TrendBand& band, const LayerBox& box);
    void paintLine(const SwapXYDrawer& drawer, const LayerBox& box);
    HotSpot curveHotSpot() const;

    int regressionType_ = kLinearRegression;
    std::unique_ptr<Regression> drawModel_;
    mutable std::unique_ptr<Regression> valueModel_;
    std::vector<TrendBand> bands_;
    TrendLine line_;
    int imageMapWidth_ = 5;
};

}  // namespace qlx

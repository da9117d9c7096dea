#pragma once

#include "engine/chart/xy/layer.h"

namespace qlx {

class LineObj;

/// The least-squares fit through the points of all the layer's data sets, drawn in the first data set's colour and
/// line width, with confidence and prediction bands. The coefficients are those of the data values (their logarithms
/// on logarithmic axes), fitted at the first query.
class TrendLayer : public virtual Layer {
public:
    /// Takes a RegressionType, or a polynomial degree from 2 to 255.
    virtual void setRegressionType(int regressionType) = 0;
    /// A band for the mean at a confidence level: below 1 a fraction, from 1 on a percentage. A lower colour or width
    /// of -1 takes the upper one; a width of -1 draws no edge.
    virtual void addConfidenceBand(double confidence, Color upperFillColor, Color upperEdgeColor = kTransparent,
                                   int upperLineWidth = -1, Color lowerFillColor = kDefaultColor,
                                   Color lowerEdgeColor = kDefaultColor, int lowerLineWidth = -1) = 0;
    /// The same for the prediction of a single value.
    virtual void addPredictionBand(double confidence, Color upperFillColor, Color upperEdgeColor = kTransparent,
                                   int upperLineWidth = -1, Color lowerFillColor = kDefaultColor,
                                   Color lowerEdgeColor = kDefaultColor, int lowerLineWidth = -1) = 0;
    virtual double getCoefficient(int i) = 0;
    virtual double getSlope() = 0;
    virtual double getIntercept() = 0;
    virtual double getCorrelation() = 0;
    virtual double getStdError() = 0;
    /// The half-width of the hot spot around the line; 0 removes it.
    virtual void setImageMapWidth(int width) = 0;
    /// The fitted curve, for bands of an inter-line layer. It lives as long as the layer.
    virtual LineObj* getLine() = 0;
};

}  // namespace qlx

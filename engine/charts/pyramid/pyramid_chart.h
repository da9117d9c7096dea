#pragma once

#include <memory>

#include "engine/base/arrays.h"
#include "engine/base/color.h"
#include "engine/chart/base/base_chart.h"

namespace qlx {

class TextBox;

/// Passed to `setJoinLineGap` for a gap that keeps its setting.
inline constexpr int kKeepJoinLineGap = static_cast<int>(0x80000001);

/// One layer of a pyramid chart. A layer of a value that is 0, `NoValue` or NaN keeps its place but is not drawn.
class PyramidLayer {
public:
    virtual ~PyramidLayer() = default;

    /// The label setters take "{skip}" for a text, a negative size or -1 for a colour that keeps its setting. An empty
    /// template follows the chart's, and "{none}" hides the label of this layer.
    virtual TextBox* setCenterLabel(const char* labelTemplate = "{skip}", const char* font = "{skip}",
                                    double fontSize = -1, Color fontColor = kDefaultColor) = 0;
    virtual TextBox* setRightLabel(const char* labelTemplate = "{skip}", const char* font = "{skip}",
                                   double fontSize = -1, Color fontColor = kDefaultColor) = 0;
    virtual TextBox* setLeftLabel(const char* labelTemplate = "{skip}", const char* font = "{skip}",
                                  double fontSize = -1, Color fontColor = kDefaultColor) = 0;
    virtual void setColor(Color color) = 0;
    virtual void setJoinLine(Color color, int width = -1) = 0;
    /// `kKeepJoinLineGap` keeps a gap; values of -9999 or less follow the chart's.
    virtual void setJoinLineGap(int pyramidGap, int pyramidMargin = kKeepJoinLineGap,
                                int textGap = kKeepJoinLineGap) = 0;
    /// The gap above this layer, as a fraction of the height; `NoValue` follows the chart's.
    virtual void setLayerGap(double layerGap) = 0;
    virtual void setLayerBorder(Color color, int width = -1) = 0;
};

/// A list of values as the stacked layers of one solid: a pyramid, a cone, or a funnel that narrows into a tube and
/// stands upside down. Each layer is as high as its value's magnitude, and can carry a label on the solid and a label
/// in a column on either side, joined to it by a line.
class PyramidChart : public virtual BaseChart {
public:
    static std::unique_ptr<PyramidChart> create(int width, int height, Color bgColor = kBackgroundColor,
                                                Color edgeColor = kTransparent, int raisedEffect = 0);

    virtual void setPyramidSize(int cx, int cy, int radius, int height) = 0;
    /// The same, with no sides.
    virtual void setConeSize(int cx, int cy, int radius, int height) = 0;
    /// A cone that narrows into a tube, whose radius and height are fractions of the cone's.
    virtual void setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius = 0.2,
                               double tubeHeight = 0.3) = 0;
    /// Replaces the layers; index 0 is the bottom of the solid.
    virtual void setData(DoubleArray data, StringArray labels = {}) = 0;
    /// The chart-wide label styles, which the layers follow; the arguments are those of `PyramidLayer`.
    virtual TextBox* setCenterLabel(const char* labelTemplate = "{skip}", const char* font = "{skip}",
                                    double fontSize = -1, Color fontColor = kDefaultColor) = 0;
    virtual TextBox* setRightLabel(const char* labelTemplate = "{skip}", const char* font = "{skip}",
                                   double fontSize = -1, Color fontColor = kDefaultColor) = 0;
    virtual TextBox* setLeftLabel(const char* labelTemplate = "{skip}", const char* font = "{skip}",
                                  double fontSize = -1, Color fontColor = kDefaultColor) = 0;
    /// The distances from the solid to a join line, from the solid's widest point to the label column, and from a
    /// join line to its label. Values of -9999 or less keep their setting.
    virtual void setJoinLineGap(int pyramidGap, int pyramidMargin = kKeepJoinLineGap,
                                int textGap = kKeepJoinLineGap) = 0;
    /// Two or more make a pyramid, fewer a cone.
    virtual void setPyramidSides(int noOfSides) = 0;
    /// `NoValue` keeps an angle.
    virtual void setViewAngle(double elevation, double rotation = 0, double twist = 0) = 0;
    /// Shades each face from `endBrightness` on its right to `startBrightness` on its left. Negative values keep
    /// theirs.
    virtual void setGradientShading(double startBrightness, double endBrightness) = 0;
    /// Lights the faces. Negative values keep theirs.
    virtual void setLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5, double specularIntensity = 1,
                             double shininess = 8) = 0;
    virtual void setJoinLine(Color color, int width = -1) = 0;
    /// The gap above each layer, as a fraction of the height.
    virtual void setLayerGap(double layerGap) = 0;
    virtual void setLayerBorder(Color color, int width = -1) = 0;
    /// Null outside the list. A layer stays valid while the chart lives, also after a later `setData`.
    virtual PyramidLayer* getLayer(int layerNo) = 0;
};

std::unique_ptr<PyramidChart> createPyramidChart(int width, int height, Color bgColor = kBackgroundColor,
                                                 Color edgeColor = kTransparent, int raisedEffect = 0);

}  // namespace qlx

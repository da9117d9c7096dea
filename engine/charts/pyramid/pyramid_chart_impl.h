#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/numeric.h"
#include "engine/base/stream.h"
#include "engine/chart/base/base_chart_impl.h"
#include "engine/charts/pyramid/pyramid_chart.h"
#include "engine/text/objects/inheriting_text_box.h"
#include "engine/threed/geometry/scene_3d.h"

namespace qlx {

class LabelTemplate;
class PyramidLabel;

/// The positions of a layer's labels.
enum class LabelSide { kCenter = 0, kLeft = 1, kRight = 2 };

/// The chart-wide style of the labels at one position. A change of it drops the layout of every label that follows it.
class PyramidLabelStyle final : public TextBoxImpl2 {
public:
    using TextBoxImpl2::TextBoxImpl2;

    void adopt(PyramidLabel* label) { children_.push_back(label); }
    void release(const PyramidLabel* label) { std::erase(children_, label); }

    void invalidate() override;
    /// The largest of the labels that follow it.
    int getWidth() const override;
    int getHeight() const override;

private:
    std::vector<PyramidLabel*> children_;
};

/// A label of one layer, whose unset settings come from the chart-wide style of its position.
class PyramidLabel final : public TextBoxImpl2 {
public:
    PyramidLabel(DrawArea* area, PyramidLabelStyle& style) : TextBoxImpl2(area), style_(&style) {}
    PyramidLabel(const PyramidLabel& other) : TextBox(), TextBoxImpl2(other), style_(other.style_) {}
    PyramidLabel& operator=(const PyramidLabel&) = delete;

    const TextBoxImpl2& getStyleParent() const override { return *style_; }
    const PyramidLabelStyle& style() const { return *style_; }
    /// The layer's template, else the style's; empty for a label that is not shown.
    std::string templateText() const;

private:
    PyramidLabelStyle* style_;
};

class PyramidChartImpl;

/// A gap at or below this leaves the chart's setting as it is, and makes a layer's follow the chart's.
inline constexpr int kGapFloor = -9999;

/// Where the join lines and labels of a layer stand; values of -9999 or less follow the chart.
struct JoinLineGaps {
    int pyramidGap = kKeepJoinLineGap;
    int pyramidMargin = kKeepJoinLineGap;
    int textGap = kKeepJoinLineGap;
};

/// Marks the faces and edges of the part of a layer that carries its labels.
inline constexpr int kLabelPart = 1;

class PyramidLayerImpl final : public PyramidLayer {
public:
    PyramidLayerImpl(PyramidChartImpl& chart, int index, double value, std::string label);
    ~PyramidLayerImpl() override;
    PyramidLayerImpl(const PyramidLayerImpl&) = delete;
    PyramidLayerImpl& operator=(const PyramidLayerImpl&) = delete;

    TextBox* setCenterLabel(const char* labelTemplate, const char* font, double fontSize, Color fontColor) override;
    TextBox* setRightLabel(const char* labelTemplate, const char* font, double fontSize, Color fontColor) override;
    TextBox* setLeftLabel(const char* labelTemplate, const char* font, double fontSize, Color fontColor) override;
    void setColor(Color color) override;
    void setJoinLine(Color color, int width) override;
    void setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) override;
    void setLayerGap(double layerGap) override;
    void setLayerBorder(Color color, int width) override;

    /// Leaves the chart's label styles, after a `setData` replaced the layer.
    void detach();
    bool isDrawable() const;
    PyramidLabel& label(LabelSide side) { return *labels_[static_cast<std::size_t>(side)]; }

    int index;
    double value;
    std::string text;
    Color color;
    Color borderColor = kDefaultColor;
    int borderWidth = -1;
    Color joinLineColor = kDefaultColor;
    int joinLineWidth = -1;
    JoinLineGaps gaps;
    /// `NoValue` follows the chart.
    double layerGap = NoValue;

    // Made by painting; the polygons belong to the chart's scene.
    std::vector<Polygon3D*> sideFaces;
    Polygon3D* topCap = nullptr;
    Polygon3D* bottomCap = nullptr;
    int partCount = 1;
    /// The labels as they were placed, by side; the image map reads the side labels.
    std::array<std::optional<PyramidLabel>, 3> placedLabels;

private:
    PyramidChartImpl* chart_;
    std::array<std::unique_ptr<PyramidLabel>, 3> labels_;
};

/// The facets of a solid of so many sides, before a flat view reduces them: a cone of -2 or fewer has -sides.
int segmentCountOf(int sides);

/// How the faces are shaded.
enum class PyramidShading { kAutomatic = 0, kGradient = 1, kLighting = 2 };

class PyramidChartImpl final : public PyramidChart, public BaseChartImpl {
public:
    PyramidChartImpl();
    ~PyramidChartImpl() override;

    void setPyramidSize(int cx, int cy, int radius, int height) override;
    void setConeSize(int cx, int cy, int radius, int height) override;
    void setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius, double tubeHeight) override;
    void setData(DoubleArray data, StringArray labels) override;
    TextBox* setCenterLabel(const char* labelTemplate, const char* font, double fontSize, Color fontColor) override;
    TextBox* setRightLabel(const char* labelTemplate, const char* font, double fontSize, Color fontColor) override;
    TextBox* setLeftLabel(const char* labelTemplate, const char* font, double fontSize, Color fontColor) override;
    void setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) override;
    void setPyramidSides(int noOfSides) override { sides_ = noOfSides; }
    void setViewAngle(double elevation, double rotation, double twist) override;
    void setGradientShading(double startBrightness, double endBrightness) override;
    void setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                     double shininess) override;
    void setJoinLine(Color color, int width) override;
    void setLayerGap(double layerGap) override;
    void setLayerBorder(Color color, int width) override;
    PyramidLayer* getLayer(int layerNo) override;

    /// Fills the fields of a template for a layer.
    std::string expandLayerField(int layerIndex, std::string_view text, int escapeFlags);
    PyramidLabelStyle& labelStyle(LabelSide side) { return *styles_[static_cast<std::size_t>(side)]; }
    /// Null until the chart is painted.
    const Scene3D* scene() const { return scene_.get(); }

private:
    struct Lighting {
        double ambient = 0.5;
        double diffuse = 0.5;
        double specular = 1;
        double shininess = 8;
    };
    class Solid;
    struct LabelFrame;
    struct LabelColumn;
    struct JoinLine;

    void addLegendEntries() override;
    void layoutChart() override {}
    void paintChart() override;
    const char* writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                              int offsetY) override;

    // Building and painting: pyramid_solid.cpp
    int segmentCount() const;
    bool isFlatView() const;
    bool isFunnel() const { return tubeRadius_ > 0 || tubeHeight_ > 0; }
    double gapOf(const PyramidLayerImpl& layer) const;
    Color borderColorOf(const PyramidLayerImpl& layer) const;
    double sumOfGaps() const;
    /// Sums the values scaled where their plain sum passes the largest double.
    void scaleTotal();
    /// The position of the first drawable layer at `from` or above it, or the number of layers where there is none.
    std::size_t firstDrawable(std::size_t from = 0) const;
    /// Builds the scene, and returns the number of segments of each ring; nothing where there is nothing to draw.
    std::optional<int> buildSolid();
    void setView(int segments);
    std::optional<int> pickLight(int segments);
    void paintLayers();
    void paintLayer(PyramidLayerImpl& layer, bool backFaces, bool upFacing);

    // Labels: pyramid_labels.cpp
    void drawLabels(std::optional<int> frontFace, int segments);
    LabelFrame labelFrame(std::optional<int> frontFace, int segments) const;
    /// Places the labels of a layer, and returns the join lines of its left and right labels.
    std::array<std::optional<JoinLine>, 2> placeLayerLabels(PyramidLayerImpl& layer, const LabelFrame& frame,
                                                            std::array<LabelColumn, 2>& columns);
    JoinLine placeSideLabel(PyramidLayerImpl& layer, LabelSide side, const Edge3D& edge, const LabelFrame& frame,
                            LabelColumn& column);
    void paintLayerLabels(PyramidLayerImpl& layer, const std::array<std::optional<JoinLine>, 2>& joinLines);
    PyramidLabel expandedLabel(PyramidLayerImpl& layer, LabelSide side);

    // Image map
    void writeArea(ostream& out, std::span<Polygon3D* const> faces, const std::string& href,
                   const std::string& attributes, int offsetX, int offsetY) const;

    std::vector<std::unique_ptr<PyramidLayerImpl>> layers_;
    /// Layers that a later `setData` replaced, kept for callers that still hold them.
    std::vector<std::unique_ptr<PyramidLayerImpl>> retired_;
    /// The sum of the drawable values' sizes, each times `valueScale_`.
    double total_ = 0;
    /// 1, or `DataSum::kScale` where the plain sum of finite values passes the largest double.
    double valueScale_ = 1;
    std::unique_ptr<Scene3D> scene_;
    int sides_ = 4;
    double elevation_ = 0;
    double rotation_ = 0;
    double twist_ = 0;
    int cx_ = 100;
    int cy_ = 100;
    int radius_ = 100;
    int height_ = 150;
    double tubeRadius_ = 0;
    double tubeHeight_ = 0;
    double layerGap_ = 0;
    Color borderColor_ = kTransparent;
    int borderWidth_ = 1;
    Color joinLineColor_ = kLineColor;
    int joinLineWidth_ = 1;
    JoinLineGaps gaps_{3, 10, 3};
    PyramidShading shading_ = PyramidShading::kAutomatic;
    double startBrightness_ = 0.75;
    double endBrightness_ = 2.0;
    Lighting lighting_;
    std::array<std::unique_ptr<PyramidLabelStyle>, 3> styles_;

    // Set by painting
    const Vector3* up_ = nullptr;
    const Vector3* correction_ = nullptr;
    PyramidLayerImpl* splitLayer_ = nullptr;
};

}  // namespace qlx

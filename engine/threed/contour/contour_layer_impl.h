#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/chart/axis/color_axis.h"
#include "engine/chart/axis/mark.h"
#include "engine/chart/xy/contour_layer.h"
#include "engine/layers/base/layer_impl.h"
#include "engine/text/objects/inheriting_text_box.h"
#include "engine/threed/contour/contour_grid.h"
#include "engine/threed/geometry/contour_tracer.h"

namespace qlx {

/// The contour layer. The grid has one value for each pixel of the plot area, corners included, along the layer's x
/// axis first; it is rebuilt from the data at each layout.
class ContourLayerImpl final : public ContourLayer, public LayerImpl {
public:
    ContourLayerImpl();
    ~ContourLayerImpl() override;

    void setZData(DoubleArray zData) override;
    void setZBounds(double minZ, double maxZ) override;
    void setSmoothInterpolation(bool smooth) override { smooth_ = smooth; }
    void setContourColor(Color contourColor, Color minorContourColor) override;
    void setContourWidth(int contourWidth, int minorContourWidth) override;
    void setContourLabelFormat(const char* formatString) override;
    TextBox* setContourLabelStyle(const char* font, double fontSize, Color fontColor) override;
    void setContourLabelSpacing(int labelSpacing, int minContourLen) override;
    Mark* addCustomContour(double z, Color contourColor, int contourWidth, const char* contourLabel, const char* font,
                           double fontSize, Color fontColor) override;
    void setExactContour(bool contour, bool markContour) override;
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() override { return colorAxis_.get(); }

    double getZAtValue(double x, double y) override;
    double getZAtPixel(int x, int y) override;
    DoubleArray getCrossSection(int x0, int y0, int x1, int y1) override;

    void attach(int layerId, XYChart& chart) override;
    void prepareSymbols() override;
    void afterPaint() override;
    void writeChartModel(JsonWriter& writer) override;
    int lookupLayerAt(int layerId, double x, double y, ImageMapHandler& handler) override;

    /// The resampled values, `NoValue` where there is no data.
    const ContourGrid& grid() const { return grid_; }

protected:
    void paintData() override;
    HotSpot getItemShape(int /*dataSet*/, int /*point*/) override { return {}; }
    ValueRange forEachXValue() const override;
    const char* defaultImageMapQuery() const override { return "x={x}&y={y}&z={z}"; }
    void writeImageMapAreas(ostream& out, const ImageMapRequest& request) override;

private:
    struct ContourStyle {
        Color color = 0x80000000;
        int width = 1;

        bool isVisible() const { return color != kTransparent && width >= 1; }
    };
    enum class SpecialKind { kAxisMark, kCustom };
    using SpecialLevels = std::map<double, SpecialKind>;

    bool hasData() const;
    TextBoxImpl2& labelBox();
    const Axis& valueAxis() const;
    void buildGrid();
    void scaleColors();
    void drawContours();
    SpecialLevels specialLevels() const;
    /// Whether a level lies within the range of the grid's values, where a line may cross it.
    bool liesAmongValues(double level) const;
    /// Refuses more lines than `kMaxContourLines`, before any is traced.
    void refuseManyLines(const std::vector<TickValue>& levels, const SpecialLevels& special) const;
    void drawSpecialContours(ContourTracer& tracer, const SpecialLevels& levels, double topLevel, bool onTop);
    void drawLevel(ContourTracer& tracer, const PathStyle& style, TextBox* label);
    FlatMode flatModeOf(double level, double topLevel, bool exact) const;
    std::string labelText(double level) const;
    double zAtPoint(double px, double py) const;
    /// The value along an axis at a screen pixel of the layer's frame, by the layer's own mapping.
    double valueAtPixel(const Axis& axis, const PixelMapper& map, double pixel) const;

    std::vector<double> zData_;
    double zMax_ = -1.5e308;
    double zMin_ = 1.5e308;
    double upperBound_ = NoValue;
    double lowerBound_ = NoValue;
    bool smooth_ = true;
    ContourStyle major_;
    ContourStyle minor_;
    std::unique_ptr<ColorAxis> colorAxis_;
    ContourGrid grid_;
    bool exactContour_ = false;
    bool exactMarkContour_ = false;
    std::unique_ptr<TextBoxImpl2> labelBox_;
    int labelSpacing_ = 300;
    int minContourLength_ = -1;
    std::vector<std::unique_ptr<Mark>> customContours_;
    std::optional<int> dynamicId_;
    std::vector<double> crossSection_;
    std::vector<Color> fillColors_;
};

}  // namespace qlx

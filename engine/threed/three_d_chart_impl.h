#pragma once

#include <memory>
#include <optional>

#include "engine/chart/base/base_chart_impl.h"
#include "engine/threed/plot_space.h"
#include "engine/threed/three_d_chart.h"
#include "engine/threed/walls.h"

namespace qlx {

/// The box, its walls and its axes. A chart type supplies the data and paints it inside.
class ThreeDChartImpl : public virtual ThreeDChart, public BaseChartImpl {
public:
    /// The box starts out centred on a chart of this size, and half as large.
    ThreeDChartImpl(int width, int height);

    void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) override;
    int getPlotRegionWidth() const override { return region_.width; }
    int getPlotRegionDepth() const override { return region_.depth; }
    int getPlotRegionHeight() const override { return region_.height; }
    void setViewAngle(double elevation, double rotation, double twist) override;
    double getElevationAngle() const override { return view_.elevation; }
    double getRotationAngle() const override { return view_.rotation; }
    void setPerspective(double perspective) override;
    int getXCoor(double xValue, double yValue, double zValue) const override;
    int getYCoor(double xValue, double yValue, double zValue) const override;

    Axis* xAxis() override { return xAxis_.get(); }
    Axis* yAxis() override { return yAxis_.get(); }
    Axis* zAxis() override { return zAxis_.get(); }
    void setZAxisPos(int pos) override { walls_.zAxisPos = pos; }
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() override { return colorAxis_.get(); }

    void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) override;
    void setWallColor(Color xyColor, Color yzColor, Color zxColor, Color borderColor) override;
    void setWallThickness(int xyThickness, int yzThickness, int zxThickness) override;
    void setWallGrid(Color majorXGridColor, Color majorYGridColor, Color majorZGridColor, Color minorXGridColor,
                     Color minorYGridColor, Color minorZGridColor) override;

protected:
    /// Scales the axes on the data. Called once, when `space` has just been made.
    virtual void prepare3DData() = 0;
    /// Paints the data over the walls. `backCorner` is the corner farthest from the viewer (see `BoxCornerBit`).
    virtual void paint3DContent(int backCorner) = 0;

    /// Exists from `prepare3DData` on.
    const PlotSpace& space() const { return *space_; }

    void addLegendEntries() override {}

private:
    void layoutChart() override;
    void paintChart() override;
    std::unique_ptr<Axis> makeAxis(int majorTickSpacing, int minorTickSpacing, int titleAlignment);

    PlotRegion region_;
    PlotView view_;
    WallStyle walls_;
    std::unique_ptr<Axis> xAxis_;
    std::unique_ptr<Axis> yAxis_;
    std::unique_ptr<Axis> zAxis_;
    std::unique_ptr<ColorAxis> colorAxis_;
    std::optional<PlotSpace> space_;
};

/// The body of the factory of a 3D chart.
template <class ChartImpl>
std::unique_ptr<ChartImpl> createThreeDChart(int width, int height, Color bgColor, Color edgeColor, int raisedEffect) {
    auto chart = std::make_unique<ChartImpl>(width, height);
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

}  // namespace qlx

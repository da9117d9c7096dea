#pragma once

#include <string>

#include "engine/base/watch.h"
#include "engine/chart/xy/axis_scaling.h"
#include "engine/chart/xy/plot_area.h"

namespace qlx {

/// The plot area with all that stands on it: it owns the chart's axes and layers, lays them out and paints them.
class PlotAreaImpl final : public PlotArea {
public:
    explicit PlotAreaImpl(XYChart& chart);

    void setBackground(const char* image, int align) override;
    void setBackground(Color color, Color altBgColor, Color edgeColor) override;
    void set4QBgColor(Color q1Color, Color q2Color, Color q3Color, Color q4Color, Color edgeColor) override;
    void setAltBgColor(bool horizontal, Color color1, Color color2, Color edgeColor) override;
    void setGridColor(Color hGridColor, Color vGridColor, Color minorHGridColor, Color minorVGridColor) override;
    void setGridWidth(int hGridWidth, int vGridWidth, int minorHGridWidth, int minorVGridWidth) override;
    void setGridAxis(Axis* xGridAxis, Axis* yGridAxis) override;
    void moveGridBefore(Layer* layer) override { layers_.moveGridBefore(layer); }

    int getLeftX() const override { return box_.left; }
    int getTopY() const override { return box_.top; }
    int getWidth() const override { return box_.width; }
    int getHeight() const override { return box_.height; }

    void moveLayerBefore(const Layer* layer, const Layer* reference) override { layers_.moveBefore(layer, reference); }
    void moveLayerAfter(const Layer* layer, const Layer* reference) override { layers_.moveAfter(layer, reference); }
    int getAxisIndex(const Axis* axis) const override { return axes_.indexOf(axis); }
    std::optional<ClipRect> getFrameRect() const override;

    PlotAxes& axes() { return axes_; }
    const PlotAxes& axes() const { return axes_; }
    LayerStack& layers() { return layers_; }
    const LayerStack& layers() const { return layers_; }
    ScalingHints& scalingHints() { return hints_; }

    /// Axes and layers that were laid out already follow.
    void setRect(int left, int top, int width, int height);
    void setClipMargin(int margin);

    /// See the operations of XYChart.
    void layoutAxes();
    void pack(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight);
    /// The chart's one layout: loads the layers, lays the axes out and prepares the layers for painting.
    void layout();

    /// The steps of painting, from the back to the front.
    void paintBackground();
    void paintLayersBehindGrid();
    void paintGrid();
    void paintLayersInFrontOfGrid();
    void paintBorderAndAxes();

private:
    struct GridLine {
        Color color = kDefaultColor;
        int width = -1;

        /// With what is unset taken from `fallback`.
        GridLine over(const GridLine& fallback) const;
        bool isVisible() const { return color != kTransparent && width > 0; }
    };

    /// The lines that follow the ticks of one direction.
    struct Grid {
        GridLine major;
        GridLine minor;
        Watch<Axis> axis;
    };

    void loadAcceleratedData();
    void placeLayersAndAxes();

    DrawArea& surface() const { return *chart_.peekDrawArea(); }
    Color borderColor() const;
    std::vector<Axis*> axesInPaintOrder() const;
    void paintBands();
    void paintBackgroundImage();
    void paintGridLines(const std::vector<TickPosition>& ticks, bool horizontal, GridLine major, GridLine minor);
    void paintLayers(LayerStack::Layers layers);

    XYChart& chart_;
    PlotAxes axes_;
    LayerStack layers_;
    ScalingHints hints_;
    bool axesScaled_ = false;

    PlotBox box_;
    std::optional<int> clipMargin_;

    Color edgeColor_ = kDefaultColor;
    Color bgColor_ = kTransparent;
    Color altBgColor_ = kTransparent;
    bool bandsFollowX_ = false;
    std::string bgImage_;
    int bgImageAlign_ = kCenter;
    Grid yGrid_{{0xE0E0E0, 1}, {}, {}};
    Grid xGrid_;
};

}  // namespace qlx

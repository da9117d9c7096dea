#pragma once

#include <memory>

#include "engine/threed/three_d_chart.h"

namespace qlx {

/// How the cells of a surface are painted. Any other code is smooth shading.
enum SurfaceShading : int {
    kSmoothShading = 0,
    kTriangularShading = 1,
    kRectangularShading = 2,
    kTriangularFrame = 3,
    kRectangularFrame = 4,
};

/// z as a function of x and y: a lit surface in the colours of the colour axis. Wherever a later colour is -1 it
/// follows the one that it belongs with, and a first colour of -1 is kept.
class SurfaceChart : public virtual ThreeDChart {
public:
    /// With at least as many z values as there are pairs of an x and a y value, the data is a grid whose z values run
    /// row by row, and an empty x or y array stands for 0, 1, 2, ... Otherwise the points are scattered. `wData`, if
    /// not empty, colours the surface in place of z.
    virtual void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData, DoubleArray wData) = 0;
    virtual void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData) = 0;
    /// Resamples onto an even grid of this size. `ySamples` below 2 follows `xSamples`.
    virtual void setInterpolation(int xSamples, int ySamples, bool isSmooth, bool isColorSmooth) = 0;
    virtual void setInterpolation(int xSamples, int ySamples = -1, bool isSmooth = true) = 0;

    /// A negative value keeps a setting.
    virtual void setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                             double shininess) = 0;
    /// Takes a `SurfaceShading`.
    virtual void setShadingMode(int shadingMode, int wireWidth = 1) = 0;

    /// Lines on the surface at the ticks of the x and y axes.
    virtual void setSurfaceAxisGrid(Color majorXGridColor, Color majorYGridColor = kDefaultColor,
                                    Color minorXGridColor = kDefaultColor, Color minorYGridColor = kDefaultColor) = 0;
    /// Lines along the edges of the cells.
    virtual void setSurfaceDataGrid(Color xGridColor, Color yGridColor = kDefaultColor) = 0;
    /// Contours at the ticks of the z axis and of the colour axis. `kSameAsMainColor` is the colour of the level.
    virtual void setContourColor(Color contourColor, Color minorContourColor = kDefaultColor) = 0;
    virtual void setWContourColor(Color wContourColor, Color wMinorContourColor = kDefaultColor) = 0;
    /// Lays a colour over the surface. Its pixels are those of the floor.
    virtual void setSurfaceTexture(Color patternColor) = 0;
    /// Adds a flat copy of the surface, `offset` pixels from the floor.
    virtual void addXYProjection(int offset = 0) = 0;
    /// A line through (x, y) points that follows the surface: on its front for a positive `side`, on its back for a
    /// negative one, else on both. A width below 1 adds nothing.
    virtual void addSurfaceLine(DoubleArray x, DoubleArray y, Color color, int lineWidth, int side = 0) = 0;
    /// Colours the surface over a rectangle of x and y values.
    virtual void addSurfaceZone(double x1, double y1, double x2, double y2, Color fillColor,
                                Color edgeColor = kTransparent, int edgeWidth = 1) = 0;

    /// The back is lit like the front, times a brightness; or has one flat colour; or a lighting of its own.
    virtual void setBackSideBrightness(double brightness) = 0;
    virtual void setBackSideColor(Color color) = 0;
    virtual void setBackSideLighting(double ambientLight, double diffuseLight, double specularLight,
                                     double shininess) = 0;

    /// The x, y, z and w that a pixel of the painted chart shows; empty beside the surface. Valid until the next call.
    virtual DoubleArray getValuesAtPixel(double x, double y) = 0;
};

std::unique_ptr<SurfaceChart> createSurfaceChart(int width, int height, Color bgColor = kBackgroundColor,
                                                 Color edgeColor = kTransparent, int raisedEffect = 0);

}  // namespace qlx

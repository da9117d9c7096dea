#pragma once

#include <memory>

#include "engine/threed/three_d_chart.h"

namespace qlx {

/// One series of points of a 3D scatter chart. `kSameAsMainColor` as a fill, edge or drop-line colour is the colour of
/// the point; as the fill it gives each point the colour of its z value on the colour axis.
class ThreeDScatterGroup {
public:
    virtual ~ThreeDScatterGroup() = default;

    /// x, y pairs, x from -500 to 500 and y from 0 to 1000. An edge colour of -1 is the line colour.
    virtual void setDataSymbol(IntArray polygon, int size = 11, Color fillColor = kDefaultColor,
                               Color edgeColor = kDefaultColor) = 0;
    virtual void setDataSymbol(DrawArea* image) = 0;
    virtual void setDataSymbol(const char* imageFile) = 0;
    /// A fill colour of -1 is the group's data colour in the palette.
    virtual void setDataSymbol(int symbol, int size = 5, Color fillColor = kDefaultColor,
                               Color edgeColor = kDefaultColor, int lineWidth = 1) = 0;
    /// Moves the symbols, their drop lines and their image-map areas.
    virtual void setSymbolOffset(int offsetX, int offsetY) = 0;
    /// Joins every point to the floor.
    virtual void setDropLine(Color dropLineColor = kLineColor, int dropLineWidth = 1) = 0;
    /// A negative width shows the symbol at its own size, a negative height follows the width, and 0 for either
    /// leaves the group out of the legend. `color` stands in for `kSameAsMainColor` in the icon.
    virtual void setLegendIcon(int width, int height = -1, Color color = kDefaultColor) = 0;
};

/// Groups of points, shown as symbols inside the box.
class ThreeDScatterChart : public virtual ThreeDChart {
public:
    /// With at least as many z values as there are pairs of an x and a y value, the points form a grid whose z values
    /// run row by row, and an empty x or y array stands for 0, 1, 2, ... Otherwise point i is (x[i], y[i], z[i]).
    virtual ThreeDScatterGroup* addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData,
                                                const char* name = nullptr, int symbol = 7, int symbolSize = 5,
                                                Color fillColor = kDefaultColor, Color edgeColor = kDefaultColor) = 0;
};

std::unique_ptr<ThreeDScatterChart> createThreeDScatterChart(int width, int height, Color bgColor = kBackgroundColor,
                                                             Color edgeColor = kTransparent, int raisedEffect = 0);

}  // namespace qlx

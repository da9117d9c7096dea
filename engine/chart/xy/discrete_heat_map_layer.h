#pragma once

#include "engine/chart/xy/layer.h"

namespace qlx {

class ColorAxis;

/// A grid of cells, one for each z value, row by row. The x data and data set 0 give the grid: cell centres when
/// there are more z values than cells between them, else cell boundaries.
class DiscreteHeatMapLayer : public virtual Layer {
public:
    /// True reads each z value as the colour of its cell, in place of the colour axis's colour.
    virtual void setDirectColoring(bool direct = true) = 0;
    /// Pixels between neighbouring cells; -1 lets them share their boundary pixels.
    virtual void setCellGap(int gap) = 0;
    /// Places the colour axis and returns it. `orientation` is the side of the bar that the labels take.
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    virtual ColorAxis* colorAxis() = 0;
    /// For the chart's factories: the z values, row by row.
    virtual void setZData(DoubleArray zData) = 0;
};

}  // namespace qlx

#pragma once

#include "engine/chart/xy/layer.h"

namespace qlx {

class LineObj;

/// Draws each data set as a line through its points, with symbols and labels on them. The data sets always overlay each
/// other, the first in front. A scatter layer is a line layer whose lines have no width.
class LineLayer : public virtual Layer {
public:
    /// The unit of the sizes given to `setSymbolScale`.
    enum ScaleType : int { kInPixels = 0, kInXAxisUnits = 1, kInYAxisUnits = 2 };

    /// Sizes each point's symbol along the x axis and along the y axis. Where only one array reaches a point it gives
    /// both sizes; where neither does, the symbol has its own size.
    virtual void setSymbolScale(DoubleArray zDataX, int scaleTypeX = kInPixels, DoubleArray zDataY = {},
                                int scaleTypeY = kInPixels) = 0;
    /// How the stretches that bridge missing values are drawn. Transparent breaks the line there; a width of -1 is the
    /// data set's.
    virtual void setGapColor(Color color, int lineWidth = -1) = 0;
    /// Whether a line of three or more points a pixel keeps only those that show. It does by default.
    virtual void setFastLineMode(bool fast = true) = 0;
    /// The width of the hot spots along the line; 0 leaves only the symbols as hot spots.
    virtual void setImageMapWidth(int width) = 0;
    /// A data set's line, for `XYChart::addInterLineLayer`; null when there is no such data set. The layer owns it, and
    /// the chart's layout gives it its points.
    virtual LineObj* getLine(int dataSet = 0) = 0;
};

}  // namespace qlx

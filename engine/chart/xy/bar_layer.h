#pragma once

#include "engine/base/numeric.h"
#include "engine/chart/xy/layer.h"

namespace qlx {

/// As a gap between bars or sub-bars: none at all, so that they share their edges.
inline constexpr double kTouchBar = -1.7e-100;

/// A layer of bars. Each x position has one bar, made of a sub-bar for each data group, or for each data set when they
/// stand side by side.
class BarLayer : public virtual Layer {
public:
    /// `barGap` is the empty share of an x position's room, `subBarGap` a share of a sub-bar's width. `NoValue` keeps
    /// the latter.
    virtual void setBarGap(double barGap, double subBarGap = NoValue) = 0;
    /// Fixed widths in pixels, in place of the gaps. Sub-bars follow their gap unless their width is positive.
    virtual void setBarWidth(int barWidth, int subBarWidth = -1) = 0;
    /// Segments shorter than this get no label. With a negative size, a label is drawn where it fits.
    virtual void setMinLabelSize(int size) = 0;
    /// The least length of the hot spot at the end of a flat bar.
    virtual void setMinImageMapSize(int size) = 0;

    /// The cross-section of 3D bars as x, y pairs, with x from -500 to 500 and y from 0 (front) to 1000. Fewer than
    /// three points make a cylinder, and none removes the setting. -1 means any group, or any item; side by side, each
    /// data set counts as a group.
    virtual void setBarShape(IntArray shape, int dataGroup = -1, int dataItem = -1) = 0;
    /// The same from a shape code.
    virtual void setBarShape(int shape, int dataGroup = -1, int dataItem = -1) = 0;

    /// One radius rounds a bar's end, two its end and its base. Four go round from the end's corner at the smaller x.
    /// A negative radius follows the bar's thickness.
    virtual void setRoundedCorners(int r1 = kUnset, int r2 = kUnset, int r3 = kUnset, int r4 = kUnset) = 0;
    /// The size of the legend icons that show the bar shape: negative for automatic, 0 for plain keys.
    virtual void setIconSize(int height, int width = -1) = 0;
    /// Lets sub-bars cover that share of each other.
    virtual void setOverlapRatio(double overlapRatio, bool firstOnTop = true) = 0;
};

}  // namespace qlx

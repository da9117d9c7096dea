#pragma once

#include "engine/chart/base/base_chart.h"

namespace qlx {

class Axis;
class ColorAxis;

/// What the 3D charts share: a box (the plot region) seen from some direction, with three walls, three axes and a
/// colour axis. The x axis runs along the width of the box, the y axis along its depth and the z axis upwards.
///
/// The projection is fixed when the chart is laid out.
class ThreeDChart : public virtual BaseChart {
public:
    /// The centre of the box on the chart, and its three sides, in pixels.
    virtual void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) = 0;
    virtual int getPlotRegionWidth() const = 0;
    virtual int getPlotRegionDepth() const = 0;
    virtual int getPlotRegionHeight() const = 0;

    /// In degrees; `NoValue` keeps an angle.
    virtual void setViewAngle(double elevation, double rotation = 0, double twist = 0) = 0;
    virtual double getElevationAngle() const = 0;
    virtual double getRotationAngle() const = 0;
    /// By how many percent the nearest edge of the box may look longer than one at its centre; 0 is a parallel view.
    virtual void setPerspective(double perspective) = 0;

    /// Where a data point lies on the chart; 0 before the layout.
    virtual int getXCoor(double xValue, double yValue, double zValue) const = 0;
    virtual int getYCoor(double xValue, double yValue, double zValue) const = 0;

    virtual Axis* xAxis() = 0;
    virtual Axis* yAxis() = 0;
    virtual Axis* zAxis() = 0;
    /// Which of the two free wall edges carries the z axis: `kLeft`, `kRight`, `kBottom` for the farther one, and any
    /// other code for the nearer one.
    virtual void setZAxisPos(int pos) = 0;
    /// Shows the colour axis. `orientation` is the side of its bar on which the labels stand.
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    /// It follows the z axis unless it is told otherwise.
    virtual ColorAxis* colorAxis() = 0;

    /// The xy wall is the floor, the yz wall the side wall and the zx wall the back wall.
    virtual void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) = 0;
    /// In these two a wall given as -1 follows the one before it, and what is then still -1 is kept.
    virtual void setWallColor(Color xyColor, Color yzColor = kDefaultColor, Color zxColor = kDefaultColor,
                              Color borderColor = kDefaultColor) = 0;
    virtual void setWallThickness(int xyThickness, int yzThickness = -1, int zxThickness = -1) = 0;
    /// A major colour of -1 follows the one before it, and a minor one its major.
    virtual void setWallGrid(Color majorXGridColor, Color majorYGridColor = kDefaultColor,
                             Color majorZGridColor = kDefaultColor, Color minorXGridColor = kDefaultColor,
                             Color minorYGridColor = kDefaultColor, Color minorZGridColor = kDefaultColor) = 0;
};

}  // namespace qlx

/*
 * Keeps the settings of a 3D chart and turns them into a projected box with walls, axes and data.
 * The setters store values; layoutChart builds the PlotSpace from the region, the view and the
 * axes, then lets the chart type prepare its data. Painting dereferences that space, so layout has
 * to come first. It goes from walls to grid lines to data, with other chart objects slipped in
 * between, and ends with the colour axis.
 */
#include "engine/threed/three_d_chart_impl.h"

#include "engine/base/effects.h"
#include "engine/base/numeric.h"
#include "engine/chart/axis/color_axis.h"
#include "engine/chart/base/z_order.h"
#include "engine/text/objects/text_box.h"

namespace qlx {
namespace {

// The least pixel distances between ticks.
constexpr int kFloorMajorSpacing = 50;
constexpr int kFloorMinorSpacing = 10;
constexpr int kUprightMajorSpacing = 20;
constexpr int kNoMinorTicks = -1;

constexpr int kAsHighAsTheBox = -1;

void setUnlessNoValue(double& setting, double value) {
    if (value != NoValue) setting = value;
}

}  // namespace

// The depth starts as half the width too: a 600 by 400 chart gets the centre (300, 200) and sides
// of 300, 300 and 200.
ThreeDChartImpl::ThreeDChartImpl(int width, int height)
    : region_{width / 2, height / 2, width / 2, width / 2, height / 2},
      xAxis_(makeAxis(kFloorMajorSpacing, kFloorMinorSpacing, kCenter)),
      yAxis_(makeAxis(kFloorMajorSpacing, kFloorMinorSpacing, kCenter)),
      zAxis_(makeAxis(kUprightMajorSpacing, kNoMinorTicks, kLeft)),
      colorAxis_(createColorAxis(this, peekDrawArea(), getFormatter())) {
    // colorAxis_ is declared after zAxis_, so it is built later and destroyed earlier, and this
    // plain pointer stays valid throughout its life.
    colorAxis_->syncAxis(zAxis_.get());
    colorAxis_->setSide(kSideRight);
    colorAxis_->setAxisBorder(kTransparent, cylinderEffect());
    colorAxis_->setLength(kAsHighAsTheBox);
}

// Runs inside the constructor's initialiser list, so it may use the base class but no member
// declared after the axis being made.
std::unique_ptr<Axis> ThreeDChartImpl::makeAxis(int majorTickSpacing, int minorTickSpacing, int titleAlignment) {
    constexpr int kLabelGap = 3;
    constexpr int kLabelSideMargin = 2;
    std::unique_ptr<Axis> axis = createAxis(this, peekDrawArea(), getFormatter());
    axis->setAutoScale(0, 0, 0);
    axis->setTickDensity(majorTickSpacing, minorTickSpacing);
    axis->setLabelStyle()->setMargin(kLabelSideMargin, kLabelSideMargin, 0, 0);
    axis->setTitle(nullptr)->setAlignment(titleAlignment);
    axis->setLabelGap(kLabelGap);
    axis->setTickLength(0, 0);
    return axis;
}

// ---- Settings

void ThreeDChartImpl::setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) {
    region_ = {cx, cy, xWidth, yDepth, zHeight};
}

// Through the interface rotation and twist default to 0, so setViewAngle(30) resets both; NoValue
// has to be passed to keep them.
void ThreeDChartImpl::setViewAngle(double elevation, double rotation, double twist) {
    setUnlessNoValue(view_.elevation, elevation);
    setUnlessNoValue(view_.rotation, rotation);
    setUnlessNoValue(view_.twist, twist);
}

void ThreeDChartImpl::setPerspective(double perspective) {
    setUnlessNoValue(view_.perspective, perspective);
}

ColorAxis* ThreeDChartImpl::setColorAxis(int x, int y, int alignment, int length, int orientation) {
    return placeColorAxis(*colorAxis_, x, y, alignment, length, orientation);
}

void ThreeDChartImpl::setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) {
    walls_.floor.visible = xyVisible;
    walls_.side.visible = yzVisible;
    walls_.back.visible = zxVisible;
}

void ThreeDChartImpl::setWallColor(Color xyColor, Color yzColor, Color zxColor, Color borderColor) {
    // yzColor is resolved first so that zxColor can follow it. With (-1, red, -1) the floor keeps
    // its colour while side and back turn red.
    yzColor = givenOr(yzColor, xyColor);
    zxColor = givenOr(zxColor, yzColor);
    walls_.floor.color = givenOr(xyColor, walls_.floor.color);
    walls_.side.color = givenOr(yzColor, walls_.side.color);
    walls_.back.color = givenOr(zxColor, walls_.back.color);
    walls_.borderColor = givenOr(borderColor, walls_.borderColor);
}

void ThreeDChartImpl::setWallThickness(int xyThickness, int yzThickness, int zxThickness) {
    if (yzThickness == -1) yzThickness = xyThickness;
    if (zxThickness == -1) zxThickness = yzThickness;
    // A thickness of 0 is stored and leaves the wall without rims; a value that is still negative
    // here changes nothing.
    if (xyThickness >= 0) walls_.floor.thickness = clampCoord(xyThickness);
    if (yzThickness >= 0) walls_.side.thickness = clampCoord(yzThickness);
    if (zxThickness >= 0) walls_.back.thickness = clampCoord(zxThickness);
}

void ThreeDChartImpl::setWallGrid(Color majorXGridColor, Color majorYGridColor, Color majorZGridColor,
                                  Color minorXGridColor, Color minorYGridColor, Color minorZGridColor) {
    // Resolved before its use, because both the minor y colour and the major z colour may follow
    // it.
    majorYGridColor = givenOr(majorYGridColor, majorXGridColor);
    walls_.xGrid.set(majorXGridColor, minorXGridColor);
    walls_.yGrid.set(majorYGridColor, minorYGridColor);
    walls_.zGrid.set(givenOr(majorZGridColor, majorYGridColor), minorZGridColor);
}

// ---- Layout and painting

int ThreeDChartImpl::getXCoor(double xValue, double yValue, double zValue) const {
    return space_ ? roundToInt(space_->project(space_->boxPoint(xValue, yValue, zValue)).x) : 0;
}

int ThreeDChartImpl::getYCoor(double xValue, double yValue, double zValue) const {
    return space_ ? roundToInt(space_->project(space_->boxPoint(xValue, yValue, zValue)).y) : 0;
}

void ThreeDChartImpl::layoutChart() {
    // The space comes before the data: prepare3DData may call space(), which dereferences the
    // optional.
    space_.emplace(region_, view_, PlotSpaceAxes{*xAxis_, *yAxis_, *zAxis_, *colorAxis_});
    prepare3DData();
}

void ThreeDChartImpl::paintChart() {
    WallPainter walls(*peekDrawArea(), *space_, walls_);
    walls.paintWalls();
    paintObjectsUpTo(kGridLinesZ - 1);
    walls.paintLines();
    paintObjectsUpTo(kChartFrontZ - 1);
    paint3DContent(walls.backCorner());
    colorAxis_->paintAxis();
}

}  // namespace qlx

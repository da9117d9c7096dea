/*
 * Drives a viewport, the visible part of a full range given as fractions from 0 to 1, through its
 * manager directly and through a control that turns mouse events into changes of it. The manager
 * learns the plot area from the chart's metrics and converts pixels to fractions; the control
 * draws the viewport over the chart and raises flags when something needs an update. Axes are tied
 * to the same fractions, either following a known range or supplying one. The tests share one
 * fixture, and since gestures change the viewport, the tables set it anew for each case.
 */
#include <gmock/gmock.h>

#include "engine/base/draw_area.h"
#include "engine/base/image_format.h"
#include "engine/chart/axis/axis.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/interact/view_port_control.h"

namespace qlx {
namespace {

using Control = ViewPortControlBase;

// The order left, top, width, height must match that of viewPort().
auto isViewPort(double left, double top, double width, double height) {
    return testing::Pointwise(testing::DoubleNear(1e-12), {left, top, width, height});
}

/// A plot area of 500 by 340 at (50, 30), of which the viewport's pixels are (175, 115) to (425, 285).
class ViewPort : public testing::Test {
protected:
    ViewPort() {
        chart->setPlotArea(50, 30, 500, 340, 0x0000FF, kDefaultColor, kTransparent, kTransparent);
        // Taken after the plot area is set, since the metrics carry its place and size.
        manager.setChartMetrics(chart->getChartMetrics());
        manager.setViewPort(0.25, 0.25, 0.5, 0.5);
        control.setChart(chart.get());
        control.setViewPortManager(&manager);
    }

    std::vector<double> viewPort() const {
        return {manager.getViewPortLeft(), manager.getViewPortTop(), manager.getViewPortWidth(),
                manager.getViewPortHeight()};
    }

    // The release at (0, 0) is deliberate: the result must come from the last move, not from where
    // the button goes up.
    void drag(double x1, double y1, double x2, double y2) {
        control.handleMouseDown(x1, y1);
        control.handleMouseMove(x2, y2, true);
        control.handleMouseUp(0, 0);
    }

    // Declared before the manager and the control so that it is destroyed after them, as the
    // control holds pointers to both others.
    std::unique_ptr<XYChart> chart = XYChart::create(600, 400);
    ViewPortManager manager;
    Control control;
};

// Direction 0 is horizontal, 1 vertical and 2 both. Pixel 550 is the right edge, at 0.25 + 0.5 =
// 0.75, so halving the width around it gives 0.625 to 0.875.
TEST_F(ViewPort, GesturesZoomAndScrollWithinTheLimits) {
    EXPECT_TRUE(manager.zoomAt(0, 550, 200, 2));
    EXPECT_THAT(viewPort(), isViewPort(0.625, 0.25, 0.25, 0.5));
    manager.startDrag();
    // 100 of 500 pixels is a fifth of the width 0.25, so the left moves back by 0.05 to 0.575; the
    // huge vertical distance stops at 0.
    EXPECT_TRUE(manager.dragTo(2, 100, 9999));
    EXPECT_THAT(viewPort(), isViewPort(0.575, 0, 0.25, 0.5));
    // Keeps the point under the pixel in place, here the right edge at 0.825. The width stops at
    // the limit 0.01, so the left is 0.815.
    EXPECT_TRUE(manager.zoomAround(550, 30, 1000, 2));
    EXPECT_THAT(viewPort(), isViewPort(0.815, 0, 0.01, 0.25));
    // The width is at its limit, but the height of 0.25 can still shrink, which is enough for
    // direction 2.
    EXPECT_FALSE(manager.canZoomIn(0));
    EXPECT_TRUE(manager.canZoomIn(2));

    manager.setViewPortWidth(0.005);
    EXPECT_FALSE(manager.zoomAt(0, 50, 30, 2));

    manager.setViewPort(0, 0, 1, 1);
    manager.setKeepAspectRatio(true);
    // The corners come in reverse order and span half the width; the kept ratio makes the height
    // half as well.
    EXPECT_TRUE(manager.zoomTo(0, 300, 115, 50, 30));
    EXPECT_THAT(viewPort(), isViewPort(0, 0, 0.5, 0.5));

    manager.setChartMetrics(nullptr);
    // Neither missing metrics nor a NaN corner may put a NaN into the viewport; it ends at the
    // smallest size.
    manager.zoomTo(2, 0, 0, NAN, 0);
    EXPECT_THAT(viewPort(), isViewPort(0, 0, 0.01, 0.01));
}

// A key without a "=" of its own takes the next value in the text, so vt reads the -3 of vw. After
// vh no value follows, and the height keeps the 340 of the fixture.
TEST_F(ViewPort, MetricsAreKnownByTheirFirstLetters) {
    manager.setChartMetrics("width&h=60&vl= 7x&vt&vw=-3&vh");
    // The extra parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_THAT((std::vector{manager.getPlotAreaLeft(), manager.getPlotAreaTop(), manager.getPlotAreaWidth(),
                             manager.getPlotAreaHeight()}),
                testing::ElementsAre(7, -3, -3, 340));
    EXPECT_TRUE(manager.inExtendedPlotArea(2, 59));
    EXPECT_FALSE(manager.inExtendedPlotArea(2, 60));
}

TEST_F(ViewPort, AGrowingRangeKeepsWhatItsUpdateTypeSays) {
    const struct {
        int type;
        double min, max;
        bool changed;
        double left, width, limit;
    } cases[] = {
        {kViewPortNoUpdate, 0, 200, true, 0.5, 0.5, 0.01},  {kKeepVisibleRange, 0, 200, false, 0.25, 0.25, 0.005},
        {kScrollWithMax, 0, 200, true, 0.75, 0.25, 0.005},  {kScrollWithMin, 50, 150, true, 0.5, 0.5, 0.01},
        {kScrollWithMax, 0, 50, true, 0, 1, 0.02},          {kKeepVisibleRange, 0, 80, true, 0.375, 0.625, 0.0125},
        {kKeepVisibleRange, 0, 100, false, 0.5, 0.5, 0.01},
    };
    for (const auto& c : cases) {
        manager.setViewPort(0.5, 0, 0.5, 1);
        // Set again for each case, because an update rescales the limit with the range: 0.01 of
        // 100 is 0.005 of 200.
        manager.setZoomInWidthLimit(0.01);
        manager.setFullRange("x", 0, 100);
        EXPECT_EQ(manager.updateFullRange("x", c.min, c.max, c.type, true), c.changed) << c.type << " " << c.max;
        EXPECT_THAT(viewPort(), isViewPort(c.left, 0, c.width, 1)) << c.type << " " << c.max;
        EXPECT_DOUBLE_EQ(manager.getZoomInWidthLimit(), c.limit);
    }

    // Vertically the top stands for the minimum here, but for the maximum when an axis follows the viewport.
    manager.setViewPort(0, 0, 1, 0.5);
    manager.setFullRange("y", 0, 100);
    EXPECT_FALSE(manager.updateFullRange("y", 0, 200, kKeepVisibleRange, false));
    EXPECT_THAT(viewPort(), isViewPort(0, 0, 1, 0.25));
    EXPECT_DOUBLE_EQ(manager.getZoomInHeightLimit(), 0.005);
    manager.syncLinearAxisWithViewPort("y", chart->yAxis());
    chart->layout();
    // The top quarter of 0 to 200.
    EXPECT_EQ(chart->yAxis()->getMinValue(), 150);
    EXPECT_EQ(chart->yAxis()->getMaxValue(), 200);
}

// "x" and "y" have no range yet, so their axes supply it from what they show. 0 to 10 is the right
// half of -10 to 10; the two decades from 10 to 1000 are the top half of four, starting at 0.1.
// "y2" has a range already, and its axis follows.
TEST_F(ViewPort, AxesFollowTheirRangeOrTeachIt) {
    manager.setViewPort(0.5, 0, 0.5, 0.5);
    manager.setFullRange("y2", 0, 80);
    chart->xAxis()->setLinearScale(0, 10);
    chart->yAxis()->setLogScale(10, 1000);
    manager.syncLinearAxisWithViewPort("x", chart->xAxis());
    manager.syncLogAxisWithViewPort("y", chart->yAxis());
    manager.syncLinearAxisWithViewPort("y2", chart->yAxis2());
    manager.syncDateAxisWithViewPort("none", nullptr);
    // This chart is gone by the end of the statement, before the commit, so its axis can teach
    // nothing and the value reads 0.
    manager.syncLinearAxisWithViewPort("dead", XYChart::create(9, 9)->xAxis());
    manager.commitPendingSyncAxis(chart.get());

    EXPECT_EQ(manager.getValueAtViewPort("x", 0, false), -10);
    EXPECT_NEAR(manager.getValueAtViewPort("y", 0, true), 0.1, 1e-12);
    EXPECT_EQ(chart->yAxis2()->getMinValue(), 40);  // the top half
    EXPECT_EQ(manager.getValueAtViewPort("dead", 1, false), 0);
}

// The zones lie as on a numeric keypad: 7 is the top left corner, 5 the inside, 2 the bottom edge,
// and 0 means nothing to grab. A corner reaches 8 pixels along the edge: 417 is 8 from the right
// side at 425 and gives 3, 416 gives 2. With direction 0 the top edge cannot be grabbed, and a
// corner acts as the side.
TEST_F(ViewPort, TheCursorNamesWhatAPressWouldGrab) {
    const struct {
        int direction;
        double x, y;
        int zone;
    } cases[] = {{2, 176, 200, 4}, {2, 300, 200, 5}, {2, 176, 116, 7}, {2, 100, 200, 0}, {2, 417, 289, 3},
                 {2, 416, 289, 2}, {0, 176, 116, 4}, {0, 300, 112, 0}, {1, 300, 112, 8}};
    for (const auto& c : cases) {
        control.setProperty(Control::kZoomDirection, c.direction);
        control.handleMouseMove(c.x, c.y, false);
        EXPECT_EQ(control.getProperty(Control::kCursor), c.zone) << c.x << ", " << c.y;
    }
}

// 50 pixels are 0.1 of the width. In "turn over" the left edge passes the right one at 0.75 and
// stops at (500 - 50) / 500 = 0.9, leaving 0.75 to 0.9. At a ratio, an edge grows the other
// dimension around its centre (0.6 high, top 0.2), and a corner keeps the opposite corner fixed. A
// selection is cut at the plot area, and one wholly beside it changes nothing.
TEST_F(ViewPort, DraggingMovesResizesAndSelects) {
    const struct {
        const char* what;
        int direction;
        bool keepRatio;
        double x1, y1, x2, y2;
        double left, top, width, height;
    } cases[] = {
        {"move", 0, false, 300, 200, 350, 0, 0.35, 0.25, 0.5, 0.5},
        {"turn over", 0, false, 175, 200, 500, 200, 0.75, 0.25, 0.15, 0.5},
        {"smallest", 0, false, 425, 200, 176, 200, 0.25, 0.25, 0.01, 0.5},
        {"edge at a ratio", 2, true, 425, 200, 475, 200, 0.25, 0.2, 0.6, 0.6},
        {"corner at a ratio", 2, true, 175, 115, 125, 110, 0.15, 0.15, 0.6, 0.6},
        {"select", 0, false, 100, 200, 300, 200, 0.1, 0.25, 0.4, 0.5},
        {"select at a ratio", 2, true, 150, 98, 100, 97, 0.1, 0.1, 0.1, 0.1},
        {"select a sliver at the edge", 0, false, 549, 200, 600, 200, 0.99, 0.25, 0.01, 0.5},
        {"select beside the plot", 0, false, 5, 200, 40, 200, 0.25, 0.25, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        manager.setViewPort(0.25, 0.25, 0.5, 0.5);
        manager.setKeepAspectRatio(c.keepRatio);
        control.setProperty(Control::kZoomDirection, c.direction);
        drag(c.x1, c.y1, c.x2, c.y2);
        EXPECT_THAT(viewPort(), isViewPort(c.left, c.top, c.width, c.height)) << c.what;
    }
}

TEST_F(ViewPort, AClickCentresAndTheOverlayFollows) {
    control.paintViewPort();
    // Outside the viewport, which ends at pixel 425, the overlay alters the blue of the plot area.
    EXPECT_NE(chart->getDrawArea()->getPixel(500, 200), 0x0000FFu);
    // A press and release without a move centres the viewport: 400 is 0.7, so the left becomes 0.7
    // - 0.25 = 0.45.
    control.handleMouseDown(400, 200);
    control.handleMouseUp(0, 0);
    EXPECT_THAT(viewPort(), isViewPort(0.45, 0.25, 0.5, 0.5));
    EXPECT_TRUE(control.getProperty(Control::kNeedUpdateChart) && control.getProperty(Control::kNeedUpdateImageMap));
    control.paintViewPort();
    // The viewport now reaches to pixel 525, so this point shows the plain plot area again.
    EXPECT_EQ(chart->getDrawArea()->getPixel(500, 200), 0x0000FFu);

    chart.reset();
    // With its chart destroyed, the control must ignore the drag and ask for no repaint.
    drag(5, 5, 90, 90);
    EXPECT_FALSE(control.getProperty(Control::kNeedUpdateDisplay));
}

// The chart is painted once; each move of a selection replaces the overlay, and nothing piles up.
TEST_F(ViewPort, AMouseMoveRepaintsOnlyTheDynamicLayer) {
    // The chart's output as bytes, so that two states can be compared exactly.
    const auto listing = [&] {
        const MemBlock block = chart->makeChart(kAGF);
        return std::string(block.begin(), block.end());
    };
    const std::string bare = listing();
    control.handleMouseDown(100, 200);
    control.handleMouseMove(120, 220, true);
    EXPECT_TRUE(control.getProperty(Control::kNeedUpdateDisplay));
    const std::string once = listing();
    for (int i = 0; i < 50; ++i) control.handleMouseMove(120 + i, 220 + i, true);
    // Back to the first position: if any of the 50 overlays in between had stayed, the listing
    // would differ.
    control.handleMouseMove(120, 220, true);
    EXPECT_EQ(listing(), once);
    EXPECT_TRUE(once.starts_with(bare.substr(0, bare.size() / 2)));
    // Shows that a selection is drawn at all; without it the equality above would hold for an
    // empty overlay too.
    EXPECT_GT(once.size(), bare.size());
}

}  // namespace
}  // namespace qlx

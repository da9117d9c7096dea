/*
 * Draws a curve as segments one column wide, visiting only columns near enough to the image to
 * show. drawCurve asks the curve for its height column by column, picks a colour for each step and
 * hands the visible ones to a CurveRun, which joins neighbours of one colour and thins their
 * points. A run is drawn when the next segment breaks it, so the last run needs the explicit draw
 * after the loop.
 */
#include "engine/layers/base/curve_painter.h"

#include <algorithm>
#include <vector>

#include "engine/base/draw_area.h"
#include "engine/base/line_obj.h"
#include "engine/base/numeric.h"
#include "engine/base/simplify_polyline.h"

namespace qlx {
namespace {

/// Collects segments that continue each other in one colour, and draws them with as few points as the eye needs.
class CurveRun {
public:
    CurveRun(const SwapXYDrawer& drawer, int width) : drawer_(drawer), width_(width) {}

    /// Adds the segment from column `x` to the next.
    void add(double x, double y1, double y2, Color color) {
        // Exact comparison works because columns are whole numbers. A change of colour alone
        // restarts from the shared point, so the two colours meet and the path is not flushed.
        const bool continues = !xs_.empty() && xs_.back() == x;
        if (!continues || color != color_) {
            draw();
            if (!continues) drawer_.flushPath();
            xs_ = {x};
            ys_ = {y1};
            color_ = color;
        }
        xs_.push_back(x + 1);
        ys_.push_back(y2);
    }

    void draw() {
        constexpr double kTolerance = 0.3;
        const auto count = static_cast<std::size_t>(simplifyPolyline(xs_, ys_, kTolerance));
        for (std::size_t i = 1; i < count; ++i) drawer_.lineTo(xs_[i - 1], ys_[i - 1], xs_[i], ys_[i], color_, width_);
    }

private:
    const SwapXYDrawer& drawer_;
    int width_;
    Color color_ = kTransparent;
    std::vector<double> xs_;
    std::vector<double> ys_;
};

// Heights count from the top of the box: at a height of 100, a segment from -5 to 0.5 is skipped
// and one from -5 to 3 is kept.
bool isVisibleSegment(double y1, double y2, int boxHeight) {
    return isValidValue(y1) && isValidValue(y2) && std::max(y1, y2) >= 1 && std::min(y1, y2) <= boxHeight - 1.0;
}

}  // namespace

void drawCurve(const SwapXYDrawer& drawer, LineObj& curve, Color color, Color gapColor, int width,
               const LayerBox& box) {
    if (width < 0 || (color == kTransparent && gapColor == kTransparent)) return;
    const ClipRect oldClip = drawer.clipTo(box);
    drawer.flushPath();

    // A plot area may be far larger than the image; the columns well outside it cannot show.
    constexpr int kOverhang = 256;
    const int imageExtent = drawer.swapXY() ? drawer.area().getHeight() : drawer.area().getWidth();
    // With an image extent of 800 and a box at -1000 that is 5000 wide, columns 744 to 2055 are
    // visited.
    const int first = std::max(satSub(-kOverhang, box.x), 0);
    const int last = std::min(satSub(satAdd(imageExtent, kOverhang), box.x), satSub(box.width, 1));

    CurveRun run(drawer, width);
    double y1 = curve.getY(first);
    for (int column = first; column < last; ++column) {
        const double y2 = curve.getY(column + 1);
        // The gap state is read after getY of the segment's right end and before the next getY, an
        // order the loop must keep.
        const Color segmentColor = curve.lastGap() ? gapColor : color;
        if (segmentColor != kTransparent && isVisibleSegment(y1, y2, box.height)) {
            run.add(static_cast<double>(box.x) + column, box.y + y1, box.y + y2, segmentColor);
        }
        y1 = y2;
    }
    run.draw();
    drawer.flushPath();
    drawer.setClip(oldClip);
}

void fillBetweenCurves(const SwapXYDrawer& drawer, LineObj* line1, LineObj* line2, Color color, const LayerBox& box) {
    drawer.fillBetween(line1, line2, {color, color, color, color}, box);
}

}  // namespace qlx

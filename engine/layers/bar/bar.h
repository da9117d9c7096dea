#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/layers/bar/bar_solid.h"

namespace qlx {

class DrawArea;

/// Where the bars of one value axis start.
struct BarBase {
    double pixel;
    /// Whether a bar without length counts as growing toward the larger pixels.
    bool growsForward;
};

struct BarColors {
    Color fill = kDefaultColor;
    Color edge = kDefaultColor;
};

/// The stretch of a bar that shows one value, in pixels along the value axis.
struct BarSegment {
    int from = 0;
    int to = 0;              ///< the end away from the base
    int number = 0;          ///< counted from 1
    bool hasLength = false;  ///< before rounding
    BarColors colors;
};

/// Where a label goes on the screen.
struct LabelAnchor {
    int x;
    int y;
    int alignment;
    /// False when the label stands behind the bar, so that nearer bars may cover it.
    bool drawLater;
};

/// One upright or horizontal bar, which grows from its base by a segment for each value. Its upper end is the one that
/// shows its face in 3D: the top, or the right.
class Bar {
public:
    /// The frame must outlive the bar. Segments are cut off just outside `area`.
    Bar(const LayerFrame& frame, const DrawArea& area, BarExtent extent, std::shared_ptr<const BarShape> shape,
        BarBase base);

    /// Extends the nearer end of the bar to `pixel`.
    BarSegment appendSegment(double pixel, BarColors colors);

    BarSolid solid() const { return {*frame_, extent_, *shape_}; }
    int upperPixel() const { return roundedPixel(upperEnd_); }
    int lowerPixel() const { return roundedPixel(lowerEnd_); }
    BarColors upperColors() const { return upperColors_; }
    /// Whether a segment is the last on its side of the base, and whether its foot is the bar's free foot.
    bool endsBar(const BarSegment& segment) const;
    bool startsBar(const BarSegment& segment) const;
    bool growsUpward(const BarSegment& segment) const { return isAbove(segment.to, segment.from); }

    /// Just beyond the end of the bar that lies on the same side of the base as `pixel`.
    LabelAnchor totalLabelAnchor(double pixel) const;
    /// Inside the stretch between two pixels; a negative alignment means at its end.
    LabelAnchor dataLabelAnchor(int alignment, double from, double to) const;
    /// The hot spot of a segment. That of a flat bar's upper segment is at least `minLength` long.
    HotSpot segmentOutline(const BarSegment& segment, int minLength) const;

private:
    bool isAbove(double pixel, double other) const { return frame_->swapXY ? pixel > other : pixel < other; }
    bool growsDownward() const { return base_.growsForward != frame_->swapXY; }
    int roundedPixel(double pixel) const;

    const LayerFrame* frame_;
    std::shared_ptr<const BarShape> shape_;
    BarExtent extent_;
    BarBase base_;
    int firstPixel_;
    int lastPixel_;

    double upperEnd_;
    double lowerEnd_;
    BarColors upperColors_;
    int upperSegment_ = 0;
    int lowerSegment_ = 0;
    int segmentCount_ = 0;
};

}  // namespace qlx

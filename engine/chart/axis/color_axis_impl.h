/*
 * Joins the public colour axis interface to the shared axis code, so that one object both maps
 * values to colours and draws the bar. Settings are stored as they come; scaleFromData then fixes
 * the range and makes sure of a scale, and the box sizes and paintAxis work from the measured
 * result. Sizes asked for before that rest on a default extent.
 */
#pragma once

#include "engine/base/alignment.h"
#include "engine/chart/axis/axis_color_scale.h"
#include "engine/chart/axis/axis_impl.h"
#include "engine/chart/axis/color_axis.h"

namespace qlx {

/// The scale and the colours are in color_axis_impl.cpp, the box and the bar in color_axis_impl_paint.cpp.
class ColorAxisImpl final : public ColorAxis, public AxisImpl {
public:
    ColorAxisImpl(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter);

    void setColorGradient(bool isContinuous, IntArray colors, Color underflowColor, Color overflowColor) override;
    void setColorScale(DoubleArray colorStops, Color underflowColor, Color overflowColor) override;
    DoubleArray getColorScale() override;
    // Transparent until there is a scale, so a caller need not ask first.
    Color getColor(double z) const override { return scale_ ? scale_->getColor(z) : kTransparent; }
    void getColors(std::span<Color> out, std::span<const double> values, int width, bool transposed) const override;
    DoubleArray getScaleStops() const override;
    bool isContinuousScale() const override { return scale_ && scale_->isContinuous(); }
    // Points into this object; setColorScale replaces or empties what it points to.
    const AxisColorScale* getScale() const override { return scale_ ? &*scale_ : nullptr; }
    std::unique_ptr<Mark> createMark() override;
    void setLevels(int maxLevels) override { maxLevels_ = maxLevels; }
    void setCompactAxis(bool compact) override { compact_ = compact; }
    void scaleFromData(double dataMin, double dataMax) override;

    void setWidth(int width) override;
    void setLength(int length) override;
    void setAxisPos(int x, int y, int alignment) override;
    void setAxisBorder(Color edgeColor, int raisedEffect) override;
    void setBoundingBox(Color fillColor, Color edgeColor, int raisedEffect) override;
    void setBoxMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin) override;
    void setBoxMargin(int margin) override { setBoxMargin(margin, margin, margin, margin); }
    void setRoundedCorners(int r1, int r2, int r3, int r4) override;
    int getBoxWidth() override;
    int getBoxHeight() override;
    void paintAxis() override;

private:
    static constexpr int kDefaultLevels = 16;
    /// As a position: none, so the axis is not painted. As a margin: automatic.
    static constexpr int kNotGiven = -0xFFFFFF;

    /// The colours just outside the two ends of the scale.
    struct OuterColors {
        Color beforeFirst;
        Color afterLast;
    };

    void limitTickDensity(int spacing);
    void fixRangeToStops();
    OuterColors outerColors(int firstPixel, int lastPixel) const;

    AxisExtent extent();
    BoxMargins boxMargins();
    void paintBar();
    Color barGradient();

    // Filled by setColorScale or else by the first scaleFromData, whose result later calls keep
    // until setColorScale clears it.
    std::optional<AxisColorScale> scale_;
    bool scaleIsExplicit_ = false;
    // Guards extent(): nothing is measured before the first scaleFromData. Never goes back to
    // false.
    bool scaleReady_ = false;
    ColorScaleStyle style_;
    bool continuous_ = false;
    // Zero or less stands for kDefaultLevels.
    int maxLevels_ = kDefaultLevels;
    bool compact_ = false;

    int posX_ = kNotGiven;
    int posY_ = kNotGiven;
    int posAlignment_ = kTopLeft;
    // Set by a bounding box, a margin or rounded corners, and not cleared again.
    bool boxEnabled_ = false;
    BoxFrame box_{.edgeColor = kLineColor, .fillColor = kTransparent};
    BoxMargins boxMargins_{kNotGiven, kNotGiven, kNotGiven, kNotGiven};
    Color barEdgeColor_ = kTransparent;
    int barRaisedEffect_ = 0;
    // Cached by extent(), dropped when the width or length changes.
    std::optional<AxisExtent> extent_;

    // Holds the result of getColorScale, and is overwritten by the next call.
    std::vector<double> scaleOut_;
};

}  // namespace qlx

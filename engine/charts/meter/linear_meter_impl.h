#pragma once

#include <memory>
#include <vector>

#include "engine/charts/meter/base_meter_impl.h"
#include "engine/text/objects/inheriting_text_box.h"

namespace qlx {

/// The straight meter: a body with the scale on one side and the rail on the other.
class LinearMeterImpl final : public LinearMeter, public BaseMeterImpl {
public:
    /// A band of the body between two values, and the body of a bar. It is sized afresh at every paint; its own
    /// position moves it.
    class MeterZone final : public TextBoxImpl2 {
    public:
        MeterZone(const LinearMeterImpl& meter, DrawArea* area, double startValue, double endValue)
            : TextBoxImpl2(area), meter_(meter), startValue_(startValue), endValue_(endValue) {}
        void setPos(int x, int y) override {
            offsetX_ = x;
            offsetY_ = y;
        }
        void paint(DrawArea* area) override;

    private:
        const LinearMeterImpl& meter_;
        double startValue_, endValue_;
        int offsetX_ = 0;
        int offsetY_ = 0;
    };

    /// A colour scale along the body.
    class LinearColorScale final : public ColorScale {
    public:
        LinearColorScale(const LinearMeterImpl& meter, std::vector<double> stops, const Band& band, Color edgeColor)
            : ColorScale(std::move(stops), band, edgeColor), meter_(meter) {}
        void paint(DrawArea* area) override;

    private:
        const LinearMeterImpl& meter_;
    };

    LinearMeterImpl();

    void setMeter(int leftX, int topY, int width, int height, int axisPos, bool isReversed) override;
    void setRail(Color railColor, int railWidth, int railOffset) override;
    int getMeterLeftX() const override { return leftX_; }
    int getMeterTopY() const override { return topY_; }
    int getMeterWidth() const override { return width_; }
    int getMeterHeight() const override { return height_; }
    int getMeterRightX() const override { return satAdd(leftX_, width_); }
    int getMeterBottomY() const override { return satAdd(topY_, height_); }
    TextBox* addZone(double startValue, double endValue, Color color, const char* label) override;
    TextBox* addBar(double startValue, double endValue, Color color, int effect, int roundedCorner) override;
    void setLabelPos(bool labelInside, int labelOffset) override;
    void setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth) override;

    double valueToCoor(double value) const override;
    bool isHorizontal() const { return axisPos_ == kBottomSide || axisPos_ == kTopSide; }
    int axisPos() const { return axisPos_; }
    int railOffset() const { return railOffset_; }
    /// The body's extent across the scale.
    int thickness() const { return isHorizontal() ? height_ : width_; }

private:
    static constexpr int kBottomSide = 2;
    static constexpr int kTopSide = 8;
    static constexpr int kRightSide = 6;

    std::unique_ptr<MeterPointerImpl> newPointer(double value, Color fillColor, Color edgeColor) override;
    std::unique_ptr<ColorScale> newColorScale(std::vector<double> stops, const ColorScale::Band& band,
                                              Color edgeColor) override;
    void drawAxis(DrawArea& area, Color color, int width) override;
    void drawTick(DrawArea& area, double value, int length, int width, Color color) override;
    bool layoutLabel(DrawArea& area, TextBoxImpl& label, double value) override;
    void paintLabel(DrawArea& area, TextBoxImpl& label, double value) override;
    /// The side of a label that faces the scale.
    int labelAlignment() const;
    /// Turns the codes 32767, 32766 and 32765 into lengths across the body.
    int resolveTickLength(int length) const;
    MeterZone* makeZone(double startValue, double endValue, Color color, const char* label);

    int leftX_ = 0;
    int topY_ = 0;
    int width_ = 0;
    int height_ = 0;
    int axisPos_ = 0;
    bool isReversed_ = false;
    int railOffset_ = 6;
    Color railColor_ = kLineColor;
    int railWidth_ = 2;
    bool railSet_ = false;
    bool lineWidthSet_ = false;
    bool labelPosSet_ = false;
    bool barAdded_ = false;
};

}  // namespace qlx

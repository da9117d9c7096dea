/*
 * Makes the axis that runs along a radius of a polar chart: an ordinary axis whose constructor
 * sets other defaults for gap, scaling and label style. Those are only starting values, set once.
 */
#include "engine/base/alignment.h"
#include "engine/chart/axis/axis_impl.h"

namespace qlx {
namespace {

/// Labels lie over the data of a polar chart, so each gets a box.
void giveBackground(TextBox& label) {
    label.setBackground(kBackgroundColor, kLineColor);
}

class RadialAxisImpl final : public AxisImpl {
public:
    RadialAxisImpl(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter)
        : AxisImpl(chart, drawArea, formatter) {
        Axis& axis = *this;
        axis.setLabelGap(0);
        axis.setAutoScale(0, 0, 1);
        TextBox& labels = *axis.setLabelStyle();
        labels.setAlignment(kCenter);
        giveBackground(labels);
    }

    // The base class makes the mark with its text and font; only the background is added, before
    // the caller gets it and can change it.
    Mark* addMark(double value, Color lineColor, const char* text, const char* font, double fontSize) override {
        Mark* mark = AxisImpl::addMark(value, lineColor, text, font, fontSize);
        giveBackground(*mark);
        return mark;
    }
};

}  // namespace

std::unique_ptr<Axis> createRadialAxis(BaseChart* chart, DrawArea* drawArea, const ValueFormatter* formatter) {
    return std::make_unique<RadialAxisImpl>(chart, drawArea, formatter);
}

}  // namespace qlx

/*
 * Sets up the text boxes for axis labels and titles, with a wrap width and a title angle that fall
 * back to other values until set explicitly.
 */
#include "engine/chart/axis/axis_text_boxes.h"

namespace qlx {
namespace {

/// An angle that nobody would choose.
constexpr double kAngleNotSet = 0.000135792468;
constexpr double kTitleFontSize = 8;

}  // namespace

AxisLabelPrototype::AxisLabelPrototype(DrawArea* area) : TextBoxImpl2(area) {
    setAlignment(kAutomaticAlignment);
}

int AxisLabelPrototype::getTruncateWidth() const {
    // An explicit wrap width wins, then a positive fixed width; with neither, the text is not
    // limited.
    if (const int limit = ownStyle().maxWidth.value_or(0); limit > 0) return limit;
    const int width = resolve(&Style::width);
    return width > 0 ? width : kNoTextLimit;
}

AxisTitle::AxisTitle(DrawArea* area) : TextBoxImpl2(area) {
    setFontStyle(kDefaultFont);
    setFontSize(kTitleFontSize);
    setAlignment(kAutomaticAlignment);
    // This marker makes `getFontAngle` return the default angle until another angle is set.
    setFontAngle(kAngleNotSet);
}

void AxisTitle::setDefaultAngle(double angle) {
    // Compares the effective angle, so a new default does not invalidate a title that has its own
    // angle.
    const double before = getFontAngle();
    defaultAngle_ = angle;
    if (getFontAngle() != before) invalidate();
}

double AxisTitle::getFontAngle() const {
    const double angle = TextBoxImpl2::getFontAngle();
    return angle == kAngleNotSet ? defaultAngle_ : angle;
}

void setTextStyle(TextBox& box, const char* font, double fontSize, Color fontColor, double fontAngle) {
    box.setFontStyle(font);
    box.setFontSize(fontSize);
    box.setFontColor(fontColor);
    box.setFontAngle(fontAngle);
}

}  // namespace qlx

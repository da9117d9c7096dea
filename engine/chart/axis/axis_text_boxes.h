#pragma once

#include "engine/text/objects/inheriting_text_box.h"

namespace qlx {

/// As the alignment of a label, a mark or a title: the axis chooses.
inline constexpr int kAutomaticAlignment = -1;

/// The box that tick labels are copied from. Without a wrap width of its own it wraps at its fixed width.
class AxisLabelPrototype final : public TextBoxImpl2 {
public:
    explicit AxisLabelPrototype(DrawArea* area);
    AxisLabelPrototype(const AxisLabelPrototype& other) : TextBox(), TextBoxImpl2(other) {}

    int getTruncateWidth() const override;
};

/// The title of an axis. It turns with the axis until it is given an angle of its own.
class AxisTitle final : public TextBoxImpl2 {
public:
    static constexpr const char* kDefaultFont = "bold";

    explicit AxisTitle(DrawArea* area);

    void setDefaultAngle(double angle);
    double getFontAngle() const override;
    bool hasText() const { return !ownText().empty(); }

private:
    double defaultAngle_ = 0;
};

/// Sets the font, its size, the colour and the angle at once.
void setTextStyle(TextBox& box, const char* font, double fontSize, Color fontColor, double fontAngle);

}  // namespace qlx

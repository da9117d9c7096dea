/*
 * Keeps label styles as text boxes that are off while their font is transparent, and picks the one
 * that applies to an item, from the most specific to the layer's own.
 */
#include "engine/layers/base/label_styles.h"

#include "engine/layers/base/data_set_impl.h"

namespace qlx {

TextBoxImpl hiddenLabelStyle() {
    TextBoxImpl style;
    style.setFontColor(kTransparent);
    style.setAlignment(kAutomaticLabelAlignment);
    return style;
}

void setLabelFormat(TextBoxImpl& style, const char* format) {
    style.setText(format);
    if (!showsLabels(style)) style.setFontColor(kTextColor);
}

TextBox* setLabelFont(TextBoxImpl& style, const LabelFont& font) {
    style.settings().font = orEmpty(font.name);
    style.settings().angle = font.angle;
    style.setFontSize(font.size, 0);
    // A transparent colour here switches the style off.
    style.setFontColor(font.color);
    return &style;
}

TextBox* LabelStyles::addCustom(int dataSet, int point, const char* text, const LabelFont& font) {
    // Map nodes stay put, so a returned label remains valid as others are added.
    TextBoxImpl& label = custom_[{dataSet, point}];
    label.setText(text);
    label.setFontStyle(font.name, 0);
    label.setFontSize(font.size, 0);
    label.setFontColor(font.color);
    label.setFontAngle(font.angle, false);
    label.setAlignment(kAutomaticLabelAlignment);
    return &label;
}

TextBoxImpl* LabelStyles::findCustom(int dataSet, int point) {
    const auto found = custom_.find({dataSet, point});
    return found == custom_.end() ? nullptr : &found->second;
}

TextBoxImpl& LabelStyles::styleOf(DataSetImpl* set) {
    if (!set || !showsLabels(set->labelStyle())) return data_;
    std::string& format = set->labelStyle().settings().text;
    // The layer's template is copied into the set's own style on first use, so once a text is
    // there, later changes to the layer's template do not reach this set.
    if (format.empty()) format = data_.settings().text;
    return set->labelStyle();
}

TextBoxImpl& LabelStyles::aggregateStyleOf(int dataSet, int point) {
    TextBoxImpl* custom = findCustom(dataSet, point);
    if (!custom) custom = findCustom(kAllDataSets, point);
    return custom ? *custom : aggregate_;
}

}  // namespace qlx

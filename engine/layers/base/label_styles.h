#pragma once

#include <map>
#include <utility>

#include "engine/base/numeric.h"
#include "engine/text/objects/text_box_impl.h"

namespace qlx {

class DataSetImpl;

/// In place of a data set index: all data sets together.
inline constexpr int kAllDataSets = -1;
/// In place of a point index: the data set as a whole, as in a legend text.
inline constexpr int kNoPoint = -1;
/// As the alignment of a label style: the layer type chooses.
inline constexpr int kAutomaticLabelAlignment = -1;

/// In place of a data set index: the data sets of one group. The function is its own inverse.
constexpr int dataGroupId(int group) {
    return satSub(-2, group);
}

/// What a label, a legend text or an image-map area is about.
struct LabelItem {
    int dataSet = kAllDataSets;  ///< an index, `kAllDataSets` or a `dataGroupId`
    int point = kNoPoint;
    double value = 0;
};

struct LabelFont {
    const char* name;
    double size;
    Color color;
    double angle;
};

/// A label style is a text box whose text is the label's template. It is switched off while its font is transparent.
inline bool showsLabels(const TextBoxImpl& style) {
    return style.settings().fontColor != kTransparent;
}

/// A style that is switched off, with automatic alignment.
TextBoxImpl hiddenLabelStyle();
/// Sets the template, and switches the style on in the text colour if it is off.
void setLabelFormat(TextBoxImpl& style, const char* format);
/// Returns `style`.
TextBox* setLabelFont(TextBoxImpl& style, const LabelFont& font);

/// The label styles of a layer, and the rule that picks one for an item.
class LabelStyles {
public:
    TextBoxImpl& dataStyle() { return data_; }
    TextBoxImpl& aggregateStyle() { return aggregate_; }

    /// Gives one item a label of its own, or changes the one it has.
    TextBox* addCustom(int dataSet, int point, const char* text, const LabelFont& font);
    bool hasCustomLabels() const { return !custom_.empty(); }
    /// Null when the item has none.
    TextBoxImpl* findCustom(int dataSet, int point);

    /// The set's own style if that is switched on, else the layer's. `set` may be null.
    TextBoxImpl& styleOf(DataSetImpl* set);
    /// For `kAllDataSets` or a group: its custom label, else the point's custom aggregate label, else the aggregate
    /// style.
    TextBoxImpl& aggregateStyleOf(int dataSet, int point);

private:
    TextBoxImpl data_ = hiddenLabelStyle();
    TextBoxImpl aggregate_ = hiddenLabelStyle();
    std::map<std::pair<int, int>, TextBoxImpl> custom_;
};

}  // namespace qlx

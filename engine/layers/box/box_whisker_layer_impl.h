#pragma once

#include <string>
#include <vector>

#include "engine/chart/xy/box_whisker_layer.h"
#include "engine/layers/box/base_box_layer_impl.h"

namespace qlx {

/// The box-whisker layer. With colours of its own for each box (`setBoxColors`), it lists the named boxes in the
/// legend, and the whiskers and the marks whose data set has no colour take a shade of their box's colour.
class BoxWhiskerLayerImpl final : public BoxWhiskerLayer, public BaseBoxLayerImpl {
public:
    /// The data colour of a mark whose whiskers' colour it takes.
    static constexpr Color kWhiskerColor = 0xFFFFFFFE;

    BoxWhiskerLayerImpl();

    /// The colour of box `item`: its own, else data set 0's.
    Color boxColorOf(int item) const;
    /// The name of box `item`; empty past the names.
    const std::string& boxNameOf(int item) const;

    // ---- BoxWhiskerLayer

    void setBoxColors(IntArray colors, StringArray names) override;
    void setBoxColor(int item, Color boxColor) override;
    void setWhiskerBrightness(double whiskerBrightness) override { whiskerBrightness_ = whiskerBrightness; }

    // ---- Layer

    void setupDataSets() override;
    const char* getLegendIcon(int dataSet) override;
    void labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const override;

private:
    void drawItem(BoxPaintContext& context, int item, int center) override;
    const char* defaultImageMapQuery() const override;
    const char* defaultDataLabelFormat() const override { return "{value}"; }
    void addDataSetLegendEntries() override;

    void resolveSingleColors();
    void resolveBoxColors();

    bool boxColorsSet_ = false;
    std::vector<Color> boxColors_;
    std::vector<std::string> boxNames_;
    double whiskerBrightness_ = 0.5;
    std::vector<std::string> boxIconTexts_;
};

}  // namespace qlx

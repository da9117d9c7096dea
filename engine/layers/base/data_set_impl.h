#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/data_symbol.h"
#include "engine/base/watch.h"
#include "engine/chart/xy/data_set.h"
#include "engine/layers/base/value_range.h"
#include "engine/text/objects/text_box_impl.h"

namespace qlx {

class JsonWriter;
class LayerImpl;

/// One series of a layer, with what the layer types read of it.
class DataSetImpl final : public DataSet, public Watchable {
public:
    /// As a line width: the layer's.
    static constexpr int kLayerLineWidth = -1;

    DataSetImpl(LayerImpl& layer, int index, int dataGroup);

    LayerImpl& layer() const { return layer_; }
    int index() const { return index_; }
    int dataGroup() const { return dataGroup_; }
    const std::string& name() const { return name_; }

    /// The values that are drawn, free of NaN. For an accelerated series they are the reduced ones, whereas the public
    /// `getValue` and `getPosition` count in raw points.
    std::span<const double> values() const { return values_; }
    /// The point of the first of `values`. It is 0, and `values` are all `count` points, except after `setLoneValue`.
    int firstStored() const { return firstStored_; }
    int count() const { return count_; }
    /// The value of a point; `NoValue` out of range.
    double value(int i) const {
        const auto stored = static_cast<std::size_t>(std::int64_t{i} - firstStored_);
        return stored < values_.size() ? values_[stored] : NoValue;
    }
    /// Gives the set as many points as `values`, of which only `point` is present and takes room.
    void setLoneValue(DoubleArray values, int point);
    const ValueRange& range() const { return range_; }

    /// Names the series of the layer's accelerator that feeds this set; empty for none.
    void setSeriesId(const char* id) { seriesId_ = orEmpty(id); }
    const std::string& seriesId() const { return seriesId_; }

    /// The colours and the line width are -1 until `Layer::setupDataSets` resolves them.
    Color edgeColor() const { return edgeColor_; }
    void setEdgeColor(Color color) { edgeColor_ = color; }
    /// Changes the data colour alone.
    void setFillColor(Color color) { dataColor_ = color; }
    int lineWidth() const { return lineWidth_; }

    DataSymbol& symbol() { return symbol_; }
    const DataSymbol& symbol() const { return symbol_; }
    /// Null without a symbol, and before it is prepared.
    DrawArea* getSymbolImage() const { return symbol_.getImage(); }
    int symbolOffsetX() const { return symbolOffsetX_; }
    int symbolOffsetY() const { return symbolOffsetY_; }

    /// The set's own label style; `LayerImpl::getLabelStyle` says whether it applies.
    TextBoxImpl& labelStyle() { return labelStyle_; }
    /// The mark-up of `getLegendIcon`; empty until that is asked for.
    std::string& legendIconText() { return legendIconText_; }

    /// Writes the set as an object of the layout model, with only the `selection` of its points unless that is empty.
    void writeModel(JsonWriter& writer, std::span<const int> selection) const;

    void setData(DoubleArray data) override;
    double getValue(int i) const override;
    double getPosition(int i) const override;
    void setDataName(const char* name) override { name_ = orEmpty(name); }
    const char* getDataName() const override { return name_.c_str(); }
    void setDataColor(Color dataColor, Color edgeColor = kDefaultColor, Color shadowColor = kDefaultColor,
                      Color shadowEdgeColor = kDefaultColor) override;
    Color getDataColor() const override { return dataColor_; }
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setDataSymbol(IntArray polygon, int size, Color fillColor, Color edgeColor) override;
    void setDataSymbol(int symbol, int size, Color fillColor, Color edgeColor, int lineWidth) override;
    void setDataSymbol(DrawArea* image) override { symbol_.setDrawArea(image); }
    void setDataSymbol(const char* imageFile) override { symbol_.setImageFile(imageFile); }
    void setSymbolOffset(int offsetX, int offsetY) override;
    const char* getLegendIcon() override;
    void setDataLabelFormat(const char* format) override;
    TextBox* setDataLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) override;
    void setUseYAxis(bool useYAxis2) override;
    void setUseYAxis(Axis* axis) override;
    Axis* getUseYAxis() const override;

private:
    double stackedPosition(int i, double value) const;
    double percentagePosition(int i) const;

    LayerImpl& layer_;
    int index_;
    int dataGroup_;
    std::string name_;
    std::vector<double> values_;
    int firstStored_ = 0;
    int count_ = 0;
    ValueRange range_;
    std::string seriesId_;
    Color dataColor_ = kDefaultColor;
    Color edgeColor_ = kDefaultColor;
    int lineWidth_ = kLayerLineWidth;
    Watch<Axis> yAxis_;
    TextBoxImpl labelStyle_;
    DataSymbol symbol_;
    int symbolOffsetX_ = 0;
    int symbolOffsetY_ = 0;
    std::string legendIconText_;
};

}  // namespace qlx

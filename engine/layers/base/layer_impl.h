#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/stream.h"
#include "engine/chart/xy/layer.h"
#include "engine/layers/base/label_styles.h"
#include "engine/layers/base/layer_data.h"
#include "engine/layers/base/layer_frame.h"
#include "engine/layers/base/layer_legend.h"
#include "engine/layers/base/nearest_point.h"
#include "engine/layers/base/pixel_mapper.h"
#include "engine/text/format/extra_field.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/format/label_template.h"

namespace qlx {

/// The templates of an image map's areas, with the query already in the link, and the offset of their coordinates.
struct ImageMapRequest {
    std::string link;
    std::string attributes;
    int offsetX = 0;
    int offsetY = 0;
};

/// What all layer types share. A layer type derives from its own interface and from this class, supplies `paintData`
/// and `getItemShape`, and overrides such other hooks as it needs. Nothing that involves the chart may be called before
/// `attach`, so not from a constructor.
///
/// Pixels are in the `LayerFrame` unless they are said to be screen pixels. Point indices count the stored values,
/// which for an accelerated series are the reduced ones.
class LayerImpl : public virtual Layer {
public:
    ~LayerImpl() override;

    // ---- What layer types, and the objects that paint for them, build on

    XYChart& chart() const { return *chart_; }
    DrawArea& drawArea() const { return *drawArea_; }
    const ValueFormatter& formatter() const { return *formatter_; }
    const LayerFrame& frame() const { return frame_; }
    const LayerData& data() const { return data_; }
    DataAccelerator* accelerator() const { return accelerator_.get(); }
    int lineWidth() const { return lineWidth_; }
    Color borderColor() const { return borderColor_; }
    int borderEffect() const { return borderEffect_; }
    double baseLine() const { return baseLine_; }
    /// The layer's own y axis, else the chart's primary one.
    Axis* yAxis() const;

    /// Replaces `target` by the part of `values` that the chart shows, with NaN turned into `NoValue`.
    void storeData(std::vector<double>& target, DoubleArray values) const;
    double getValue(int dataSet, int point) const { return data_.value(dataSet, point); }
    double xValueAt(int point) const { return data_.xValueAt(point); }

    /// `xCoor` and `yCoor` for loops over many points.
    PixelMapper xMapper() const;
    PixelMapper yMapper(const Axis* axis) const;
    /// The pixel of the base line on `axis`, kept inside the plot area.
    double getBaseLineCoor(const Axis* axis) const;

    /// Sets the palette entry that `kSameAsMainColor` names. Do so before drawing anything of a data set.
    void setCurrentDataColor(Color color) const;
    /// The layer owns `object` and paints it behind its data when its z-order is below `kGridLinesZ`, else in front.
    void addDrawObj(std::unique_ptr<DrawObj> object);

    /// The style of an item's label: its custom label, else the style of its data set or of aggregates. Draw nothing
    /// unless `showsLabels` holds for it.
    TextBoxImpl& getLabelStyle(int dataSet, int point);
    /// The style of those labels of a data set that are not custom ones.
    TextBoxImpl& dataSetLabelStyle(int dataSet) { return labels_.styleOf(data_.find(dataSet)); }
    /// False when no point of the data set (or no aggregate, for a negative index) can have a label.
    bool mayHaveLabels(int dataSet);
    /// The style's alignment; an automatic one is above the point, or to its right on a swapped chart.
    int labelAlignment(const TextBoxImpl& style) const;
    /// Turns `label`, a fresh copy of a style, into the laid-out label of `item`. Its `alignment` point lies at the
    /// screen pixel (x, y) plus the style's own position. Where it shows the text of the label painted last, in the
    /// same way, it shares that label's layout.
    void layoutLabel(TextBoxImpl& label, const LabelItem& item, int x, int y, int alignment) const;
    /// Lays out a copy of `style` in that way, and paints it.
    void paintLabel(const TextBoxImpl& style, const LabelItem& item, int x, int y, int alignment) const;
    /// Fills the fields of a template through `labelFieldValue`. `escapeFlags` are `TemplateFlag`s.
    std::string expandLabel(TextArg text, const LabelItem& item, int escapeFlags) const;

    // ---- Hooks that other objects call

    /// Fills the current field of `label` if its name is known. An override handles its own names first.
    virtual void labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const;
    /// How a data set looks in the legend and as a `LayerIcon`: by default a box in its colour.
    virtual LegendKey legendKey(const DataSetImpl& dataSet);

    // ---- Layer

    void set3D(int depth, int zGap) override { set3DDepth(depth, depth, zGap, zGap); }
    int set3DDepth(int xDepth, int yDepth, int xGap, int yGap) override;
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setBorderColor(Color color, int lightingEffect) override;
    void setLegend(int mode) override { setLegendOrder(mode, kAutomaticLayerOrder); }
    void setLegendOrder(int dataSetOrder, int layerOrder) override;
    const char* getLegendIcon(int dataSet) override;
    void moveFront(Layer* layer) override;
    void moveBack(Layer* layer) override;

    void setDataCombineMethod(int method) override { data_.setCombineMethod(method); }
    DataSet* addDataSet(DoubleArray values, Color color = kDefaultColor, const char* name = nullptr) override;
    DataSet* addDataSet(DataAccelerator* accelerator, const char* seriesId, Color color, const char* name) override;
    void addDataGroup(const char* name) override { data_.addGroup(name); }
    void addExtraField(DoubleArray numbers) override { addExtraFieldNumbers(extraFields_, numbers); }
    void addExtraField(StringArray texts) override { addExtraFieldTexts(extraFields_, texts); }
    DataSet* getDataSet(int i) const override { return data_.find(i); }
    DataSet* getDataSetByZ(int z) const override { return data_.find(satSub(data_.setCount() - 1, z)); }
    int getDataSetCount() const override { return data_.setCount(); }
    void setUseYAxis2(bool useYAxis2) override;
    void setUseYAxis(Axis* axis) override { yAxis_ = axis; }
    void setXData(double minValue, double maxValue) override { data_.setXData(minValue, maxValue); }
    void setXData(DoubleArray values) override;
    /// As `setXData` with the array 0, 1, ..., `count` - 1, which is not made.
    void setXIndices(std::int64_t count);
    void alignLayer(Layer* layer, int dataSet) override { alignment_ = {layer, dataSet}; }
    void setBaseLine(double baseLine) override { baseLine_ = baseLine; }

    double getXPosition(int i) const override;
    double getNearestXValue(double pixel) override;
    int getXIndexOf(double xValue, double tolerance) override;
    int getXCoor(double value) const override { return roundLayerPixel(xCoor(value)); }
    int getYCoor(double value, Axis* axis = nullptr) const override { return roundLayerPixel(yCoor(value, axis)); }
    int getYCoor(double value, bool primaryAxis) const override;
    double xCoor(double value) const override { return xMapper()(value); }
    double yCoor(double value, const Axis* axis) const override { return yMapper(axis)(value); }
    Color xZoneColor(double threshold, Color belowColor, Color aboveColor) override;
    Color yZoneColor(double threshold, Color belowColor, Color aboveColor, Axis* axis) override;
    Color yZoneColor(double threshold, Color belowColor, Color aboveColor, bool primaryAxis) override;

    const char* getImageCoor(int dataSet, int dataItem, int offsetX, int offsetY) override;
    const char* getImageCoor(int dataItem, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;
    void setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) override;

    void setDataLabelFormat(const char* format) override { setLabelFormat(labels_.dataStyle(), format); }
    TextBox* setDataLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) override;
    void setAggregateLabelFormat(const char* format) override { setLabelFormat(labels_.aggregateStyle(), format); }
    TextBox* setAggregateLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) override;
    TextBox* addCustomDataLabel(int dataSet, int dataItem, const char* label, const char* font, double fontSize,
                                Color fontColor, double fontAngle) override;
    TextBox* addCustomAggregateLabel(int dataItem, const char* label, const char* font, double fontSize,
                                     Color fontColor, double fontAngle) override;
    TextBox* addCustomGroupLabel(int dataGroup, int dataItem, const char* label, const char* font, double fontSize,
                                 Color fontColor, double fontAngle) override;

    void attach(int layerId, XYChart& chart) override;
    void setupDataSets() override;
    void loadAcceleratedData(int pixelExtent) override;
    void setPlotArea(int left, int top, int width, int height, bool swapXY) override;
    int getDepthOffsetX() const override;
    int getDepthOffsetY() const override;

    double getMinX() const override { return forEachXValue().min; }
    double getMaxX() const override { return forEachXValue().max; }
    double getMinPositiveX() const override { return forEachXValue().minPositive; }
    double getMaxNegativeX() const override { return forEachXValue().maxNegative; }
    double getMinY(const Axis* axis) const override { return forEachYValue(orOwn(axis)).min; }
    double getMaxY(const Axis* axis) const override { return forEachYValue(orOwn(axis)).max; }
    double getMinPositiveY(const Axis* axis) const override { return forEachYValue(orOwn(axis)).minPositive; }
    double getMaxNegativeY(const Axis* axis) const override { return forEachYValue(orOwn(axis)).maxNegative; }
    bool hasNoXData() const override { return data_.hasNoXData(); }
    bool isPercentage(const Axis* axis) const override { return data_.isPercentage(orOwn(axis)); }

    void prepareSymbols() override;
    void paint() override;
    void afterPaint() override {}

    int getLayerId() const override { return layerId_; }
    int getDataSetOffset(int /*dataSet*/) const override { return 0; }
    void writeChartModel(JsonWriter& writer) override;
    int lookupLayerAt(int /*layerId*/, double /*x*/, double /*y*/, ImageMapHandler& /*handler*/) override { return -1; }

protected:
    explicit LayerImpl(DataCombineMethod combineMethod = kCombineStack);

    // ---- Hooks

    virtual void paintData() = 0;
    /// Whether `getDataSetOffset` depends on where this layer itself is aligned.
    virtual bool offsetFollowsAlignment() const { return false; }
    /// The hot spot, in screen pixels, of a point that exists, for a data set or for `kAllDataSets`; empty for none. It
    /// may be asked for before the layer is painted.
    virtual HotSpot getItemShape(int dataSet, int point) = 0;

    /// The range of the values that the x axis, or the y axis `axis` (never null), must show.
    virtual ValueRange forEachXValue() const { return data_.xRange(); }
    virtual ValueRange forEachYValue(const Axis* axis) const { return data_.yRange(axis); }

    virtual const char* defaultDataLabelFormat() const;
    virtual const char* defaultImageMapQuery() const;

    /// Lists the named data sets; an unnamed one whose icon was asked for only takes part in sizing the keys.
    virtual void addDataSetLegendEntries();
    /// Registers a data set's `LayerIcon` with the drawing surface and returns its number.
    virtual int createLegendIcon(int dataSet);

    /// Writes an area for each item that has a hot spot.
    virtual void writeImageMapAreas(ostream& out, const ImageMapRequest& request);
    /// False gives one area for each point, for `kAllDataSets`, in place of one for each data set.
    virtual bool imageMapPerDataSet() const { return true; }
    /// The data sets that may have a hot spot at a point.
    virtual DataSetRange dataSetsAt(int /*point*/) { return data_.allSets(); }
    /// True lists the data sets of a point from the last to the first.
    virtual bool reverseImageMapOrder() const { return false; }
    /// True drops the rectangle `inner` because `outer`, the last one written for its data set, covers it.
    virtual bool rectInside(const HotSpot& inner, const HotSpot& outer) const;

    // ---- For the hooks

    /// Fills `set` as if from `values` with all but `values[index]` missing, in constant time and space.
    void storeLoneValue(DataSetImpl& set, DoubleArray values, int index);
    /// The position in the legend of this layer's entry number `dataSet`.
    int legendOrderKey(int dataSet) const;
    /// Expands the request's templates for `item` and writes one area.
    void writeItemArea(ostream& out, const ImageMapRequest& request, const HotSpot& outline,
                       const LabelItem& item) const;
    /// Whether `setHTMLImageMap` gave any template.
    bool hasOwnImageMap() const;
    /// Fills the current field from the layer's extra fields, else from the chart's.
    void fillExtraField(LabelTemplate& label, std::string_view field, int dataSet, int point) const;

private:
    static constexpr int kAutomaticLayerOrder = -1;

    /// Sets each data set's colour as the current data colour in turn and renders its symbol with it.
    void resolveSymbolColors();

    struct AlignedTo {
        Watch<Layer> layer;
        int dataSet = 0;
        mutable std::optional<int> offset = std::nullopt;
    };
    struct ImageMapTemplates {
        std::string url;
        std::string query;
        std::string attributes;
    };

    const Axis* orOwn(const Axis* axis) const { return axis ? axis : yAxis(); }
    Axis* chartYAxis(bool primaryAxis) const;
    int alignmentOffset() const;
    void findAlignmentOffsets() const;
    /// The layer whose offset must be known before this one's can be found, if any.
    const LayerImpl* nextToAlign() const;
    int nearestIndex(double pixel);
    std::vector<double> pixelsOnScale() const;
    std::vector<int> selectModelPoints() const;
    void writeModelXValues(JsonWriter& writer, std::span<const int> selection) const;
    void addDataSetLegendEntry(int dataSet);
    void addIconOnlyLegendEntry(int dataSet);
    bool fillPointField(LabelTemplate& label, std::string_view field, const LabelItem& item) const;
    HotSpot itemArea(int dataSet, int point);

    XYChart* chart_ = nullptr;
    DrawArea* drawArea_ = nullptr;
    const ValueFormatter* formatter_ = nullptr;
    int layerId_ = 0;

    LayerData data_;
    Watch<DataAccelerator> accelerator_;
    ExtraFields extraFields_;
    Watch<Axis> yAxis_;
    double baseLine_ = 0;

    LayerFrame frame_;
    AlignedTo alignment_;
    NearestPointIndex nearestPoints_;

    int lineWidth_ = 1;
    Color borderColor_ = kLineColor;
    int borderEffect_ = 0;
    std::vector<std::unique_ptr<DrawObj>> drawObjects_;

    LabelStyles labels_;
    mutable std::optional<DataSum> labelTotal_;
    /// The label painted last in this paint, kept for the next to share its layout.
    mutable std::unique_ptr<TextBoxImpl> lastLabel_;
    int legendMode_ = kNormalLegend;
    int layerOrder_ = kAutomaticLayerOrder;
    ImageMapTemplates imageMap_;
    ostrstream imageMapBuffer_;
};

}  // namespace qlx

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/chart/xy/line_layer.h"
#include "engine/layers/base/layer_impl.h"
#include "engine/layers/line/hot_spot_clipper.h"
#include "engine/layers/line/line_outlines.h"
#include "engine/layers/line/line_painter.h"
#include "engine/layers/line/multi_line.h"

namespace qlx {

/// The line layer, and the base of the layers that draw another curve through the same points.
class LineLayerImpl : public virtual LineLayer, public LayerImpl {
public:
    LineLayerImpl() : LayerImpl(kCombineOverlay) {}

    void setSymbolScale(DoubleArray zDataX, int scaleTypeX, DoubleArray zDataY, int scaleTypeY) final;
    void setGapColor(Color color, int lineWidth) final { gapPen_ = {color, lineWidth}; }
    void setFastLineMode(bool fast) final { fastLineMode_ = fast; }
    void setImageMapWidth(int width) final { hotSpotHalfWidth_ = std::max((clampCoord(width) + 1) / 2, 0); }
    LineObj* getLine(int dataSet) final { return data().find(dataSet) ? &lineOf(dataSet) : nullptr; }

    void setDataCombineMethod(int /*method*/) final {}
    void prepareSymbols() final;
    void labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const final;
    LegendKey legendKey(const DataSetImpl& dataSet) final;

protected:
    static constexpr int kDataSetLineWidth = -1;

    // ---- Hooks

    virtual std::unique_ptr<MultiLine> createLineObj() const { return std::make_unique<MultiLine>(); }
    /// Completes a line of `createLineObj` that has all its points.
    virtual void finishLine(MultiLine& line, LinePos origin) { line.finish(origin); }
    virtual bool hasSmoothRibbon() const { return false; }
    /// The hot spot of one value; empty for a missing one.
    virtual HotSpot valueHotSpot(const DataSetImpl& set, int point);
    /// The hot spot of a value that has a neighbour on the line.
    virtual HotSpot pointHotSpot(const LineJoint& joint) const;

    // ---- For the hooks

    /// `dataSet` must be valid.
    MultiLine& lineOf(int dataSet);
    bool bridgesGaps() const { return gapPen_.color != kTransparent; }
    int hotSpotHalfWidth() const { return hotSpotHalfWidth_; }
    HotSpotClipper hotSpotClipper() const;
    /// From the front of a ribbon's hot spot to its back: at least a pixel in each direction.
    LinePos hotSpotDepth() const;

private:
    /// The sizes of the symbols along one axis.
    struct SymbolScale {
        std::vector<double> values;
        int type = kInPixels;

        std::optional<double> at(int point) const {
            return point < countOf(values) ? std::optional(values[static_cast<std::size_t>(point)]) : std::nullopt;
        }
    };
    /// On the screen.
    struct SymbolExtent {
        int width = 0;
        int height = 0;
    };

    // The layer's depth is shared out among its data sets.
    int setDepthX() const { return frame().depthX / data().setCount(); }
    int setDepthY() const { return frame().depthY / data().setCount(); }
    /// How far a data set stands behind the first.
    LinePos depthShift(const DataSetImpl& set) const;

    bool isDense() const;
    void buildLine(const DataSetImpl& set, bool dense);

    void paintData() final;
    void paintLine(const SwapXYDrawer& drawer, const DataSetImpl& set);
    void paintSymbolsAndLabels(DataSetImpl& set);
    void paintPointLabel(const DataSetImpl& set, int point, int x, int y, SymbolExtent symbol);
    SymbolExtent symbolSizeAt(const DataSetImpl& set, int point) const;
    std::optional<int> scaledSymbolSize(const SymbolScale& scale, const DataSetImpl& set, int point) const;

    HotSpot getItemShape(int dataSet, int point) final;
    bool rectInside(const HotSpot& inner, const HotSpot& outer) const final;
    HotSpot columnHotSpot(int point);
    HotSpot symbolHotSpot(const DataSetImpl& set, int point, LinePos at) const;
    /// Without the depth shift; nothing for a missing value.
    std::optional<LinePos> roundedPosition(const DataSetImpl& set, int point) const;
    LinePos halfwayToNeighbor(const DataSetImpl& set, int point, int step, LinePos at) const;

    int hotSpotHalfWidth_ = 5;
    LinePen gapPen_{kTransparent, kDataSetLineWidth};
    bool fastLineMode_ = true;
    SymbolScale symbolScaleX_;
    SymbolScale symbolScaleY_;
    std::vector<std::unique_ptr<MultiLine>> lines_;
};

}  // namespace qlx

#pragma once

#include <string>
#include <vector>

#include "engine/base/data_symbol.h"
#include "engine/base/watch.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/legend/legend_text.h"
#include "engine/threed/plot_space.h"
#include "engine/threed/scatter/scatter_series.h"
#include "engine/threed/scatter/three_d_scatter_chart.h"

namespace qlx {

class ThreeDScatterGroupImpl final : public ThreeDScatterGroup, public Watchable {
public:
    ThreeDScatterGroupImpl(ThreeDChart& chart, int index, const char* name, ScatterSeries series);

    void setDataSymbol(IntArray polygon, int size, Color fillColor, Color edgeColor) override;
    void setDataSymbol(DrawArea* image) override;
    void setDataSymbol(const char* imageFile) override;
    void setDataSymbol(int symbol, int size, Color fillColor, Color edgeColor, int lineWidth) override;
    void setSymbolOffset(int offsetX, int offsetY) override;
    void setDropLine(Color dropLineColor, int dropLineWidth) override;
    void setLegendIcon(int width, int height, Color color) override;

    const ScatterSeries& series() const { return series_; }
    bool hasDropLine() const { return dropLineColor_ != kTransparent && dropLineWidth_ > 0; }

    /// Makes the symbol's image and adds the group to the chart's legend.
    void addLegendEntry();
    /// Gives the symbol its colours, once the colour axis is scaled.
    void resolveColors();

    void drawSymbol(const ScreenPoint& position, double z);
    void drawDropLine(const ScreenPoint& position, const ScreenPoint& foot, double z);
    /// Draws the symbol stretched over a box, in the colour that stands for the whole group.
    void drawIcon(DrawArea& area, int left, int top, int width, int height);

    /// The rectangle that the symbol covers; empty without a symbol.
    std::vector<int> hotSpot(const ScreenPoint& position) const;
    /// Fills the fields of a label template for one of the group's points.
    std::string expandTemplate(std::string_view text, int escapeFlags, const ScatterValue& value) const;

private:
    DrawArea& area() const { return *chart_.peekDrawArea(); }
    int centerX(const ScreenPoint& position) const { return clampCoord(roundToInt(position.x)) + offsetX_; }
    int centerY(const ScreenPoint& position) const { return clampCoord(roundToInt(position.y)) + offsetY_; }
    void setColors(Color dataColor, Color edgeColor);
    void applyDataColor(double z);
    void applyKeyColor();
    void fillField(LabelTemplate& label, std::string_view name, const ScatterValue& value) const;

    ThreeDChart& chart_;
    int index_;
    std::string name_;
    ScatterSeries series_;
    DataSymbol symbol_;
    int offsetX_ = 0;
    int offsetY_ = 0;
    Color dataColor_ = kTransparent;
    Color edgeColor_ = kLineColor;
    Color dropLineColor_ = kTransparent;
    int dropLineWidth_ = 0;
    int iconWidth_ = -1;
    int iconHeight_ = -1;
    Color iconColor_ = kDefaultColor;
};

}  // namespace qlx

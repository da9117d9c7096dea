// The symbols and labels on a line layer's points.

#include "engine/chart/xy/xy_chart.h"
#include "engine/layers/line/line_layer_impl.h"

namespace qlx {
namespace {

/// Lets a label above or below a point on the plot area's left or right edge run inward from it.
int alignedInward(int alignment, int x, int plotLeft, int plotWidth) {
    // A label aligned by its bottom sits above the point, one aligned by its top below it.
    const bool above = isBottomAlignment(alignment);
    if (!above && !isTopAlignment(alignment)) return alignment;
    // The edge has a pixel of tolerance. With the plot from 50 and 200 wide, points up to x 51 get
    // a label running right, and points from x 248 one running left.
    if (x <= plotLeft + 1) return above ? kBottomLeft : kTopLeft;
    if (x >= plotLeft + plotWidth - 2) return above ? kBottomRight : kTopRight;
    return alignment;
}

}  // namespace

void LineLayerImpl::setSymbolScale(DoubleArray zDataX, int scaleTypeX, DoubleArray zDataY, int scaleTypeY) {
    storeData(symbolScaleX_.values, zDataX);
    storeData(symbolScaleY_.values, zDataY);
    symbolScaleX_.type = scaleTypeX;
    symbolScaleY_.type = scaleTypeY;
}

void LineLayerImpl::labelFieldValue(LabelTemplate& label, std::string_view field, const LabelItem& item) const {
    if (item.point < 0 || (field != "z" && field != "zx" && field != "zy")) {
        LayerImpl::labelFieldValue(label, field, item);
        return;
    }
    const std::optional<double> zx = symbolScaleX_.at(item.point);
    // Plain "z" means the size along x, and the one along y only where the first has none for this
    // point. If the chosen size does not exist, the label shows 0.
    const bool showsY = field == "zy" || (field == "z" && !zx);
    label.setFieldNumber(formatter(), (showsY ? symbolScaleY_.at(item.point) : zx).value_or(0));
}

std::optional<int> LineLayerImpl::scaledSymbolSize(const SymbolScale& scale, const DataSetImpl& set, int point) const {
    const std::optional<double> size = scale.at(point);
    // No entry and a missing value differ: without an entry the caller turns to the other scale or
    // the symbol's own size, while a missing value gives a size of 0.
    if (!size) return std::nullopt;
    if (*size == NoValue) return 0;
    const auto pixelsAround = [&](const PixelMapper& mapper, double center) {
        // Maps both ends of the size rather than scaling it, so it also holds on an axis that is
        // not linear. At 10 pixels a unit, a size of 4 around 7 runs from 5 to 9 and gives 40. The
        // absolute value covers axes on which pixels fall as values rise.
        return clampCoord(std::abs(mapper.rounded(center + *size / 2) - mapper.rounded(center - *size / 2)));
    };
    switch (scale.type) {
        // The type picks the axis that measures the size, whichever direction the size is for, so
        // a height can be given in x axis units.
        case kInXAxisUnits: return pixelsAround(xMapper(), xValueAt(point));
        case kInYAxisUnits: return pixelsAround(yMapper(set.getUseYAxis()), set.value(point));
        default: return clampCoord(roundToInt(*size));
    }
}

LineLayerImpl::SymbolExtent LineLayerImpl::symbolSizeAt(const DataSetImpl& set, int point) const {
    const std::optional<int> alongX = scaledSymbolSize(symbolScaleX_, set, point);
    const std::optional<int> alongY = scaledSymbolSize(symbolScaleY_, set, point);
    if (!alongX && !alongY) return {clampCoord(set.symbol().imageWidth()), clampCoord(set.symbol().imageHeight())};
    // A single scale sets both extents. The sizes follow the layer's axes, so they are turned to
    // the screen's width and height here.
    const auto [width, height] = frame().toScreen(alongX ? *alongX : *alongY, alongY ? *alongY : *alongX);
    return {width, height};
}

void LineLayerImpl::paintSymbolsAndLabels(DataSetImpl& set) {
    const bool hasSymbol = set.getSymbolImage() != nullptr;
    const bool hasLabels = mayHaveLabels(set.index());
    if (!hasSymbol && !hasLabels) return;
    setCurrentDataColor(set.getDataColor());

    const PixelMapper toX = xMapper();
    const PixelMapper toY = yMapper(set.getUseYAxis());
    const LinePos shift = depthShift(set);
    const bool backwards = chart().xAxis()->isReversed();
    for (int step = 0, count = set.count(); step < count; ++step) {
        const int point = backwards ? count - 1 - step : step;
        const double xValue = xValueAt(point);
        const double yValue = set.value(point);
        if (xValue == NoValue || yValue == NoValue) continue;
        const LinePos exact{toX(xValue), toY(yValue)};
        // A value that is present may still have no place on its axis, and NaN must not reach the
        // rounding below.
        if (std::isnan(exact.x) || std::isnan(exact.y)) continue;

        // The depth shift belongs to the layer's frame and is added before the turn to the screen;
        // the symbol offsets are screen pixels and come after it.
        auto [x, y] = frame().toScreen(roundLayerPixel(exact.x + shift.x), roundLayerPixel(exact.y + shift.y));
        x += set.symbolOffsetX();
        y += set.symbolOffsetY();
        // Without a symbol the size stays zero, so the label is placed at the point itself.
        const SymbolExtent size = hasSymbol ? symbolSizeAt(set, point) : SymbolExtent();
        if (hasSymbol) set.symbol().draw(drawArea(), x, y, size.width, size.height);
        if (hasLabels) paintPointLabel(set, point, x, y, size);
    }
}

void LineLayerImpl::paintPointLabel(const DataSetImpl& set, int point, int x, int y, SymbolExtent symbol) {
    const TextBoxImpl& style = getLabelStyle(set.index(), point);
    if (!showsLabels(style)) return;

    const int alignment = labelAlignment(style);
    // Moves the label clear of the symbol by half its extent; for a symbol 9 pixels high, a label
    // above goes up by 4.
    if (isBottomAlignment(alignment)) y -= symbol.height / 2;
    if (isTopAlignment(alignment)) y += symbol.height / 2;
    if (alignment == kLeft) x += symbol.width / 2;
    if (alignment == kRight) x -= symbol.width / 2;

    // The plot's edge and width are turned to the screen too, because `x` is already a screen
    // position.
    const int plotLeft = frame().toScreen(frame().left, frame().top).first;
    const int plotWidth = frame().toScreen(frame().width, frame().height).first;
    paintLabel(style, {set.index(), point, set.value(point)}, x, y, alignedInward(alignment, x, plotLeft, plotWidth));
}

}  // namespace qlx

/*
 * Keeps the look of one scatter group and draws its symbols, drop lines and legend icon. The
 * setters only record choices; addLegendEntry then prepares the symbol's image, and resolveColors
 * settles its colours once the colour axis has a scale. The area's main colour is shared state
 * that the drawing methods set anew before they draw, since it can differ from point to point.
 * Label and link texts go through expandTemplate, which asks fillField for each field.
 */
#include "engine/threed/scatter/scatter_group.h"

#include "engine/base/draw_area.h"
#include "engine/base/shape.h"
#include "engine/text/format/label_template.h"
#include "engine/threed/tick_colors.h"

namespace qlx {
namespace {

/// The symbol of a group as a legend icon of a chosen size.
class ResizedSymbol final : public Shape {
public:
    ResizedSymbol(ThreeDScatterGroupImpl& group, int width, int height)
        : group_(&group), width_(width), height_(height) {}

    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }
    void paint(DrawArea* area, int x, int y) override {
        // The group is watched rather than owned, so the icon tests it at each paint and draws
        // nothing without it.
        if (group_ && area) group_->drawIcon(*area, x, y, width_, height_);
    }

private:
    Watch<ThreeDScatterGroupImpl> group_;
    int width_;
    int height_;
};

class ThreeDScatterGroupLegend final : public LegendText {
public:
    explicit ThreeDScatterGroupLegend(const ThreeDScatterGroupImpl& group) : group_(group) {}

    std::string text(std::string_view labelTemplate, int escapeFlags) const override {
        // No point belongs to a legend entry, so a default value is passed: x, y and z read 0,
        // while the name and number are the group's own.
        return group_.expandTemplate(labelTemplate, escapeFlags, {});
    }

private:
    // A plain reference: the group must live as long as the legend uses this text.
    const ThreeDScatterGroupImpl& group_;
};

/// Only the colour of the point must reach the symbol as it is; all others follow when the colours are resolved.
Color forSymbol(Color color) {
    return color == kSameAsMainColor ? color : kDefaultColor;
}

double middleOf(const Axis& axis) {
    const double low = axis.getMinValue();
    const double high = axis.getMaxValue();
    if (!axis.isLogScale()) return (low + high) / 2;
    // The geometric mean is the visual middle of a log scale: 1 to 100 gives 10, not 50.5. For
    // -100 to -1 the root is also 10, and copysign makes it -10. Ends of opposite sign have no
    // such mean, so 1 is used.
    return low * high < 0 ? 1 : std::copysign(std::sqrt(low * high), low);
}

}  // namespace

ThreeDScatterGroupImpl::ThreeDScatterGroupImpl(ThreeDChart& chart, int index, const char* name, ScatterSeries series)
    : chart_(chart), index_(index), name_(orEmpty(name)), series_(std::move(series)) {}

// ---- Settings

void ThreeDScatterGroupImpl::setColors(Color dataColor, Color edgeColor) {
    dataColor_ = dataColor;
    edgeColor_ = givenOr(edgeColor, kLineColor);
}

void ThreeDScatterGroupImpl::setDataSymbol(IntArray polygon, int size, Color fillColor, Color edgeColor) {
    // The colours as given are kept here for resolveColors, while the symbol gets them filtered by
    // forSymbol.
    setColors(fillColor, edgeColor);
    symbol_.setPolygon(polygon, size, forSymbol(fillColor), forSymbol(edgeColor));
}

void ThreeDScatterGroupImpl::setDataSymbol(DrawArea* image) {
    // No fill colour comes with an image, so one left by an earlier symbol is replaced.
    setColors(kTransparent, kLineColor);
    symbol_.setDrawArea(image);
}

void ThreeDScatterGroupImpl::setDataSymbol(const char* imageFile) {
    setColors(kTransparent, kLineColor);
    symbol_.setImageFile(imageFile);
}

void ThreeDScatterGroupImpl::setDataSymbol(int symbol, int size, Color fillColor, Color edgeColor, int lineWidth) {
    // Without a fill colour the group takes the data colour of its own number, so the group with
    // index 2 uses kDataColor + 2.
    setColors(givenOr(fillColor, kDataColor + static_cast<Color>(index_)), edgeColor);
    symbol_.setSymbol(symbol, size, forSymbol(fillColor), forSymbol(edgeColor), lineWidth);
}

void ThreeDScatterGroupImpl::setSymbolOffset(int offsetX, int offsetY) {
    offsetX_ = clampCoord(offsetX);
    offsetY_ = clampCoord(offsetY);
}

void ThreeDScatterGroupImpl::setDropLine(Color dropLineColor, int dropLineWidth) {
    dropLineColor_ = dropLineColor;
    dropLineWidth_ = dropLineWidth;
}

void ThreeDScatterGroupImpl::setLegendIcon(int width, int height, Color color) {
    iconWidth_ = clampCoord(width);
    iconHeight_ = clampCoord(height);
    iconColor_ = color;
}

// ---- Layout

void ThreeDScatterGroupImpl::addLegendEntry() {
    constexpr int kLegendOrderStep = 10000;
    // Must stay ahead of the early return, because painting and hot spots need the symbol's image
    // even when the group has no legend entry.
    symbol_.prepare(area());
    LegendBox* legend = chart_.getLegend();
    // An empty name or an icon size of 0 keeps the group out of the legend.
    if (!legend || name_.empty() || iconWidth_ == 0 || iconHeight_ == 0) return;

    // Groups 0, 1 and 2 get the orders 10000, 20000 and 30000, which leaves room for other entries
    // between them.
    const int order = satMul(index_ + 1, kLegendOrderStep);
    auto text = std::make_unique<ThreeDScatterGroupLegend>(*this);
    // A negative width, the initial setting, shows the symbol's image as it is.
    if (iconWidth_ < 0) {
        legend->addKeyWithIcon(order, std::move(text), kTransparent, 0, symbol_.getImage());
    } else {
        // A negative height follows the width: 20 and -1 make a 20 x 20 icon.
        auto icon = std::make_unique<ResizedSymbol>(*this, iconWidth_, iconHeight_ < 0 ? iconWidth_ : iconHeight_);
        legend->addLegendEntry(order, std::move(text), kTransparent, 0, std::move(icon));
    }
}

void ThreeDScatterGroupImpl::resolveColors() {
    // The main colour has to be in the area before the symbol resolves colours that may refer to
    // it.
    applyKeyColor();
    symbol_.resolveColors(area(), dataColor_, edgeColor_);
}

// ---- Painting

void ThreeDScatterGroupImpl::applyDataColor(double z) {
    // Stores the colour in the palette entry of kSameAsMainColor, so whatever is drawn in that
    // colour next follows this point. A data colour that is itself kSameAsMainColor is looked up
    // on the colour axis by z.
    area().setColor(dataColor_ == kSameAsMainColor ? chart_.colorAxis()->getColor(z) : dataColor_, kSameAsMainColor);
}

void ThreeDScatterGroupImpl::applyKeyColor() {
    if (iconColor_ == kDefaultColor) {
        // A single icon stands for points of many colours, so it takes the one at the middle of
        // the colour axis.
        applyDataColor(middleOf(*chart_.colorAxis()));
    } else {
        area().setColor(iconColor_, kSameAsMainColor);
    }
}

void ThreeDScatterGroupImpl::drawSymbol(const ScreenPoint& position, double z) {
    applyDataColor(z);
    symbol_.draw(area(), centerX(position), centerY(position), symbol_.imageWidth(), symbol_.imageHeight());
}

void ThreeDScatterGroupImpl::drawDropLine(const ScreenPoint& position, const ScreenPoint& foot, double z) {
    if (!hasDropLine()) return;
    // Set before the line is drawn, because the drop line's colour may be the main colour too.
    applyDataColor(z);
    // Both ends get the symbol's offset, so the line shifts with the symbol and keeps its
    // direction.
    area().line(position.x + offsetX_, position.y + offsetY_, foot.x + offsetX_, foot.y + offsetY_, dropLineColor_,
                dropLineWidth_);
}

void ThreeDScatterGroupImpl::drawIcon(DrawArea& area, int left, int top, int width, int height) {
    applyKeyColor();
    // Drawing goes by the centre, while the icon's box is given by its top left corner.
    symbol_.draw(area, satAdd(left, width / 2), satAdd(top, height / 2), width, height);
}

// ---- Texts and image maps

std::vector<int> ThreeDScatterGroupImpl::hotSpot(const ScreenPoint& position) const {
    if (!symbol_.getImage()) return {};
    const int x = centerX(position);
    const int y = centerY(position);
    const int width = clampCoord(symbol_.imageWidth());
    const int height = clampCoord(symbol_.imageHeight());
    // Rounding the two halves differently keeps odd sizes whole: a width of 5 around x = 50 spans
    // 48 to 53.
    return {x - width / 2, y - height / 2, x + (width + 1) / 2, y + (height + 1) / 2};
}

std::string ThreeDScatterGroupImpl::expandTemplate(std::string_view text, int escapeFlags,
                                                   const ScatterValue& value) const {
    // The qualifier is needed, since the member of the same name hides the namespace's function.
    return qlx::expandTemplate(text, escapeFlags, *chart_.getFormatter(),
                               [&](LabelTemplate& label, std::string_view name) { fillField(label, name, value); });
}

void ThreeDScatterGroupImpl::fillField(LabelTemplate& label, std::string_view name, const ScatterValue& value) const {
    const ValueFormatter& formatter = *chart_.getFormatter();
    const auto setNumber = [&](double number) { label.setFieldNumber(formatter, number); };
    const auto setLabel = [&](const Axis* axis, double position) {
        // A position for which the axis yields no label leaves the field empty.
        label.setFieldValue(axis->formatLabel(label.fieldFormat().c_str(), position).value_or(""));
    };
    if (name == "x") return setNumber(value.x);
    if (name == "y") return setNumber(value.y);
    if (name == "z") return setNumber(value.z);
    if (name == "xLabel") return setLabel(chart_.xAxis(), value.x);
    if (name == "yLabel") return setLabel(chart_.yAxis(), value.y);
    if (name == "zLabel") return setLabel(chart_.zAxis(), value.z);
    if (name == "dataSetName" || name == "name") return label.setFieldValue(name_);
    if (name == "dataItem") return setNumber(value.index);
    if (name == "dataSet" || name == "dataSetNo") return setNumber(index_);
    // Names not known here are left to the chart, which gets the group's and the point's number to
    // find the value.
    chart_.formatExtraField(label, formatter, index_, value.index, name);
}

}  // namespace qlx

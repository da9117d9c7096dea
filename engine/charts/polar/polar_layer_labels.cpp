// The texts of a polar layer: data labels, label fields and image maps.
#include "engine/base/alignment.h"
#include "engine/chart/axis/angular_axis.h"
#include "engine/chart/axis/axis_text_boxes.h"
#include "engine/charts/polar/polar_layer_impl.h"
#include "engine/text/format/label_template.h"
#include "engine/text/format/value_formatter.h"

namespace qlx {
namespace {

constexpr const char* kDefaultLabel = "{value}";
constexpr const char* kDefaultQuery = "x={x}&label={label}&name={name}&value={value}";
// Compared with the whole link before the query is appended; a match turns the image map off.
constexpr const char* kDisabledMap = "{disable}";

}  // namespace

void PolarLayerImpl::setDataLabelFormat(const char* formatString) {
    // The text is stored even if a colour was set earlier. A null format becomes an empty text,
    // for which painting uses `getDefaultLabel`.
    labelStyle_.setText(orEmpty(formatString));
    if (labelStyle_.getFontColor() == kTransparent) labelStyle_.setFontColor(kTextColor);
}

TextBox* PolarLayerImpl::setDataLabelStyle(const char* font, double fontSize, Color fontColor, double fontAngle) {
    setTextStyle(labelStyle_, orEmpty(font), fontSize, fontColor, fontAngle);
    // Points at the layer's own style, so later changes through it affect all items without a
    // custom label.
    return &labelStyle_;
}

TextBox* PolarLayerImpl::addCustomDataLabel(int i, const char* label, const char* font, double fontSize,
                                            Color fontColor, double fontAngle) {
    // One box per item: a second call for the same item restyles the existing box, so a pointer
    // returned earlier stays valid. The index is not checked; a label whose item is not plotted is
    // never painted.
    std::unique_ptr<TextBoxImpl2>& box = customLabels_[i];
    if (!box) box = std::make_unique<TextBoxImpl2>(area_);
    box->setText(orEmpty(label));
    box->setFontStyle(orEmpty(font), 0);
    box->setFontSize(fontSize, 0);
    box->setFontColor(fontColor);
    box->setFontAngle(fontAngle, false);
    box->setAlignment(kBottom);
    return box.get();
}

const char* PolarLayerImpl::getDefaultQuery() const {
    return kDefaultQuery;
}

const char* PolarLayerImpl::getDefaultLabel() const {
    return kDefaultLabel;
}

// Feeds each field to the virtual `lookupField`, which lets a layer type add its own names, and
// evaluates expressions only once the fields hold their values. Needs the formatter from `attach`.
std::string PolarLayerImpl::formatLabel(LabelTemplate& labelTemplate, int item) {
    while (const std::optional<std::string_view> field = labelTemplate.nextField()) {
        lookupField(labelTemplate, item, *field);
    }
    return labelTemplate.evalExpressions(*formatter_);
}

std::string PolarLayerImpl::formatItemLabel(const char* text, int item) {
    LabelTemplate label(text, kEscapeNone);
    return formatLabel(label, item);
}

void PolarLayerImpl::lookupField(LabelTemplate& labelTemplate, int item, std::string_view field) {
    const ValueFormatter& formatter = *formatter_;
    const int indexed = matchIndexedField(field, "value");
    if (indexed != kFieldPrefixDiffers) {
        // A field with an index reads that item's radius whatever the current item is; outside the
        // data it becomes `NoValue`.
        labelTemplate.setFieldNumber(formatter, radiusOf(indexed == kFieldWithoutIndex ? item : indexed));
    } else if (field == "dataSetName" || field == "name") {
        labelTemplate.setFieldValue(name_);
    } else if (field == "radius") {
        labelTemplate.setFieldNumber(formatter, radiusOf(item));
    } else if (field == "x" || field == "angle") {
        labelTemplate.setFieldNumber(formatter, angleOf(item));
    } else if (field == "dataItem" || field == "i") {
        labelTemplate.setFieldNumber(formatter, item);
    } else if (field == "xLabel" || field == "label") {
        labelTemplate.setFieldValue(chart_->angularAxis()->getLabelText(angleOf(item)));
    } else if (field == "z") {
        // Items without a scale value report 0.
        labelTemplate.setFieldNumber(formatter, item >= 0 && item < countOf(symbolScale_) ? symbolScale_[item] : 0);
    } else {
        // Names unknown to the layer are passed on to the chart, so a name matched above hides a
        // chart field of the same name.
        chart_->formatLayerField(labelTemplate, formatter, this, item, field);
    }
}

// ---- Image maps

HotSpot PolarLayerImpl::getItemShape(int item) const {
    // Without an angle list this test is skipped, and the radius check below rejects items outside
    // the data.
    if (!angles_.empty() && (item >= countOf(angles_) || angleOf(item) == NoValue)) return {};
    const double radius = radiusOf(item);
    if (radius == NoValue) return {};
    const double angle = angleOf(item);
    int x = chart_->getXCoor(radius, angle);
    int y = chart_->getYCoor(radius, angle);
    auto [w, h] = symbolSize(item);
    const bool hasSymbol = w > 0 && h > 0;
    // A zero dimension would leave nothing to point at, so the map width stands in: 0 by 0 becomes
    // 10 by 10 by default, and 0 by 5 becomes 10 by 5.
    if (w == 0) {
        w = mapWidth_;
        if (h == 0) h = mapWidth_;
    } else if (h == 0) {
        h = mapWidth_;
    }
    // The offset applies only where a symbol is drawn; otherwise the area stays on the data point.
    if (hasSymbol) {
        x = satAdd(x, symbolOffsetX_);
        y = satAdd(y, symbolOffsetY_);
    }
    // The halves are rounded differently to keep odd sizes exact: width 7 reaches from x - 3 to x
    // + 4.
    return {satSub(x, w / 2), satSub(y, h / 2), satAdd(x, (w + 1) / 2), satAdd(y, (h + 1) / 2)};
}

const char* PolarLayerImpl::getImageCoor(int dataItem, int offsetX, int offsetY) {
    const HotSpot shape = getItemShape(dataItem);
    if (shape.empty()) return nullptr;
    // The text buffer is shared with `getHTMLImageMap`, so either call overwrites the result of
    // the other.
    text_.rewind();
    if (!writeAreaCoords(text_, shape, offsetX, offsetY)) return nullptr;
    return text_.terminate();
}

void PolarLayerImpl::setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) {
    url_ = orEmpty(url);
    queryFormat_ = orEmpty(queryFormat);
    extraAttr_ = orEmpty(extraAttr);
}

const char* PolarLayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                            int offsetX, int offsetY) {
    // The second argument is the fallback: a link stored by `setHTMLImageMap` comes before the one
    // given here. The query has a third level, the default of the layer type.
    std::string link = applyDefaultTemplate(url_, orEmpty(url));
    if (link == kDisabledMap) return nullptr;
    std::string query =
        applyDefaultTemplate(applyDefaultTemplate(queryFormat_, orEmpty(queryFormat)), getDefaultQuery());
    std::string attributes = applyDefaultTemplate(extraAttr_, orEmpty(extraAttr));
    // Must follow the defaults: `{none}` counts as a given text there, which suppresses the
    // fallback, and only then becomes empty.
    for (std::string* text : {&link, &query, &attributes}) *text = replaceAll(*text, "{none}", "");
    // Joined before expansion, so the fields of link and query are filled in together with URL
    // escaping, while the attributes get HTML escaping.
    link = addQueryParameter(link, query);

    text_.rewind();
    LabelTemplate expander;
    // Runs over all radius values; those without an angle have an empty shape and are skipped. If
    // none has a shape, the result is a text without areas, not null.
    for (int i = 0; i < countOf(data_); ++i) {
        const HotSpot shape = getItemShape(i);
        if (shape.empty()) continue;
        expander.assign(attributes, kEscapeHtml);
        const std::string attrs = formatLabel(expander, i);
        expander.assign(link, kEscapeUrl);
        const std::string href = formatLabel(expander, i);
        writeImageMapArea(text_, shape, offsetX, offsetY, href, attrs);
    }
    return text_.terminate();
}

}  // namespace qlx

/*
 * Turns a list of values into pie sectors with their legend entries, labels, painted surfaces and
 * image map areas. Setters mostly just record what the host asks for, with -1, kDefaultColor or an
 * empty text standing for a setting to be decided later. addLegendEntries computes the fractions,
 * so it has to run before layoutChart, which settles the chart's settings, then the sectors', and
 * stores geometry and final label text in each sector. paintChart and writeImageMap read those
 * results and pass over sectors that were not laid out. Templates of labels, legend and links are
 * all expanded by formatSectorLabel.
 */
#include "engine/charts/pie/pie_chart_impl.h"

#include <algorithm>
#include <cmath>

#include "engine/base/data_sum.h"
#include "engine/chart/legend/legend_box.h"
#include "engine/chart/legend/legend_text.h"
#include "engine/charts/pie/sector_surfaces.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

constexpr const char* kCircleLabelFormat = "&label&\n&percent&%";
constexpr const char* kSideLabelFormat = "{label} ({percent}%)";
constexpr const char* kDefaultQuery = "sector={sector}&label={label}&value={value}&percent={percent}";
constexpr const char* kDefaultPercentFormat = "2";
constexpr const char* kDisabledMap = "{disable}";
constexpr double kDefaultAngle3D = 45;
constexpr int kLegendOrderStep = 10000;
constexpr int kDepthShareOfHeight = 20;
constexpr int kKeepWidth = -1;  // a chart's join line width that stays as it is

/// The legend text of one sector. The sector may be gone after a later `setData`: then the text is empty.
class SectorLegend final : public LegendText {
public:
    // Holds an index instead of a sector, so the text comes from whichever sector has that index
    // when it is asked for.
    SectorLegend(PieChartImpl& chart, int index) : chart_(chart), index_(index) {}
    std::string text(std::string_view labelTemplate, int escapeFlags) const override {
        LabelTemplate label(labelTemplate, escapeFlags);
        return chart_.formatSectorLabel(label, index_);
    }

private:
    PieChartImpl& chart_;
    int index_;
};

void setLabelText(TextBox& box, const char* font, double fontSize, Color fontColor) {
    box.setFontStyle(orEmpty(font));
    box.setFontSize(fontSize);
    box.setFontColor(fontColor);
}

}  // namespace

std::unique_ptr<PieChart> PieChart::create(int width, int height, Color bgColor, Color edgeColor, int raisedEffect) {
    return createChart<PieChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

// ---- Sectors

SectorImpl::SectorImpl(int index, double value, std::string label, DrawArea* area, const TextBoxImpl2& chartStyle)
    : index_(index),
      value_(std::isnan(value) ? NoValue : value),
      dataLabel_(std::move(label)),
      color_(kDataColor + static_cast<Color>(index)),
      label_(area, chartStyle) {}

TextBox* SectorImpl::setLabelStyle(const char* font, double fontSize, Color fontColor) {
    // A negative size leaves the sector without a style of its own: the chart's replaces whatever is set here.
    if (fontSize < 0) return &label_;
    setLabelText(label_, font, fontSize, fontColor);
    label_.keepOwnStyle();
    return &label_;
}

void SectorImpl::setLabelPos(int pos, Color joinLineColor) {
    settings_.labelPos = pos;
    // A position of 0x8000 + 20 means the side layout at 20. A smaller one leaves the sector's
    // layout as it was, unlike the chart's setLabelPos, which then selects the circle layout.
    if (pos >= kSideLabelPosFlag) {
        settings_.labelLayout = kSideLayout;
        settings_.labelPos = pos & (kSideLabelPosFlag - 1);
    }
    if (joinLineColor != kDefaultColor) settings_.joinLineColor = joinLineColor;
}

void SectorImpl::setLabelLayout(int layoutMethod, int pos) {
    settings_.labelLayout = layoutMethod;
    settings_.labelPos = pos;
}

void SectorImpl::setJoinLine(Color joinLineColor, int joinLineWidth) {
    // Both values are stored even when they are the defaults; resolveSector then replaces them
    // with the chart's.
    settings_.joinLineColor = joinLineColor;
    settings_.joinLineWidth = joinLineWidth;
}

void SectorImpl::setColor(Color color, Color edgeColor, Color joinLineColor) {
    if (color != kDefaultColor) color_ = color;
    if (edgeColor != kDefaultColor) settings_.edgeColor = edgeColor;
    if (joinLineColor != kDefaultColor) settings_.joinLineColor = joinLineColor;
}

void SectorImpl::setStyle(int shadingMethod, Color edgeColor, int edgeWidth) {
    if (shadingMethod != -1) settings_.shading = shadingMethod;
    if (edgeColor != kDefaultColor) settings_.edgeColor = edgeColor;
    if (edgeWidth != -1) settings_.edgeWidth = edgeWidth;
}

bool SectorImpl::showsLabel() const {
    // The text is a template until layoutChart expands it, so the answer is final only after that.
    // An empty text is filled from the chart's in resolveSector, which leaves a single blank as
    // the way to hide one label by its format.
    const std::string& text = label_.ownText();
    return hasValue() && !text.empty() && text != " " && label_.getFontColor() != kTransparent;
}

const char* SectorImpl::getImageCoor(int offsetX, int offsetY) {
    if (!isPlaced()) return nullptr;
    const SectorGeometry& g = geometry_;
    // The outline is built around 0, 0 and then moved to the sector's own centre plus the offsets.
    // The member keeps the text alive after the return.
    imageCoor_ = areaCoordsText(sectorHotSpot(g.rx, g.ry, 0, 0, g.startAngle, g.endAngle), satAdd(g.centerX, offsetX),
                                satAdd(g.centerY, offsetY));
    return imageCoor_.c_str();
}

const char* SectorImpl::getLabelCoor(int offsetX, int offsetY) {
    return isPlaced() && showsLabel() ? label_.getImageCoor(offsetX, offsetY) : nullptr;
}

// ---- Chart settings

PieChartImpl::PieChartImpl() : labelStyle_(peekDrawArea()) {
    // Sends the default geometry through the same limits as the host's.
    setDonutSize(centerX_, centerY_, radius_, innerRadius_);
}

void PieChartImpl::setDonutSize(int x, int y, int r, int r2) {
    centerX_ = clampCoord(x);
    centerY_ = clampCoord(y);
    // The radii may come in either order: 40 and 90 give an outer radius of 90 and a hole of 40.
    // The outer one is at least 1 and the hole at least 0, so sizes of zero or below still leave a
    // disc.
    radius_ = std::max(clampCoord(std::max(r, r2)), 1);
    innerRadius_ = std::max(clampCoord(std::min(r, r2)), 0);
}

void PieChartImpl::set3D(DoubleArray depths, double angle, bool shadowMode) {
    // The chart's depth_ stays as it is, and the other overload leaves this list alone, so the two
    // calls add up whatever their order.
    sectorDepths_.assign(depths.begin(), depths.end());
    // Within the farthest coordinate, as the single depth: a depth and its negation are both pixels.
    for (double& depth : sectorDepths_)
        depth = std::isfinite(depth) ? std::clamp<double>(depth, -kMaxCoord, kMaxCoord) : 0;
    angle3D_ = angle == -1 ? kDefaultAngle3D : angle;
    shadowMode_ = shadowMode;
}

void PieChartImpl::set3D(int depth, double angle, bool shadowMode) {
    shadowMode_ = shadowMode;
    int effective = depth;
    // A height of 200 gives a depth of 10. Below 20 the division would give 0 and a flat pie, so
    // the depth is 1 there.
    if (depth == -1) effective = getHeight() < kDepthShareOfHeight ? 1 : getHeight() / kDepthShareOfHeight;
    depth_ = clampCoord(effective);
    // Tests the depth as passed in, so -1 counts as having depth and gets 45 degrees; only an
    // explicit 0 gets angle 0.
    angle3D_ = angle == -1 ? (depth == 0 ? 0 : kDefaultAngle3D) : angle;
}

void PieChartImpl::setSectorStyle(int shadingMethod, Color edgeColor, int edgeWidth) {
    if (shadingMethod != -1) shading_ = shadingMethod;
    if (edgeColor != kDefaultColor) edgeColor_ = edgeColor;
    if (edgeWidth != -1) edgeWidth_ = edgeWidth;
}

void PieChartImpl::setStartAngle(double startAngle, bool clockwise) {
    // Infinite or NaN angles become 0; others are brought into one turn, so -90 becomes 270.
    double angle = std::isfinite(startAngle) ? std::fmod(startAngle, 360) : 0;
    if (angle < 0) angle += 360;
    // The sign carries the direction, as shape() passes on no separate flag: 270 is stored as 270
    // for clockwise and as -90 for the other way, and 0 as -360.
    startAngle_ = clockwise ? angle : angle - 360;
}

TextBox* PieChartImpl::setLabelStyle(const char* font, double fontSize, Color fontColor) {
    setLabelText(labelStyle_, font, fontSize, fontColor);
    return &labelStyle_;
}

void PieChartImpl::setLabelPos(int pos, Color joinLineColor) {
    labelLayout_ = pos < kSideLabelPosFlag ? kCircleLayout : kSideLayout;
    labelPos_ = pos < kSideLabelPosFlag ? pos : pos & (kSideLabelPosFlag - 1);
    // Stored even when it is kDefaultColor, which drops an earlier colour and lets
    // resolveChartSettings choose one to suit the layout.
    joinLineColor_ = joinLineColor;
}

void PieChartImpl::setLabelLayout(int layoutMethod, int pos, int topBound, int bottomBound) {
    labelLayout_ = layoutMethod;
    labelPos_ = pos;
    topBound_ = topBound;
    bottomBound_ = bottomBound;
}

void PieChartImpl::setJoinLine(Color joinLineColor, int joinLineWidth) {
    joinLineColor_ = joinLineColor;
    // The host declares -1 as the width's default; stored, it would leave every sector without a join line.
    if (joinLineWidth != kKeepWidth) joinLineWidth_ = joinLineWidth;
}

void PieChartImpl::setLineColor(Color edgeColor, Color joinLineColor) {
    if (edgeColor != kDefaultColor) edgeColor_ = edgeColor;
    if (joinLineColor != kDefaultColor) joinLineColor_ = joinLineColor;
}

void PieChartImpl::setData(DoubleArray data, StringArray labels) {
    // Only the owning pointers move, so a Sector pointer the host holds keeps its address. The
    // explode requests are kept too, and apply by index to the new sectors.
    for (auto& sector : sectors_) retired_.push_back(std::move(sector));
    sectors_.clear();
    sectors_.reserve(static_cast<std::size_t>(data.len));
    for (int i = 0; i < data.len; ++i) {
        // Values beyond the end of the labels get an empty label, and such sectors are left out of
        // the legend.
        std::string label = i < labels.len ? orEmpty(labels[i]) : "";
        sectors_.push_back(std::make_unique<SectorImpl>(i, data[i], std::move(label), peekDrawArea(), labelStyle_));
    }
}

void PieChartImpl::setData(int count, const double* values, const char* const* labels) {
    // When labels are given there must be count of them, as for the values.
    setData(DoubleArray(values, count), labels ? StringArray(labels, count) : StringArray());
}

Sector* PieChartImpl::getSector(int sectorNo) {
    return sectorNo >= 0 && sectorNo < countOf(sectors_) ? sectors_[sectorNo].get() : nullptr;
}

std::string PieChartImpl::formatSectorLabel(LabelTemplate& labelTemplate, int sectorNo) {
    if (sectorNo < 0 || sectorNo >= countOf(sectors_)) return {};
    const SectorImpl& sector = *sectors_[sectorNo];
    const ValueFormatter& formatter = *getFormatter();
    // Each pass handles one field until none is left, and every branch has to supply something for
    // the field it was given. Names not known here go to formatExtraField.
    while (const std::optional<std::string_view> name = labelTemplate.nextField()) {
        if (*name == "label" || *name == "dataSetName") {
            labelTemplate.setFieldValue(sector.dataLabel_);
        } else if (*name == "value") {
            labelTemplate.setFieldNumber(formatter, sector.value_);
        } else if (*name == "percent") {
            // Percent has a fallback format of its own for fields that name none. The fraction is
            // 0 until computeFractions has run.
            const std::string& format = labelTemplate.fieldFormat();
            labelTemplate.setFieldValue(
                qlx::formatValue(formatter, format.empty() ? kDefaultPercentFormat : format, sector.fraction_ * 100));
        } else if (*name == "sector" || *name == "dataSet") {
            labelTemplate.setFieldNumber(formatter, sectorNo);
        } else {
            formatExtraField(labelTemplate, formatter, -1, sectorNo, *name);
        }
    }
    // Comes after the loop, since expressions can depend on the field values filled in there.
    return labelTemplate.evalExpressions(formatter);
}

// ---- Layout

void PieChartImpl::computeFractions() {
    // Shares are taken from absolute values: -30 and 10 give 0.75 and 0.25. Missing values add
    // nothing.
    DataSum total;
    for (const auto& sector : sectors_) {
        if (sector->hasValue()) total.add(std::abs(sector->value_));
    }
    for (const auto& sector : sectors_) {
        // With a total of 0 there is nothing to divide by, so the sectors share the circle evenly:
        // four zeros give 0.25 each. Without sectors the loop does not run, so the count is never
        // 0 here.
        if (total.value() == 0) {
            sector->fraction_ = 1.0 / countOf(sectors_);
        } else {
            sector->fraction_ = sector->hasValue() ? total.share(std::abs(sector->value_)) : 0;
        }
    }
}

void PieChartImpl::addLegendEntries() {
    // Done before the test for a legend, because layoutChart and the labels need the fractions
    // even in a chart without one.
    computeFractions();
    LegendBox* const legend = peekLegend();
    if (!legend) return;
    for (const auto& sector : sectors_) {
        if (!sector->hasValue() || sector->dataLabel_.empty()) continue;
        // Keys follow the data order with gaps between them: the first sector gets 10000, the
        // second 20000.
        const int order = satMul(kLegendOrderStep, sector->index_ + 1);
        legend->addKeyWithIcon(order, std::make_unique<SectorLegend>(*this, sector->index_), sector->color_, 0,
                               nullptr);
    }
}

void PieChartImpl::resolveChartSettings() {
    const bool side = labelLayout_ == kSideLayout;
    // The values chosen here overwrite the markers in the members, so they count as set from now
    // on, and a later change of layout does not choose them again.
    if (edgeColor_ == kDefaultColor) edgeColor_ = kSameAsMainColor;
    if (isEmptyText(labelStyle_.getText())) labelStyle_.setText(side ? kSideLabelFormat : kCircleLabelFormat);
    // With a radius of 70 the default distance is 24 in the side layout and 7 in the circle
    // layout.
    if (labelPos_ == -1) labelPos_ = side ? truncToInt(radius_ * 0.35) : radius_ / 10;
    if (joinLineColor_ == kDefaultColor) joinLineColor_ = side ? kLineColor : kTransparent;
    const TextBoxImpl2::Style& style = labelStyle_.ownStyle();
    // Only a background the host has not chosen is replaced. setBackground takes all three
    // settings at once, so the edge colour and raised effect already set are handed back to it.
    if (!style.backgroundColor || *style.backgroundColor == kDefaultColor) {
        labelStyle_.setBackground(side ? kSameAsMainColor : kTransparent, style.edgeColor.value_or(kEdgeAsBackground),
                                  style.raisedEffect.value_or(0));
    }
}

PieShape PieChartImpl::shape() const {
    return {centerX_, centerY_, radius_, innerRadius_, startAngle_, angle3D_, depth_, sectorDepths_, shadowMode_};
}

void PieChartImpl::resolveSector(SectorImpl& sector) {
    SectorSettings& s = sector.settings_;
    if (s.joinLineColor == kDefaultColor) s.joinLineColor = joinLineColor_;
    if (s.joinLineWidth == -1) s.joinLineWidth = joinLineWidth_;
    if (s.edgeColor == kDefaultColor) s.edgeColor = edgeColor_;
    if (s.edgeWidth == -1) s.edgeWidth = edgeWidth_;
    if (s.shading == -1) s.shading = shading_;
    if (s.labelPos == -1) s.labelPos = labelPos_;
    if (s.labelLayout == -1) s.labelLayout = labelLayout_;
    // Copies the chart's template, not a finished text; layoutChart expands it for this sector
    // right afterwards.
    if (sector.label_.ownText().empty()) sector.label_.setText(labelStyle_.getText());
}

void PieChartImpl::layoutChart() {
    // Has to precede resolveSector, which copies the chart's values and would otherwise pass on
    // unresolved markers.
    resolveChartSettings();
    std::vector<SectorInput> inputs;
    inputs.reserve(sectors_.size());
    // Sectors with missing values are included, so that geometry[i] matches sectors_[i] below.
    for (const auto& sector : sectors_) inputs.push_back({sector->fraction_, sector->explode_});
    const std::vector<SectorGeometry> geometry = layoutSectors(shape(), inputs, explodes_);
    for (std::size_t i = 0; i < sectors_.size(); ++i) sectors_[i]->geometry_ = geometry[i];

    for (const auto& sector : sectors_) {
        if (!sector->hasValue()) continue;
        // The palette entry behind kSameAsMainColor is shared by the sectors, so it is set again
        // for each one before its label is handled.
        setColor(static_cast<int>(kSameAsMainColor - kPalette), sector->color_);
        resolveSector(*sector);
        LabelTemplate label(sector->label_.ownText(), kAmpersandFields);
        // The expanded text takes the place of the template on the label, and from here on
        // ownText() holds no fields to fill.
        sector->label_.setText(formatSectorLabel(label, sector->index_).c_str());
        // Checked after the expansion, as a template such as {label} turns into an empty text when
        // the sector has no data label.
        if (!sector->showsLabel()) continue;
        // Its style is settled: the label is measured many times as it is placed and painted.
        sector->label_.settleMargins();
        placeLabel(*sector);
    }
    // The bounds must be settled before packSideColumns; a bottom of -1 takes the chart's height
    // at the time of the layout.
    if (topBound_ == -1) topBound_ = 0;
    if (bottomBound_ == -1) bottomBound_ = getHeight();
    if (!sectors_.empty()) packSideColumns();
}

// ---- Painting

void PieChartImpl::paintChart() {
    DrawArea& area = *getDrawArea();
    std::vector<PaintedSector> painted;
    for (const auto& sector : sectors_) {
        if (!sector->isPlaced()) continue;
        const SectorSettings& s = sector->settings_;
        // Points into the sector, so the sectors must stay in place until the surfaces have been
        // painted.
        painted.push_back({&sector->geometry_, {sector->color_, s.edgeColor, s.edgeWidth, s.shading}});
    }
    std::vector<SectorSurface> surfaces = sectorSurfaces(area, painted);
    // Runs from the back of the list, so surfaces nearer its front are painted later and cover the
    // others where they overlap.
    for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) surface->paint(area);
    surfaces.clear();
    // A second pass over the sectors, so that no sector is painted over a neighbour's label.
    for (const auto& sector : sectors_) {
        if (sector->isPlaced() && sector->showsLabel()) paintLabel(*sector);
    }
}

const char* PieChartImpl::writeImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                        int offsetY) {
    if (sectors_.empty() || std::string_view(orEmpty(url)) == kDisabledMap) return nullptr;
    const std::string link = addQueryParameter(url, applyDefaultTemplate(queryFormat, kDefaultQuery));
    // Formatting uses up a LabelTemplate, so each text gets a fresh one, with the escaping that
    // suits its place: URL for the link, HTML for the attributes.
    const auto expand = [&](const std::string& text, int flags, int index) {
        LabelTemplate label(text, flags);
        return formatSectorLabel(label, index);
    };
    ostrstream out;
    for (const auto& sector : sectors_) {
        const char* coords = sector->getImageCoor(offsetX, offsetY);
        if (!coords) continue;
        // Copied because the pointer is good only until the next call on the sector, and
        // getLabelCoor follows below.
        const std::string area = coords;
        const std::string href = expand(link, kEscapeUrl, sector->index_);
        const std::string attrs = expand(orEmpty(extraAttr), kEscapeHtml, sector->index_);
        writeImageMapAreaText(out, area, href, attrs);
        // A visible label becomes a second area with the same link and attributes as its sector.
        if (const char* labelCoords = sector->getLabelCoor(offsetX, offsetY)) {
            writeImageMapAreaText(out, labelCoords, href, attrs);
        }
    }
    return keepImageMap(out.str());
}

}  // namespace qlx

/*
 * Fills the plot area with the colours of a value grid and draws contour lines over them.
 * prepareSymbols resamples the points into grid_ and then fits the colour axis to it, clamping the
 * grid to the bounds; paintData relies on both. Lines come from the ticks of the colour axis, from
 * the marks on that axis and from custom contours, all traced by one ContourTracer. Marks and
 * custom contours replace a tick level of the same value and go under or over the tick lines as
 * each one asks. The y values are data set 0, while the layer itself keeps the z values.
 */
#include "engine/threed/contour/contour_layer_impl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/alignment.h"
#include "engine/base/draw_area.h"
#include "engine/base/limits.h"
#include "engine/base/refusal.h"
#include "engine/chart/xy/xy_chart.h"
#include "engine/text/format/label_template.h"
#include "engine/text/markup/create_text.h"
#include "engine/threed/geometry/contour_tracer.h"

namespace qlx {
namespace {

/// Contour lines are simplified by this much, in pixels.
constexpr double kContourTolerance = 0.33;
/// Stands in for the top level when the colour axis has no ticks.
constexpr double kNoLevel = NoValue;

// NoValue stands for no bound and kTouchBar for one taken from the data, so neither can be put in
// order against a number.
bool isBound(double bound) {
    return bound != NoValue && bound != kTouchBar;
}

}  // namespace

ContourLayer* XYChart::addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) {
    ContourLayerImpl* layer = addLayer(std::make_unique<ContourLayerImpl>());
    setChartKind(ChartKind::Contour);
    layer->setDataCombineMethod(kCombineOverlay);
    layer->set3D(0, 0);
    layer->addDataSet(yData, kDefaultColor, nullptr);
    layer->setXData(xData);
    layer->setZData(zData);
    return layer;
}

ContourLayerImpl::ContourLayerImpl() : LayerImpl(kCombineOverlay) {}

ContourLayerImpl::~ContourLayerImpl() = default;

// Until this has run there is no colour axis: addCustomContour and setColorAxis return null, and
// scaling and painting are skipped.
void ContourLayerImpl::attach(int layerId, XYChart& chart) {
    LayerImpl::attach(layerId, chart);
    colorAxis_ = createColorAxis(&chart, &drawArea(), &formatter());
}

// ---- Settings

void ContourLayerImpl::setZData(DoubleArray zData) {
    storeData(zData_, zData);
}

void ContourLayerImpl::setZBounds(double minZ, double maxZ) {
    // Bounds of 10 and 2 become 2 and 10. A bound that is not a plain number is left in place and
    // settled in scaleColors.
    if (isBound(minZ) && isBound(maxZ) && maxZ < minZ) std::swap(minZ, maxZ);
    lowerBound_ = minZ;
    upperBound_ = maxZ;
}

// A default minor colour follows the major one: red with default sets both to red, default with
// blue changes the minor lines alone, and two defaults change nothing.
void ContourLayerImpl::setContourColor(Color contourColor, Color minorContourColor) {
    if (contourColor != kDefaultColor) major_.color = contourColor;
    const Color minor = minorContourColor == kDefaultColor ? contourColor : minorContourColor;
    if (minor != kDefaultColor) minor_.color = minor;
}

// A minor width of -1 follows the major one, so 3 and -1 set both to 3. Other negative widths
// leave the current setting.
void ContourLayerImpl::setContourWidth(int contourWidth, int minorContourWidth) {
    if (contourWidth >= 0) major_.width = contourWidth;
    const int minor = minorContourWidth == -1 ? contourWidth : minorContourWidth;
    if (minor >= 0) minor_.width = minor;
}

// Made on first use. drawContours labels no tick level while the box is missing, so calling this
// is part of switching labels on.
TextBoxImpl2& ContourLayerImpl::labelBox() {
    if (!labelBox_) {
        labelBox_ = std::make_unique<TextBoxImpl2>(&drawArea());
        labelBox_->setMargin(1);
        labelBox_->setAlignment(kCenter);
        labelBox_->setLayoutMode(kLayoutAllByInk);  // a label sits centred on its line by its ink
    }
    return *labelBox_;
}

void ContourLayerImpl::setContourLabelFormat(const char* formatString) {
    TextBoxImpl2& box = labelBox();
    box.setText(formatString);
    // drawContours takes a transparent font to mean no labels, so setting a format also makes the
    // font visible.
    if (box.getFontColor() == kTransparent) box.setFontColor(kTextColor);
}

TextBox* ContourLayerImpl::setContourLabelStyle(const char* font, double fontSize, Color fontColor) {
    TextBoxImpl2& box = labelBox();
    box.setFontStyle(font, 0);
    box.setFontSize(fontSize, 0);
    box.setFontColor(fontColor);
    return &box;
}

void ContourLayerImpl::setContourLabelSpacing(int labelSpacing, int minContourLen) {
    labelSpacing_ = labelSpacing;
    minContourLength_ = minContourLen;
}

// The layer owns the mark. The returned pointer stays good as more contours are added, because the
// container moves owning pointers and not the marks themselves.
Mark* ContourLayerImpl::addCustomContour(double z, Color contourColor, int contourWidth, const char* contourLabel,
                                         const char* font, double fontSize, Color fontColor) {
    if (!colorAxis_) return nullptr;
    std::unique_ptr<Mark> mark = colorAxis_->createMark();
    mark->setMargin(1);
    mark->setAlignment(kCenter);
    mark->setLayoutMode(kLayoutAllByInk);
    mark->setValue(z);
    mark->setMarkColor(contourColor, fontColor, kDefaultColor);
    mark->setLineWidth(contourWidth);
    mark->setText(contourLabel);
    mark->setFontStyle(font, 0);
    mark->setFontSize(fontSize, 0);
    return customContours_.emplace_back(std::move(mark)).get();
}

// The first flag governs tick levels and custom contours, the second the marks of the colour axis.
void ContourLayerImpl::setExactContour(bool contour, bool markContour) {
    exactContour_ = contour;
    exactMarkContour_ = markContour;
}

ColorAxis* ContourLayerImpl::setColorAxis(int x, int y, int alignment, int length, int orientation) {
    if (!colorAxis_) return nullptr;
    return placeColorAxis(*colorAxis_, x, y, alignment, length, orientation);
}

// ---- Layout

bool ContourLayerImpl::hasData() const {
    const DataSetImpl* set = data().find(0);
    return set && set->count() > 0 && !zData_.empty();
}

const Axis& ContourLayerImpl::valueAxis() const {
    const DataSetImpl* set = data().find(0);
    return set ? *set->getUseYAxis() : *yAxis();
}

ValueRange ContourLayerImpl::forEachXValue() const {
    // Without x values, the columns of a grid stand at 0, 1, 2 ...
    const DataSetImpl* set = data().find(0);
    // Fewer than two full columns of z give no span of columns, so the base class answers. With 5
    // y and 15 z values there are 3 columns, and the range runs from 0 to 2.
    if (!data().hasNoXData() || !set || set->count() == 0 || zData_.size() < std::size_t{2} * set->count()) {
        return LayerImpl::forEachXValue();
    }
    ValueRange range;
    range.add(0);
    range.add(static_cast<double>(zData_.size() / static_cast<std::size_t>(set->count()) - 1));
    return range;
}

// The grid comes before the colours, since scaleColors reads and may clamp its values.
void ContourLayerImpl::prepareSymbols() {
    LayerImpl::prepareSymbols();
    buildGrid();
    scaleColors();
}

void ContourLayerImpl::buildGrid() {
    if (!hasData()) return;
    // The layer's own arrays are rewritten, as a grid where the points form one.
    const DataSetImpl& set = *data().find(0);
    // x and y are copied because buildContourGrid rewrites its input; the results are stored back
    // below. zData_ is passed by reference and changes in place.
    std::vector<double> xs(data().xData().begin(), data().xData().end());
    std::vector<double> ys(set.values().begin(), set.values().end());
    buildContourGrid({xs, ys, zData_, xMapper(), yMapper(&valueAxis()), frame().left, frame().top, frame().width,
                      frame().height, smooth_},
                     grid_);
    // Without x data none may be stored, so that the columns go on standing at 0, 1, 2 in
    // forEachXValue.
    if (!data().xData().empty()) setXData(xs);
    data().find(0)->setData(ys);
}

void ContourLayerImpl::scaleColors() {
    if (!colorAxis_) return;
    const ValueRange range = ValueRange::of(grid_.values);
    zMin_ = range.empty() ? NoValue : range.min;
    zMax_ = range.empty() ? -NoValue : range.max;
    if (range.empty()) {
        colorAxis_->scaleFromData(NoValue, -NoValue);
        colorAxis_->scaleFromPartner();
        return;
    }
    // An unset bound stays at the farthest value and so cuts nothing off.
    constexpr double kFarthest = 1.69e308;
    const ValueRange raw = ValueRange::of(zData_);
    double upper = kFarthest;
    double lower = -kFarthest;
    // kTouchBar takes the extreme of the z data and not of the grid. If the data run from 0 to 10
    // and smoothing carries the grid to 10.3, the excess is clamped to 10.
    if (upperBound_ != NoValue) upper = std::max(upperBound_ == kTouchBar ? raw.max : upperBound_, -kFarthest);
    if (lowerBound_ != NoValue) lower = std::min(lowerBound_ == kTouchBar ? raw.min : lowerBound_, kFarthest);
    // std::clamp needs lower <= upper. Where the two have crossed, an upper bound set to kTouchBar
    // gives way, otherwise the lower one does: a lower bound of 20 over data that end at 10 makes
    // both 20.
    if (upper < lower) (upperBound_ == kTouchBar ? upper : lower) = upperBound_ == kTouchBar ? lower : upper;

    double low = zMin_;
    double high = zMax_;
    // The grid is rewritten only if a bound really cuts into its range.
    if (upper < zMax_ || lower > zMin_) {
        for (double& value : grid_.values) {
            if (value != NoValue) value = std::clamp(value, lower, upper);
        }
        zMin_ = std::clamp(zMin_, lower, upper);
        zMax_ = std::clamp(zMax_, lower, upper);
        // All values may end up on one bound: 0 to 5 clamped to 8 to 12 becomes 8 throughout. The
        // bounds themselves then give the colour axis a range, here 8 to 12.
        if (zMin_ == zMax_) {
            low = lower;
            high = upper;
        } else {
            low = zMin_;
            high = zMax_;
        }
    }
    colorAxis_->scaleFromData(low, high);
    colorAxis_->scaleFromPartner();
}

// ---- Painting

void ContourLayerImpl::paintData() {
    if (!hasData() || grid_.empty() || !colorAxis_) return;
    const bool swapped = frame().swapXY;
    fillColors_.assign(grid_.values.size(), kTransparent);
    colorAxis_->getColors(fillColors_, grid_.values, grid_.width, swapped);
    const auto [x, y] = frame().toScreen(frame().left, frame().top);
    const IntArray pixels(reinterpret_cast<const int*>(fillColors_.data()), countOf(fillColors_));
    // With swapped axes the colours are laid out sideways, so the grid's height becomes the width
    // of the bitmap.
    drawArea().drawBitmap(pixels, swapped ? grid_.height : grid_.width, x, y);
    drawContours();
}

void ContourLayerImpl::afterPaint() {
    if (colorAxis_) colorAxis_->paintAxis();
}

// The ends are included, and they are those left after clamping: with an upper bound of 10 that
// cuts the grid, a level of 12 is outside.
bool ContourLayerImpl::liesAmongValues(double level) const {
    return level >= zMin_ && level <= zMax_;
}

// Each value has one kind. Custom contours are entered last, so one at 5 takes over from an axis
// mark at 5, and that mark is then not drawn.
ContourLayerImpl::SpecialLevels ContourLayerImpl::specialLevels() const {
    SpecialLevels levels;
    const auto inRange = [this](double value) { return liesAmongValues(value); };
    for (int i = 0; const Mark* mark = colorAxis_->getMark(i); ++i) {
        if (mark->hasLine() && inRange(mark->getValue())) levels[mark->getValue()] = SpecialKind::kAxisMark;
    }
    for (const auto& mark : customContours_) {
        if (mark->hasLine() && inRange(mark->getValue())) levels[mark->getValue()] = SpecialKind::kCustom;
    }
    return levels;
}

void ContourLayerImpl::drawContours() {
    const SpecialLevels special = specialLevels();
    if (!major_.isVisible() && !minor_.isVisible() && special.empty()) return;
    const std::vector<TickValue> levels = colorAxis_->tickValues();
    // Counted before the tracer is built, so that no tracing work is spent on levels that are
    // refused.
    refuseManyLines(levels, special);
    std::vector<double> traced;
    for (const TickValue& level : levels) traced.push_back(level.value);
    // The tracer is built once for the special levels as well, since drawSpecialContours asks it
    // for them by value.
    for (const auto& [value, kind] : special) traced.push_back(value);
    ContourTracer tracer(grid_.values, grid_.width, traced);

    DrawArea& area = drawArea();
    const ClipRect saved = area.getClipRect();
    const auto [left, top] = frame().toScreen(frame().left, frame().top);
    const auto [width, height] = frame().toScreen(frame().width, frame().height);
    // The clip is the overlap of the plot area with the clip already set. Its edges are inclusive:
    // from 50 with a width of 200, the right edge is 249.
    area.setClipRect(std::max(saved.left, left), std::max(saved.top, top), std::min(saved.right, left + width - 1),
                     std::min(saved.bottom, top + height - 1));

    const double topLevel = levels.empty() ? kNoLevel : levels.back().value;
    const bool labelled = labelBox_ && labelBox_->getFontColor() != kTransparent;

    // Special levels take two passes, this one under the tick lines and another after the loop for
    // those drawn on top.
    drawSpecialContours(tracer, special, topLevel, false);
    for (const TickValue& level : levels) {
        if (special.contains(level.value)) continue;
        const ContourStyle& style = level.minor ? minor_ : major_;
        if (!style.isVisible()) continue;
        setCurrentDataColor(colorAxis_->getColor(level.value));
        // A level beyond the values crosses no cell: it has no line to trace, nor to label.
        if (!liesAmongValues(level.value)) continue;
        tracer.traceLevel(level.value, flatModeOf(level.value, topLevel, exactContour_));
        const PathStyle path{.color = style.color, .width = style.width};
        if (!labelled) {
            drawLevel(tracer, path, nullptr);
            continue;
        }
        // Each level writes its text into a copy, because labelText reads the format from
        // labelBox_ and the next level still needs it.
        const std::unique_ptr<TextBox> label = labelBox_->clone();
        label->setText(labelText(level.value).c_str());
        drawLevel(tracer, path, label.get());
    }
    drawSpecialContours(tracer, special, topLevel, true);
    area.setClipRect(saved);
}

// Each line is traced through every cell that it crosses and kept in the display list: a colour scale of a million
// stops made as many lines, 88 s and 1.7 GB on a small chart, where the colours alone cost a second. The lines counted
// are those that the passes trace: every mark and custom contour of a special level, though many share its value, and
// each level with a visible style within the grid's range; a level beyond it crosses no cell and draws nothing.
void ContourLayerImpl::refuseManyLines(const std::vector<TickValue>& levels, const SpecialLevels& special) const {
    std::int64_t lines = 0;
    const auto count = [&](const Mark& mark, SpecialKind kind) {
        const auto found = special.find(mark.getValue());
        // A mark counts if its kind has won its value, the same test that drawSpecialContours
        // makes. Three custom contours and an axis mark at one value count as 3 lines.
        if (found != special.end() && found->second == kind) ++lines;
    };
    for (int i = 0; const Mark* mark = colorAxis_->getMark(i); ++i) count(*mark, SpecialKind::kAxisMark);
    for (const auto& mark : customContours_) count(*mark, SpecialKind::kCustom);
    for (const TickValue& level : levels) {
        if (liesAmongValues(level.value) && !special.contains(level.value) &&
            (level.minor ? minor_ : major_).isVisible())
            ++lines;
    }
    refuseAbove<std::length_error>({"A contour layer", lines, "contour lines", kMaxContourLines});
}

// Draws the special lines of one pass. Axis marks get no label on the line; a custom contour
// carries a copy of itself as the label when it has one. The kind is compared again here, so a
// mark whose value went to a custom contour is left out.
void ContourLayerImpl::drawSpecialContours(ContourTracer& tracer, const SpecialLevels& levels, double topLevel,
                                           bool onTop) {
    const auto draw = [&](const Mark& mark, bool exact, bool withLabel) {
        setCurrentDataColor(colorAxis_->getColor(mark.getValue()));
        tracer.traceLevel(mark.getValue(), flatModeOf(mark.getValue(), topLevel, exact));
        const PathStyle path{.color = mark.getLineColor(), .width = mark.getLineWidth()};
        if (!withLabel) {
            drawLevel(tracer, path, nullptr);
            return;
        }
        const std::unique_ptr<TextBox> label = mark.clone();
        drawLevel(tracer, path, label.get());
    };
    const auto kindOf = [&](const Mark& mark) {
        const auto found = levels.find(mark.getValue());
        return found == levels.end() ? std::nullopt : std::optional(found->second);
    };
    for (int i = 0; const Mark* mark = colorAxis_->getMark(i); ++i) {
        if (mark->isDrawOnTop() == onTop && kindOf(*mark) == SpecialKind::kAxisMark) {
            draw(*mark, exactMarkContour_, false);
        }
    }
    for (const auto& mark : customContours_) {
        if (mark->isDrawOnTop() == onTop && kindOf(*mark) == SpecialKind::kCustom) {
            draw(*mark, exactContour_, mark->hasLabel());
        }
    }
}

void ContourLayerImpl::drawLevel(ContourTracer& tracer, const PathStyle& style, TextBox* label) {
    // The tracer works in grid pixels counted from the corner of the plot area, so the corner is
    // added as an offset.
    PathStyle placed = style;
    placed.offsetX = frame().left;
    placed.offsetY = frame().top;
    placed.tolerance = kContourTolerance;
    placed.swapXY = frame().swapXY;
    if (!label) {
        tracer.drawPaths(drawArea(), placed);
        return;
    }
    tracer.drawLabeledPaths(drawArea(), {frame().left, frame().top, frame().width, frame().height}, placed, *label,
                            {static_cast<double>(labelSpacing_), minContourLength_});
}

// The top level treats flat areas the opposite way from the others. With ticks at 0, 5 and 10 and
// no exact mode, 10 uses kAtOrBelow while 0 and 5 use kAtOrAbove. A special level at 10 follows
// the same rule.
FlatMode ContourLayerImpl::flatModeOf(double level, double topLevel, bool exact) const {
    if (exact) return FlatMode::kExact;
    return level == topLevel ? FlatMode::kAtOrBelow : FlatMode::kAtOrAbove;
}

// An empty format counts as "{label}", the text that the colour axis gives the level. "{value}"
// and "{z}" format the level itself as a number, so they do not depend on the axis having a label
// there.
std::string ContourLayerImpl::labelText(double level) const {
    const char* text = labelBox_->getText();
    const std::string_view format = *text ? std::string_view(text) : std::string_view("{label}");
    return expandTemplate(format, kEscapeNone, formatter(), [&](LabelTemplate& label, std::string_view field) {
        if (field == "label") {
            label.setFieldValue(orEmpty(colorAxis_->getLabel(level)));
        } else if (field == "value" || field == "z") {
            label.setFieldNumber(formatter(), level);
        }
    });
}

}  // namespace qlx

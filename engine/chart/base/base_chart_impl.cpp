// The chart's size and frame, its render pipeline, its output and its answers about the layout.

#include "engine/chart/base/base_chart_impl.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/base/numeric.h"
#include "engine/base/palettes.h"
#include "engine/base/stream.h"
#include "engine/chart/base/multi_chart.h"
#include "engine/chart/base/z_order.h"
#include "engine/chart/legend/legend_box_impl.h"
#include "engine/text/format/json_writer.h"

namespace qlx {
namespace {

MemBlock encode(DrawArea& area, int format) {
    switch (format) {
        case kGIF: return area.outGIF();
        case kJPG: return area.outJPG(kDefaultJpegQuality);
        case kWMP: return area.outWMP();
        case kBMP: return area.outBMP();
        case kSVG: return area.outSVG();
        case kSVGZ: return area.outSVG("compress");
        case kPDF: return area.outPDF();
        case kAGF: return area.outAGF();
        case kQTIMG: return area.outQTIMG();
        default: return area.outPNG();
    }
}

}  // namespace

BaseChartImpl::BaseChartImpl() : drawArea_(DrawArea::create()) {
    // Fills the palette from kPalette on with all but the last element of the default table, which
    // must therefore not be empty.
    drawArea_->setColors(std::span(kDefaultPalette).first(kDefaultPalette.size() - 1), kPalette);
}

BaseChartImpl::~BaseChartImpl() = default;

// ---- Size, background and frame

void BaseChartImpl::setSize(int width, int height) {
    width_ = clampCoord(width);
    height_ = clampCoord(height);
    // Before the first preparation the size is only stored; afterwards the surface has to be
    // resized at once, which also discards its drawing.
    if (drawAreaPrepared_) prepareDrawArea();
}

int BaseChartImpl::getOuterWidth() const {
    return width_ + frame_.shadow.extraWidth();
}

int BaseChartImpl::getOuterHeight() const {
    return height_ + frame_.shadow.extraHeight();
}

void BaseChartImpl::setParentChart(MultiChart* parent) {
    parentChart_ = parent;
}

int BaseChartImpl::getAbsOffsetX() const {
    return parentChart_ ? parentChart_->getSubChartAbsX(this) : 0;
}

int BaseChartImpl::getAbsOffsetY() const {
    return parentChart_ ? parentChart_->getSubChartAbsY(this) : 0;
}

void BaseChartImpl::setBackground(Color color, Color edgeColor, int raisedEffect) {
    // prepareDrawArea fills the surface with kBackgroundColor, so the background changes by
    // redefining that entry. Passing kBackgroundColor itself is skipped, because the entry would
    // then refer to itself.
    if (color != kBackgroundColor) drawArea_->setColor(color, kBackgroundColor);
    frame_.edgeColor = edgeColor;
    frame_.raisedEffect = raisedEffect;
    if (drawAreaPrepared_) prepareDrawArea();
}

void BaseChartImpl::setBorder(Color color) {
    frame_.edgeColor = color;
}

void BaseChartImpl::setRoundedFrame(Color extColor, int r1, int r2, int r3, int r4) {
    // A radius of -1 copies the first one: 20, -1, 0, -1 becomes 20, 20, 0, 20. An explicit 0 is
    // kept.
    const auto orFirst = [r1](int radius) { return radius == -1 ? r1 : radius; };
    frame_.exteriorColor = extColor;
    frame_.radii = {r1, orFirst(r2), orFirst(r3), orFirst(r4)};
}

void BaseChartImpl::setThickFrame(int thickness, Color frameColor, Color outerEdgeColor, Color innerEdgeColor) {
    frame_.thickness = std::clamp(thickness, 0, kMaxCoord);
    if (outerEdgeColor != kDefaultColor) frame_.edgeColor = outerEdgeColor;
    // Must follow the line above, because a default frame colour takes the edge colour that has
    // just been settled: a red outer edge with a default frame colour gives a red frame.
    frame_.frameColor = frameColor == kDefaultColor ? frame_.edgeColor : frameColor;
    frame_.innerEdgeColor = innerEdgeColor == kDefaultColor ? frameColor : innerEdgeColor;
}

void BaseChartImpl::setWallpaper(const char* file) {
    setBgImage(file, kTiled);
}

void BaseChartImpl::setBgImage(const char* file, int align) {
    // Only stored here; prepareDrawArea paints the image the next time it runs, and an empty name
    // means there is none.
    bgImage_ = orEmpty(file);
    bgImageAlign_ = align;
}

void BaseChartImpl::setDropShadow(Color color, int offsetX, int offsetY, int blurRadius) {
    const DropShadow shadow{.color = color,
                            .offsetX = clampCoord(offsetX),
                            .offsetY = clampCoord(offsetY == kSameOffset ? offsetX : offsetY),
                            .blur = clampCoord(blurRadius)};
    // Checked before the assignment, so a refused shadow throws and leaves the previous one in
    // place.
    shadow.refuseFarReach();
    frame_.shadow = shadow;
}

// ---- The surface

DrawArea* BaseChartImpl::getDrawArea() {
    ensureDrawAreaPrepared();
    return drawArea_.get();
}

void BaseChartImpl::ensureDrawAreaPrepared() {
    if (drawAreaPrepared_) return;
    prepareDrawArea();
    // Set after the work, unlike the layout flags below: prepareDrawArea reads it to tell a
    // repeated preparation, which must discard the old drawing, from the first one.
    drawAreaPrepared_ = true;
}

void BaseChartImpl::prepareDrawArea() {
    // Preparing again discards what was drawn, so that no replay pays for the old size.
    if (drawAreaPrepared_) drawArea_->discardDrawing();
    drawArea_->setSize(width_, height_, kBackgroundColor);
    if (!bgImage_.empty()) paintBackgroundImage();
}

void BaseChartImpl::paintBackgroundImage() {
    const Ref<DrawArea> image = drawArea_->createSubDrawArea(1, 1);
    // A file that fails to load leaves the plain background.
    if (!image->load(bgImage_.c_str())) return;
    if (isKeypadAlignment(bgImageAlign_)) {
        drawArea_->merge(image.get(), alignOffsetX(width_, bgImageAlign_), alignOffsetY(height_, bgImageAlign_),
                         bgImageAlign_, 0);
    } else {
        drawArea_->tile(image.get(), 0);
    }
}

DrawArea* BaseChartImpl::initDynamicLayer() {
    DrawArea* area = makeChart();
    area->initDynamicLayer();
    return area;
}

void BaseChartImpl::removeDynamicLayer() {
    drawArea_->removeDynamicLayer();
}

// ---- Layout and painting. Each flag is set before its work, which ends the recursion of charts that hold each other.

LegendBox* BaseChartImpl::layoutLegend() {
    if (!std::exchange(legendLaidOut_, true)) {
        ensureDrawAreaPrepared();
        addLegendEntries();
        // Tested only now, because addLegendEntries may have created the legend through getLegend.
        // A chart without one returns null.
        if (legend_) legend_->layoutEntries(*drawArea_);
    }
    return legend_.get();
}

void BaseChartImpl::layout() {
    if (std::exchange(laidOut_, true)) return;
    layoutLegend();
    layoutChart();
}

// Stops at the first object above maxZ, so it relies on the sorting in renderChart. paintIndex_
// keeps the position between calls, and the next call goes on from there.
void BaseChartImpl::paintObjectsUpTo(int maxZ) {
    // By index: painting an object may add more.
    while (paintIndex_ < objects_.size() && objects_[paintIndex_]->getZOrder() <= maxZ) {
        // The index moves on before paint runs, so a nested call starts with the next object and
        // does not paint this one twice.
        objects_[paintIndex_++]->paint(drawArea_.get());
    }
}

void BaseChartImpl::renderChart() {
    if (std::exchange(rendered_, true)) {
        // A repeated call paints just the objects added since the last one. They are not sorted
        // again, so they appear in the order of adding, on top of the finished frame.
        paintObjectsUpTo(INT_MAX);
        return;
    }
    // Has to precede the sorting, since layoutChart may still add free objects.
    layout();
    // Stable, so that objects of equal z-order are painted in the order in which they were added.
    std::ranges::stable_sort(objects_, {}, [](const auto& object) { return object->getZOrder(); });
    paintObjectsUpTo(kPlotAreaZ - 1);
    paintChart();
    if (legend_) legend_->paint(drawArea_.get());
    paintObjectsUpTo(INT_MAX);
    // Comes last because it cuts the corners and adds the shadow for everything painted before.
    frame_.paint(*drawArea_);
}

// ---- Output

void BaseChartImpl::setOutputOptions(const char* options) {
    drawArea_->setOutputOptions(options);
}

DrawArea* BaseChartImpl::makeChart() {
    renderChart();
    return drawArea_.get();
}

MemBlock BaseChartImpl::makeChart(int format) {
    return encode(*makeChart(), format);
}

bool BaseChartImpl::makeChart(int format, const char** data, int* len) {
    const MemBlock bytes = makeChart(format);
    if (data) *data = bytes.data;
    if (len) *len = bytes.len;
    return !bytes.empty();
}

bool BaseChartImpl::makeChart(const char* filename) {
    DrawArea* area = makeChart();
    // Without a file name the chart is still rendered, and the call reports success without
    // writing anything.
    return isEmptyText(filename) || area->out(filename);
}

// ---- Where things are

const char* BaseChartImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                           int offsetY) {
    // Areas are measured in the image, where the shadow may push the chart right and down. An
    // offset of -5 with a blur of 10 reaches 15 pixels to the left, so each x grows by 15.
    return writeImageMap(url, queryFormat, extraAttr, clampCoord(offsetX) + frame_.shadow.shiftX(),
                         clampCoord(offsetY) + frame_.shadow.shiftY());
}

const char* BaseChartImpl::keepImageMap(std::string areas) {
    imageMap_ = std::move(areas);
    return imageMap_.c_str();
}

double BaseChartImpl::getMetric(int id) const {
    switch (id) {
        case kMetricRadiusBottomLeft: return frame_.radii.bottomLeft;
        case kMetricRadiusBottomRight: return frame_.radii.bottomRight;
        case kMetricRadiusTopLeft: return frame_.radii.topLeft;
        case kMetricRadiusTopRight: return frame_.radii.topRight;
        // The viewport edges are the last pixels inside the chart, so a height of 360 gives 359.
        // The left and top edges fall to the default, 0.
        case kMetricViewportBottom: return height_ - 1;
        case kMetricViewportRight: return width_ - 1;
        default: return 0;
    }
}

const char* BaseChartImpl::getChartMetrics() {
    const auto edge = [this](Metric id) { return truncToInt(getMetric(id)); };
    const int left = edge(kMetricViewportLeft);
    const int top = edge(kMetricViewportTop);
    ostrstream text;
    // The size is that of the surface, but the viewport comes from the virtual getMetric, so a
    // chart type's own plot area is reported. Here a width of 480 gives vw=479, the distance
    // between the first and last pixel.
    text << "w=" << drawArea_->getWidth() << "&h=" << drawArea_->getHeight() << "&vl=" << left << "&vt=" << top
         << "&vw=" << satSub(edge(kMetricViewportRight), left) << "&vh=" << satSub(edge(kMetricViewportBottom), top);
    textResult_ = text.str();
    return textResult_.c_str();
}

const char* BaseChartImpl::getChartModel() {
    JsonWriter writer;
    writer.beginObject();
    writeChartModel(writer);
    writer.endObject();
    model_ = writer.text();
    return model_.c_str();
}

}  // namespace qlx

// What the user puts on a chart: titles, the legend, texts, lines, tables and extra fields.

#include <utility>

#include "engine/chart/base/base_chart_impl.h"
#include "engine/chart/legend/legend_box_impl.h"
#include "engine/text/objects/inheriting_text_box.h"
#include "engine/text/objects/line.h"
#include "engine/text/objects/markup_table.h"

namespace qlx {
namespace {

// A larger column count is not cut down to this limit; addLegend then uses a single column.
constexpr int kMaxLegendColumns = 1000;
constexpr double kSideTitleAngle = 90;

/// A title. Its automatic margins keep the text clear of the chart's thick frame.
class TitleTextBox final : public TextBoxImpl2 {
public:
    // Takes the surface through peekDrawArea, so adding a title does not prepare it. The title
    // keeps a reference to the chart and must not outlive it.
    TitleTextBox(const BaseChart& chart, int placement)
        : TextBoxImpl2(chart.peekDrawArea()), chart_(chart), placement_(placement) {}

private:
    int automaticMargin(int side, const MarginBasis& basis) const override {
        return TextBoxImpl2::automaticMargin(side, basis) + frameAllowance(side);
    }

    int frameAllowance(int side) const {
        // Read whenever a margin is asked for, not when the title is added, so a frame set in
        // between still counts.
        const int thickness = chart_.getFrameThickness();
        if (thickness == 0) return 0;
        // The sides that touch the frame give way by its full thickness. With a thickness of 10, a
        // top title gains 10 at the left, right and top, but 1 at the bottom, which faces the
        // chart's inside.
        if (isTopAlignment(placement_)) return side == kBoxBottom ? 1 : thickness;
        if (isBottomAlignment(placement_)) return side == kBoxTop ? 0 : thickness;
        if (placement_ == kLeft) return side == kBoxRight ? 0 : thickness;
        if (placement_ == kRight) return side == kBoxLeft ? 0 : thickness;
        // A title in any other place, such as the centre, does not touch the frame and needs no
        // allowance.
        return 0;
    }

    const BaseChart& chart_;
    int placement_;
};

/// Stretches a title along the edge of the chart that `alignment` names.
void placeTitle(TextBox& title, int alignment, int chartWidth, int chartHeight) {
    const bool alongSide = alignment == kLeft || alignment == kRight;
    title.setFontAngle(alongSide ? kSideTitleAngle : 0, false);
    if (alignment == kCenter) {
        title.setPos(chartWidth / 2, chartHeight / 2);
    } else if (alongSide) {
        // Positions are pixels, so the right edge of a chart 480 wide is x = 479. Only the length
        // along the edge is fixed; the thickness is passed as 0.
        title.setPos(alignment == kRight ? chartWidth - 1 : 0, 0);
        title.setSize(0, chartHeight);
    } else {
        title.setPos(0, isBottomAlignment(alignment) ? chartHeight - 1 : 0);
        title.setSize(chartWidth, 0);
    }
}

// Sets what titles and free texts have in common; position and angle are left to the caller.
void fillTextBox(TextBox& box, const char* text, const char* font, double fontSize, Color fontColor, int alignment) {
    box.setFontSize(fontSize, 0);
    box.setAlignment(alignment);
    box.setFontColor(fontColor);
    box.setText(text);
    box.setFontStyle(font, 0);
}

}  // namespace

void BaseChartImpl::adoptDrawObj(std::unique_ptr<DrawObj> object) {
    // Dropping null here keeps objects_ free of it, which the sorting and painting need, as they
    // call each object without a test. The chart owns the objects from here on.
    if (object) objects_.push_back(std::move(object));
}

TextBox* BaseChartImpl::addTitle(const char* text, const char* font, double fontSize, Color fontColor, Color bgColor,
                                 Color edgeColor) {
    return addTitle(kTop, text, font, fontSize, fontColor, bgColor, edgeColor);
}

TextBox* BaseChartImpl::addTitle(int alignment, const char* text, const char* font, double fontSize, Color fontColor,
                                 Color bgColor, Color edgeColor) {
    TextBox* title = addDrawObj(std::make_unique<TitleTextBox>(*this, alignment));
    // A title without a font is bold, whereas addText passes an empty font on as it is.
    fillTextBox(*title, text, isEmptyText(font) ? "bold" : font, fontSize, fontColor, alignment);
    // Uses the chart's size at this moment, which createChart has set before the user gets the
    // chart.
    placeTitle(*title, alignment, width_, height_);
    title->setBackground(bgColor, edgeColor, 0);
    if (alignment != kCenter) title->setChart(this);
    return title;
}

TextBox* BaseChartImpl::addText(int x, int y, const char* text, const char* font, double fontSize, Color fontColor,
                                int alignment, double angle, bool vertical) {
    // A plain text box rather than a TitleTextBox, so its margins take no account of the thick
    // frame.
    TextBox* box = addDrawObj(std::make_unique<TextBoxImpl2>(drawArea_.get()));
    fillTextBox(*box, text, font, fontSize, fontColor, alignment);
    box->setPos(x, y);
    box->setFontAngle(angle, vertical);
    return box;
}

Line* BaseChartImpl::addLine(int x1, int y1, int x2, int y2, Color color, int lineWidth) {
    Line* line = addDrawObj(createLine());
    line->setPos(x1, y1, x2, y2);
    line->setColor(color);
    line->setWidth(lineWidth);
    return line;
}

QlpMLTable* BaseChartImpl::addTable(int x, int y, int alignment, int col, int row) {
    QlpMLTable* table = addDrawObj(createQlpMLTable(drawArea_.get(), col, row));
    table->setPos(x, y, alignment);
    return table;
}

// ---- Legend

LegendBox* BaseChartImpl::getLegend() {
    // A chart has one legend, created on first demand. It is not among objects_, so renderChart
    // paints it separately, and calling addLegend again sets up the same box anew.
    if (!legend_) legend_ = std::make_unique<LegendBoxImpl>();
    return legend_.get();
}

LegendBox* BaseChartImpl::peekLegend() const {
    return legend_.get();
}

LegendBox* BaseChartImpl::addLegend(int x, int y, bool vertical, const char* font, double fontSize) {
    // Both branches are int, which selects the overload below; passing the bool on would make this
    // method call itself.
    return addLegend(x, y, vertical ? 1 : 0, font, fontSize);
}

LegendBox* BaseChartImpl::addLegend(int x, int y, int noOfCols, const char* font, double fontSize) {
    // Accepts kAutoGrid and 0 to 1000. Anything else, such as 1001, becomes one column.
    const bool validCols = noOfCols == LegendBox::kAutoGrid || (noOfCols >= 0 && noOfCols <= kMaxLegendColumns);
    LegendBox* legend = getLegend();
    legend->setPos(x, y);
    legend->setCols(validCols ? noOfCols : 1);
    legend->setFontStyle(font, 0);
    legend->setFontSize(fontSize, 0);
    legend->setBackground(kTransparent, kLineColor, 0);
    return legend;
}

// ---- Extra fields

void BaseChartImpl::addExtraField(DoubleArray numbers) {
    addExtraFieldNumbers(extraFields_, numbers);
}

void BaseChartImpl::addExtraField(StringArray texts) {
    addExtraFieldTexts(extraFields_, texts);
}

bool BaseChartImpl::formatExtraField(LabelTemplate& labelTemplate, const ValueFormatter& formatter, int dataSetIndex,
                                     int dataItemIndex, std::string_view fieldName) const {
    // The qualification is needed because the member of the same name hides the free function.
    return qlx::formatExtraField(extraFields_, labelTemplate, formatter, dataSetIndex, dataItemIndex, fieldName);
}

}  // namespace qlx

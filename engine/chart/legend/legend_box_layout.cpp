// How the legend orders, measures and places its entries.

#include <algorithm>
#include <cstdint>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/chart/legend/legend_box_impl.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

constexpr const char* kDefaultLabelTemplate = "{dataSetName}";
constexpr int kUnlimitedWidth = 0x3FFFFFFF;

// The automatic distances, in font sizes.
constexpr double kKeyGapRatio = 0.5;
// With a font width of 10, columns of a grid lie 20 apart and entries in a flow 30, where no
// common column edge helps to tell them apart.
constexpr double kColumnSpacingRatio = 2;
constexpr double kFlowSpacingRatio = 3;
constexpr double kLineSpacingRatio = 0.2;

// Only negative values are automatic; an explicit 0 is kept.
void fillIfAutomatic(int& setting, int value) {
    setting = clampCoord(setting < 0 ? value : setting);
}

}  // namespace

// The first call sorts the entries and settles the key style, even without a position. Placing
// follows in the same call or in a later one, once there is a position. An entry added between the
// two stages is still measured and shown, but stays at the end of the list and has no say in the
// size of the keys.
void LegendBoxImpl::layoutEntries(DrawArea& area) {
    if (!styled_) {
        styled_ = true;
        orderEntries();
        chooseKeyStyle(area);
        fillAutomaticSettings();
    }
    if (placed_ || !hasPosition()) return;
    // Placing must not run twice: it overwrites the anchor with the corner of the box, and a
    // second run would subtract the alignment offset again.
    placed_ = true;

    // Again, for the sake of a legend that got its position only after the chart was laid out.
    fillAutomaticSettings();
    const LegendLayout layout = arrange(measureEntries(area), area);
    const int shiftX = placeHorizontally(layout.width);
    const int shiftY = placeVertically(layout.height);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].position = {layout.positions[i].x + shiftX, layout.positions[i].y + shiftY};
    }
}

void LegendBoxImpl::orderEntries() {
    std::ranges::stable_sort(entries_, {}, &Entry::order);
    // Reversing after the sort also turns round entries of equal position: A, B and C at 1, 2 and
    // 2 are listed as C, B, A.
    if (reverse_) std::ranges::reverse(entries_);
}

/// Decides between box keys and line keys, and sizes the keys so that every icon fits.
void LegendBoxImpl::chooseKeyStyle(DrawArea& area) {
    // The font size is the starting point, so icons can enlarge an automatic key but never shrink
    // it.
    int width = wholePixels(getFontWidth());
    int height = wholePixels(getFontHeight());
    int lineKeyWidth = 2 * width;
    bool anyIcon = false;
    bool anyLine = false;
    for (const std::vector<Entry>* list : {&sizingEntries_, &entries_}) {
        for (const Entry& entry : *list) {
            const bool hasLine = entry.lineWidth > 0;
            const int iconWidth = entry.icon ? clampCoord(entry.icon->getWidth()) : 0;
            const int iconHeight = entry.icon ? clampCoord(entry.icon->getHeight()) : 0;
            if (iconWidth != 0 && iconHeight != 0) {
                anyIcon = true;
                width = std::max(width, iconWidth);
                height = std::max(height, iconHeight);
                // An icon on a line needs a key twice its width, so that the line shows on both
                // sides: an icon 16 wide asks for 32, and the line sticks out by 8 at each end. An
                // icon without a line asks for 16.
                lineKeyWidth = std::max(lineKeyWidth, hasLine ? 2 * iconWidth : iconWidth);
            }
            anyLine |= hasLine;
            // A line in a dynamic colour makes all keys with a line width be drawn as lines.
            lineStyleKey_ |= hasLine && area.isDynamicColor(area.getARGBColor(entry.color));
        }
    }
    // The icon and the line may belong to different entries.
    lineStyleKey_ |= anyIcon && anyLine;
    // Line style alone does not widen the keys; at least one entry must have a line. A size set by
    // the user wins over both widths.
    fillIfAutomatic(keyWidth_, lineStyleKey_ && anyLine ? lineKeyWidth : width);
    fillIfAutomatic(keyHeight_, height);
}

// Replaces what is still automatic and keeps the rest, so it can run repeatedly. Values filled in
// by the first run no longer follow a later change of the font.
void LegendBoxImpl::fillAutomaticSettings() {
    Settings& box = settings();
    if (box.text.empty()) box.text = kDefaultLabelTemplate;
    if (box.edgeColor == kDefaultColor) box.edgeColor = box.vertical ? kLineColor : kTransparent;

    const double fontWidth = getFontWidth();
    const double fontHeight = getFontHeight();
    fillIfAutomatic(keyGap_, wholePixels(fontWidth * kKeyGapRatio));
    fillIfAutomatic(spacing_.horizontal,
                    wholePixels(fontWidth * (box.vertical ? kColumnSpacingRatio : kFlowSpacingRatio)));
    fillIfAutomatic(spacing_.vertical, wholePixels(fontHeight * kLineSpacingRatio));
    fillIfAutomatic(box.margins.left, wholePixels(fontWidth));
    // Needs the left margin to be filled in already, as the right one copies it; top and bottom
    // work the same way.
    fillIfAutomatic(box.margins.right, box.margins.left);
    fillIfAutomatic(box.margins.top, wholePixels(fontHeight));
    fillIfAutomatic(box.margins.bottom, box.margins.top);
}

/// The width that the content may take: the box's limit, or the room up to the edge of the surface, less the margins.
int LegendBoxImpl::availableWidth(const DrawArea& area) const {
    const Settings& box = settings();
    const int margins = box.margins.left + box.margins.right;
    if (box.maxWidth > 0) return clampCoord(box.maxWidth) - margins;
    if (box.width > 0) return clampCoord(box.width) - margins;

    const int toLeftEdge = clampCoord(box.x);
    const int toRightEdge = clampCoord(area.getWidth()) - toLeftEdge;
    // A centred box grows to both sides, so the nearer edge limits it: with x at 100 on a surface
    // 400 wide and margins of 20 in total, 2 * 100 - 20 = 180 remain.
    if (isCenterAlignment(box.alignment)) return 2 * std::min(toLeftEdge, toRightEdge) - margins;
    return (isRightAlignment(box.alignment) ? toLeftEdge : toRightEdge) - margins;
}

/// The width within which one entry must wrap its label.
int LegendBoxImpl::entryWidthLimit(const DrawArea& area) const {
    // With one column, or a flow set by 0, labels are not wrapped unless the box has a maximum
    // width.
    if ((cols_ == 0 || cols_ == 1) && settings().maxWidth <= 0) return kUnlimitedWidth;
    const int available = availableWidth(area);
    if (!settings().vertical || cols_ <= 1) return available;
    // The columns share what the spacing leaves: 340 available, three columns and a spacing of 20
    // give (340 - 40) / 3 = 100 each. The product is taken in 64 bits, as a large column count
    // could overflow an int.
    return clampCoord((available - std::int64_t{cols_ - 1} * spacing_.horizontal) / cols_);
}

int LegendBoxImpl::keyPartWidth(const Entry& entry) const {
    return entry.lineWidth == kTextOnly ? 0 : getKeyWidth() + keyGap_;
}

std::vector<LegendCell> LegendBoxImpl::measureEntries(DrawArea& area) {
    const Settings& box = settings();
    const int widthLimit = entryWidthLimit(area);
    std::vector<LegendCell> cells;
    for (Entry& entry : entries_) {
        const int keyPart = keyPartWidth(entry);
        const int keyHeight = entry.lineWidth == kTextOnly ? 0 : getKeyHeight();
        // The key part comes off the width limit, and at least 1 pixel is left for the label even
        // when the key alone fills the limit.
        entry.label = area.createText(entry.text->text(box.text, kEscapeNone).c_str(), box.font.c_str(), box.fontIndex,
                                      getFontHeight(), getFontWidth(), 0, false, std::max(widthLimit - keyPart, 1),
                                      box.maxLines, getLayoutMode());
        entry.size = {keyPart + clampCoord(entry.label->getWidth()),
                      std::max({keyHeight + 1, clampCoord(entry.label->getLineDistance()), 0})};
        cells.push_back(entry.size);
    }
    return cells;
}

LegendLayout LegendBoxImpl::arrange(std::span<const LegendCell> cells, const DrawArea& area) const {
    const Settings& box = settings();
    if (!box.vertical) return flowLegend(cells, spacing_, availableWidth(area));

    const int cellWidth = widestCell(cells);
    const int columns = cols_ >= 1 ? cols_ : columnsThatFit(availableWidth(area), cellWidth, spacing_.horizontal);
    // Without a fixed box width, each column is as wide as the widest entry, and the box is fitted
    // to the result later.
    if (box.width <= 0) return gridLegend(cells, spacing_, columns, cellWidth);

    // A fixed box width is divided evenly among the columns: 340 less two spacings of 20 and
    // margins of 10 each leaves 280, or 93.33 for each of three. The fraction is passed on to the
    // grid, and a column never gets less than 1.
    const double room = box.width - (columns - 1.0) * spacing_.horizontal - box.margins.left - box.margins.right;
    return gridLegend(cells, spacing_, columns, std::max(1.0, room / columns));
}

/// Turns the anchor's x into the left edge of the box, and returns how far the entries move inside a box of fixed
/// width.
int LegendBoxImpl::placeHorizontally(int contentWidth) {
    Settings& box = settings();
    const int fittingWidth = box.margins.left + contentWidth + box.margins.right;
    if (box.width > 0) {
        box.x = satSub(box.x, alignOffsetX(box.width, box.alignment));
        // The box keeps its size, so the entries are aligned within the width that they leave
        // over.
        return alignOffsetX(clampCoord(box.width) - fittingWidth, box.alignment);
    }
    box.width = fittingWidth;
    // For a centred box the anchor marks the middle of the content, not of the box, which matters
    // when the margins differ. With x at 200, a content width of 100 and margins of 10 and 30, the
    // box starts at 140 and the content runs from 150 to 250.
    box.x = satSub(box.x, isCenterAlignment(box.alignment) ? box.margins.left + contentWidth / 2
                                                           : alignOffsetX(box.width, box.alignment));
    return 0;
}

// The vertical counterpart of placeHorizontally: it stores the top edge and, if it was automatic,
// the height, and returns the shift of the entries inside a box of fixed height.
int LegendBoxImpl::placeVertically(int contentHeight) {
    Settings& box = settings();
    const int fittingHeight = box.margins.top + contentHeight + box.margins.bottom;
    if (box.height > 0) {
        box.y = satSub(box.y, alignOffsetY(box.height, box.alignment));
        return alignOffsetY(clampCoord(box.height) - fittingHeight, box.alignment);
    }
    box.height = fittingHeight;
    box.y = satSub(box.y, isMiddleAlignment(box.alignment) ? box.margins.top + contentHeight / 2
                                                           : alignOffsetY(box.height, box.alignment));
    return 0;
}

}  // namespace qlx

/*
 * Collects the entries of a legend, paints them and describes them as image-map areas. New entries
 * go into a listed or a sizing-only list, and painting lays out the listed ones before it draws
 * the box and then each key with its label. Painting and image maps take an entry's place from the
 * same outline, so the clickable areas match the picture. The image-map methods do not start a
 * layout themselves: until one has run, no entry has a label and none is reported.
 */
#include "engine/chart/legend/legend_box_impl.h"

#include <algorithm>
#include <utility>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/base/stream.h"
#include "engine/chart/legend/draw_area_shape.h"
#include "engine/text/format/image_map_area.h"
#include "engine/text/format/label_template.h"

namespace qlx {
namespace {

constexpr int kNoPosition = -0x7FFFFF;
// A coordinate at or below this counts as unset. The marker above lies 7340032 below it, so a
// marker that was moved by less than that still reads as unset.
constexpr int kLargestUnsetPosition = -0xFFFFF;
constexpr double kLegendFontSize = 10;
constexpr const char* kDefaultQuery = "dataSet={dataSet}&dataSetName={dataSetName}";

/// The text of a key that the user added: shown as it is, and offered to image-map templates as a field.
class UserLegendText final : public LegendText {
public:
    explicit UserLegendText(const char* text) : text_(orEmpty(text)) {}

    std::string text(std::string_view labelTemplate, int escapeFlags) const override {
        // Without escaping the text is a label to be shown, so the template is ignored and braces
        // typed by the user stay as they are. With escaping it is a link or an attribute, and the
        // template is expanded.
        if (escapeFlags == kEscapeNone) return text_;
        return expandTemplate(labelTemplate, escapeFlags, ValueFormatter(),
                              [this](LabelTemplate& label, std::string_view field) {
                                  if (field == "label" || field == "dataSetName") label.setFieldValue(text_);
                              });
    }

private:
    std::string text_;
};

}  // namespace

LegendBoxImpl::LegendBoxImpl() {
    Settings& box = settings();
    box.x = kNoPosition;
    box.y = kNoPosition;
    box.fontHeight = kLegendFontSize;
    box.alignment = kTopLeft;
    box.vertical = true;
}

void LegendBoxImpl::setCols(int noOfCols) {
    cols_ = noOfCols;
    // Keeps the layout mode in step with the column count: 3 gives a grid of three columns and
    // kAutoGrid a grid whose columns are counted later, while 0 or -1 gives the flow layout.
    settings().vertical = noOfCols >= 1 || noOfCols == kAutoGrid;
}

void LegendBoxImpl::setKeySize(int width, int height, int gap) {
    keyWidth_ = clampCoord(width);
    keyHeight_ = clampCoord(height);
    keyGap_ = clampCoord(gap);
}

void LegendBoxImpl::setKeySpacing(int keySpacing, int lineSpacing) {
    spacing_ = {clampCoord(keySpacing), clampCoord(lineSpacing)};
}

void LegendBoxImpl::setKeyBorder(Color edgeColor, int raisedEffect) {
    keyBorderColor_ = edgeColor;
    keyBorderEffect_ = raisedEffect;
}

int LegendBoxImpl::getKeyWidth() const {
    return keyWidth_ >= 0 ? keyWidth_ : clampCoord(roundToInt(getFontHeight()));
}

int LegendBoxImpl::getKeyHeight() const {
    return keyHeight_ >= 0 ? keyHeight_ : clampCoord(roundToInt(getFontHeight()));
}

bool LegendBoxImpl::hasPosition() const {
    // Both coordinates must be set; one alone leaves the legend hidden.
    return settings().x > kLargestUnsetPosition && settings().y > kLargestUnsetPosition;
}

// ---- Entries

void LegendBoxImpl::addKey(int pos, const char* text, Color color, int lineWidth, DrawArea* icon) {
    addKeyWithIcon(pos, std::make_unique<UserLegendText>(text), color, lineWidth, icon);
}

void LegendBoxImpl::addKey(const char* text, Color color, int lineWidth, DrawArea* icon) {
    // Sizing-only entries are kept elsewhere and do not count: after two listed entries the next
    // one gets position 3, whatever positions those two have.
    addKey(countOf(entries_) + 1, text, color, lineWidth, icon);
}

void LegendBoxImpl::addKeyWithIcon(int pos, std::unique_ptr<LegendText> text, Color color, int lineWidth,
                                   DrawArea* icon) {
    addLegendEntry(pos, std::move(text), color, lineWidth, createDrawAreaShape(icon));
}

void LegendBoxImpl::addLegendEntry(int pos, std::unique_ptr<LegendText> text, Color color, int lineWidth,
                                   std::unique_ptr<Shape> icon) {
    // An entry without text always lands in the sizing list, so code that walks the listed entries
    // may use their text without a null check.
    Entry& entry = (pos == kSizingOnly || !text ? sizingEntries_ : entries_).emplace_back();
    entry.order = pos;
    entry.text = std::move(text);
    entry.color = color;
    entry.lineWidth = lineWidth;
    entry.icon = std::move(icon);
}

// ---- Painting

void LegendBoxImpl::paintAt(DrawArea& area, int dx, int dy) {
    if (!hasPosition()) return;
    // Must come before the box is painted, as it turns the anchor into the box's corner and fills
    // in an automatic width and height. Later calls leave the placement as it is.
    layoutEntries(area);
    paintBox(area, dx, dy);
    for (const Entry& entry : entries_) {
        if (!entry.label) continue;
        const std::vector<int> outline = outlineOf(entry);
        area.setColor(entry.color, kSameAsMainColor);
        paintKey(area, satAdd(outline[0], dx), satAdd(outline[1], dy), entry.color, entry.lineWidth, entry.icon.get(),
                 entry.label.get(), getFontColor());
    }
}

void LegendBoxImpl::paintKey(DrawArea& area, int x, int y, Color color, int lineWidth, Shape* icon, TTFText* label,
                             Color fontColor) {
    x = clampCoord(x);
    y = clampCoord(y);
    // The label takes the place of the key, without a gap. The measuring code likewise counts no
    // key part for such an entry.
    if (lineWidth == kTextOnly) {
        if (label) label->drawOn(&area, x, y, fontColor, kTopLeft);
        return;
    }

    const int keyWidth = getKeyWidth();
    const int keyHeight = getKeyHeight();
    const int textHeight = label ? clampCoord(label->getLineHeight()) : 0;
    if (icon || (lineStyleKey_ && lineWidth > 0)) {
        // The line and the icon are centred on the taller of key and label: with a key height of
        // 10 and a text height of 16 the middle is y + 8. The line is drawn first, so the icon
        // lies over it.
        const int middle = y + std::max(keyHeight, textHeight) / 2;
        if (lineWidth > 0) area.line(x, middle, x + keyWidth - 1, middle, color, lineWidth);
        if (icon) {
            icon->paint(&area, x + (keyWidth - clampCoord(icon->getWidth())) / 2,
                        middle - clampCoord(icon->getHeight()) / 2);
        }
    } else {
        // Whichever of box and label is lower gets centred on the other. With a key height of 10
        // and a text height of 16 the box starts at y + 3 and the label at y; with the heights
        // swapped it is the other way round.
        const int top = y + std::max(0, textHeight - keyHeight) / 2;
        area.rect(x, top, x + keyWidth - 1, top + keyHeight - 1, keyBorderColor_, color, keyBorderEffect_);
    }
    if (label) {
        label->drawOn(&area, x + keyWidth + keyGap_, y + std::max(0, keyHeight - textHeight) / 2, fontColor, kTopLeft);
    }
}

// ---- Image map

std::vector<int> LegendBoxImpl::outlineOf(const Entry& entry) const {
    // Gives left, top, right and bottom, the last two inclusive. With the box at 20, a left margin
    // of 8, an entry position of 30 and a width of 50, the entry spans 58 to 107. This holds only
    // after the layout, when the box's x and y are its corner and no longer the anchor.
    const Settings& box = settings();
    const int left = clampCoord(box.x) + clampCoord(box.margins.left) + entry.position.x;
    const int top = clampCoord(box.y) + clampCoord(box.margins.top) + entry.position.y;
    return {left, top, left + entry.size.width - 1, top + entry.size.height - 1};
}

const char* LegendBoxImpl::getImageCoor(int dataItem, int offsetX, int offsetY) {
    // The index follows the listed order, which the layout may have changed from the order of
    // adding.
    if (dataItem < 0 || dataItem >= countOf(entries_) || !entries_[dataItem].label) return nullptr;
    entryCoor_ = areaCoordsText(outlineOf(entries_[dataItem]), offsetX, offsetY);
    return entryCoor_.c_str();
}

const char* LegendBoxImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                           int offsetY) {
    if (!hasPosition()) return nullptr;
    // The query joins the link before the fields are expanded, so fields in the URL and in the
    // query are both filled in, with URL escaping.
    const std::string link = addQueryParameter(url, isEmptyText(queryFormat) ? kDefaultQuery : queryFormat);
    ostrstream areas;
    for (const Entry& entry : entries_) {
        if (!entry.label) continue;
        writeImageMapArea(areas, outlineOf(entry), offsetX, offsetY, entry.text->text(link, kEscapeUrl),
                          entry.text->text(orEmpty(extraAttr), kEscapeHtml));
    }
    imageMap_ = areas.str();
    return imageMap_.c_str();
}

}  // namespace qlx

/*
 * Lays out and paints a text box from settings that it holds itself. `paintAt` calls `layoutText`,
 * which resolves the margins, has the area create the text and lets `placeAroundText` turn the
 * anchor position into a top-left corner. Position, size and margins are overwritten in
 * `settings_` by this, so the getters and `getOutline` give the final box only afterwards. A box
 * can instead take over the laid-out text of another through `shareLayoutOf`, once `laysOutLike`
 * has confirmed that both ask for the same.
 */
#include "engine/text/objects/text_box_impl.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/text/format/image_map_area.h"

namespace qlx {
namespace {

/// The last pixel of a span.
int lastPixel(int start, int size) {
    // The sum is made in 64 bits so that it cannot overflow before it is saturated. A start of 10
    // and a size of 5 give 14; a size of 0 gives the pixel before the start.
    return saturate(std::int64_t{start} + size - 1);
}

}  // namespace

TextBoxImpl::TextBoxImpl() = default;

TextBoxImpl::TextBoxImpl(const TextBoxImpl& other) : TextBox() {
    *this = other;
}

TextBoxImpl& TextBoxImpl::operator=(const TextBoxImpl& other) {
    if (this == &other) return *this;
    // The copy has to lay its text out anew, since its text or font may be changed before it is
    // painted. Copied from a box already laid out, the settings hold the final corner, size and
    // margins, not the original ones.
    laidOut_.reset();
    settings_ = other.settings_;
    copyBoxStyle(other);
    setLayoutMode(other.getLayoutMode());
    return *this;
}

TextBoxImpl::~TextBoxImpl() = default;

std::unique_ptr<TextBox> TextBoxImpl::clone() const {
    return std::make_unique<TextBoxImpl>(*this);
}

void TextBoxImpl::setPos(int x, int y) {
    settings_.x = clampCoord(x);
    settings_.y = clampCoord(y);
}

void TextBoxImpl::setSize(int width, int height) {
    settings_.width = clampCoord(width);
    settings_.height = clampCoord(height);
}

void TextBoxImpl::setBackground(Color color, Color edgeColor, int raisedEffect) {
    settings_.backgroundColor = color;
    settings_.edgeColor = edgeColor;
    settings_.raisedEffect = raisedEffect;
}

void TextBoxImpl::setText(const char* text) {
    settings_.text = orEmpty(text);
}

void TextBoxImpl::setFontStyle(const char* font, int fontIndex) {
    settings_.font = orEmpty(font);
    settings_.fontIndex = fontIndex;
}

void TextBoxImpl::setFontSize(double fontHeight, double fontWidth) {
    settings_.fontHeight = fontHeight;
    settings_.fontWidth = fontWidth;
}

void TextBoxImpl::setFontAngle(double angle, bool vertical) {
    settings_.angle = angle;
    settings_.vertical = vertical;
}

void TextBoxImpl::setMargin(int left, int right, int top, int bottom) {
    settings_.margins = {clampCoord(left), clampCoord(right), clampCoord(top), clampCoord(bottom)};
}

void TextBoxImpl::setWidth(int width) {
    settings_.width = clampCoord(width);
    // Replaces an earlier `setTruncate` altogether, the line limit included, so a limit on lines
    // has to be set after the width. `setSize` leaves both limits alone.
    setMaxWidth(width);
}

void TextBoxImpl::setHeight(int height) {
    settings_.height = clampCoord(height);
}

void TextBoxImpl::setTruncate(int maxWidth, int maxLines) {
    settings_.maxWidth = clampCoord(maxWidth);
    settings_.maxLines = std::max(maxLines, 1);
}

double TextBoxImpl::getFontHeight() const {
    // `setFontSize(10)` stores a width of 0, so both getters then give 10.
    return settings_.fontHeight > 0 ? settings_.fontHeight : settings_.fontWidth;
}

double TextBoxImpl::getFontWidth() const {
    return settings_.fontWidth > 0 ? settings_.fontWidth : settings_.fontHeight;
}

std::vector<int> TextBoxImpl::getOutline() const {
    const Settings& box = settings_;
    return {box.x, box.y, lastPixel(box.x, box.width), lastPixel(box.y, box.height)};
}

const char* TextBoxImpl::getImageCoor(int offsetX, int offsetY) {
    // Kept in a member because the caller gets a bare pointer, which the next call makes invalid.
    imageCoor_ = areaCoordsText(getOutline(), offsetX, offsetY);
    return imageCoor_.c_str();
}

void TextBoxImpl::layoutText(DrawArea& area) {
    if (laidOut_ || settings_.text.empty()) return;
    Settings& box = settings_;
    // Margins come first because the width left for the text depends on them. The request is
    // stored along with the result so that `laysOutLike` can compare against it later.
    box.margins = resolveMargins(box.margins);
    request_ = layoutRequest(area, box.margins);
    laidOut_ = area.createText(box.text.c_str(), request_.font.c_str(), request_.fontIndex, request_.fontHeight,
                               request_.fontWidth, request_.angle, request_.vertical, request_.widthLimit,
                               request_.maxLines, request_.layoutMode);
    placeAroundText();
}

bool TextBoxImpl::laysOutLike(const TextBoxImpl& other, const DrawArea& area) const {
    // The margins are resolved here without being stored, as they count only through the width
    // limit. Boxes that differ just in position, colours or alignment can therefore still share.
    return !laidOut_ && !settings_.text.empty() && other.laidOut_ && settings_.text == other.settings_.text &&
           layoutRequest(area, resolveMargins(settings_.margins)) == other.request_;
}

void TextBoxImpl::shareLayoutOf(const TextBoxImpl& other) {
    // `placeAroundText` adds these margins to the text size, so negative ones must be gone by
    // then.
    settings_.margins = resolveMargins(settings_.margins);
    laidOut_ = other.laidOut_;
    request_ = other.request_;
    placeAroundText();
}

TextBoxImpl::LayoutRequest TextBoxImpl::layoutRequest(const DrawArea& area, const BoxMargins& margins) const {
    const Settings& box = settings_;
    // The values follow the field order of `LayoutRequest`. Font sizes go through the getters, so
    // 10 by 0 and 10 by 10 compare as equal.
    return {&area,     box.font,     box.fontIndex,           getFontHeight(), getFontWidth(),
            box.angle, box.vertical, textWidthLimit(margins), box.maxLines,    getLayoutMode()};
}

int TextBoxImpl::textWidthLimit(const BoxMargins& margins) const {
    const int outerWidth = settings_.maxWidth > 0 ? settings_.maxWidth : settings_.width;
    if (outerWidth <= 0) return kNoTextLimit;
    // A limit of 100 with margins of 5 and 5 leaves 90 for the text. Margins wider than the limit
    // still leave 1.
    return std::max(satSub(outerWidth, margins.left + margins.right), 1);
}

void TextBoxImpl::placeAroundText() {
    Settings& box = settings_;
    const int textWidth = clampCoord(laidOut_->getWidth());
    const int textHeight = clampCoord(laidOut_->getHeight());

    // Has to be read before the next line fills in the width, after which an automatic width looks
    // like a fixed one. With a text 40 wide and margins of 5, the width becomes 50. The height
    // below works the same way.
    const bool anchorsX = box.width <= 0 || box.positionIsAnchor;
    if (box.width <= 0) box.width = textWidth + box.margins.left + box.margins.right;
    if (anchorsX) box.x = satSub(box.x, textAlignOffsetX(box.width, box.margins.left, textWidth, box.alignment));

    const bool anchorsY = box.height <= 0 || box.positionIsAnchor;
    if (box.height <= 0) box.height = textHeight + box.margins.top + box.margins.bottom;
    if (anchorsY) box.y = satSub(box.y, textAlignOffsetY(box.height, box.margins.top, textHeight, box.alignment));
}

void TextBoxImpl::paintAt(DrawArea& area, int dx, int dy) {
    layoutText(area);
    const Settings& box = settings_;
    // Without text there is nothing to take a size from, so the frame appears only if both
    // dimensions are fixed.
    if (laidOut_ || (box.width > 0 && box.height > 0)) paintBox(area, dx, dy);
    if (!laidOut_) return;

    // Resolved again because `setMargin` may have been called since the layout.
    const BoxMargins margins = resolveMargins(box.margins);
    const int innerWidth = clampCoord(box.width) - margins.left - margins.right;
    const int innerHeight = clampCoord(box.height) - margins.top - margins.bottom;
    // The text is drawn from its alignment point within the area inside the margins, so a fixed
    // box larger than its text still aligns it.
    laidOut_->draw(satAdd(satAdd(box.x, dx), margins.left + alignOffsetX(innerWidth, box.alignment)),
                   satAdd(satAdd(box.y, dy), margins.top + alignOffsetY(innerHeight, box.alignment)), box.fontColor,
                   box.alignment);
}

void TextBoxImpl::paintBox(DrawArea& area, int dx, int dy) {
    const Settings& box = settings_;
    const int left = satAdd(box.x, dx);
    const int top = satAdd(box.y, dy);
    const Color edgeColor = box.edgeColor == kEdgeAsBackground ? box.backgroundColor : box.edgeColor;
    // The frame takes inclusive corners: a box at 10 with a width of 50 ends at 59.
    drawBoxFrame(area, getChart(),
                 {left, top, lastPixel(left, box.width), lastPixel(top, box.height), getRadii(), edgeColor,
                  box.backgroundColor, box.raisedEffect});
}

}  // namespace qlx

/*
 * Keeps a text box's own settings as optionals and finds the missing ones along a chain of style
 * parents that ends in a default style with every value set. Geometry and painting both rest on
 * one laid-out text, which is made when first needed and cached. Setters whose value enters that
 * layout drop the cache through invalidate; those for position, size, colour and alignment do not,
 * since these are read afresh at each query or paint. Without text or a surface the box counts as
 * empty, and then only a fixed size gives it an extent.
 */
#include "engine/text/objects/inheriting_text_box.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/numeric.h"
#include "engine/base/process_wide.h"
#include "engine/text/format/image_map_area.h"

namespace qlx {
namespace {

using Style = TextBoxImpl2::Style;

constexpr int kAnchorByAlignment = -1;

std::optional<int> setting(int value) {
    return value == kUnset ? std::nullopt : std::optional(value);
}

// The sentinel is compared with the raw argument, before the clamp, so clamping cannot hide a
// request to inherit.
std::optional<int> pixelSetting(int value) {
    return value == kUnset ? std::nullopt : std::optional(clampCoord(value));
}

std::optional<Color> colorSetting(Color color) {
    return color == kUnsetColor ? std::nullopt : std::optional(color);
}

// Every member must get a value here. The default style is its own style parent, so resolve would
// loop forever on one left empty. The margins of -1 stay automatic until getMargins works them
// out.
Style completeStyle() {
    Style style;
    style.x = style.y = style.width = style.height = 0;
    style.leftMargin = style.rightMargin = style.topMargin = style.bottomMargin = -1;
    style.font = Style::Font{};
    style.fontSize = Style::FontSize{8, 8};
    style.rotation = Style::Rotation{};
    style.fontColor = kTextColor;
    style.edgeColor = kEdgeAsBackground;
    style.backgroundColor = kTransparent;
    style.alignment = kCenter;
    style.raisedEffect = 0;
    style.maxWidth = style.maxLines = kNoTextLimit;
    return style;
}

struct Point {
    double x = 0;
    double y = 0;
};

/// Where the two upper corners of turned text touch its bounding box; the lower ones lie opposite. `length` is the
/// width of the text before it was turned: its top edge, not the bounding box, is what the angle turns.
std::pair<Point, Point> upperCorners(double angle, double width, double height, double length) {
    // With y growing downwards, a text 100 long turned by 30 degrees has a rise of 50 and a run of
    // about 86.6, so its top edge goes from (0, 50) to (86.6, 0). Each quadrant has its own case
    // because the top edge touches other sides of the bounding box there.
    const double rise = std::abs(length * sinDeg(angle));
    const double run = std::abs(length * cosDeg(angle));
    if (angle <= 90) return {{0, rise}, {run, 0}};
    if (angle <= 180) return {{run, height}, {0, height - rise}};
    if (angle <= 270) return {{width, height - rise}, {width - run, height}};
    return {{width - run, 0}, {width, rise}};
}

}  // namespace

TextBoxImpl2::TextBoxImpl2() : style_(completeStyle()) {}

TextBoxImpl2::TextBoxImpl2(DrawArea* area) : area_(area) {}

// The laid-out text and the image-map string are left out, so the copy lays out its own text when
// first asked.
TextBoxImpl2::TextBoxImpl2(const TextBoxImpl2& other)
    : TextBox(),
      text_(other.text_),
      style_(other.style_),
      offsetX_(other.offsetX_),
      offsetY_(other.offsetY_),
      anchor_(other.anchor_),
      area_(other.area_) {
    setLayoutMode(other.getLayoutMode());
}

TextBoxImpl2::~TextBoxImpl2() = default;

const TextBoxImpl2& TextBoxImpl2::defaultStyle() {
    static const TextBoxImpl2& style = processWide<const TextBoxImpl2>();
    return style;
}

std::unique_ptr<TextBox> TextBoxImpl2::clone() const {
    return std::make_unique<TextBoxImpl2>(*this);
}

void TextBoxImpl2::invalidate() {
    laidOut_.reset();
}

void TextBoxImpl2::setDrawArea(DrawArea* area) {
    area_ = area;
    invalidate();
}

// Position plays no part in the layout, so the cached text stays valid.
void TextBoxImpl2::setPos(int x, int y) {
    style_.x = pixelSetting(x);
    style_.y = pixelSetting(y);
}

void TextBoxImpl2::setPosOffset(int offsetX, int offsetY, int anchor) {
    offsetX_ = clampCoord(offsetX);
    offsetY_ = clampCoord(offsetY);
    anchor_ = anchor;
}

void TextBoxImpl2::setSize(int width, int height) {
    style_.width = pixelSetting(width);
    style_.height = pixelSetting(height);
}

void TextBoxImpl2::setFixedWidth(int width) {
    style_.width = pixelSetting(width);
}

// A width of 1 or more also becomes the wrapping limit; anything smaller leaves the width to the
// content and makes the limit inherited again.
void TextBoxImpl2::setWidth(int width) {
    setFixedWidth(width);
    setMaxWidth(width < 1 ? kUnset : width);
}

void TextBoxImpl2::setHeight(int height) {
    style_.height = pixelSetting(height);
}

void TextBoxImpl2::setTruncate(int maxWidth, int maxLines) {
    style_.maxWidth = setting(maxWidth);
    style_.maxLines = setting(maxLines);
    invalidate();
}

void TextBoxImpl2::setBackground(Color color, Color edgeColor, int raisedEffect) {
    style_.backgroundColor = colorSetting(color);
    style_.edgeColor = colorSetting(edgeColor);
    style_.raisedEffect = setting(raisedEffect);
}

void TextBoxImpl2::setText(const char* text) {
    text_ = orEmpty(text);
    invalidate();
}

void TextBoxImpl2::setAlignment(int alignment) {
    style_.alignment = setting(alignment);
}

// The index alone decides whether the font is inherited; the name is then ignored.
void TextBoxImpl2::setFontStyle(const char* font, int fontIndex) {
    style_.font = fontIndex == kUnset ? std::nullopt : std::optional(Style::Font{orEmpty(font), fontIndex});
    invalidate();
}

void TextBoxImpl2::setFontSize(double fontHeight, double fontWidth) {
    style_.fontSize = fontWidth == NoValue ? std::nullopt : std::optional(Style::FontSize{fontHeight, fontWidth});
    invalidate();
}

void TextBoxImpl2::setFontAngle(double angle, bool vertical) {
    // A reduced angle that still comes out as 360 is stored as 0, which keeps the range that
    // Rotation promises. The unset test below uses the raw angle.
    const double reduced = normalizeDegrees(angle);
    const Style::Rotation rotation{reduced < 360 ? reduced : 0, vertical};
    style_.rotation = angle == NoValue ? std::nullopt : std::optional(rotation);
    invalidate();
}

void TextBoxImpl2::setFontColor(Color color) {
    style_.fontColor = colorSetting(color);
}

// Side margins narrow the width left for wrapping, so the text must be laid out again.
void TextBoxImpl2::setMargin(int left, int right, int top, int bottom) {
    style_.leftMargin = pixelSetting(left);
    style_.rightMargin = pixelSetting(right);
    style_.topMargin = pixelSetting(top);
    style_.bottomMargin = pixelSetting(bottom);
    invalidate();
}

// Asks the parent's virtual method rather than resolve, so a parent that overrides it answers by
// its own rule.
int TextBoxImpl2::getTruncateWidth() const {
    return style_.maxWidth ? *style_.maxWidth : getStyleParent().getTruncateWidth();
}

// A size that is not positive falls back to the other one: a height of 12 with a width of 0 gives
// 12 for both.
double TextBoxImpl2::getFontHeight() const {
    const Style::FontSize& size = resolve(&Style::fontSize);
    return size.height > 0 ? size.height : size.width;
}

double TextBoxImpl2::getFontWidth() const {
    const Style::FontSize& size = resolve(&Style::fontSize);
    return size.width > 0 ? size.width : size.height;
}

// The marker is replaced after the lookup, so a box that inherits it still takes its own
// background colour for the edge.
Color TextBoxImpl2::getEdgeColor() const {
    const Color color = resolve(&Style::edgeColor);
    return color == kEdgeAsBackground ? getBackgroundColor() : color;
}

// Each side is looked up on its own, so a box may set its left margin and inherit the other three.
BoxMargins TextBoxImpl2::getMargins() const {
    return resolveMargins({resolve(&Style::leftMargin), resolve(&Style::rightMargin), resolve(&Style::topMargin),
                           resolve(&Style::bottomMargin)});
}

// All four are read before the first is written, as automatic margins are worked out together. The
// values in effect do not change, so the cached layout may stay.
void TextBoxImpl2::settleMargins() {
    const BoxMargins margins = getMargins();
    style_.leftMargin = margins.left;
    style_.rightMargin = margins.right;
    style_.topMargin = margins.top;
    style_.bottomMargin = margins.bottom;
}

bool TextBoxImpl2::isEmpty() const {
    return !area_ || isEmptyText(getText());
}

// The cached text lasts until invalidate is called on this box, so a later change to a style
// parent reaches it only after that. The surface is dereferenced unchecked; callers test isEmpty
// first.
TTFText& TextBoxImpl2::laidOutText() const {
    if (!laidOut_) {
        const BoxMargins margins = getMargins();
        // The limit includes the margins: 100 with side margins of 5 leaves 90 for the text.
        // Margins wider than the limit still leave 1.
        const int widthLimit = std::max(satSub(getTruncateWidth(), satAdd(margins.left, margins.right)), 1);
        const Style::Font& font = resolve(&Style::font);
        laidOut_ = area_->createText(getText(), font.name.c_str(), font.index, getFontHeight(), getFontWidth(),
                                     getFontAngle(), resolve(&Style::rotation).vertical, widthLimit,
                                     resolve(&Style::maxLines), getLayoutMode());
    }
    return *laidOut_;
}

int TextBoxImpl2::getWidth() const {
    // The fixed size is tested before emptiness, so an empty box with a fixed width still reports
    // it.
    if (const int fixed = resolve(&Style::width); fixed > 0) return fixed;
    if (isEmpty()) return 0;
    const BoxMargins margins = getMargins();
    return clampCoord(std::int64_t{laidOutText().getWidth()} + margins.left + margins.right);
}

int TextBoxImpl2::getHeight() const {
    if (const int fixed = resolve(&Style::height); fixed > 0) return fixed;
    if (isEmpty()) return 0;
    const BoxMargins margins = getMargins();
    return clampCoord(std::int64_t{laidOutText().getHeight()} + margins.top + margins.bottom);
}

/// Which point of the box lies at its position, along a direction in which it has the given fixed size.
int TextBoxImpl2::placementAlignment(int fixedSize) const {
    // An explicit anchor outranks both other rules for a box with text. Otherwise a fixed size
    // puts the top-left corner at the position, and a size taken from the content is placed by the
    // alignment. The two directions are decided separately, so a box may have its left edge at x
    // and yet be centred on y.
    if (isEmpty()) return kTopLeft;
    if (anchor_ != kAnchorByAlignment) return anchor_;
    return fixedSize > 0 ? kTopLeft : getAlignment();
}

int TextBoxImpl2::getLeftX() const {
    return resolve(&Style::x) + offsetX_ - alignOffsetX(getWidth(), placementAlignment(resolve(&Style::width)));
}

int TextBoxImpl2::getTopY() const {
    return resolve(&Style::y) + offsetY_ - alignOffsetY(getHeight(), placementAlignment(resolve(&Style::height)));
}

// Unlike getLeftX and getTopY, this ignores the anchor from setPosOffset and aligns the text
// inside its margins rather than the outer box.
std::pair<int, int> TextBoxImpl2::cornerAroundText(bool fixedSizeMoves) const {
    int left = satAdd(resolve(&Style::x), offsetX_);
    int top = satAdd(resolve(&Style::y), offsetY_);
    if (isEmpty()) return {left, top};
    const BoxMargins margins = getMargins();
    const TTFText& text = laidOutText();
    const int alignment = getAlignment();
    if (fixedSizeMoves || resolve(&Style::width) <= 0) {
        left = satSub(left, textAlignOffsetX(getWidth(), margins.left, clampCoord(text.getWidth()), alignment));
    }
    if (fixedSizeMoves || resolve(&Style::height) <= 0) {
        top = satSub(top, textAlignOffsetY(getHeight(), margins.top, clampCoord(text.getHeight()), alignment));
    }
    return {left, top};
}

// The string lives in a member because the returned pointer must outlast this call.
const char* TextBoxImpl2::getImageCoor(int offsetX, int offsetY) {
    imageCoor_ = areaCoordsText(getOutline(), offsetX, offsetY);
    return imageCoor_.c_str();
}

std::vector<int> TextBoxImpl2::getOutline() const {
    constexpr double kLeastSlant = 10;
    const int width = getWidth();
    const int height = getHeight();
    if (width <= 0 || height <= 0) return {};
    // Only the distance from a quarter turn matters: 100 degrees leaves 10 and gets a slanted
    // outline of four corners, while 95 leaves 5 and 85 leaves 85, so both get the plain
    // rectangle.
    const double slant = std::fmod(getFontAngle(), 90);
    if (slant >= kLeastSlant && slant <= 90 - kLeastSlant && !isEmpty()) return slantedOutline();
    const int left = getLeftX();
    const int top = getTopY();
    return {left, top, left + width - 1, top + height - 1};
}

std::vector<int> TextBoxImpl2::slantedOutline() const {
    const BoxMargins m = getMargins();
    const TTFText& text = laidOutText();
    const int width = clampCoord(text.getWidth());
    const int height = clampCoord(text.getHeight());
    // Finds the top-left corner of the turned text's bounding box by aligning it in the room that
    // the margins leave.
    const int left = getLeftX() + m.left + alignOffsetX(getWidth() - width - m.left - m.right, getAlignment());
    const int top = getTopY() + m.top + alignOffsetY(getHeight() - height - m.top - m.bottom, getAlignment());

    const double angle = getFontAngle();
    const double sine = sinDeg(angle);
    const double cosine = cosDeg(angle);
    const auto [first, second] = upperCorners(angle, width, height, text.getUprightWidth());

    std::vector<int> outline;
    // Margins turn with the text: a side margin runs along the baseline and an end margin across
    // it. At 90 degrees a right margin of 5 therefore moves the corner 5 pixels up, not to the
    // right.
    const auto addCorner = [&](Point corner, int sideMargin, int endMargin) {
        outline.push_back(roundToInt(left + sideMargin * cosine + endMargin * sine + corner.x));
        outline.push_back(roundToInt(top - sideMargin * sine + endMargin * cosine + corner.y));
    };
    addCorner(first, -m.left, -m.top);
    addCorner(second, m.right, -m.top);
    addCorner({width - first.x, height - first.y}, m.right, m.bottom);
    addCorner({width - second.x, height - second.y}, -m.left, m.bottom);
    return outline;
}

void TextBoxImpl2::paintAt(DrawArea& area, int dx, int dy) {
    // This must come before any geometry: without a surface the box counts as empty and would be
    // placed and sized without its text.
    if (!area_) area_ = &area;
    const int left = getLeftX() + clampCoord(dx);
    const int top = getTopY() + clampCoord(dy);
    // An empty box has no content to size it, so its background appears only when both sides are
    // fixed.
    if (isEmpty()) {
        const int width = resolve(&Style::width);
        const int height = resolve(&Style::height);
        if (width > 0 && height > 0) paintBox(area, left, top, width, height);
        return;
    }

    const int width = getWidth();
    const int height = getHeight();
    const BoxMargins margins = getMargins();
    const int alignment = getAlignment();
    paintBox(area, left, top, width, height);
    // drawOn gets the aligned point of the area inside the margins, not its top-left corner,
    // together with the same alignment.
    laidOutText().drawOn(&area, left + margins.left + alignOffsetX(width - margins.left - margins.right, alignment),
                         top + margins.top + alignOffsetY(height - margins.top - margins.bottom, alignment),
                         getFontColor(), alignment);
}

// The box's own setting, which may be unset, is put back after painting. Alignment is not part of
// the layout, so neither swap needs invalidate.
void TextBoxImpl2::paintAligned(DrawArea& area, int alignment) {
    const std::optional<int> own = std::exchange(style_.alignment, setting(alignment));
    paint(&area);
    style_.alignment = own;
}

void TextBoxImpl2::paintBox(DrawArea& area, int x, int y, int width, int height) {
    // The frame's corners are inclusive: a box at x 10 with a width of 20 ends at 29.
    drawBoxFrame(area, getChart(),
                 {x, y, satAdd(x, satSub(width, 1)), satAdd(y, satSub(height, 1)), getRadii(), getEdgeColor(),
                  getBackgroundColor(), getRaisedEffect()});
}

}  // namespace qlx

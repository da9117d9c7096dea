/*
 * Draws a data symbol from a caller's surface, an image file, or a shape or polygon that it paints
 * itself. Each setter clears the source set before, so the last one counts. For a shape,
 * resolveColors settles the default colours and paints it once into a cached surface; draw then
 * copies that surface where size and colours allow, and otherwise paints the shape anew on the
 * target.
 */
#include "engine/base/data_symbol.h"

#include <algorithm>

#include "engine/base/draw_area.h"
#include "engine/base/effects.h"
#include "engine/base/numeric.h"
#include "engine/base/symbol_codes.h"

namespace qlx {
namespace {

constexpr int kLinearFilter = 1;
constexpr int kKeepSize = -1;
/// The side of the box in which symbol polygons are given.
constexpr double kPolygonUnits = 1000;

/// The ellipse that fills a symbol's cell.
struct Ellipse {
    int cx;
    int cy;
    int rx;
    int ry;

    // Halves are rounded down. A side of 7 from 0 gives centre 3 and radius 3, which ends on the
    // last pixel, 6; a side of 6 gives the same and reaches one pixel past its last, 5.
    static Ellipse inCell(int x, int y, int width, int height) {
        return {x + width / 2, y + height / 2, width / 2, height / 2};
    }
    int top() const { return cy - ry; }
};

/// These have a centre pixel, so they need an odd size.
bool isCentredShape(int shape) {
    return shape == kCircleShape || shape == kCrossShape || shape == kGlassSphereShape || shape == kGlassSphere2Shape ||
           shape == kSolidSphereShape;
}

/// A darkened rim, with a second lighting laid over it.
Color sphereColor(DrawArea& area, int shape, const Ellipse& ball, Color fill) {
    static constexpr int kRim[] = {0, 1024, 208, 1024, 256, 640};
    static constexpr int kSoftRim[] = {0, 1024, 180, 1024, 200, 980, 220, 930, 240, 800, 256, 384};
    static constexpr int kGlow[] = {0, 1024, 256, 512};
    static constexpr int kLightFromBelow[] = {0, 384, 176, 1000, 256, 1280};
    static constexpr int kSpot[] = {0, 4096, 256, 512};

    const IntArray rim = shape == kGlassSphere2Shape ? IntArray(kSoftRim) : IntArray(kRim);
    const Color base = area.radialLightingColor(rim, fill, ball.cx, ball.cy, ball.rx, ball.ry);
    // The second light is centred half a radius below the middle for the first glass ball, runs
    // from top to bottom for the other, and is centred half a radius above the middle for the
    // solid one.
    switch (shape) {
        case kGlassSphereShape:
            return area.radialLightingColor(kGlow, base, ball.cx, ball.cy + ball.ry / 2, 4 * ball.rx / 5,
                                            3 * ball.ry / 4);
        case kGlassSphere2Shape:
            return area.linearLightingColor(kLightFromBelow, base, 0, ball.top(), 0, ball.cy + ball.ry);
        default: return area.radialLightingColor(kSpot, base, ball.cx, ball.top() + ball.ry / 2, ball.rx, ball.ry);
    }
}

/// White, three quarters as opaque as the fill. Colours that are resolved later count as opaque.
Color highlightColor(Color fill) {
    const Color opacity = fill > kTransparent ? 255 : 255 - (fill >> 24);
    // An opaque fill gives 255 - 191 = 64, or 0x40FFFFFF; a fill of transparency 0x80 has opacity
    // 127 and gives 255 - 95 = 160, or 0xA0FFFFFF.
    return (255 - opacity * 191 / 255) << 24 | 0xFFFFFF;
}

void paintHighlight(DrawArea& area, const Ellipse& ball, Color fill) {
    const int rx = 13 * ball.rx / 20;
    const int ry = ball.ry / 2;
    int cy = ball.top() + 6 * ball.ry / 10;
    // On small balls the rounding can put the highlight's top on the rim: a radius of 4 gives a
    // half height of 2 and a centre 2 below the top. One pixel down keeps some rim visible.
    if (cy - ry == ball.top()) ++cy;
    const Color glare = area.linearGradientColor(0, cy - ry, 0, cy + ry / 2, highlightColor(fill), kTransparent, false);
    area.ringBody(ball.cx, cy, rx, ry, 0, 0, glare, glare, 1, glare, true, false);
}

void paintSphere(DrawArea& area, int shape, const Ellipse& ball, Color fill) {
    const Color color = sphereColor(area, shape, ball, fill);
    // This overwrites the surface's data colour, which paint puts back.
    area.setColor(color, kSameAsMainColor);
    area.circle(ball.cx, ball.cy, ball.rx, ball.ry, color, color);
    if (shape != kSolidSphereShape) paintHighlight(area, ball, fill);
}

}  // namespace

DataSymbol::DataSymbol() = default;
DataSymbol::~DataSymbol() = default;

// Size, colours and line width stay as they were: they matter only with a shape, and setSymbolSize
// sets them all along with it.
void DataSymbol::reset() {
    userArea_.reset();
    cache_.reset();
    rendered_ = false;
    imageFile_.clear();
    shape_ = kNoShape;
    polygon_.clear();
}

void DataSymbol::setSymbol(int shape, int size, Color fillColor, Color edgeColor, int lineWidth) {
    setSymbolSize(shape, getXSize(size), getYSize(size), fillColor, edgeColor, lineWidth);
}

void DataSymbol::setSymbolSize(int shape, int width, int height, Color fillColor, Color edgeColor, int lineWidth) {
    reset();
    shape_ = shape;
    width_ = clampCoord(width);
    height_ = clampCoord(height);
    fillColor_ = fillColor;
    edgeColor_ = edgeColor;
    // At 0 there is no separate edge: squares and outlines take the fill colour for it.
    lineWidth_ = std::max(lineWidth, 0);
}

void DataSymbol::setPolygon(IntArray polygon, int size, Color fillColor, Color edgeColor) {
    setPolygonSize(polygon, getXSize(size), getYSize(size), fillColor, edgeColor);
}

void DataSymbol::setPolygonSize(IntArray polygon, int width, int height, Color fillColor, Color edgeColor) {
    setSymbolSize(kCustomShape, width, height, fillColor, edgeColor, 1);
    polygon_ = polygon.toVector();
}

void DataSymbol::setImageFile(const char* fileName) {
    reset();
    imageFile_ = orEmpty(fileName);
}

void DataSymbol::setDrawArea(DrawArea* area) {
    // Held before the reset, which may drop the last other reference to this same surface.
    Ref<DrawArea> kept(area);
    reset();
    userArea_ = std::move(kept);
}

DrawArea* DataSymbol::getImage() const {
    return userArea_ ? userArea_.get() : cache_.get();
}

int DataSymbol::imageWidth() const {
    return getImage() ? getImage()->getWidth() : 0;
}

int DataSymbol::imageHeight() const {
    return getImage() ? getImage()->getHeight() : 0;
}

// Makes the surface once and keeps it until a reset. A file is loaded here, but a shape's surface
// stays unpainted until resolveColors.
void DataSymbol::prepare(DrawArea& area) {
    if (getImage()) return;
    if (shape_ != kNoShape) {
        if (isCentredShape(shape_)) {
            // Raises an even side to the next odd one, 6 to 7. The stored size changes, so
            // canCopyImage compares with the raised one.
            width_ |= 1;
            height_ |= 1;
        }
        cache_ = area.createSubDrawArea(width_, height_);
    } else if (!imageFile_.empty()) {
        cache_ = area.createSubDrawArea(1, 1);
        cache_->load(imageFile_.c_str());
    }
}

// The defaults replace -1 for good, so a later call with others changes nothing until the colours
// are set again.
void DataSymbol::resolveColors(DrawArea& area, Color defaultFill, Color defaultEdge) {
    if (fillColor_ == kDefaultColor) fillColor_ = area.getARGBColor(defaultFill);
    if (edgeColor_ == kDefaultColor) edgeColor_ = area.getARGBColor(defaultEdge);
    prepare(area);
    if (shape_ == kNoShape || rendered_) return;
    // A shape never stands beside a user's surface, as every setter resets first, so prepare has
    // made the cache.
    paint(*cache_, 0, 0, width_, height_);
    rendered_ = true;
}

// Before resolveColors has run, this is false and each draw paints the shape directly. Special
// colours are excluded because they may resolve differently on the target than on the cache.
bool DataSymbol::canCopyImage(DrawArea& area, int width, int height) const {
    return rendered_ && width == width_ && height == height_ && std::max(width, height) <= kMaxCopiedSymbolSide &&
           !area.isSpecialColor(fillColor_) && (edgeColor_ == kSameAsMainColor || !area.isSpecialColor(edgeColor_));
}

void DataSymbol::draw(DrawArea& area, int x, int y, int width, int height) {
    if (width < 1 || height < 1) return;
    prepare(area);
    if (shape_ == kNoShape) {
        if (DrawArea* image = getImage()) image->clone(&area, x, y, kCenter, width, height, kLinearFilter);
    } else if (canCopyImage(area, width, height)) {
        cache_->clone(&area, x, y, kCenter, kKeepSize, kKeepSize, kLinearFilter);
    } else {
        // The given point is the centre, while paint takes the top left corner: a width of 7 at x
        // 100 covers 97 to 103.
        paint(area, satSub(x, clampCoord(width) / 2), satSub(y, clampCoord(height) / 2), width, height);
    }
}

void DataSymbol::paint(DrawArea& area, int x, int y, int width, int height) {
    if (shape_ == kNoShape || width < 1 || height < 1) return;
    const Color dataColor = area.getARGBColor(kSameAsMainColor);
    paintShape(area, clampCoord(x), clampCoord(y), clampCoord(width), clampCoord(height));
    // Writing an entry gives a free surface a palette, so it is not done without need.
    if (area.getARGBColor(kSameAsMainColor) != dataColor) area.setColor(dataColor, kSameAsMainColor);
}

void DataSymbol::paintShape(DrawArea& area, int x, int y, int width, int height) {
    const Ellipse ball = Ellipse::inCell(x, y, width, height);
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    switch (shape_) {
        case kCrossShape:
            // The far ends are measured from the centre, so the arms stay equal at an even size
            // too: a height of 6 from 0 runs to 6, around 3.
            area.line(ball.cx, y, ball.cx, ball.cy + ball.ry, fillColor_, lineWidth_);
            area.line(x, ball.cy, ball.cx + ball.rx, ball.cy, fillColor_, lineWidth_);
            break;
        case kCross2Shape:
            area.line(x, y, right, bottom, fillColor_, lineWidth_);
            area.line(x, bottom, right, y, fillColor_, lineWidth_);
            break;
        case kSquareShape:
            area.rect(x, y, right, bottom, lineWidth_ > 0 ? edgeColor_ : fillColor_, fillColor_,
                      lineWidth_ > 0 ? flatBorder(lineWidth_) : 0);
            break;
        case kGlassSphereShape:
        case kGlassSphere2Shape:
        case kSolidSphereShape: paintSphere(area, shape_, ball, fillColor_); break;
        default: paintOutline(area, x, y, width, height);
    }
}

void DataSymbol::paintOutline(DrawArea& area, int x, int y, int width, int height) {
    // Looked up at the first paint and kept until a reset; a polygon given by the caller is
    // already here and is used instead.
    if (polygon_.empty()) polygon_ = symbolPolygon(shape_);
    const Color edge = lineWidth_ > 0 ? edgeColor_ : fillColor_;
    if (polygon_.size() >= 3 && shape_ != kCircleShape) {
        // Placed by the middle of the cell's bottom edge. Scaling by the side less one makes 1000
        // units span first to last pixel: a width of 101 gives 0.1, so 100 pixels.
        area.polyShapeBody(polygon_, x + (width - 1) * 0.5, y + height - 1, 0, (width - 1) / kPolygonUnits,
                           (height - 1) / kPolygonUnits, edge, fillColor_);
    } else {
        const Ellipse ball = Ellipse::inCell(x, y, width, height);
        area.ringBody(ball.cx, ball.cy, ball.rx, ball.ry, 0, 0, edge, edge, lineWidth_, fillColor_, false, true);
    }
}

}  // namespace qlx

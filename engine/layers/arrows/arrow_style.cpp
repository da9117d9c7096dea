/*
 * Turns an arrow's foot, angle and length into a drawn stem and head, into the rectangle that
 * covers them, and into a legend shape. Polygons stay in their own units, and their extents are
 * kept in `headBounds_` and `stemBounds_`, which drawing, hot spots and legend sizes read; a
 * setter that replaces a polygon must therefore refresh its extent. `draw` passes the style's own
 * head size to `drawArrow`, while `VectorShape` passes one scaled for the legend. The head's reach
 * beyond the stem, `maxV` tenths of its height, is taken off the length to get the stem.
 */
#include "engine/layers/arrows/arrow_style.h"

#include <algorithm>
#include <cmath>

#include "engine/base/degrees.h"
#include "engine/base/draw_area.h"
#include "engine/base/draw_types.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr std::array<int, 8> kDefaultHead{-5, -5, 0, 0, 5, -5, 0, 5};
constexpr std::array<int, 8> kDefaultStem{-5, 0, -5, 100, 5, 100, 5, 0};
constexpr int kMinHeadValues = 6;
constexpr int kMinPolygonValues = 5;
constexpr int kDefaultHeadSize = 8;
constexpr int kMinIconLength = 20;

/// The extent of the (u, v) pairs of a polygon; separators start a new run of pairs.
ArrowBounds boundsOf(IntArray polygon) {
    ArrowBounds bounds;
    bool first = true;
    bool pending = false;
    int u = 0;
    for (const int value : polygon) {
        // A separator also drops a `u` still waiting for its `v`, so an odd value can't shift the
        // pairs of the next sub-shape.
        if (value <= kNewShape) {
            pending = false;
        } else if (!pending) {
            u = value;
            pending = true;
        } else {
            pending = false;
            // The first pair seeds all four limits; starting from zero would stretch a polygon
            // that lies away from the origin. The default head gives -5 to 5 both ways.
            if (first) bounds = {u, u, value, value};
            first = false;
            bounds = {std::max(bounds.maxU, u), std::min(bounds.minU, u), std::max(bounds.maxV, value),
                      std::min(bounds.minV, value)};
        }
    }
    return bounds;
}

/// A point of an arrow's frame on the screen.
std::pair<double, double> place(double x, double y, double angle, double u, double v) {
    // Screen y runs downwards, hence the minus before the cosine. At 90 degrees (u, v) lands on (x
    // + v, y + u).
    const double r = toRadians(angle);
    return {x + u * std::cos(r) + v * std::sin(r), y + u * std::sin(r) - v * std::cos(r)};
}

int roundedPixel(double value) {
    // Limiting the double first keeps it within the int range before it is rounded.
    return clampCoord(roundToInt(std::clamp(value, -1e9, 1e9)));
}

/// The arrow of a legend entry.
class VectorShape final : public Shape {
public:
    struct Geometry {
        int offsetX;
        int offsetY;
        int height;  ///< less 1
        int length;
        int headWidth;
        int headHeight;
    };

    VectorShape(const ArrowStyle& style, Geometry geometry, int stemWidth, ArrowColors colors)
        : style_(style), geometry_(geometry), stemWidth_(stemWidth), colors_(colors) {}

    int getWidth() const override { return satAdd(geometry_.length, 1); }
    int getHeight() const override { return satAdd(geometry_.height, 1); }
    void paint(DrawArea* area, int x, int y) override {
        if (!area) return;
        style_.drawArrow(*area, satAdd(x, geometry_.offsetX), satAdd(y, geometry_.offsetY), 90, geometry_.length,
                         geometry_.headWidth, geometry_.headHeight, stemWidth_, colors_);
    }

private:
    // Held by reference: the style must outlive the shape.
    const ArrowStyle& style_;
    Geometry geometry_;
    int stemWidth_;
    ArrowColors colors_;
};

}  // namespace

ArrowStyle::ArrowStyle() {
    updateHeadBounds();
    updateStemBounds();
}

IntArray ArrowStyle::headPolygon() const {
    return countOf(head_) >= kMinHeadValues ? IntArray(head_) : IntArray(kDefaultHead.data(), countOf(kDefaultHead));
}

IntArray ArrowStyle::stemPolygon() const {
    return !stem_.empty() ? IntArray(stem_) : IntArray(kDefaultStem.data(), countOf(kDefaultStem));
}

void ArrowStyle::updateHeadBounds() {
    headBounds_ = boundsOf(headPolygon());
}

void ArrowStyle::updateStemBounds() {
    stemBounds_ = boundsOf(stemPolygon());
}

void ArrowStyle::setArrowHead(int width, int height) {
    headWidth_ = width;
    headHeight_ = height > 0 ? height : width;
    updateHeadBounds();
}

void ArrowStyle::setArrowHeadPolygon(IntArray polygon) {
    if (polygon.len >= kMinPolygonValues) {
        head_ = polygon.toVector();
        // Polygon units are tenths, so at 1 x 1 a value of 50 reaches 5 pixels. This overwrites
        // the size of an earlier `setArrowHead`, so the size has to be set after the polygon.
        headWidth_ = headHeight_ = 1;
    } else {
        head_.clear();
        headWidth_ = headHeight_ = kDefaultHeadSize;
    }
    updateHeadBounds();
}

void ArrowStyle::setArrowStem(IntArray polygon) {
    if (polygon.len >= kMinPolygonValues) {
        stem_ = polygon.toVector();
    } else {
        stem_.clear();
    }
    updateStemBounds();
}

void ArrowStyle::setIconSize(int height, int width) {
    iconHeight_ = height;
    iconWidth_ = width;
}

void ArrowStyle::draw(DrawArea& area, int x, int y, double angle, double length, int stemWidth,
                      const ArrowColors& colors) const {
    drawArrow(area, x, y, angle, length, headWidth_, headHeight_, stemWidth, colors);
}

void ArrowStyle::drawArrow(DrawArea& area, int x, int y, double angle, double length, int headWidth, int headHeight,
                           int stemWidth, const ArrowColors& colors) const {
    const double r = toRadians(angle);
    // With the default 8 x 8 head, `maxV` 5 takes 5 * 8 / 10 = 4 pixels: a length of 50 leaves a
    // stem of 46, and the head's point lands on 50. An arrow shorter than this reach gets no stem,
    // and its head is placed at the foot.
    const double stemLength = std::max(0.0, length - static_cast<double>(headBounds_.maxV) * headHeight / 10);
    const int tipX = roundedPixel(x + std::sin(r) * stemLength);
    const int tipY = roundedPixel(y - std::cos(r) * stemLength);
    if (stemLength > 0 && stemWidth > 0) {
        // The plain line stands in for the default stem only; a custom polygon keeps its form at
        // width 1.
        if (stem_.empty() && stemWidth == 1) {
            area.line(x, y, tipX, tipY, colors.stemFill, 1);
        } else {
            area.polyShapeBody(stemPolygon(), x, y, angle, stemWidth * 0.1, stemLength * 0.01, colors.stemEdge,
                               colors.stemFill);
        }
    }
    if (headWidth >= 1 && headHeight >= 1) {
        area.polyShapeBody(headPolygon(), tipX, tipY, angle, headWidth * 0.1, headHeight * 0.1, colors.headEdge,
                           colors.headFill);
    }
}

// In doubles throughout: the products of polygon units and sizes can leave the int range.
std::array<int, 8> ArrowStyle::hotSpot(int x, int y, double length, double angle, int stemWidth) const {
    const double stemLength = length - static_cast<double>(headBounds_.maxV) * headHeight_ / 10;
    // The wider of stem and head sets each side. With stem width 2 and the default head, low is
    // min(-10, -40) / 10 = -4 and high is 4.
    const double low = std::min(static_cast<double>(stemBounds_.minU) * stemWidth,
                                static_cast<double>(headBounds_.minU) * headWidth_) /
                       10;
    const double high = std::max(static_cast<double>(stemBounds_.maxU) * stemWidth,
                                 static_cast<double>(headBounds_.maxU) * headWidth_) /
                        10;
    // On a short arrow the head's back can lie behind the foot: with the default head, length 5
    // leaves a stem of 1, and the head starts at -4 + 1 = -3.
    const double start = std::min(static_cast<double>(headBounds_.minV) * headHeight_ / 10 + stemLength,
                                  stemBounds_.minV * stemLength / 100);
    const double end = std::max(length, stemBounds_.maxV * stemLength / 100);
    std::array<int, 8> corners{};
    const std::array<std::pair<double, double>, 4> frame{{{low, start}, {low, end}, {high, end}, {high, start}}};
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const auto [px, py] = place(x, y, angle, frame[i].first, frame[i].second);
        corners[2 * i] = roundedPixel(px);
        corners[2 * i + 1] = roundedPixel(py);
    }
    return corners;
}

std::unique_ptr<Shape> ArrowStyle::createShape(int stemWidth, const ArrowColors& colors) const {
    // The legend arrow lies on its side, so the icon's height sets the head's width, and the
    // head's height follows in proportion. 64-bit products keep large int sizes from overflowing.
    const std::int64_t width = iconHeight_ > 0 ? iconHeight_ : headWidth_;
    const std::int64_t height = headWidth_ == 0 ? 0 : std::int64_t{headHeight_} * width / headWidth_;
    // The automatic length is 2.5 times the head's own length but at least 20; the default head
    // gives 10 * 8 / 4 = 20.
    const std::int64_t length =
        iconWidth_ > 0
            ? iconWidth_
            : std::max<std::int64_t>(kMinIconLength, (std::int64_t{headBounds_.maxV} - headBounds_.minV) * height / 4);
    const std::int64_t stemLength = std::max<std::int64_t>(0, length - headBounds_.maxV * height / 10);
    const std::int64_t low = std::min<std::int64_t>(stemBounds_.minU, headBounds_.minU * width) / 10;
    const std::int64_t high = std::max<std::int64_t>(stemBounds_.maxU, headBounds_.maxU * width) / 10;
    const std::int64_t start =
        std::min(headBounds_.minV * height / 10 + stemLength, stemBounds_.minV * stemLength / 100);
    // Negating start and low moves the foot in far enough that parts behind or above it stay
    // inside the shape. The default style gives offsets 0 and 4, height 8 and length 20, so 21 x 9
    // pixels.
    const VectorShape::Geometry geometry{clampCoord(-start), clampCoord(-low),  clampCoord(high - low),
                                         clampCoord(length), clampCoord(width), clampCoord(height)};
    return std::make_unique<VectorShape>(*this, geometry, stemWidth, colors);
}

}  // namespace qlx

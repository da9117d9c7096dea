/*
 * Packs symbol shapes and sizes into single integers and turns shape codes back into outlines.
 * symbolPolygon chooses by the shape number and hands the upper bits to a builder: one 12-bit
 * parameter for crosses, polygons and stars, four 6-bit fields for arrows. Outlines are flat lists
 * of x, y pairs in a box of 1000 by 1000 whose middle is (0, 500).
 */
#include "engine/base/symbol_codes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/degrees.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

using Outline = std::vector<int>;

constexpr int kParameterShift = 12;
constexpr int kMaxParameter = 0xFFF;

// An arrow code has four fields of 6 bits.
constexpr int kStemLengthShift = 8;
constexpr int kStemWidthShift = 14;
constexpr int kHeadWidthShift = 20;
constexpr int kAngleShift = 26;
constexpr double kRatioSteps = 50;
constexpr double kAngleSteps = 60;

constexpr uint32_t kSizeCodeTag = 0xC0000000;
constexpr int kSizeBits = 15;
constexpr int kMaxCodedSize = 0x7FFF;

constexpr double kRadius = 500;
constexpr double kInnerStarRadius = 375;

// w is half the width of an arm: 100 gives arms from -100 to 100 across and from 400 to 600 in
// height, and 500 fills the box.
Outline cross(int w) {
    return {-w, 0,    w,  0,    w,  500 - w, 500,  500 - w, 500,  500 + w, w,  500 + w,
            w,  1000, -w, 1000, -w, 500 + w, -500, 500 + w, -500, 500 - w, -w, 500 - w};
}

// w is how far an arm's end reaches along the box edge from its corner. With 100, the lower right
// arm ends between (400, 0) and (500, 100), and its sides meet the neighbouring arms at (0, 400)
// and (100, 500).
Outline diagonalCross(int w) {
    const int d = 500 - w;
    return {-d, 0,    0, d,       d,  0,    500,  w,        w,  500, 500,  1000 - w,
            d,  1000, 0, 500 + w, -d, 1000, -500, 1000 - w, -w, 500, -500, w};
}

/// Appends the point at an angle (radians, clockwise from the top) about the middle of the box.
void addCorner(Outline& outline, double angle, double radius) {
    outline.push_back(roundToInt(std::sin(angle) * radius));
    outline.push_back(roundToInt(std::cos(angle) * radius) + 500);
}

Outline regularPolygon(int sides, bool edgeOnTop) {
    // These calls pass bare shape numbers that have fixed outlines, so they do not lead back here.
    if (sides < 3) return symbolPolygon(kCircleShape);
    if (sides == 3) return symbolPolygon(edgeOnTop ? kInvertedTriangleShape : kTriangleShape);
    if (sides == 4) return symbolPolygon(edgeOnTop ? kSquareShape : kDiamondShape);
    // Half a step of turn puts an edge on top: with six sides the corners start at 30 degrees
    // instead of 0.
    const double offset = edgeOnTop ? kDrawPi / sides : 0;
    Outline outline;
    for (int i = 0; i < sides; ++i) addCorner(outline, 2 * kDrawPi * i / sides + offset, kRadius);
    return outline;
}

Outline star(int points) {
    if (points < 3) return symbolPolygon(kCircleShape);
    // The listed counts have fixed outlines with their own inner corners; the others are computed
    // below.
    switch (points) {
        case 3: return {0, 1000, 125, 440, 500, 0, 0, 200, -500, 0, -125, 440};
        case 4: return {0, 1000, 125, 625, 500, 500, 125, 375, 0, 0, -125, 375, -500, 500, -125, 625};
        case 5:
            return {0, 1000, 118, 637, 500, 637, 191, 412, 309, 50, 0, 274, -309, 50, -191, 412, -500, 637, -118, 637};
        case 6:
            return {0, 1000, 133,  750, 500,  750, 367,  500, 500,  250, 133,  250,
                    0, 0,    -133, 250, -500, 250, -367, 500, -500, 750, -133, 750};
        case 8:
            return {0, 1000, 104,  750, 354,  854, 250,  604, 500,  500, 250,  396, 354,  146, 104,  250,
                    0, 0,    -104, 250, -354, 146, -250, 396, -500, 500, -250, 604, -354, 854, -104, 750};
        default: break;
    }
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * kDrawPi * i / points;
        addCorner(outline, angle, kRadius);
        // Each inner corner lies half a step after its tip. Seven points give 14 corners, the
        // first tip at 0 degrees and the first inner corner at about 25.7.
        addCorner(outline, angle + kDrawPi / points, kInnerStarRadius);
    }
    return outline;
}

// The stem width is a share of the head's width, not of the box. Ratios of 1, 0.5 and 0.5 give a
// half head of 500, a half stem of 250 and a neck at height 500.
std::vector<double> uprightArrow(double widthRatio, double stemWidthRatio, double stemLengthRatio) {
    const double head = widthRatio * kRadius;
    const double stem = stemWidthRatio * head;
    const double neck = 1000 - (1 - stemLengthRatio) * 1000;
    // Without a head width only a vertical line up to the neck is left; without a stem width only
    // the head triangle is.
    if (head == 0) return {0, neck, 0, 0, 0, 0, 0, neck};
    if (stemWidthRatio == 0) return {0, 1000, head, neck, -head, neck};
    return {0, 1000, head, neck, stem, neck, stem, 0, -stem, 0, -stem, neck, -head, neck};
}

/// Turns the points clockwise about the middle of the box, and shrinks them if they then stick out.
void turnWithinBox(std::vector<double>& xy, double degrees) {
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    double reach = 0;
    for (size_t i = 0; i < xy.size(); i += 2) {
        const double x = xy[i];
        const double y = xy[i + 1] - kRadius;
        xy[i] = x * cosine + y * sine;
        xy[i + 1] = y * cosine - x * sine;
        reach = std::max({reach, std::abs(xy[i]), std::abs(xy[i + 1])});
    }
    // The scale is shared by both axes, so the proportions hold, and it never enlarges. The arrow
    // with ratios 1, 0.5 and 0.5 turned by 48 degrees reaches about 539 from the middle, so it
    // shrinks by about 0.93.
    const double scale = reach > kRadius ? kRadius / reach : 1;
    for (size_t i = 0; i < xy.size(); i += 2) {
        xy[i] *= scale;
        xy[i + 1] = xy[i + 1] * scale + kRadius;
    }
}

Outline arrow(int code) {
    // An angle of 32 steps (192 degrees) or more sets the sign bit and makes the code negative.
    // The mask removes the sign bits that the shift then copies in.
    const auto field = [code](int shift) { return code >> shift & 63; };
    std::vector<double> xy = uprightArrow(field(kHeadWidthShift) / kRatioSteps, field(kStemWidthShift) / kRatioSteps,
                                          field(kStemLengthShift) / kRatioSteps);
    if (field(kAngleShift) != 0) turnWithinBox(xy, field(kAngleShift) / kAngleSteps * 360);
    Outline outline;
    for (const double value : xy) outline.push_back(roundToInt(value));
    return outline;
}

// Limiting the ratio to 1 keeps a field at 60 or less, within its 6 bits, so it cannot spill into
// the next one.
int stepsOf(double ratio, double steps) {
    return ratio > 0 ? roundToInt(std::min(ratio, 1.0) * steps) : 0;
}

// An ordinary size of zero or more has a clear sign bit, so it never counts as a code.
bool isSizeCode(int size) {
    return (static_cast<uint32_t>(size) & kSizeCodeTag) == kSizeCodeTag;
}

}  // namespace

// A quarter turn is stored as 15 of the 60 angle steps, and a ratio of 0.5 as 25 of 50.
int arrowShape(double angle, double widthRatio, double stemWidthRatio, double stemLengthRatio) {
    return stepsOf(normalizeDegrees(angle) / 360, kAngleSteps) << kAngleShift |
           stepsOf(widthRatio, kRatioSteps) << kHeadWidthShift |
           stepsOf(stemWidthRatio, kRatioSteps) << kStemWidthShift |
           stepsOf(stemLengthRatio, kRatioSteps) << kStemLengthShift | kArrowShape;
}

std::vector<int> symbolPolygon(int shapeCode) {
    const int parameter = shapeCode >> kParameterShift & kMaxParameter;
    // The full parameter range maps to 0 to 500: 819 gives 819 * 500 / 4095 = 100.
    const int armWidth = parameter * 500 / kMaxParameter;
    switch (shapeNumberOf(shapeCode)) {
        case kSquareShape: return {-500, 0, 500, 0, 500, 1000, -500, 1000};
        case kDiamondShape: return {0, 0, 500, 500, 0, 1000, -500, 500};
        case kTriangleShape: return {-500, 0, 500, 0, 0, 1000};
        case kRightTriangleShape: return {-500, 0, 500, 500, -500, 1000};
        case kLeftTriangleShape: return {-500, 500, 500, 0, 500, 1000};
        case kInvertedTriangleShape: return {0, 0, 500, 1000, -500, 1000};
        case kCircleShape: return {0, 500, 500, 0};
        case kCircleShapeNoShading: return {0, 500, 0, 500};
        case kCrossShape: return cross(armWidth);
        case kCross2Shape: return diagonalCross(armWidth);
        case kPolygonShape: return regularPolygon(parameter, false);
        case kPolygon2Shape: return regularPolygon(parameter, true);
        case kStarShape: return star(parameter);
        // An arrow needs the whole code, since its fields begin at bit 8, below the parameter.
        case kArrowShape: return arrow(shapeCode);
        default: return {};
    }
}

int xySize(int x, int y) {
    // The tag takes the top two bits, x the next 15 and y the low 15: (10, 20) becomes 0xC0050014.
    return static_cast<int>(kSizeCodeTag) | x << kSizeBits | (y & kMaxCodedSize);
}

int getXSize(int size) {
    return isSizeCode(size) ? size >> kSizeBits & kMaxCodedSize : size;
}

int getYSize(int size) {
    return isSizeCode(size) ? size & kMaxCodedSize : size;
}

}  // namespace qlx

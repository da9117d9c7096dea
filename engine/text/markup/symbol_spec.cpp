/*
 * Turns a text such as "@star(7)" into a shape code, and into a list of coordinates for a custom
 * polygon. parseSymbolSpec finds the name in a table and has parseParameters read the numbers
 * behind it; makeSymbol then decides whether these are coordinates or settings that go into the
 * code. Parameters left out take defaults, and shapes without settings ignore theirs.
 */
#include "engine/text/markup/symbol_spec.h"

#include <algorithm>

#include "engine/base/ascii.h"
#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/base/symbol_codes.h"

namespace qlx {
namespace {

using Parameters = std::vector<double>;

/// In a custom polygon: the vertices that follow make a further shape.
constexpr double kNewShapeMarker = -1342177279;
// The shape number takes the bits below this one, and the corner count or arm width those from it
// upwards.
constexpr int kShapeParameterShift = 12;

// Names are compared whole, so "glasssphere" and "glasssphere2" do not get in each other's way,
// whatever their order.
constexpr std::pair<std::string_view, ShapeNumber> kShapeNames[] = {
    {"square", kSquareShape},
    {"diamond", kDiamondShape},
    {"triangle", kTriangleShape},
    {"righttriangle", kRightTriangleShape},
    {"lefttriangle", kLeftTriangleShape},
    {"invertedtriangle", kInvertedTriangleShape},
    {"circle", kCircleShape},
    {"glasssphere", kGlassSphereShape},
    {"glasssphere2", kGlassSphere2Shape},
    {"solidsphere", kSolidSphereShape},
    {"star", kStarShape},
    {"polygon", kPolygonShape},
    {"polyshape", kPolygonShape},
    {"polygon2", kPolygon2Shape},
    {"cross", kCrossShape},
    {"cross2", kCross2Shape},
    {"arrow", kArrowShape},
};

Parameters parseParameters(std::string_view text) {
    constexpr std::string_view kSeparators = " \t,(";
    // Without a closing bracket the parameters run to the end of the text.
    text = text.substr(0, text.find(')'));
    Parameters parameters;
    for (size_t start = text.find_first_not_of(kSeparators); start != text.npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        // For the last word `end` may be npos; substr then stops at the end of the text, and the
        // next search finds nothing, which ends the loop.
        const std::string_view word = text.substr(start, end - start);
        parameters.push_back(startsWithIgnoringCase(word, "newshape") ? kNewShapeMarker : parseDouble(word));
        start = text.find_first_not_of(kSeparators, end);
    }
    return parameters;
}

double parameterOr(const Parameters& parameters, size_t index, double otherwise) {
    return index < parameters.size() ? parameters[index] : otherwise;
}

int cornerCount(const Parameters& parameters) {
    constexpr int kDefaultCorners = 5;
    constexpr int kMaxCorners = 100;
    // "@star(7)" has 7 corners and a bare "@star" 5; the limits also keep the shifted value small
    // and not negative.
    return std::clamp(truncToInt(parameterOr(parameters, 0, kDefaultCorners)), 0, kMaxCorners);
}

int armWidth(const Parameters& parameters) {
    constexpr int kFullWidth = 4095;
    // The parameter is a fraction of the full width: 0.2 becomes 819, and anything from 1 upwards
    // 4095, which just fills 12 bits.
    return std::clamp(roundToInt(parameterOr(parameters, 0, 0) * kFullWidth), 0, kFullWidth);
}

int shapeCodeOf(ShapeNumber shape, const Parameters& parameters) {
    switch (shape) {
        case kStarShape:
        case kPolygonShape:
        case kPolygon2Shape: return cornerCount(parameters) << kShapeParameterShift | shape;
        case kCrossShape:
        case kCross2Shape: return armWidth(parameters) << kShapeParameterShift | shape;
        case kArrowShape:
            return arrowShape(parameterOr(parameters, 0, 0), parameterOr(parameters, 1, 1),
                              parameterOr(parameters, 2, 0.5), parameterOr(parameters, 3, 0.5));
        default: return shape;
    }
}

SymbolSpec makeSymbol(ShapeNumber shape, const Parameters& parameters) {
    constexpr size_t kFewestCoordinates = 3;
    // Fewer than three numbers cannot be a list of vertices, so "@polygon(6)" is a regular shape
    // with six corners, while "@polygon(0 0 10 0 10 10)" is a custom one. "polygon2" never takes
    // vertices.
    if (shape != kPolygonShape || parameters.size() < kFewestCoordinates) return {shapeCodeOf(shape, parameters)};
    SymbolSpec custom{kCustomShape, std::vector<int>(parameters.size())};
    // The marker for a further shape is a whole number within the range of int, so it passes the
    // rounding unchanged.
    std::ranges::transform(parameters, custom.polygon.begin(), roundToInt);
    return custom;
}

}  // namespace

std::optional<SymbolSpec> parseSymbolSpec(std::string_view text) {
    if (!text.starts_with('@')) return std::nullopt;
    text = trimLeadingBlanks(text.substr(1));
    const std::string_view name = text.substr(0, text.find_first_of(" \t("));
    for (const auto& [shapeName, shape] : kShapeNames) {
        // What follows the name still starts with its bracket or blank, which parseParameters
        // skips as a separator.
        if (equalsIgnoringCase(name, shapeName)) return makeSymbol(shape, parseParameters(text.substr(name.size())));
    }
    return std::nullopt;
}

}  // namespace qlx

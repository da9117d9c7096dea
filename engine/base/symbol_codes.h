#pragma once

#include <vector>

// Shape codes (the built-in data symbols and bar shapes) and size codes.

namespace qlx {

/// The shape numbers, which stand in the low 7 bits of a shape code.
enum ShapeNumber : int {
    kNoShape = 0,
    kSquareShape = 1,
    kDiamondShape = 2,
    kTriangleShape = 3,
    kRightTriangleShape = 4,
    kLeftTriangleShape = 5,
    kInvertedTriangleShape = 6,
    kCircleShape = 7,
    kCrossShape = 8,
    kCross2Shape = 9,
    kCircleShapeNoShading = 10,
    kPolygonShape = 11,
    kPolygon2Shape = 12,
    kStarShape = 13,
    kCustomShape = 14,
    kGlassSphereShape = 15,
    kGlassSphere2Shape = 16,
    kSolidSphereShape = 17,
    kArrowShape = 18,
};

constexpr int shapeNumberOf(int shapeCode) {
    return shapeCode & 0x7F;
}

/// The code of an arrow, turned clockwise from pointing up. The angle is kept in steps of 6 degrees and the ratios
/// (0 to 1) in steps of 0.02.
int arrowShape(double angle = 0, double widthRatio = 1, double stemWidthRatio = 0.5, double stemLengthRatio = 0.5);

/// The outline of a shape code for `DrawArea::polyShapeBody`, with x from -500 to 500 and y from 0 (bottom) to 1000.
/// Round shapes are a run of four values. Empty for the custom shape, the spheres and unknown numbers.
std::vector<int> symbolPolygon(int shapeCode);

/// A width and a height (0 to 32767) in one size argument.
int xySize(int x, int y);
/// An ordinary size holds for both directions.
int getXSize(int size);
int getYSize(int size);

}  // namespace qlx

#include "engine/draw/surface/spline.h"

#include <algorithm>
#include <cmath>

namespace qlx {
namespace {

constexpr int kMaxSubdivisions = 10;
/// A piece is straight when its tangents differ from its chord by no more than the root of this.
constexpr double kStraightEnough = 2;

struct Vec {
    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(double factor) const { return {x * factor, y * factor}; }
    Vec operator/(double divisor) const { return {x / divisor, y / divisor}; }
    double length() const { return std::sqrt(x * x + y * y); }

    double x;
    double y;
};

/// A cubic given by its end points and their tangents.
struct Hermite {
    bool isCurved() const {
        const Vec chord = end - start;
        const Vec a = chord - startTangent;
        const Vec b = chord - endTangent;
        return std::max(a.x * a.x, b.x * b.x) + std::max(a.y * a.y, b.y * b.y) > kStraightEnough;
    }

    Vec start;
    Vec startTangent;
    Vec end;
    Vec endTangent;
};

/// Appends the points of a piece, without its end.
void appendPiece(std::vector<double>& curve, const Hermite& piece, int subdivisions) {
    if (subdivisions == 0 || !piece.isCurved()) {
        curve.insert(curve.end(), {piece.start.x, piece.start.y});
        return;
    }
    const Vec middle = ((piece.start + piece.end) * 4 + (piece.startTangent - piece.endTangent)) * 0.125;
    const Vec tangent = ((piece.end - piece.start) * 6 - (piece.startTangent + piece.endTangent)) * 0.125;
    appendPiece(curve, {piece.start, piece.startTangent * 0.5, middle, tangent}, subdivisions - 1);
    appendPiece(curve, {middle, tangent, piece.end, piece.endTangent * 0.5}, subdivisions - 1);
}

/// The tangent where a chord meets its neighbour; the shorter of the two has more say.
Vec tangentBetween(Vec chord, Vec neighbour) {
    return (neighbour * chord.length() + chord * neighbour.length()) / (neighbour.length() + chord.length());
}

}  // namespace

void appendSpline(std::vector<double>& curve, DoubleArray xy) {
    const int count = xy.len / 2;
    if (count < 4) return;
    const auto point = [xy](std::ptrdiff_t index) { return Vec{xy[2 * index], xy[2 * index + 1]}; };
    for (int i = 1; i <= count - 3; ++i) {
        const Vec chord = point(i + 1) - point(i);
        if (chord.length() == 0) continue;
        appendPiece(curve,
                    {point(i), tangentBetween(chord, point(i) - point(i - 1)), point(i + 1),
                     tangentBetween(chord, point(i + 2) - point(i + 1))},
                    kMaxSubdivisions);
    }
    const Vec last = point(count - 2);
    if (!curve.empty() && (curve[curve.size() - 2] != last.x || curve.back() != last.y)) {
        curve.insert(curve.end(), {last.x, last.y});
    }
}

}  // namespace qlx

/*
 * Fills a triangle row by row between its left and right sides, with a brightness that runs evenly
 * from corner to corner. `drawShadedTriangle` limits the corners and drops triangles too thin to
 * divide by; `Shading` then fits a plane to the brightness, and `Outline` sorts the corners from
 * top to bottom. With anti-aliasing, a pixel is blended through a mask of the samples that lie
 * between the sides. Without it, a pixel is drawn whole or left alone.
 */
#include "engine/raster/triangles.h"

#include <tuple>

#include "engine/base/shading.h"
#include "engine/raster/line_samples.h"
#include "engine/raster/segment.h"

namespace qlx::raster {
namespace {

using Corners = std::array<ShadedVertex, 3>;

/// Twice the signed area.
double determinantOf(const Corners& corners) {
    const auto& [a, b, c] = corners;
    return (c.y - a.y) * (b.x - a.x) - (c.x - a.x) * (b.y - a.y);
}

/// The colour of each pixel: the ink under a brightness that is linear in x and y.
class Shading {
public:
    /// `determinant`: that of the corners.
    Shading(const Corners& corners, double determinant, const Ink& ink)
        : ink_(ink), origin_{corners[0].x, corners[0].y} {
        const auto& [a, b, c] = corners;
        const double za = a.brightness * kFullBrightness;
        const double zb = b.brightness * kFullBrightness;
        const double zc = c.brightness * kFullBrightness;
        z_ = za;
        // Cramer's rule for the plane through the corners. With (0, 0), (4, 0) and (0, 4) at 0,
        // 100 and 0, the determinant is 16 and `perX_` is 100 * 4 / 16 = 25 a column. Corners may
        // come in either turning order, as numerator and determinant change sign together.
        perX_ = ((zb - za) * (c.y - a.y) - (zc - za) * (b.y - a.y)) / determinant;
        perY_ = ((zc - za) * (b.x - a.x) - (zb - za) * (c.x - a.x)) / determinant;
        std::tie(min_, max_) = std::minmax({truncToInt(za + 0.5), truncToInt(zb + 0.5), truncToInt(zc + 0.5)});
        if (ink.isPlain() && min_ == max_) flat_ = scaleBrightness(ink.color(), min_);
    }

    Color at(int x, int y) const {
        if (flat_) return *flat_;
        const int z = truncToInt(z_ + perX_ * (x - origin_.x) + perY_ * (y - origin_.y) + 0.5);
        // A pixel cut by a side may have its centre outside the triangle, where the plane runs
        // past the values at the corners.
        return scaleBrightness(ink_.at(x, y), std::clamp(z, min_, max_));
    }

private:
    Ink ink_;
    Point origin_;
    double z_;
    double perX_;
    double perY_;
    int min_;
    int max_;
    std::optional<Color> flat_;
};

/// The line through a side of the triangle.
struct Side {
    Side() = default;
    // The slope is in columns per row. With the half that rounding adds in `drawSampledRow`, a
    // pixel counts as cut within 0.376 * (1 + |slope|) of the crossing: 0.376 for an upright side,
    // 0.752 at slope 1.
    Side(Point start, double slope) : start(start), slope(slope), fringe(std::abs(slope) * 0.376 - 0.124) {}

    double xAt(int y) const { return start.x + slope * (y - start.y); }

    Point start;
    double slope = 0;
    /// How far from its crossing of a row the side may cut through pixels.
    double fringe = 0;

    /// The samples to the right of the side in a pixel whose centre is `distance` to the right of it.
    SampleMask samplesToTheRight(double distance) const { return samplesRightOfLine(distance, slope); }
};

/// A triangle as one long side opposite an upper and a lower one.
struct Outline {
    // The corners are sorted by y and then by x, so that `slopeOf` gets a `dy` of zero or more and
    // triangles with a common side compute it from the same starting point.
    template <class SlopeOf>
    Outline(const Corners& corners, SlopeOf slopeOf)
        : top{corners[0].x, corners[0].y}, middle{corners[1].x, corners[1].y}, bottom{corners[2].x, corners[2].y} {
        const auto order = [](Point& a, Point& b) {
            if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
        };
        order(top, middle);
        order(middle, bottom);
        order(top, middle);
        const auto side = [&](Point from, Point to) { return Side{from, slopeOf(to.x - from.x, to.y - from.y)}; };
        whole = side(top, bottom);
        upper = side(top, middle);
        lower = side(middle, bottom);
        // Compares the middle corner with the long side at the same height, multiplied out to
        // avoid a division. For (0, 0), (4, 2) and (0, 4), 0 * 2 < 4 * 4 holds, so the bend is on
        // the right.
        bendsRight = (bottom.x - top.x) * (middle.y - top.y) < (bottom.y - top.y) * (middle.x - top.x);
    }

    const Side& left(bool belowBend) const { return bendsRight ? whole : belowBend ? lower : upper; }
    const Side& right(bool belowBend) const { return !bendsRight ? whole : belowBend ? lower : upper; }

    Point top;
    Point middle;
    Point bottom;
    Side whole;
    Side upper;
    Side lower;
    bool bendsRight;  ///< The middle corner is on the right.
};

void drawSampledRow(Canvas& canvas, const Outline& outline, const Shading& shading, const ClipRect& box, int y,
                    int bendRow) {
    const Side& left = outline.left(y > bendRow);
    const Side& right = outline.right(y > bendRow);
    const double leftX = left.xAt(y);
    const double rightX = right.xAt(y);
    const int lastCutByLeft = roundToInt(leftX + left.fringe);
    const int firstCutByRight = roundToInt(rightX - right.fringe);
    const int last = std::min(roundToInt(rightX + right.fringe), box.right);
    Color* const row = canvas.bitmap().row(y);
    for (int x = std::max(roundToInt(leftX - left.fringe), box.left); x <= last; ++x) {
        SampleMask mask = x > lastCutByLeft ? kAllSamples : left.samplesToTheRight(x - leftX);
        // Takes the complement of what the same line yields as a left side, so that neighbouring
        // triangles split the samples along it without sharing any.
        if (x >= firstCutByRight) mask &= ~right.samplesToTheRight(x - rightX);
        // Both short sides can cut pixels in this row. The upper one has been applied as `left` or
        // `right`, so the lower one is still to be taken off.
        if (y == bendRow) {
            const SampleMask beyond = outline.lower.samplesToTheRight(x - outline.lower.xAt(y));
            mask &= outline.bendsRight ? ~beyond : beyond;
        }
        if (mask != 0) canvas.blendSamples(row[x], shading.at(x, y), mask);
    }
}

void drawSampled(Canvas& canvas, const Corners& corners, const Shading& shading) {
    // A level side has a `dy` of 0, and the floor of 1e-6 keeps its slope finite: 3e6 for a `dx`
    // of 3.
    const Outline outline(corners, [](double dx, double dy) { return dx / std::max(dy, 1e-6); });
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const ClipRect box = intersect(
        canvas.clip(), {roundToInt(minX), roundToInt(outline.top.y), roundToInt(maxX), roundToInt(outline.bottom.y)});
    if (isEmpty(box)) return;
    const int bendRow = std::max(roundToInt(outline.middle.y), canvas.clip().top);
    for (int y = box.top; y <= box.bottom; ++y) drawSampledRow(canvas, outline, shading, box, y, bendRow);
}

void drawAliased(Canvas& canvas, const Corners& corners, const Shading& shading) {
    const Outline outline(corners,
                          [](double dx, double dy) { return std::clamp(dy == 0 ? dx * 1000 : dx / dy, -1e7, 1e7); });
    // Rounded first, so that two triangles agree on the side that they share.
    const auto column = [](double x) { return truncToInt(std::floor(1e6 * (x + 0.5) + 0.5) / 1e6); };
    const ClipRect clip = canvas.clip();
    if (isEmpty(clip)) return;
    int lastRow = std::min(ceilToInt(outline.bottom.y), clip.bottom);
    // A bottom exactly on a row leaves that row to the triangle below: 5 ends at row 4. A bottom
    // of 5.3 runs on to row 6, but there the sides have crossed and the loop over the columns is
    // empty.
    if (lastRow == outline.bottom.y) lastRow = satSub(lastRow, 1);
    for (int y = std::max(floorToInt(outline.top.y), clip.top); y <= lastRow; ++y) {
        const bool belowBend = y >= outline.middle.y;
        // The end is exclusive and rounded like a start. A common side at 4.3 gives column 4 both
        // times, so the left triangle stops at 3 and the right one begins at 4.
        const int end = std::min(column(outline.right(belowBend).xAt(y)), clip.right + 1);
        for (int x = std::max(column(outline.left(belowBend).xAt(y)), clip.left); x < end; ++x) {
            canvas.blend(canvas.bitmap().at(x, y), shading.at(x, y));
        }
    }
}

}  // namespace

void drawShadedTriangle(Canvas& canvas, const Corners& given, const Ink& ink) {
    Corners corners = given;
    for (ShadedVertex& corner : corners) {
        corner.x = limitCoordinate(corner.x);
        corner.y = limitCoordinate(corner.y);
    }
    const double leastDeterminant = canvas.antiAlias() ? 1e-7 : 0.01;
    const double determinant = determinantOf(corners);
    // Written as a negation so that a NaN determinant is turned away too. `Shading` divides by the
    // determinant, so this test has to come first.
    if (ink.isInvisible() || !(std::abs(determinant) >= leastDeterminant)) return;
    const Shading shading(corners, determinant, ink);
    if (canvas.antiAlias()) {
        drawSampled(canvas, corners, shading);
    } else {
        drawAliased(canvas, corners, shading);
    }
}

}  // namespace qlx::raster

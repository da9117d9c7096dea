#include "engine/raster/lines.h"

#include <array>
#include <optional>

namespace qlx::raster {
namespace {

/// A position along (u) and across (v) the major axis of a line.
struct Station {
    double u;
    double v;
};

/// A line in the frame of its major axis, ordered so that u grows.
struct Course {
    Course(const Segment& line, int lineWidth) : width(lineWidth) {
        steep = std::abs(line.to.x - line.from.x) < std::abs(line.to.y - line.from.y);
        first = steep ? Station{line.from.y, line.from.x} : Station{line.from.x, line.from.y};
        last = steep ? Station{line.to.y, line.to.x} : Station{line.to.x, line.to.y};
        backward = last.u < first.u;
        if (backward) std::swap(first, last);
        du = last.u - first.u;
        dv = std::abs(last.v - first.v);
        sign = last.v < first.v ? -1 : 1;
        below = (width - 1) / 2;
        above = width - 1 - below;
        if (backward == steep) std::swap(below, above);
    }

    Station first;
    Station last;
    double du;
    double dv;
    int sign;       ///< The direction in which v moves.
    bool steep;     ///< The major axis is y.
    bool backward;  ///< The line was given from `last` to `first`.
    int width;
    int below;  ///< The pixels of a step on either side of the centre.
    int above;
};

/// Cuts the ends of a course to the bitmap.
class CourseClipper {
public:
    CourseClipper(const Course& course, const Canvas& canvas, bool wholePixels)
        : course_(course),
          uMax_((course.steep ? canvas.height() : canvas.width()) - 1),
          vMax_((course.steep ? canvas.width() : canvas.height()) - 1),
          wholePixels_(wholePixels) {}

    /// False when the line passes the bitmap by.
    bool clip(Station& end) const {
        if (isInside(end)) return true;
        if (end.v < 0) moveTo(end, atV(0));
        if (end.v > vMax_) moveTo(end, atV(vMax_));
        if (end.u > uMax_) moveTo(end, atU(uMax_));
        if (end.u < 0) moveTo(end, atU(0));
        return isInside(end);
    }

private:
    bool isInside(Station station) const {
        return station.u >= 0 && station.u <= uMax_ && station.v >= 0 && station.v <= vMax_;
    }

    /// The end that loses fewer digits in a subtraction.
    Station anchor() const {
        return std::abs(course_.first.u) <= std::abs(course_.last.u) ? course_.first : course_.last;
    }
    Station atV(double v) const { return {anchor().u + (v - anchor().v) * course_.sign * course_.du / course_.dv, v}; }
    Station atU(double u) const { return {u, anchor().v + (u - anchor().u) * course_.sign * course_.dv / course_.du}; }

    void moveTo(Station& end, Station crossing) const {
        // A line through a corner must not miss both borders by a rounding error.
        constexpr double kSlack = 1e-9;
        if (wholePixels_) crossing = {std::floor(crossing.u + 0.5), std::floor(crossing.v + 0.5)};
        const Station inside{std::clamp(crossing.u, 0.0, uMax_), std::clamp(crossing.v, 0.0, vMax_)};
        if (std::abs(inside.u - crossing.u) <= kSlack && std::abs(inside.v - crossing.v) <= kSlack) end = inside;
    }

    const Course& course_;
    double uMax_;
    double vMax_;
    bool wholePixels_;
};

/// The seventeen shades of a colour that a line lays over its pixels, from clear to full, with what each adds to an
/// opaque pixel worked out beforehand: the arithmetic of `blendOverOpaque`, in the same order of sums.
class Shades {
public:
    Shades(Color color, bool atEnd) {
        constexpr Color kBias = 128 * 0x10001;
        for (int sixteenths = 0; sixteenths <= 16; ++sixteenths) {
            Color shade = withTransparency(color, (255 * 16 - opacityOf(color) * sixteenths) >> 4);
            if (atEnd) shade = endPixelColor(shade);
            const int weight = weightOf(transparencyOf(shade));
            colors_[sixteenths] = shade;
            weights_[sixteenths] = static_cast<Color>(weight);
            even_[sixteenths] = kBias + (shade & kEvenBytes) * static_cast<Color>(256 - weight);
            odd_[sixteenths] = kBias + (shade >> 8 & kEvenBytes) * static_cast<Color>(256 - weight);
        }
    }

    Color color(int shade) const { return colors_[shade]; }
    Color overOpaque(int shade, Color pixel) const {
        const Color even = even_[shade] + (pixel & kEvenBytes) * weights_[shade];
        const Color odd = odd_[shade] + (pixel >> 8 & kEvenBytes) * weights_[shade];
        return ((even >> 8 & kEvenBytes) | (odd & ~kEvenBytes)) & kRgbMask;
    }

private:
    static constexpr Color kEvenBytes = 0x00FF00FF;

    std::array<Color, 17> colors_;
    std::array<Color, 17> weights_;
    std::array<Color, 17> even_;
    std::array<Color, 17> odd_;
};

/// The canvas as a course sees it.
class CourseCanvas {
public:
    CourseCanvas(Canvas& canvas, const Ink& ink, bool steep)
        : canvas_(canvas),
          ink_(ink),
          steep_(steep),
          pixels_(canvas.bitmap().row(0)),
          uStride_(steep ? canvas.width() : 1),
          vStride_(steep ? 1 : canvas.width()),
          clip_(canvas.clip()) {
        if (steep) clip_ = {clip_.top, clip_.left, clip_.bottom, clip_.right};
    }

    Color colorAt(int u, int v) const { return steep_ ? ink_.at(v, u) : ink_.at(u, v); }
    /// The one colour of the line, if it has no brush.
    std::optional<Color> plainColor() const { return ink_.isPlain() ? std::optional(ink_.color()) : std::nullopt; }
    bool showsStep(int u) const { return u >= clip_.left && u <= clip_.right; }

    // These are for the steps that show.

    void blend(int u, int v, Color color) const {
        if (v >= clip_.top && v <= clip_.bottom) canvas_.blend(pixels_[u * uStride_ + v * vStride_], color);
    }

    /// Lays a shade over a pixel. Over an opaque pixel the clear shade gives the pixel back as it was.
    template <bool kClipsV>
    void blendShade(int u, int v, const Shades& shades, int shade) const {
        if (kClipsV && (v < clip_.top || v > clip_.bottom)) return;
        Color& pixel = pixels_[u * uStride_ + v * vStride_];
        if (isOpaque(pixel)) [[likely]] {
            pixel = shades.overOpaque(shade, pixel);
        } else if (shade > 0) {
            canvas_.blend(pixel, shades.color(shade));
        }
    }
    /// Whether the pixels from `firstV` to `lastV` across the line lie inside the clip.
    bool holdsAcross(int firstV, int lastV) const { return firstV >= clip_.top && lastV <= clip_.bottom; }

    void blendRun(int u, int firstV, int lastV, Color color) const {
        lastV = std::min(lastV, clip_.bottom);
        for (int v = std::max(firstV, clip_.top); v <= lastV; ++v) {
            canvas_.blend(pixels_[u * uStride_ + v * vStride_], color);
        }
    }

private:
    Canvas& canvas_;
    Ink ink_;
    bool steep_;
    Color* pixels_;
    ptrdiff_t uStride_;
    ptrdiff_t vStride_;
    ClipRect clip_;
};

/// Bresenham's walk between the whole-pixel ends of a course, from column `firstU` to `lastU`.
void walkAliased(const CourseCanvas& target, const Course& course, int firstU, int lastU) {
    const std::int64_t du = truncToInt64(course.du);
    const std::int64_t dv = truncToInt64(course.dv);
    // Start in the state that the walk from the real end would have reached here.
    const std::int64_t period = std::max<std::int64_t>(2 * du, 1);
    const std::int64_t progress = 2 * dv * (firstU - truncToInt64(course.first.u)) + du;
    int v = clampCoord(truncToInt64(course.first.v) + course.sign * (progress / period));
    std::int64_t error = progress % period + 2 * (dv - du);
    for (int u = firstU; u <= lastU; ++u) {
        const Color color = target.colorAt(u, v);
        if (target.showsStep(u)) target.blendRun(u, v - course.below, v + course.above, color);
        if (error >= 0) {
            v += course.sign;
            error -= 2 * du;
        }
        error += 2 * dv;
    }
}

/// The same walk on exact coordinates, whose error term also tells how far each pixel is from the line.
class SmoothWalk {
public:
    SmoothWalk(const CourseCanvas& target, const Course& course) : target_(target), course_(course) {
        const double length = std::sqrt(course.du * course.du + course.dv * course.dv);
        doubleLength_ = 2 * length;
        across_ = course.sign * course.du / length;
    }

    /// Goes the way the line was given, so that dashes run on from segment to segment.
    void run(Station first, Station last) const {
        const double du = course_.du;
        const double dv = course_.dv;
        const Station start = course_.backward ? last : first;
        const int direction = course_.backward ? -1 : 1;
        const int steps = roundToInt(last.u) - roundToInt(first.u);
        int u = roundToInt(start.u);
        int v = roundToInt(start.v);
        double error = 2 * ((first.v - v) * course_.sign * du + (u - first.u) * dv + dv) - du;
        for (int step = 0; step <= steps; ++step, u += direction) {
            const Color color = target_.colorAt(u, v);
            if (target_.showsStep(u) && !isClear(color)) {
                const double distance = (error + du - 2 * dv) / doubleLength_;
                if (step == 0 || step == steps) {
                    drawStep<true>(u, v, distance, color);
                } else {
                    drawStep<false>(u, v, distance, color);
                }
            }
            const bool turns = course_.backward ? error - 2 * (dv - du) < 2 * dv : error >= 0;
            v += turns ? direction * course_.sign : 0;
            error += direction * (turns ? 2 * (dv - du) : 2 * dv);
        }
    }

    /// The walk of a line one pixel wide in one colour, the outline of most shapes, with the same pixels as the walk
    /// of any line: the shades of its colour are worked out once, and each step lays one over each of its three pixels.
    void runThin(Station first, Station last) const {
        const Color color = *target_.plainColor();
        if (isClear(color)) return;
        const Shades shades(color, false);
        const Shades endShades(color, true);
        const Station start = course_.backward ? last : first;
        const int direction = course_.backward ? -1 : 1;
        const int steps = roundToInt(last.u) - roundToInt(first.u);
        // The walk stays within a pixel of the line, and lays a pixel on either side.
        constexpr int kReach = 3;
        const int lowestV = floorToInt(std::min(first.v, last.v)) - kReach;
        const int highestV = ceilToInt(std::max(first.v, last.v)) + kReach;
        if (target_.holdsAcross(lowestV, highestV)) {
            walkThin<false>(first, start, direction, steps, shades, endShades);
        } else {
            walkThin<true>(first, start, direction, steps, shades, endShades);
        }
    }

private:
    template <bool kClipsV>
    void walkThin(Station first, Station start, int direction, int steps, const Shades& shades,
                  const Shades& endShades) const {
        const double du = course_.du;
        const double dv = course_.dv;
        int u = roundToInt(start.u);
        int v = roundToInt(start.v);
        double error = 2 * ((first.v - v) * course_.sign * du + (u - first.u) * dv + dv) - du;
        for (int step = 0; step <= steps; ++step, u += direction) {
            if (target_.showsStep(u)) {
                const double distance = (error + du - 2 * dv) / doubleLength_;
                const Shades& shade = step == 0 || step == steps ? endShades : shades;
                target_.template blendShade<kClipsV>(u, v, shade, shadeAt(distance));
                target_.template blendShade<kClipsV>(u, v - 1, shade, shadeAt(distance + across_));
                target_.template blendShade<kClipsV>(u, v + 1, shade, shadeAt(across_ - distance));
            }
            const bool turns = course_.backward ? error - 2 * (dv - du) < 2 * dv : error >= 0;
            v += turns ? direction * course_.sign : 0;
            error += direction * (turns ? 2 * (dv - du) : 2 * dv);
        }
    }

    /// `coverageAt`, 0 from a pixel on: a step's distances are small.
    static int shadeAt(double distance) {
        constexpr double kFar = 32;
        return std::max(16 - static_cast<int>(std::min(16 * std::abs(distance) + 0.5, kFar)), 0);
    }

    template <bool kIsEnd>
    void drawStep(int u, int v, double distance, Color color) const {
        const auto shade = [](Color shaded) { return kIsEnd ? endPixelColor(shaded) : shaded; };
        const auto cover = [&](int at, int sixteenths) {
            if (sixteenths <= 0) return;
            target_.blend(u, at, shade(withTransparency(color, (255 * 16 - opacityOf(color) * sixteenths) >> 4)));
        };
        const int low = v - course_.below;
        const int high = v + course_.above;
        const int coverage = coverageAt(distance);
        if (course_.width == 1) {
            cover(v, coverage);
        } else {
            target_.blendRun(u, low + 1, high - 1, shade(color));
            // The line leans to one end of the run, which is then covered fully.
            const bool leansHigh = distance * across_ >= 0;
            cover(leansHigh ? low : high, coverage);
            cover(leansHigh ? high : low, coverage > 0 ? 16 : 0);
        }
        cover(low - 1, coverageAt(distance + across_));
        cover(high + 1, coverageAt(across_ - distance));
    }

    /// In sixteenths; 0 or less from one pixel on.
    static int coverageAt(double distance) { return 16 - truncToInt(16 * std::abs(distance) + 0.5); }

    const CourseCanvas& target_;
    const Course& course_;
    double doubleLength_;
    double across_;  ///< How the distance changes from one pixel of a step to the one below.
};

/// Whether a line one pixel wide in one colour is better walked by `SmoothWalk::runThin`: working the shades out pays
/// on a line of some length, not on the pieces of a curve or a dense polyline.
bool suitsThinWalk(const Course& course, const Ink& ink, Station first, Station last) {
    constexpr int kLeastThinSteps = 16;
    return course.width == 1 && ink.isPlain() && roundToInt(last.u) - roundToInt(first.u) >= kLeastThinSteps;
}

bool missesBitmap(const Segment& line, const Canvas& canvas) {
    const auto [from, to] = line;
    return std::max(from.x, to.x) < 0 || std::min(from.x, to.x) > canvas.width() - 1 || std::max(from.y, to.y) < 0 ||
           std::min(from.y, to.y) > canvas.height() - 1;
}

/// A diagonal on whole pixels is sharper without smoothing, and a point has no direction to smooth across.
bool needsNoSmoothing(const Segment& line) {
    constexpr double kNoLength = 1e-100;
    const auto [from, to] = line;
    const double dx = std::abs(to.x - from.x);
    const double dy = std::abs(to.y - from.y);
    if (dx + dy < kNoLength) return true;
    return dx == dy && from.x == std::floor(from.x) && to.x == std::floor(to.x) && from.y == std::floor(from.y);
}

Point toWholePixel(Point point) {
    constexpr int kFarthest = INT_MAX / 2;
    const auto whole = [](double value) -> double { return std::clamp(roundToInt(value), -kFarthest, +kFarthest); };
    return {whole(point.x), whole(point.y)};
}

}  // namespace

Color endPixelColor(Color color) {
    static constexpr std::array<std::uint8_t, 256> kSixteenRoots = [] {
        std::array<std::uint8_t, 256> roots{};
        for (int root = 0; root < 256; ++root) {
            for (int value = (root * root + 255) / 256; value < 256; ++value) {
                roots[value] = static_cast<std::uint8_t>(root);
            }
        }
        return roots;
    }();
    return withTransparency(color, kSixteenRoots[transparencyOf(color)]);
}

void drawLine(Canvas& canvas, const Segment& line, const Ink& ink, int width) {
    if (ink.isInvisible() || width <= 0 || line.hasNaN() || missesBitmap(line, canvas)) return;
    const Segment exact = line.limited();
    const bool aliased = !canvas.antiAlias() || needsNoSmoothing(exact);
    const Course course(aliased ? Segment{toWholePixel(exact.from), toWholePixel(exact.to)} : exact,
                        std::min(width, std::max(canvas.width(), canvas.height())));

    const CourseClipper clipper(course, canvas, aliased);
    Station first = course.first;
    Station last = course.last;
    if (!clipper.clip(last) || !clipper.clip(first)) return;

    const CourseCanvas target(canvas, ink, course.steep);
    if (aliased) {
        walkAliased(target, course, truncToInt(std::max(first.u, course.first.u)),
                    truncToInt(std::min(last.u, course.last.u)));
    } else {
        if (suitsThinWalk(course, ink, first, last)) {
            SmoothWalk(target, course).runThin(first, last);
        } else {
            SmoothWalk(target, course).run(first, last);
        }
    }
}

}  // namespace qlx::raster

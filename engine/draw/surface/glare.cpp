#include "engine/draw/surface/glare.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/draw_area.h"

namespace qlx {
namespace {

using Side = BevelCode::GlareSide;

constexpr int kSmallGlarePercent = 35;
constexpr int kLargeGlarePercent = 48;
/// Corners of the glare are rounded at least this much where the box's own are.
constexpr int kSmallRadius = 3;

/// How the glare lies along its side of the box.
struct GlareBand {
    int length;  ///< of the side
    int inset;   ///< from the side
    int depth;
};

/// One end of the glare.
struct GlareEnd {
    int inset;       ///< from the neighbouring side of the box
    int headRadius;  ///< of the corner at the box's side
    int tailRadius;  ///< of the corner toward the middle
};

Color glareTransparency(Color fill) {
    const Color luminance = (5 * (fill >> 16 & 0xFF) + 9 * (fill >> 8 & 0xFF) + 2 * (fill & 0xFF)) >> 4;
    if (isDynamic(fill) || luminance < 187) return 0x60;
    return luminance < 204 ? 0x40 : 0x20;
}

/// The radii at the two ends of a side, in clockwise order.
std::pair<int, int> radiiAlong(const CornerRadii& radii, Side side) {
    switch (side) {
        case Side::Top: return {radii.topLeft, radii.topRight};
        case Side::Right: return {radii.topRight, radii.bottomRight};
        case Side::Bottom: return {radii.bottomRight, radii.bottomLeft};
        case Side::Left: return {radii.bottomLeft, radii.topLeft};
    }
    return {};
}

int median(int a, int b, int c) {
    return std::clamp(a, std::min(b, c), std::max(b, c));
}

GlareBand measureBand(const RoundedBox& box, const BevelCode& code, int smallerRadius, bool edgeVisible) {
    const bool horizontal = code.glareSide == Side::Top || code.glareSide == Side::Bottom;
    const int64_t across = horizontal ? box.height() : box.width();
    const int size = std::min(box.width(), box.height());
    const int inset = median(smallerRadius / 5 + 2, size <= 40 ? (size + 5) / 10 : size / 20 + 2, edgeVisible ? 1 : 2);
    const int percent = code.glareMode == 2 ? kSmallGlarePercent : kLargeGlarePercent;
    return {horizontal ? box.width() : box.height(), inset,
            std::max(static_cast<int>(across * percent / 100) - inset, 2)};
}

GlareEnd measureEnd(const GlareBand& band, int boxRadius) {
    const int roundness = boxRadius > kSmallRadius ? 1 : 0;
    const int leastRadius = std::min(kSmallRadius, boxRadius);
    GlareEnd end{};
    end.inset = band.inset + roundness;
    const int room = std::max(std::min(band.depth, (band.length - 2 * end.inset) / 2), 0);
    end.headRadius = std::min(room, std::max(boxRadius - band.inset, leastRadius));
    end.tailRadius = std::min(std::max(end.headRadius / 2, leastRadius), std::max(band.depth - end.headRadius, 0));

    // A pointed tail borrows from the head, and the end retreats so that the squarer head stays inside the box.
    int freeSteps = roundness + 1;
    while (end.tailRadius < kSmallRadius && end.headRadius > kSmallRadius) {
        ++end.tailRadius;
        --end.headRadius;
        if (end.headRadius < 5 || --freeSteps < 0) ++end.inset;
    }
    return end;
}

RoundedBox glareBox(const RoundedBox& box, Side side, const GlareBand& band, const GlareEnd& a, const GlareEnd& b) {
    const int head = band.inset;
    const int tail = band.inset + band.depth;
    switch (side) {
        case Side::Top:
            return {box.left + a.inset, box.top + head, box.right - b.inset, box.top + tail,
                    CornerRadii{a.headRadius, b.headRadius, a.tailRadius, b.tailRadius}};
        case Side::Right:
            return {box.right - tail, box.top + a.inset, box.right - head, box.bottom - b.inset,
                    CornerRadii{a.tailRadius, a.headRadius, b.headRadius, b.tailRadius}};
        case Side::Bottom:
            return {box.left + b.inset, box.bottom - tail, box.right - a.inset, box.bottom - head,
                    CornerRadii{b.tailRadius, a.tailRadius, a.headRadius, b.headRadius}};
        case Side::Left:
            return {box.left + head, box.top + b.inset, box.left + tail, box.bottom - a.inset,
                    CornerRadii{b.headRadius, b.tailRadius, a.tailRadius, a.headRadius}};
    }
    return box;
}

/// White that fades from the glare's head to its tail.
Color glareColor(DrawArea& area, const RoundedBox& glare, Side side, int depth, Color transparency) {
    const auto white = [](Color alpha) { return static_cast<int>(alpha << 24 | 0xFFFFFF); };
    const std::array stops{0, white(transparency), 256, white(std::max<Color>(transparency + 64, 128))};
    const double scale = depth / 255.0;
    switch (side) {
        case Side::Top: return area.gradientColor(stops, 0, scale, 0, glare.top);
        case Side::Right: return area.gradientColor(stops, 90, scale, glare.right, 0);
        case Side::Bottom: return area.gradientColor(stops, 180, scale, 0, glare.bottom);
        case Side::Left: return area.gradientColor(stops, 270, scale, glare.left, 0);
    }
    return kTransparent;
}

}  // namespace

void paintGlare(DrawArea& area, const RoundedBox& box, const BevelCode& code, bool edgeVisible, Color fill) {
    const auto [radiusA, radiusB] = radiiAlong(box.radii, code.glareSide);
    const GlareBand band = measureBand(box, code, std::min(radiusA, radiusB), edgeVisible);
    const GlareEnd a = measureEnd(band, radiusA);
    const GlareEnd b = measureEnd(band, radiusB);
    if (a.inset + b.inset > band.length) return;

    const RoundedBox glare = glareBox(box, code.glareSide, band, a, b);
    const Color color = glareColor(area, glare, code.glareSide, band.depth, glareTransparency(fill));
    glare.draw(area, color, color);
}

}  // namespace qlx

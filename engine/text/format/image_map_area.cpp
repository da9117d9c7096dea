/*
 * Builds outlines of lines and sectors as flat lists of x and y, and writes such lists as the
 * `<area>` elements of an HTML image map. An outline passes through `areaCoordsText`, which
 * rejects what is no region, picks the shape by the number of values and applies the offsets. The
 * writers then add attributes, link and the end of the element around that text. Outlines stay
 * relative to their own origin until the offsets are added.
 */
#include "engine/text/format/image_map_area.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/number_text.h"
#include "engine/base/numeric.h"
#include "engine/base/stream.h"

namespace qlx {
namespace {

bool isRegion(std::span<const int> outline) {
    return outline.size() >= 3 && std::ranges::any_of(outline, [](int value) { return value != 0; });
}

void appendPoints(std::string& out, std::span<const int> points, int offsetX, int offsetY) {
    // The bound `i + 1` keeps the loop on whole pairs, so a last number without a partner is not
    // written.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        if (i > 0) out += ',';
        out += NumberText::integer(satAdd(points[i], offsetX));
        out += ',';
        out += NumberText::integer(satAdd(points[i + 1], offsetY));
    }
}

void appendArcPoint(HotSpot& outline, double rx, double ry, double angle) {
    // A chord over a 30 degree step comes as near to the centre as cos(15°) = 0.966 of the radius.
    // Enlarged by 1.035 that is about 1.0, so the straight edges reach the arc instead of cutting
    // into it.
    constexpr double kEnlargement = 1.035;
    outline.push_back(roundToInt(std::sin(angle) * (rx * kEnlargement)));
    // y grows downwards, so the cosine is negated: angle 0 with ry 200 gives the point (0, -207),
    // straight above the centre.
    outline.push_back(satSub(0, roundToInt(std::cos(angle) * (ry * kEnlargement))));
}

}  // namespace

std::string areaCoordsText(std::span<const int> outline, int offsetX, int offsetY) {
    if (!isRegion(outline)) return {};
    std::string text;
    if (outline.size() == 4) {
        // The corners may come in any order, and sorting makes the first one top left: 30,5,10,20
        // becomes 10,5,30,20.
        const auto [left, right] = std::minmax(outline[0], outline[2]);
        const auto [top, bottom] = std::minmax(outline[1], outline[3]);
        const int corners[] = {left, top, right, bottom};
        text = "shape=\"rect\" coords=\"";
        appendPoints(text, corners, offsetX, offsetY);
    } else {
        text = "shape=\"poly\" coords=\"";
        appendPoints(text, outline, offsetX, offsetY);
    }
    text += '"';
    return text;
}

bool writeAreaCoords(ostream& out, std::span<const int> outline, int offsetX, int offsetY) {
    const std::string coords = areaCoordsText(outline, offsetX, offsetY);
    out << coords;
    return !coords.empty();
}

void writeAreaAttributes(ostream& out, TextArg url, TextArg attributes) {
    if (!attributes.empty()) out << " " << attributes;
    if (!url.empty()) out << " href=\"" << url << "\"";
    out << " />\n";
}

void writeImageMapArea(ostream& out, std::span<const int> outline, int offsetX, int offsetY, TextArg url,
                       TextArg attributes) {
    // The region is tested here because `writeImageMapAreaText` writes its element even when the
    // coordinates are empty.
    if (isRegion(outline)) writeImageMapAreaText(out, areaCoordsText(outline, offsetX, offsetY), url, attributes);
}

void writeImageMapAreaText(ostream& out, TextArg coords, TextArg url, TextArg attributes) {
    out << "<area " << coords;
    writeAreaAttributes(out, url, attributes);
}

HotSpot lineHotSpot(int x1, int y1, int x2, int y2, int width) {
    if (width <= 0) return {};
    // This branch also takes a segment of length zero, which becomes a square and would otherwise
    // divide by zero below. The second half gets the odd pixel: width 5 widens by 2 and 3.
    if (x1 == x2 || y1 == y2) {
        const int widenX = x1 == x2 ? width : 0;
        const int widenY = y1 == y2 ? width : 0;
        return {satSub(x1, widenX / 2), satSub(y1, widenY / 2), satAdd(x2, widenX - widenX / 2),
                satAdd(y2, widenY - widenY / 2)};
    }
    // Converted before the subtraction, since the difference of two ints may not fit in an int.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    // Scales the perpendicular (-dy, dx) to the length `width`. From (0,0) to (30,40) with width
    // 10 the scale is 0.2 and the normal (-8,6), which gives the corners (-4,3), (4,-3), (34,37),
    // (26,43).
    const double scale = width / std::sqrt(dx * dx + dy * dy);
    const int normalX = roundToInt(-scale * dy);
    const int normalY = roundToInt(scale * dx);
    const int aheadX = normalX / 2, behindX = normalX - aheadX;
    const int aheadY = normalY / 2, behindY = normalY - aheadY;
    // The corners run around the shape; another order would make the edges cross.
    return {satAdd(x1, aheadX),  satAdd(y1, aheadY),  satSub(x1, behindX), satSub(y1, behindY),
            satSub(x2, behindX), satSub(y2, behindY), satAdd(x2, aheadX),  satAdd(y2, aheadY)};
}

HotSpot sectorHotSpot(double rx, double ry, double innerRx, double innerRy, double startAngle, double endAngle) {
    // The step and the turn as image maps have always been made with, a few units in the last place below pi / 6 and 2
    // pi.
    constexpr double kStep = 0.5235987755982984;
    constexpr double kFullTurn = 6.28318530717958;
    constexpr double kStepTolerance = 0.05;
    constexpr int kMaxSteps = 24;  // two turns; more would only retrace the outline

    // A sector that passes 12 o'clock may have an end below its start; one turn is added so that
    // the steps run forwards.
    if (startAngle > endAngle) endAngle += kFullTurn;
    if (startAngle == endAngle) return {};
    // The step is slightly below pi / 6, so a quarter turn divides into a little more than 3
    // steps. Without the tolerance it would round up to 4 and add a sliver; 2.95 rounds up to 3.
    const int steps = std::clamp(ceilToInt((endAngle - startAngle) / kStep - kStepTolerance), 1, kMaxSteps);
    // The last step is cut at the end angle, so the outline does not run past the sector.
    const auto angleAt = [&](int step) { return std::min(endAngle, startAngle + step * kStep); };

    HotSpot outline;
    for (int i = 0; i <= steps; ++i) appendArcPoint(outline, rx, ry, angleAt(i));
    if (innerRx > 0 && innerRy > 0) {
        // The inner arc runs backwards, so the outline continues from the end of the outer arc and
        // closes as a ring.
        for (int i = steps; i >= 0; --i) appendArcPoint(outline, innerRx, innerRy, angleAt(i));
    } else {
        outline.insert(outline.end(), {0, 0});
    }
    return outline;
}

std::span<int> swapPointXY(std::span<int> outline) {
    for (std::size_t i = 0; i + 1 < outline.size(); i += 2) std::swap(outline[i], outline[i + 1]);
    return outline;
}

}  // namespace qlx

#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/text/format/text_arg.h"

namespace qlx {

class ostream;

/// The outline of a clickable region as alternating x and y. Exactly four numbers are two corners of a rectangle. Fewer
/// than three numbers, or only zeros, are no region, and nothing is written for them.
using HotSpot = std::vector<int>;

/// Writes `shape="..." coords="..."` for the outline moved by the offsets. False when there is nothing to write.
bool writeAreaCoords(ostream& out, std::span<const int> outline, int offsetX, int offsetY);
/// What `writeAreaCoords` would write.
std::string areaCoordsText(std::span<const int> outline, int offsetX, int offsetY);

/// Writes the attributes, the link and the end of the element. Both texts must be escaped already.
void writeAreaAttributes(ostream& out, TextArg url, TextArg attributes);

/// Writes one whole `<area>` element.
void writeImageMapArea(ostream& out, std::span<const int> outline, int offsetX, int offsetY, TextArg url,
                       TextArg attributes);
/// The same from the result of `areaCoordsText`.
void writeImageMapAreaText(ostream& out, TextArg coords, TextArg url, TextArg attributes);

/// A rectangle around a horizontal or vertical segment, else a quadrilateral. Empty for a width below 1.
HotSpot lineHotSpot(int x1, int y1, int x2, int y2, int width);

/// The outline of a sector (of a ring sector when both inner radii are positive) around the origin, slightly enlarged.
/// The angles are radians, clockwise from 12 o'clock. Empty when they are equal.
HotSpot sectorHotSpot(double rx, double ry, double innerRx, double innerRy, double startAngle, double endAngle);

/// Exchanges x and y of every point in place and returns `outline`.
std::span<int> swapPointXY(std::span<int> outline);

}  // namespace qlx

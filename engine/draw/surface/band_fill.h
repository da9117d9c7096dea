#pragma once

#include "engine/base/color.h"

namespace qlx {

class LineObj;
class MetaDraw;

struct BandColors {
    Color color12;  ///< where the y of line 2 is not smaller than that of line 1
    Color color21;
    Color gapColor12;  ///< the same where either line bridges a gap
    Color gapColor21;
};

/// The box from whose top-left corner the lines are measured. `swapXY` exchanges x and y of the finished outlines.
struct BandBox {
    bool swapXY;
    int left;
    int top;
    int width;
    int height;
};

/// Samples two lines at every column of the box and records the band between them as polygons without edges: one for
/// each run of columns of one colour. A run ends half a column beyond its last sample, or where the lines cross.
void fillBetweenLines(MetaDraw& list, LineObj& line1, LineObj& line2, const BandColors& colors, const BandBox& box);

}  // namespace qlx

#include "engine/text/objects/text_box.h"

#include <algorithm>
#include <cmath>

#include "engine/base/effects.h"
#include "engine/base/numeric.h"

namespace qlx {
namespace {

constexpr int kSideCount = 4;
constexpr int kEffectThicknessMask = 0xFFF;
/// Set in the effects whose border is a share of the box; they need wider margins of their own.
constexpr int kRelativeEffectBit = 0x1000;
/// Text within this many degrees of a right angle counts as upright or on its side.
constexpr double kRightAngleTolerance = 15;

int relativeEffectMargin(const TextBox& box, int side) {
    const int vertical = (wholePixels(box.getFontHeight()) + 4) / 6;
    const int horizontal = (wholePixels(box.getFontWidth()) + 1) / 2;
    switch (floorMod(side, kSideCount)) {
        case kBoxTop: return vertical + 2;
        case kBoxRight: return horizontal + 2;
        case kBoxBottom: return vertical + 1;
        default: return horizontal + 3;
    }
}

}  // namespace

void TextBox::paint(DrawArea* area) {
    if (area) paintAt(*area, 0, 0);
}

int TextBox::defaultMargin(int side) const {
    switch (floorMod(side, kSideCount)) {
        case kBoxTop: return wholePixels(getFontHeight()) / 12 + 1;
        case kBoxBottom: return wholePixels(getFontHeight()) / 12;
        default: return (wholePixels(getFontWidth()) + 2) / 4;
    }
}

int TextBox::getAverageMargin() const {
    int sum = 0;
    for (int side = 0; side < kSideCount; ++side) sum += defaultMargin(side);
    return sum / kSideCount;
}

int TextBox::resolveMargin(int margin, int side) const {
    if (margin >= 0) return clampCoord(margin);

    const int effect = getRaisedEffect();
    const int code = satAbs(effect);
    const bool isRelative = (code & kRelativeEffectBit) != 0;
    int border = 0;
    if (!isRelative) {
        const int thickness = code & kEffectThicknessMask;
        border =
            isFlatBorder(code) ? std::max((effect < 0 ? -thickness : thickness) - 1, 0) : getEffectBorder(thickness);
    }

    const double angle = getFontAngle();
    const int quarterTurns = satAdd(truncToInt(angle), 45) / 90;
    if (std::abs(90.0 * quarterTurns - angle) > kRightAngleTolerance) return getAverageMargin() + border;

    const int sideOfText = satAdd(quarterTurns, side);
    return isRelative ? relativeEffectMargin(*this, sideOfText) : defaultMargin(sideOfText) + border;
}

BoxMargins TextBox::resolveMargins(const BoxMargins& margins) const {
    return {resolveMargin(margins.left, kBoxLeft), resolveMargin(margins.right, kBoxRight),
            resolveMargin(margins.top, kBoxTop), resolveMargin(margins.bottom, kBoxBottom)};
}

}  // namespace qlx

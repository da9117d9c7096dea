/*
 * Works out the margins between a box and its text. A margin of 0 or more is only clamped, while a
 * negative one goes to `automaticMargin`, which derives it from the font size, the text angle and
 * the raised effect. Sides are numbered clockwise, so turning the text by quarter turns becomes an
 * addition to the side number.
 */
#include "engine/text/objects/text_box.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

/// The automatic margin of a side of upright text in a box without effect.
int defaultMarginOf(int side, double fontHeight, double fontWidth) {
    // `side` may exceed 3 once the turn of the text is added, so it is folded back. For a font of
    // 12 by 12 pixels the top gets 2, the bottom 1, and left and right 3 each.
    switch (floorMod(side, kSideCount)) {
        case kBoxTop: return wholePixels(fontHeight) / 12 + 1;
        case kBoxBottom: return wholePixels(fontHeight) / 12;
        default: return (wholePixels(fontWidth) + 2) / 4;
    }
}

int averageMarginOf(double fontHeight, double fontWidth) {
    int sum = 0;
    for (int side = 0; side < kSideCount; ++side) sum += defaultMarginOf(side, fontHeight, fontWidth);
    return sum / kSideCount;
}

int relativeEffectMargin(double fontHeight, double fontWidth, int side) {
    const int vertical = (wholePixels(fontHeight) + 4) / 6;
    const int horizontal = (wholePixels(fontWidth) + 1) / 2;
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
    return defaultMarginOf(side, getFontHeight(), getFontWidth());
}

int TextBox::getAverageMargin() const {
    return averageMarginOf(getFontHeight(), getFontWidth());
}

TextBox::MarginBasis TextBox::marginBasis() const {
    return {getRaisedEffect(), getFontAngle(), getFontHeight(), getFontWidth()};
}

int TextBox::automaticMargin(int side, const MarginBasis& basis) const {
    const int code = satAbs(basis.effect);
    const bool isRelative = (code & kRelativeEffectBit) != 0;
    int border = 0;
    if (!isRelative) {
        const int thickness = code & kEffectThicknessMask;
        // A flat border of thickness 3 adds 2, or nothing when the effect is negative. Other
        // borders ask the virtual `getEffectBorder`, so the result depends on the kind of box.
        border = isFlatBorder(code) ? std::max((basis.effect < 0 ? -thickness : thickness) - 1, 0)
                                    : getEffectBorder(thickness);
    }

    const int quarterTurns = satAdd(truncToInt(basis.angle), 45) / 90;
    // Slanted text has no side of its own along a side of the box, so all four get the average. At
    // 30 degrees `quarterTurns` is 0 and the 30 left over is too much; at 80 it is 1 and the 10
    // left over is within the tolerance.
    if (std::abs(90.0 * quarterTurns - basis.angle) > kRightAngleTolerance) {
        return averageMarginOf(basis.fontHeight, basis.fontWidth) + border;
    }

    // At 90 degrees the top of the box (0) meets the right side of the text (1), and the left (3)
    // gives 4, which folds to the top of the text.
    const int sideOfText = satAdd(quarterTurns, side);
    return isRelative ? relativeEffectMargin(basis.fontHeight, basis.fontWidth, sideOfText)
                      : defaultMarginOf(sideOfText, basis.fontHeight, basis.fontWidth) + border;
}

int TextBox::resolveMargin(int margin, int side) const {
    return margin >= 0 ? clampCoord(margin) : automaticMargin(side, marginBasis());
}

BoxMargins TextBox::resolveMargins(const BoxMargins& margins) const {
    std::optional<MarginBasis> basis;  // read once, and only for an automatic margin
    const auto resolve = [&](int margin, int side) {
        if (margin >= 0) return clampCoord(margin);
        if (!basis) basis = marginBasis();
        return automaticMargin(side, *basis);
    };
    // `BoxMargins` runs left, right, top, bottom, unlike the clockwise `BoxSide`, so each margin
    // is paired with its side by name.
    return {resolve(margins.left, kBoxLeft), resolve(margins.right, kBoxRight), resolve(margins.top, kBoxTop),
            resolve(margins.bottom, kBoxBottom)};
}

}  // namespace qlx

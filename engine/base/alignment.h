#pragma once

namespace qlx {

/// Alignment codes, laid out as on a numeric keypad. They travel as plain ints: callers may pass any value.
enum Alignment : int {
    kBottomLeft = 1,
    kBottom = 2,
    kBottomRight = 3,
    kLeft = 4,
    kCenter = 5,
    kRight = 6,
    kTopLeft = 7,
    kTop = 8,
    kTopRight = 9,
    kTopLeft2 = 10,
    kTopRight2 = 11,
    kBottomLeft2 = 12,
    kBottomRight2 = 13,
};

/// True for the nine codes of the keypad.
constexpr bool isKeypadAlignment(int code) {
    return code >= kBottomLeft && code <= kTopRight;
}

constexpr bool isBottomAlignment(int code) {
    return code >= kBottomLeft && code <= kBottomRight;
}

constexpr bool isMiddleAlignment(int code) {
    return code >= kLeft && code <= kRight;
}

constexpr bool isTopAlignment(int code) {
    return code >= kTopLeft && code <= kTopRight;
}

constexpr bool isLeftAlignment(int code) {
    return code == kBottomLeft || code == kLeft || code == kTopLeft;
}

constexpr bool isCenterAlignment(int code) {
    return code == kBottom || code == kCenter || code == kTop;
}

constexpr bool isRightAlignment(int code) {
    return code == kBottomRight || code == kRight || code == kTopRight;
}

/// Swaps the left and right columns.
constexpr int mirrorAlignmentX(int code) {
    return isLeftAlignment(code) ? code + 2 : isRightAlignment(code) ? code - 2 : code;
}

/// Swaps the top and bottom rows.
constexpr int mirrorAlignmentY(int code) {
    return isBottomAlignment(code) ? code + 6 : isTopAlignment(code) ? code - 6 : code;
}

constexpr int rotateAlignment180(int code) {
    return mirrorAlignmentX(mirrorAlignmentY(code));
}

/// How far the aligned point of a box lies from its left edge.
constexpr int alignOffsetX(int width, int code) {
    return isCenterAlignment(code) ? width / 2 : isRightAlignment(code) ? width - 1 : 0;
}

/// How far the aligned point of a box lies from its top edge.
constexpr int alignOffsetY(int height, int code) {
    return isMiddleAlignment(code) ? height / 2 : isBottomAlignment(code) ? height - 1 : 0;
}

/// The same for a box laid out around its text, which a centred box puts on the point: the middle of its text, which
/// starts past the left margin.
constexpr int textAlignOffsetX(int width, int leftMargin, int textWidth, int code) {
    return isCenterAlignment(code) ? leftMargin + textWidth / 2 : alignOffsetX(width, code);
}

/// The same for the top edge: a box in the middle row puts the middle of its text, below the top margin, on the point.
constexpr int textAlignOffsetY(int height, int topMargin, int textHeight, int code) {
    return isMiddleAlignment(code) ? topMargin + textHeight / 2 : alignOffsetY(height, code);
}

}  // namespace qlx
